/*
 * Runs SQL for Query objects and reads their fields. OpenQuerySQL and OpenQuery first make sure
 * the connection is reached, drop or refuse statements holding the forbidden text, and then run
 * through ExecuteOnLiveConnection, which retries once on a new connection when the server was
 * lost. Their errors become a message and a SilentAbort. Query::execute takes a result fetched
 * ahead for the same text when there is one; otherwise it sends the statement and either keeps the
 * whole result in memory or hands each row to a callback while it streams. The Field helpers find
 * columns by name and convert values.
 */
#include "core/data/Query.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/FetchedResult.h"
#include "core/data/MsgBox.h"
#include "core/data/SilentAbort.h"
#include "core/data/TablePrefix.h"
#include "core/data/ValueHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <atomic>
#include <limits>
#include <sql.h>
#include <sqlext.h>
#include <vector>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Query)
};

// The check is a plain, case-sensitive substring test on each line or on the whole text.
const QString kForbidden = QStringLiteral("DROP DATA");

void WarnForbidden(const QString& statement)
{
    MsgBox(Text::tr("Unzulässige Anweisung \"[S]\" in einer Abfrage![LF][LF]Bitte diese Meldung an den "
                    "Support schicken![LF][LF]Diese Anweisung wird ignoriert!"),
           {statement}, MsgKind::Warning);
}

void ShowTimeOutHint(const QString& error)
{
    MsgBox(Text::tr("Fehler: [S][LF][LF]HINWEIS für den Admin:[LF]TimeOut-Behandlung siehe "
                    "Programparammetern[LF]Datei -> Admin-Optionen -> Programm-Parameter und "
                    "Einstellungen[LF]->Admin-Funktionen->TimeOut Behandlung[LF][LF]TimeOut-Zeit z.B. um "
                    "60 Sekunden erhöhen."),
           {error}, MsgKind::Information);
}

// Runs the query's SQL text with the table prefix applied; the query keeps the substituted text.
void ExecuteWithPrefix(Query& query, const QVariantList& values, const std::function<void()>& eachRow)
{
    // The prefixed text replaces the lines, so sqlText() afterwards shows what was actually sent,
    // as one line.
    const QString statement = ApplyTablePrefix(query.sqlText());
    query.sql() = QStringList{statement};
    query.execute(values, eachRow);
}

// The server no longer answers on the connection, and connecting anew failed as well.
struct ConnectionLost
{
};

// A statement that fails because the server was lost (it no longer answers) is sent once more on a new
// connection, unless rows were already handed over; the server may have been restarted since.
void ExecuteOnLiveConnection(Query& query, const QVariantList& values, const std::function<void()>& eachRow)
{
    // The wrapper only notes that a row was handed over; without a callback the result is read
    // whole, so nothing is handed over before a failure.
    bool handedOver = false;
    std::function<void()> counting;
    if (eachRow) {
        counting = [&] {
            handedOver = true;
            eachRow();
        };
    }
    try {
        ExecuteWithPrefix(query, values, counting);
    } catch (const QueryError&) {
        DatabaseConnection* connection = query.connection();
        // A server that still answers means an ordinary SQL error, passed on unchanged.
        if (connection->answers())
            throw;
        // The reconnect is tried before the handed-over check, so even a statement that is not
        // retried leaves a fresh connection behind.
        if (!connection->reconnect())
            throw ConnectionLost();
        if (handedOver)
            throw;
        // The retry's own failure is not caught here and reaches the caller as it is.
        ExecuteWithPrefix(query, values, counting);
    }
}

enum class Reach
{
    Connected,
    LostNow,    // said now
    LostBefore, // said when it was lost, in this action
};

// A connection lost earlier is tried once more: the server may be back.
Reach ReachConnection(const Query& query)
{
    // A null connection is reported as lost without a message.
    DatabaseConnection* connection = query.connection();
    if (!connection)
        return Reach::LostNow;
    if (connection->isConnected())
        return Reach::Connected;
    // Once given up on in this action, no further reconnects or messages are tried until the
    // connection's state is reset.
    if (connection->gaveUpOnServer())
        return Reach::LostBefore;
    if (connection->reconnect())
        return Reach::Connected;
    MsgBox(LostServerMessage(), {}, MsgKind::Warning);
    return Reach::LostNow;
}

