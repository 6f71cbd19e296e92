#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QSqlQuery;

// A statement's whole answer as the server gave it: the column names and the rows one after another,
// or the error it ended with.
struct FetchedResult
{
    QStringList columns;
    QList<QVariant> values; // columns.size() values per row
    size_t rows = 0;
    std::optional<QString> error;
};

// Reads the current result of `query` to its end. An error while fetching is kept as the result's error.
FetchedResult FetchAll(QSqlQuery& query);
