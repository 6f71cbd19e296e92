#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Inserts rows into one table through prepared statements with bound values. Rows are gathered and
// written several at a time (one multi-row INSERT), which keeps a server's round trips few.
class TableWriter
{
public:
    using Values = std::initializer_list<std::pair<std::string_view, QVariant>>;

    // The columns are those of the existing table. With textDates, dates are bound as 'YYYY-MM-DD'
    // texts and date-times as 'YYYY-MM-DD hh:mm:ss', as the SQLite tables hold them.
    TableWriter(const QSqlDatabase& db, const QString& table, bool textDates);

    // Columns left out are NULL; a name the table lacks is an error.
    void add(Values values);
    // Writes what is still gathered.
    void finish();

    const QString& table() const { return m_table; }
    qint64 rows() const { return m_rows; }

private:
    void write(int rowCount);
    QSqlQuery& statementFor(int rowCount);

    QSqlDatabase m_db;
    QString m_table;
    bool m_textDates;
    std::vector<std::string> m_columns;
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_index;
    int m_rowsPerStatement = 1;
    std::vector<QVariant> m_pending; // m_pendingRows rows of all columns
    int m_pendingRows = 0;
    std::optional<QSqlQuery> m_full;
    std::optional<QSqlQuery> m_rest;
    int m_restRows = 0;
    qint64 m_rows = 0;
};