void ReportConnectionLost()
{
    MsgBox(LostServerMessage(), {}, MsgKind::Warning);
    // The message is shown first; the abort then unwinds the action without a second message.
    throw SilentAbort(LostServerMessage(), AbortKind::LostServer);
}

int FieldOrAbort(const Query& query, const QString& field)
{
    const int index = query.fieldIndex(field);
    // On a closed query a missing field is not an error: -1 comes back, and value() answers a null
    // variant for it.
    if (index < 0 && query.isOpen()) {
        Feedback().beep();
        MsgBox(Text::tr("Das Feld \"[S]\" ist im Ergebnis nicht enthalten.[LF][LF]Tabelle: [S]"),
               {field, query.objectName()}, MsgKind::Warning);
        throw SilentAbort(Text::tr("Feld nicht gefunden: %1").arg(field));
    }
    return index;
}

// The current value, or a null variant when the query is closed or past its end.
QVariant CurrentValue(const Query& query, const QString& field)
{
    if (!query.isOpen())
        return {};
    return query.value(FieldOrAbort(query, field));
}

int Digits(QStringView text, qsizetype from, qsizetype count, bool& ok)
{
    // The shared ok flag is only ever cleared, so one bad field makes the whole parse fail.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (!c.isDigit()) {
            ok = false;
            return 0;
        }
        value = value * 10 + c.digitValue();
    }
    return value;
}

// "yyyy-MM-dd" with an optional " HH:mm[:ss]" or "THH:mm[:ss]", the way SQLite files hold dates; read by
// hand because format-string parsing is far too slow for tens of thousands of rows. `time` stays null
// without a time part.
bool IsoDateAndTime(QStringView t, QDate& date, QTime& time)
{
    // Example: a 16-character text with ' ' or 'T' at index 10 gives seconds 0; with 19 or more
    // characters and ':' at index 16, seconds come from indexes 17 and 18. Characters after that,
    // such as fractions, are not read, and 11 to 15 characters fail.
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
        return false;
    bool ok = true;
    // QDate rejects day or month out of range, so a text like month 13 fails the isValid check.
    date = QDate(Digits(t, 0, 4, ok), Digits(t, 5, 2, ok), Digits(t, 8, 2, ok));
    if (!ok || !date.isValid())
        return false;
    // The time is reset so a date-only text leaves it null, which ToDateTime turns into the start
    // of the day.
    time = QTime();
    if (t.size() == 10)
        return true;
    if (t.size() < 16 || (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T')) ||
        t[13] != QLatin1Char(':'))
        return false;
    const int seconds = t.size() >= 19 && t[16] == QLatin1Char(':') ? Digits(t, 17, 2, ok) : 0;
    time = QTime(Digits(t, 11, 2, ok), Digits(t, 14, 2, ok), seconds);
    return ok && time.isValid();
}

QDateTime ToDateTime(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    QDate date;
    QTime time;
    if (IsoDateAndTime(text, date, time))
        return time.isNull() ? date.startOfDay() : QDateTime(date, time);
    // The formats are tried in order after the hand parser; the first valid result wins, so German
    // day.month.year texts are still read.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
                               "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy"}) {
        const QDateTime parsed = QDateTime::fromString(text, QLatin1String(format));
        if (parsed.isValid())
            return parsed;
    }
    return {};
}

// The day of ToDateTime without building a local date and time: each of those asks the system for its
// time zone, which costs more than the whole fetch when every row has dates.
QDate ToDate(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // Only strings take the fast path; other types go through ToDateTime.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        QDate date;
        QTime time;
        if (IsoDateAndTime(QStringView(text).trimmed(), date, time))
            return date;
    }
    return ToDateTime(value).date();
}

bool ToInt(const QVariant& v, int& value, bool reset)
{
    // The reset flag decides what a failed conversion does: true zeroes the output, false leaves
    // the caller's value untouched.
    const std::optional<int> converted = IntFromValue(v);
    if (converted)
        value = *converted;
    else if (reset)
        value = 0;
    return converted.has_value();
}

