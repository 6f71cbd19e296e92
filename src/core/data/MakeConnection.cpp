/*
 * Opens the connection for the configured database type, each path closing the connection first
 * and reporting its own failures through message boxes before returning false. MS SQL goes through
 * ODBC and is only kept once the session reads dates as day.month.year. MySQL tries the ODBC data
 * source, and, unless the server itself refused the session, falls back to the native client,
 * writing that choice to the main INI file. SQLite opens an existing file read-only and probes it
 * with a first read, so that trouble with its side files is reported in the suite's own words.
 */
#include "core/data/MakeConnection.h"

#include "core/app/MainIni.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MsgBox.h"
#include "core/data/SqliteSideFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MakeConnection)
};

bool ConnectMsSql(DatabaseConnection& connection, const ConnectionSettings& s)
{
    // The two missing-name warnings do not stop the attempt: the open below still runs, and its
    // own failure is reported separately.
    if (s.strDatabaseName.isEmpty())
        MsgBox(
            Text::tr("Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!"),
            {}, MsgKind::Warning);
    if (s.strSQLServerName.isEmpty())
        MsgBox(Text::tr("Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!"),
               {}, MsgKind::Warning);
    // Closing first lets the same connection object be reopened with new settings.
    connection.close();
    if (!connection.open({QStringLiteral("QODBC"),
                          MsSqlOdbcString(s),
                          OdbcTimeoutOptions(s.timeouts),
                          {},
                          -1,
                          {},
                          {},
                          dbtMSSQL})) {
        // The driver's text goes in as the detail, so the user sees the suite's message first.
        MsgBoxWithDetail(Text::tr("Problem beim Verbinden mit dem SQL-Server!"), {}, connection.lastError());
        return false;
    }
    // Date literals are written day.month.year, which the server reads so only in German. Without
    // that every date up to the 12th would have day and month swapped, without a word.
    QSqlQuery session(connection.database());
    // Each step must succeed in turn: the language switch, the cast, a row, and then the middle
    // part of the literal read as month 2.
    const bool german =
        session.exec(QStringLiteral("SET LANGUAGE German")) &&
        session.exec(QStringLiteral("SELECT DATEPART(month, CAST('01.02.2000' AS datetime)) AS M")) &&
        session.next() && session.value(0).toInt() == 2;
    if (!german) {
        // The error text is taken before the close, while the session query still holds it.
        const QString error = session.lastError().text();
        connection.close();
        MsgBoxWithDetail(Text::tr("Der SQL-Server liest Datumsangaben nicht als Tag.Monat.Jahr (SET LANGUAGE "
                                  "German ist nicht möglich). Die Verbindung wird nicht verwendet, damit "
                                  "keine Daten falsch gelesen werden."),
                         {}, error);
        return false;
    }
    return true;
}

bool OpenMySqlDataSource(DatabaseConnection& connection, const ConnectionSettings& s)
{
    // The data source name and its credentials come from the settings, and open receives them in
    // place of a connection string.
    const OdbcDataSource source = MySqlOdbcDataSource(s);
    // An empty name would make the driver fall back to a default data source.
    return !source.name.isEmpty() && connection.open({QStringLiteral("QODBC"),
                                                      source.name,
                                                      OdbcTimeoutOptions(s.timeouts),
                                                      {},
                                                      -1,
                                                      source.user,
                                                      source.password,
                                                      dbtMySQL});
}

