#include "core/data/FetchAhead.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/FetchedResult.h"
#include "core/data/Query.h"
#include "core/data/TablePrefix.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Far below the server's smallest packet limit; a longer batch goes out in parts.
constexpr qsizetype kMaxBatchChars = 512 * 1024;

// The text a query sends for these lines. A statement with the forbidden line or with its own ";" is
// left to its query: the query layer refuses the one, and the other would split the batch's results.
QString BatchableText(const QStringList& lines)
{
    const QString text = ApplyTablePrefix(lines.join(QLatin1String("\r\n")));
    if (text.contains(QLatin1String("DROP DATA")) || text.contains(QLatin1Char(';')))
        return {};
    return text;
}

// Errors after which the connection is gone: its query reports them without waiting once more.
bool LostConnection(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("2006") || code == QLatin1String("2013");
}

// Sends `texts` as one batch and keeps each result the server gave, up to the first failure.
void SendBatch(DatabaseConnection& connection, const QStringList& texts)
{
    QSqlQuery batch(connection.database());
    batch.setForwardOnly(true);
    CountRoundTrip();
    // Each statement on lines of its own: a closing comment line cannot swallow the separator.
    if (!batch.exec(texts.join(QLatin1String("\r\n;\r\n")))) {
        if (LostConnection(batch.lastError()))
            connection.keepFetchedAhead(texts.first(), {{}, {}, 0, batch.lastError().text()});
        return;
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        FetchedResult result = FetchAll(batch);
        if (result.error)
            return;
        connection.keepFetchedAhead(texts[i], std::move(result));
        if (i + 1 < texts.size() && !batch.nextResult()) {
            if (LostConnection(batch.lastError()))
                connection.keepFetchedAhead(texts[i + 1], {{}, {}, 0, batch.lastError().text()});
            return;
        }
    }
}

} // namespace

FetchAhead::FetchAhead(DatabaseConnection* connection, const std::vector<QStringList>& statements)
    : m_connection(connection)
{
    if (!m_connection || !m_connection->takesBatches() || statements.size() < 2)
        return;
    for (const QStringList& lines : statements) {
        const QString text = BatchableText(lines);
        if (!text.isEmpty() && !m_texts.contains(text) && !m_connection->holdsFetchedAhead(text))
            m_texts << text;
    }
    QStringList part;
    qsizetype chars = 0;
    for (const QString& text : std::as_const(m_texts)) {
        if (!part.isEmpty() && chars + text.size() > kMaxBatchChars) {
            SendBatch(*m_connection, part);
            part.clear();
            chars = 0;
        }
        part << text;
        chars += text.size();
    }
    if (part.size() > 1)
        SendBatch(*m_connection, part);
}

FetchAhead::~FetchAhead()
{
    for (const QString& text : std::as_const(m_texts))
        m_connection->dropFetchedAhead(text);
}