// Values for the placeholders of a prepared ODBC statement. Qt's ODBC driver sends a bound text with
// a NUL character after it, which the server compares as part of the value: MariaDB finds no 'DEMO' for
// it. So the texts go to the statement's handle directly, as UTF-16 of their own length; they are kept
// until the statement has run. A value the driver refuses leaves its placeholder unbound, and the
// statement fails with the driver's message.
class OdbcValues
{
public:
    void bind(const QSqlQuery& query, const QVariantList& values)
    {
        // The driver exposes the ODBC statement handle through the result; without one, nothing is
        // bound and the statement runs with unbound placeholders.
        const QVariant handle = query.result()->handle();
        if (!handle.isValid() || !handle.constData())
            return;
        SQLHANDLE statement = *static_cast<const SQLHANDLE*>(handle.constData());
        static_assert(sizeof(SQLWCHAR) == sizeof(QChar));
        m_texts.reserve(values.size());
        // Sized before the loop so the length addresses handed to the driver do not move while
        // later values are added.
        m_lengths.resize(static_cast<size_t>(values.size()));
        for (qsizetype i = 0; i < values.size(); ++i) {
            const bool null = values[i].isNull();
            m_texts << (null ? QString() : values[i].toString());
            const QString& text = m_texts.back();
            SQLLEN& length = m_lengths[static_cast<size_t>(i)];
            // The length is in bytes: a 4-character text gives 8, and a null value gives
            // SQL_NULL_DATA in place of a length.
            length = null ? SQL_NULL_DATA : static_cast<SQLLEN>(text.size() * sizeof(SQLWCHAR));
            SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                             SQL_WVARCHAR, static_cast<SQLULEN>(qMax<qsizetype>(text.size(), 1)), 0,
                             const_cast<QChar*>(text.constData()), length, &length);
        }
    }

private:
    QStringList m_texts;
    std::vector<SQLLEN> m_lengths;
};

} // namespace

Query::Query(DatabaseConnection* connection, const QString& componentName, QObject* owner)
    : QObject(owner), m_connection(connection)
{
    setObjectName(componentName);
}

QString Query::sqlText() const
{
    return m_sql.join(QLatin1String("\r\n"));
}

void Query::next()
{
    // The position never goes past m_rowCount.
    if (m_current < m_rowCount)
        ++m_current;
}

int Query::fieldIndex(const QString& name) const
{
    // Names are stored upper-cased by setColumns, so lookups ignore case.
    return m_fieldIndex.value(name.toUpper(), -1);
}

QVariant Query::value(int index) const
{
    if (eof() || index < 0 || index >= m_fieldNames.size())
        return {};
    // While a result streams, the current row is read straight from the live driver query.
    if (m_fetching)
        return m_fetching->value(index);
    // Values are stored row after row; with 3 columns, row 2, field 1 is element 2·3+1 = 7.
    return m_values[static_cast<qsizetype>(m_current) * m_fieldNames.size() + index];
}

void Query::execute(const std::function<void()>& eachRow)
{
    execute(QVariantList(), eachRow);
}

namespace {
// Counts statements actually sent to a server; results taken from the send-ahead store are not
// counted. Relaxed ordering is enough for a plain counter.
std::atomic<quint64> g_roundTrips{0};
} // namespace

quint64 RoundTripsSent()
{
    return g_roundTrips.load(std::memory_order_relaxed);
}

void CountRoundTrip()
{
    g_roundTrips.fetch_add(1, std::memory_order_relaxed);
}