// The caller's variant is changed in place, so that once it is 1 later calls skip the data source
// and go straight to the native client. A variant other than 0 or 1 opens nothing, and the result
// is whatever isConnected reports after the close.
bool ConnectMySql(DatabaseConnection& connection, const ConnectionSettings& s, int& variant)
{
    connection.close();
    bool fellBack = false;
    if (variant == 0 && !OpenMySqlDataSource(connection, s)) {
        // The server answered but would not make the session read-only: the driver string reaches the
        // same server, and its refusal is the answer.
        if (connection.sessionRefused()) {
            Feedback().beep();
            MsgBoxWithDetail(Text::tr("Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten."),
                             {}, connection.lastError());
            return false;
        }
        // A failure that is not a refusal moves on to the native client in this same call.
        variant = 1;
        fellBack = true;
    }
    if (variant == 1) {
        const NativeMySqlConnection native = MySqlNativeConnection(s);
        // A non-empty native.error means the parameters could not be built, so nothing is opened
        // and that text is shown in place of the driver's.
        if (!native.error.isEmpty() || !connection.open(native.parameters)) {
            Feedback().beep();
            MsgBoxWithDetail(Text::tr("Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten."),
                             {}, native.error.isEmpty() ? connection.lastError() : native.error);
            return false;
        }
        // Only a switch made in this call is written, so a run that started with variant 1 leaves
        // the INI file alone.
        if (fellBack)
            WriteMainIniValue(s.iniFile, QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"),
                              QStringLiteral("1"));
    }
    // After a successful data-source open this reports that connection; after the native path it
    // is reached only when the open succeeded.
    return connection.isConnected();
}

// The problem kind picks the message text and its values; the driver's error is only passed on
// when there is one.
void ReportSqliteProblem(SqliteOpenProblem problem, const QString& file, const QString& driverError = {})
{
    const SqliteProblemMessage message = SqliteProblemText(problem, file, driverError);
    MsgBox(message.text, message.values, MsgKind::Warning);
}

bool ConnectSqlite(DatabaseConnection& connection, const ConnectionSettings& s)
{
    connection.close();
    const QString file = SqliteDatabaseFile(s);
    // Opening a missing file would create an empty database; refuse instead.
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        MsgBox(Text::tr("Die Datenbank-Datei \"[S]\" wurde nicht gefunden!"), {file}, MsgKind::Warning);
        return false;
    }
    // Problems that can be seen before opening, presumably in the files themselves, are reported
    // before the driver ever touches the file.
    if (const SqliteOpenProblem problem = SqliteProblemBeforeOpen(file); problem != SqliteOpenProblem::None) {
        ReportSqliteProblem(problem, file);
        return false;
    }
    // Read-only is passed as a connect option, so the session cannot write to the file.
    if (!connection.open({QStringLiteral("QSQLITE"),
                          file,
                          QStringLiteral("QSQLITE_OPEN_READONLY"),
                          {},
                          -1,
                          {},
                          {},
                          dbtSQLite})) {
        MsgBoxWithDetail(Text::tr("Problem beim Verbinden mit der Datenbank \"[S]\"!"), {file},
                         connection.lastError());
        return false;
    }
    // SQLite opens lazily: a cause that lies in the side files shows with the first read, and the
    // driver's own words for it ("attempt to write a readonly database") would point the wrong way.
    QSqlQuery probe(connection.database());
    // A probe that fails without a side-file cause leaves the connection open and returns true;
    // later queries then report their own errors.
    if (!probe.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        const QSqlError error = probe.lastError();
        const SqliteOpenProblem problem = SqliteProblemAfterFailedRead(file, error.nativeErrorCode());
        if (problem != SqliteOpenProblem::None) {
            // The probe's result is released before the connection is closed.
            probe.clear();
            connection.close();
            ReportSqliteProblem(problem, file, error.text());
            return false;
        }
    }
    return true;
}

} // namespace

bool MakeADOConnectionString(DatabaseConnection& connection, const ConnectionSettings& settings,
                             int& iMySQLConncetionVariante)
{
    // Each branch that connects returns its own result; the remaining cases fall through to false.
    switch (DatabaseType()) {
    case dbtMSSQL:
        return ConnectMsSql(connection, settings);
    case dbtMySQL:
        return ConnectMySql(connection, settings, iMySQLConncetionVariante);
    case dbtSQLite:
        return ConnectSqlite(connection, settings);
    case dbtOracle:
    case dbtInterbase:
        // Known to the suite, but this program has no connection for them.
        MsgBox(Text::tr("Der Datenbanktyp \"[S]\" wird von diesem Programm nicht unterstützt. Bitte "
                        "INI-Datei ändern (MSSQL, MYSQL oder SQLITE)."),
               {DatabaseType() == dbtOracle ? QStringLiteral("ORACLE") : QStringLiteral("INTERBASE")},
               MsgKind::Warning);
        break;
    // No database type configured: nothing is opened and no message is shown.
    case dbtNone:
        break;
    }
    return false;
}
