/*
 * Inserts the rows of one existing table in batches. The constructor reads the table's columns and
 * sizes a batch. add places each row's values by column position into one flat buffer, and when
 * the batch is full, write binds the whole buffer to a multi-row INSERT and runs it. finish must
 * follow the last add, or a partly filled batch is never written. Two prepared statements are
 * cached: one for full batches and one for the last remainder size.
 */
#include "TableWriter.h"

#include "DemoData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DemoData)
};

// Stays below SQLite's oldest limit of host parameters per statement.
constexpr int kMaxParameters = 990;
// Caps a batch at 100 rows even when the columns are few.
constexpr int kMaxRowsPerStatement = 100;

} // namespace

TableWriter::TableWriter(const QSqlDatabase& db, const QString& table, bool textDates)
    : m_db(db), m_table(table), m_textDates(textDates)
{
    const QSqlRecord record = m_db.record(table);
    if (record.isEmpty())
        throw DemoDataError(Text::tr("Die Tabelle %1 fehlt in der Datenbank.").arg(table));
    for (int i = 0; i < record.count(); ++i) {
        m_columns.push_back(record.fieldName(i).toStdString());
        m_index.emplace(m_columns.back(), i);
    }
    const int columns = static_cast<int>(m_columns.size());
    // The record is not empty here, so columns is at least 1. With 12 columns, 990/12 = 82 rows;
    // with 5, 198 is clamped to 100; with 1000, 0 is raised to 1.
    m_rowsPerStatement = std::clamp(kMaxParameters / columns, 1, kMaxRowsPerStatement);
    m_pending.reserve(static_cast<size_t>(m_rowsPerStatement * columns));
}

void TableWriter::add(Values values)
{
    // Each row takes exactly one slot per column, starting at start. resize fills the new slots
    // with invalid QVariants, which bind as NULL. A name given twice keeps its later value.
    const size_t start = m_pending.size();
    m_pending.resize(start + m_columns.size());
    for (const auto& [name, value] : values) {
        const auto found = m_index.find(name);
        if (found == m_index.end())
            throw DemoDataError(Text::tr("Die Tabelle %1 hat keine Spalte %2.")
                                    .arg(m_table, QString::fromUtf8(name.data(), qsizetype(name.size()))));
        QVariant& slot = m_pending[start + static_cast<size_t>(found->second)];
        // Dates and date-times are turned into fixed-format text only when textDates is set; every
        // other value is bound as it is.
        if (m_textDates && value.typeId() == QMetaType::QDate)
            slot = value.toDate().toString(Qt::ISODate);
        else if (m_textDates && value.typeId() == QMetaType::QDateTime)
            slot = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        else
            slot = value;
    }
    // A full batch is written at once, so the buffer never holds more than m_rowsPerStatement
    // rows.
    if (++m_pendingRows == m_rowsPerStatement)
        write(m_pendingRows);
}

void TableWriter::finish()
{
    if (m_pendingRows > 0)
        write(m_pendingRows);
}

void TableWriter::write(int rowCount)
{
    QSqlQuery& query = statementFor(rowCount);
    // Values are bound by position: slot i is column i % columns of row i / columns, the same
    // order in which the statement lists its placeholders.
    for (int i = 0; i < static_cast<int>(m_pending.size()); ++i)
        query.bindValue(i, m_pending[static_cast<size_t>(i)]);
    if (!query.exec())
        throw DemoDataError(
            Text::tr("Fehler beim Schreiben in die Tabelle %1: %2").arg(m_table, query.lastError().text()));
    m_rows += rowCount;
    // clear() on the vector keeps its reserved capacity, so later batches do not reallocate.
    m_pending.clear();
    m_pendingRows = 0;
}

QSqlQuery& TableWriter::statementFor(int rowCount)
{
    const bool full = rowCount == m_rowsPerStatement;
    std::optional<QSqlQuery>& slot = full ? m_full : m_rest;
    // The full-batch statement is always reused. The remainder statement is reused only for the
    // same row count; any other count prepares a new one in its place.
    if (slot && (full || m_restRows == rowCount))
        return *slot;
    if (!full)
        m_restRows = rowCount;

    QStringList names;
    for (const std::string& column : m_columns)
        names.append(QString::fromStdString(column));
    // For columns A and B and a rowCount of 3, the SQL is "INSERT INTO T (A,B) VALUES
    // (?,?),(?,?),(?,?)".
    const QString oneRow = QLatin1Char('(') +
                           QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                           QLatin1Char(')');
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(m_table, names.join(QLatin1Char(',')), QStringList(rowCount, oneRow).join(QLatin1Char(',')));
    // emplace destroys the query held in this slot before building the new one on m_db.
    slot.emplace(m_db);
    if (!slot->prepare(sql))
        throw DemoDataError(Text::tr("Die Einfügeanweisung für die Tabelle %1 ist fehlerhaft: %2")
                                .arg(m_table, slot->lastError().text()));
    return *slot;
}