void Query::execute(const QVariantList& values, const std::function<void()>& eachRow)
{
    // Closing first clears the old columns, which setColumns would otherwise add to.
    close();
    if (values.isEmpty()) {
        // Only statements without bound values can match one sent ahead, since only the text is
        // compared.
        if (std::optional<FetchedResult> ahead = m_connection->takeFetchedAhead(sqlText())) {
            openFetched(std::move(*ahead), eachRow);
            return;
        }
    }
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    // Counted before sending, so a statement that fails to prepare or run is counted too.
    CountRoundTrip();
    bool sent = false;
    OdbcValues odbc;
    if (values.isEmpty()) {
        sent = q.exec(sqlText());
    } else if (q.prepare(sqlText())) {
        // ODBC gets its texts bound by hand (see OdbcValues); other drivers take Qt's positional
        // binding.
        if (m_connection->database().driverName() == QLatin1String("QODBC")) {
            odbc.bind(q, values);
        } else {
            for (const QVariant& value : values)
                q.addBindValue(value);
        }
        sent = q.exec();
    }
    if (!sent)
        throw QueryError(q.lastError().text());
    if (!eachRow) {
        // Without a callback the whole result is read now, and the query stays open at its first
        // row for the caller to step through.
        openFetched(FetchAll(q), {});
        return;
    }
    const QSqlRecord record = q.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    setColumns(columns);
    {
        // The row being fetched is the current row; closed however the reading ends.
        const auto closed = qScopeGuard([this] {
            m_fetching = nullptr;
            close();
        });
        m_fetching = &q;
        // A row count of 1 with the position at 0 makes the query look as if it has a current row
        // for as long as the callback reads.
        m_rowCount = 1;
        m_open = true;
        // The guard clears the pointer to the local QSqlQuery before it goes out of scope, even
        // when the callback throws.
        while (q.next())
            eachRow();
    }
    // An error that stopped the fetch part-way is raised after the rows already handed over.
    if (q.lastError().isValid())
        throw QueryError(q.lastError().text());
}

void Query::openFetched(FetchedResult&& result, const std::function<void()>& eachRow)
{
    // An error kept from the fetch is raised the same way as one from sending.
    if (result.error)
        throw QueryError(*result.error);
    setColumns(result.columns);
    m_values = std::move(result.values);
    m_rowCount = result.rows;
    m_current = 0;
    m_open = true;
    if (!eachRow)
        return;
    // With a callback the query is closed after the last row, or as soon as the callback throws.
    const auto closed = qScopeGuard([this] { close(); });
    for (; m_current < m_rowCount; ++m_current)
        eachRow();
}

void Query::setColumns(const QStringList& columns)
{
    for (int i = 0; i < columns.size(); ++i) {
        // A name that comes again (two tables' STATUSTEXT) is told apart as NAME_1, NAME_2, …; the
        // first keeps its name.
        QString name = columns[i];
        // Example: ID, STATUSTEXT, STATUSTEXT become ID, STATUSTEXT, STATUSTEXT_1; if STATUSTEXT_1
        // is already taken, STATUSTEXT_2 is used instead.
        for (int n = 1; m_fieldIndex.contains(name.toUpper()); ++n)
            name = columns[i] + QLatin1Char('_') + QString::number(n);
        m_fieldNames << name;
        m_fieldIndex.insert(name.toUpper(), i);
    }
}

// The SQL lines are kept, so the same statement can be run again; CloseQuery also clears them.
void Query::close()
{
    m_open = false;
    m_fieldNames.clear();
    m_fieldIndex.clear();
    m_values = {};
    m_rowCount = 0;
    m_current = 0;
}

QString LostServerMessage()
{
    return Text::tr("Keine Verbindung zum Server!");
}

bool RefuseForbiddenStatement(const QString& sqlText)
{
    if (!sqlText.contains(kForbidden))
        return false;
    WarnForbidden(sqlText);
    return true;
}

bool OpenQuerySQL(Query& query, const QStringList& lines, const std::function<void()>& eachRow)
{
    return OpenQuerySQL(query, lines, QVariantList(), eachRow);
}

bool OpenQuerySQL(Query& query, const QStringList& lines, const QVariantList& values,
                  const std::function<void()>& eachRow)
{
    if (ReachConnection(query) != Reach::Connected)
        return false;
    query.close();
    query.sql().clear();
    for (const QString& line : lines) {
        // A forbidden line is dropped with a warning and the remaining lines still run.
        if (line.contains(kForbidden))
            WarnForbidden(line);
        else
            query.sql() << line;
    }
    try {
        ExecuteOnLiveConnection(query, values, eachRow);
    } catch (const ConnectionLost&) {
        // ReportConnectionLost always throws, so this path never reaches the return below.
        ReportConnectionLost();
    } catch (const QueryError& error) {
        MsgBox(error.message() + QLatin1Char(':') + query.sqlText(), {}, MsgKind::Warning);
        throw SilentAbort(error.message());
    }
    // True means the statement ran; false only means the connection could not be reached.
    return true;
}

