#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

class DatabaseConnection;
class QSqlQuery;
struct FetchedResult;

// A read-only query as the program uses it: its SQL as a list of lines, a component name for messages,
// open/closed, and the result rows with a current row whose fields are addressed by name. The whole
// result is fetched when the query opens, so moving around it never goes back to the server (unless it
// is read row by row while it is fetched, see execute).
class Query : public QObject
{
    Q_OBJECT

public:
    Query(DatabaseConnection* connection, const QString& componentName, QObject* owner = nullptr);

    QStringList& sql() { return m_sql; }
    const QStringList& sql() const { return m_sql; }
    // The lines joined with CR LF, as they are sent.
    QString sqlText() const;
    DatabaseConnection* connection() const { return m_connection; }

    bool isOpen() const { return m_open; }
    bool eof() const { return !m_open || m_current >= m_rowCount; }
    qsizetype recordCount() const { return m_open ? qsizetype(m_rowCount) : 0; }
    void first() { m_current = 0; }
    void next();

    // -1 when the result has no such column (names compared without regard to case).
    int fieldIndex(const QString& name) const;
    // The current row's value; a null variant past the end or when closed.
    QVariant value(int index) const;
    QStringList fieldNames() const { return m_fieldNames; }

    // Sends the SQL text as it is and fetches the result; throws QueryError. With `eachRow` no rows are
    // kept: each row is the current row while eachRow runs, and the query is closed at the end. A result
    // the connection fetched ahead for the same text (FetchAhead.h) is taken instead of sending it.
    void execute(const std::function<void()>& eachRow = {});
    // The same with `values` bound to the text's "?" placeholders, in order. They belong to this one
    // execution only, and the statement is always sent: a result fetched ahead matches the text alone.
    void execute(const QVariantList& values, const std::function<void()>& eachRow = {});
    void close();

private:
    // Opens on a result read in full (by this query or ahead of it); hands each row to eachRow if given.
    void openFetched(FetchedResult&& result, const std::function<void()>& eachRow);
    void setColumns(const QStringList& columns);

    DatabaseConnection* m_connection;
    QStringList m_sql;
    bool m_open = false;
    QStringList m_fieldNames;
    QHash<QString, int> m_fieldIndex; // upper-cased name → column
    QList<QVariant> m_values;         // row after row, m_fieldNames.size() values each
    size_t m_rowCount = 0;
    size_t m_current = 0;
    const QSqlQuery* m_fetching = nullptr; // the result being read row by row (execute with eachRow)
};

// The database's own message for a failed statement.
class QueryError
{
public:
    explicit QueryError(QString message) : m_message(std::move(message)) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Replaces the query's SQL by `lines` (a line with "DROP DATA" is refused with a warning), applies the
// table prefix, opens and moves to the first row. A database error is shown with the SQL and ends the
// current user action (SilentAbort). False without a connection.
bool OpenQuerySQL(Query& query, const QStringList& lines, const std::function<void()>& eachRow = {});
// The same with `values` bound to the "?" placeholders of the lines, in order, for this statement only. A
// value typed by someone never becomes SQL text: it cannot change the statement, set off the guard
// above, or appear in a message that shows the SQL. The guard still checks the lines. A placeholder
// stands where a value is compared: Qt's MySQL driver cannot fetch a result column that is only a
// placeholder ("select ? as V" fails).
bool OpenQuerySQL(Query& query, const QStringList& lines, const QVariantList& values,
                  const std::function<void()>& eachRow = {});
// Runs the SQL the query holds. With reportErrors a database error is shown (with the component name
// and, on time-outs, a hint for the admin) and ends the current user action; without, the result is
// false.
bool OpenQuery(Query& query, bool reportErrors = true, const std::function<void()>& eachRow = {});
// Both take an optional `eachRow` for a result that is read once, row by row, into rows of the caller's
// own (see Query::execute): the result is then never held as a whole. An error after some rows were
// handed over is reported all the same; the caller drops what it read.

// Statements (or batches of them) this process has sent so far, each a round trip to the database; for
// the service's metrics.
quint64 RoundTripsSent();
void CountRoundTrip();

// "Keine Verbindung zum Server!" in the current language: what a lost server is reported with.
QString LostServerMessage();

// True, after a warning, when `sqlText` holds the statement no query may send.
bool RefuseForbiddenStatement(const QString& sqlText);

// Closes the query and clears its SQL.
void CloseQuery(Query* query);
// Closes every open query owned by `owner`.
void CloseDataSets(QObject* owner);

// Null-safe readers of the current row. A field the result does not contain is reported like a
// database error and ends the current user action.
QString FieldStr(const Query& query, const QString& field);
bool FieldStrExists(const Query& query, const QString& field, QString& value);
int FieldInt(const Query& query, const QString& field);
bool FieldIntVar(const Query& query, const QString& field, int& value, bool reset);
double FieldFloat(const Query& query, const QString& field);
QDateTime FieldDateTime(const Query& query, const QString& field);
bool FieldDate(const Query& query, const QString& field, QDate& value);

// For reading many rows: the field's column, looked up once (a field the result does not contain is
// reported and ends the current user action, as above; -1 while the query is closed), then read by
// column with the same rules as by name.
int FieldColumn(const Query& query, const QString& field);
QVariant FieldValue(const Query& query, int column); // as the database sent it
QString FieldStr(const Query& query, int column);
int FieldInt(const Query& query, int column);
double FieldFloat(const Query& query, int column);
// The day of a date (or date and time) value, read without time zones; invalid for NULL and for a
// value that is no date.
QDate FieldDay(const Query& query, int column);
