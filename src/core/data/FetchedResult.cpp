/*
 * Reads a query's current result into memory in one pass: column names from the record, then every
 * row's values appended column after column, with the text of any error the fetch ended with.
 */
#include "core/data/FetchedResult.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

FetchedResult FetchAll(QSqlQuery& query)
{
    FetchedResult result;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        result.columns << record.fieldName(i);
    while (query.next()) {
        for (int i = 0; i < record.count(); ++i)
            result.values.push_back(query.value(i));
        ++result.rows;
    }
    if (query.lastError().isValid())
        result.error = query.lastError().text();
    return result;
}