bool OpenQuery(Query& query, bool reportErrors, const std::function<void()>& eachRow)
{
    if (ReachConnection(query) != Reach::Connected)
        return false;
    query.close();
    // A refused statement is not run and the query stays closed, yet the call still answers true.
    if (RefuseForbiddenStatement(query.sqlText()))
        return true;
    try {
        ExecuteOnLiveConnection(query, {}, eachRow);
    } catch (const ConnectionLost&) {
        // With reportErrors off, failures answer false without a message or abort.
        if (!reportErrors)
            return false;
        ReportConnectionLost();
    } catch (const QueryError& error) {
        if (!reportErrors)
            return false;
        MsgBox(error.message() + QLatin1String("\n\nTabelle: ") + query.objectName() + QLatin1String("\n\n") +
                   query.sqlText() + QLatin1String("\r\r"),
               {}, MsgKind::Warning);
        // The hint is added when the driver's message mentions a timeout, compared without regard
        // to case.
        if (error.message().contains(QLatin1String("TimeOut"), Qt::CaseInsensitive))
            ShowTimeOutHint(error.message());
        throw SilentAbort(error.message());
    }
    return true;
}

void CloseQuery(Query* query)
{
    if (!query)
        return;
    query->close();
    query->sql().clear();
}

void CloseDataSets(QObject* owner)
{
    if (!owner)
        return;
    // findChildren searches all descendants, not only direct children; each query's SQL is kept.
    for (Query* query : owner->findChildren<Query*>()) {
        if (query->isOpen())
            query->close();
    }
}

QString FieldStr(const Query& query, const QString& field)
{
    return FieldStr(query, FieldColumn(query, field));
}

bool FieldStrExists(const Query& query, const QString& field, QString& value)
{
    value = FieldStr(query, field);
    // A field that is NULL, empty or only spaces counts as absent, since FieldStr trims.
    return !value.isEmpty();
}

int FieldInt(const Query& query, const QString& field)
{
    int value = 0;
    FieldIntVar(query, field, value, true);
    return value;
}

bool FieldIntVar(const Query& query, const QString& field, int& value, bool reset)
{
    return ToInt(CurrentValue(query, field), value, reset);
}

double FieldFloat(const Query& query, const QString& field)
{
    return FieldFloat(query, FieldColumn(query, field));
}

QDateTime FieldDateTime(const Query& query, const QString& field)
{
    return ToDateTime(CurrentValue(query, field));
}

bool FieldDate(const Query& query, const QString& field, QDate& value)
{
    value = QDate();
    // On a closed query the column is -1 and the value null, so the date is invalid and false
    // comes back.
    const QDate date = FieldDay(query, FieldColumn(query, field));
    // The zero date (30.12.1899) some suite tables store means "no date".
    if (!date.isValid() || date <= QDate(1899, 12, 30))
        return false;
    value = date;
    return true;
}

int FieldColumn(const Query& query, const QString& field)
{
    return query.isOpen() ? FieldOrAbort(query, field) : -1;
}

QVariant FieldValue(const Query& query, int column)
{
    return query.value(column);
}

QString FieldStr(const Query& query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : value.toString().trimmed();
}

int FieldInt(const Query& query, int column)
{
    const QVariant v = query.value(column);
    // Whole numbers as the drivers send them most often, without the general conversion.
    if (v.typeId() == QMetaType::LongLong) {
        const qlonglong n = v.value<qlonglong>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    } else if (v.typeId() == QMetaType::Int) {
        return v.value<int>();
    }
    int value = 0;
    ToInt(v, value, true);
    return value;
}

double FieldFloat(const Query& query, int column)
{
    const QVariant v = query.value(column);
    if (v.typeId() == QMetaType::Double)
        return v.value<double>();
    if (v.typeId() == QMetaType::LongLong)
        return static_cast<double>(v.value<qlonglong>());
    bool ok = false;
    // NULL and values that do not convert both give 0.
    const double value = v.isNull() ? 0 : v.toDouble(&ok);
    return ok ? value : 0;
}

QDate FieldDay(const Query& query, int column)
{
    return ToDate(query.value(column));
}
