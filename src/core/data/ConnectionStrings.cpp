/*
 * Turns the INI connection settings into connection strings and parameters: the older provider
 * strings as the other modules build them, ODBC strings for FreeTDS and MariaDB Connector/ODBC,
 * and the parameters for Qt's native MySQL driver. Every value written into an ODBC string passes
 * through OdbcValue, which braces it only when needed. A "host,port" server name is split the same
 * way by AddServerAndDatabase and MySqlNativeConnection. ServerTimeouts become each driver's own
 * keys, and SQLite's file name is resolved against the INI file's folder.
 */
#include "core/data/ConnectionStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

// Returns the value unchanged unless it holds ";", "{", "}" or "=", or starts or ends with white
// space; otherwise it braces it. For example "a;b}" becomes "{a;b}}}".
QString OdbcValue(const QString& value)
{
    // A "}" inside braces is doubled.
    if (!value.contains(QRegularExpression(QStringLiteral("[;{}=]|^\\s|\\s$"))))
        return value;
    QString braced = value;
    braced.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + braced + QLatin1Char('}');
}

namespace {

struct Text
{
    // Gives tr() the context ConnectionStrings, used by the port message in MySqlNativeConnection.
    Q_DECLARE_TR_FUNCTIONS(ConnectionStrings)
};

QString OdbcPair(const char* key, const QString& value)
{
    // Only the value is quoted; keys are fixed names that need no braces.
    return QLatin1String(key) + QLatin1Char('=') + OdbcValue(value);
}

// "host" or "host,port" as SERVER (and PORT), then the database.
void AddServerAndDatabase(QStringList& parts, const ConnectionSettings& s)
{
    // For "db1, 3307" this gives SERVER=db1 and PORT=3307 after trimming, and any part after the
    // second comma is ignored. An empty server name yields one empty part, so neither key is
    // written.
    const QStringList server = s.strSQLServerName.split(QLatin1Char(','));
    if (!server.value(0).trimmed().isEmpty())
        parts << OdbcPair("SERVER", server.value(0).trimmed());
    if (server.size() > 1)
        parts << OdbcPair("PORT", server.value(1).trimmed());
    if (!s.strDatabaseName.isEmpty())
        parts << OdbcPair("DATABASE", s.strDatabaseName);
}

QString Seconds(const char* key, int seconds)
{
    // A plain number needs no braces, so it bypasses OdbcValue.
    return QLatin1String(key) + QLatin1Char('=') + QString::number(seconds);
}

// MariaDB Connector/ODBC's own keys; they win over what the data source defines.
QString MySqlTimeoutPairs(const ServerTimeouts& t)
{
    // Joined into one element that callers append as a whole, with no trailing ";". With the
    // defaults this is "CONN_TIMEOUT=15;READ_TIMEOUT=60;WRITE_TIMEOUT=30".
    return QStringList{Seconds("CONN_TIMEOUT", t.connect), Seconds("READ_TIMEOUT", t.read),
                       Seconds("WRITE_TIMEOUT", t.write)}
        .join(QLatin1Char(';'));
}

} // namespace

QString MsSqlConnectionString(const ConnectionSettings& s)
{
    // Values go in as they stand, unbraced, and every piece ends with ";".
    QString c = QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;");
    if (!s.bUseSQLUser)
        c += QStringLiteral("Integrated Security=SSPI;User ID=\"\";");
    // With bUseSQLUser set but no user name, neither credentials nor integrated security are
    // written.
    if (s.bUseSQLUser && !s.sSQLUser.isEmpty())
        c += QStringLiteral("User ID=") + s.sSQLUser + QStringLiteral(";Password=") + s.sSQLPW +
             QLatin1Char(';');
    if (!s.strDatabaseName.isEmpty())
        c += QStringLiteral("database=") + s.strDatabaseName + QLatin1Char(';');
    if (!s.strSQLServerName.isEmpty())
        c += QStringLiteral("Server=") + s.strSQLServerName + QLatin1Char(';');
    return c;
}

QString MySqlDsnConnectionString(const ConnectionSettings& s)
{
    // strDataBase serves here as the data source name.
    QString c = QStringLiteral("Provider=MSDASQL;");
    if (!s.strDataBase.isEmpty())
        c += QStringLiteral("DSN=") + s.strDataBase + QLatin1Char(';');
    if (s.bUseSQLUser && !s.sSQLUser.isEmpty())
        c +=
            QStringLiteral("User=") + s.sSQLUser + QStringLiteral(";Password=") + s.sSQLPW + QLatin1Char(';');
    return c;
}

QString MySqlDriverConnectionString(const ConnectionSettings& s)
{
    QString c = QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};");
    if (!s.strSQLServerName.isEmpty())
        c += QStringLiteral("SERVER=") + s.strSQLServerName + QLatin1Char(';');
    if (!s.strDatabaseName.isEmpty())
        c += QStringLiteral("DATABASE=") + s.strDatabaseName + QLatin1Char(';');
    // Unlike the MS SQL strings, credentials are written whenever a user name is set, whatever
    // bUseSQLUser says.
    if (!s.sSQLUser.isEmpty())
        c +=
            QStringLiteral("USER=") + s.sSQLUser + QStringLiteral(";PASSWORD=") + s.sSQLPW + QLatin1Char(';');
    return c + QStringLiteral("OPTION=3;");
}

QString MsSqlOdbcString(const ConnectionSettings& s)
{
    QStringList parts{OdbcPair("DRIVER", s.odbcDriverMSSQL)};
    AddServerAndDatabase(parts, s);
    // There are three cases: an SQL user with a name gives UID and PWD, an SQL user without a name
    // gives no credentials, and no SQL user gives Trusted_Connection.
    if (s.bUseSQLUser && !s.sSQLUser.isEmpty())
        parts << OdbcPair("UID", s.sSQLUser) << OdbcPair("PWD", s.sSQLPW);
    else if (!s.bUseSQLUser)
        parts << QStringLiteral("Trusted_Connection=Yes");
    parts << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8");
    // FreeTDS takes its configuration file's "timeout" (seconds to wait for any answer) here too.
    parts << Seconds("Timeout", s.timeouts.read);
    // MariaDB Connector/ODBC and others refuse a trailing ";", so none is written.
    return parts.join(QLatin1Char(';'));
}

OdbcDataSource MySqlOdbcDataSource(const ConnectionSettings& s)
{
    // Qt reads a name without "DRIVER=" or "SERVER=" as a data source and puts "DSN=" before it.
    OdbcDataSource source{s.strDataBase.isEmpty()
                              ? QString()
                              : s.strDataBase + QLatin1Char(';') + MySqlTimeoutPairs(s.timeouts),
                          {},
                          {}};
    // Braced here because, as the struct says, Qt appends user and password unquoted.
    if (s.bUseSQLUser && !s.sSQLUser.isEmpty()) {
        source.user = OdbcValue(s.sSQLUser);
        source.password = OdbcValue(s.sSQLPW);
    }
    return source;
}

QString MySqlDriverOdbcString(const ConnectionSettings& s)
{
    QStringList parts{OdbcPair("DRIVER", s.odbcDriverMySQL)};
    AddServerAndDatabase(parts, s);
    // As in MySqlDriverConnectionString, a user name alone decides whether credentials go in.
    if (!s.sSQLUser.isEmpty())
        parts << OdbcPair("UID", s.sSQLUser) << OdbcPair("PWD", s.sSQLPW);
    parts << QStringLiteral("OPTION=3") << MySqlTimeoutPairs(s.timeouts);
    return parts.join(QLatin1Char(';'));
}

NativeMySqlConnection MySqlNativeConnection(const ConnectionSettings& s)
{
    NativeMySqlConnection c;
    ConnectionParameters& p = c.parameters;
    // With no comma the port keeps its default of -1, and open() then leaves the driver's port
    // alone. "db,abc" or "db,70000" fails the check.
    const QStringList server = s.strSQLServerName.split(QLatin1Char(','));
    p.host = server.value(0).trimmed();
    if (server.size() > 1) {
        bool ok = false;
        p.port = server.value(1).trimmed().toInt(&ok);
        if (!ok || p.port <= 0 || p.port > 65535) {
            c.error = Text::tr("Der Port \"%1\" in DatabaseServerName ist keine gültige Portnummer.")
                          .arg(server.value(1).trimmed());
            // Returns before the driver is set, so an error result carries an empty driver, with
            // the host possibly already filled.
            return c;
        }
    }
    p.driver = QStringLiteral("QMYSQL");
    p.databaseName = s.strDatabaseName;
    if (!s.sSQLUser.isEmpty()) {
        p.user = s.sSQLUser;
        p.password = s.sSQLPW;
    }
    // Qt's client always allows several statements in one exchange, which FetchAhead relies on.
    p.connectOptions = QStringList{Seconds("MYSQL_OPT_CONNECT_TIMEOUT", s.timeouts.connect),
                                   Seconds("MYSQL_OPT_READ_TIMEOUT", s.timeouts.read),
                                   Seconds("MYSQL_OPT_WRITE_TIMEOUT", s.timeouts.write)}
                           .join(QLatin1Char(';'));
    // dbtMySQL makes prepareSession set the session read-only, and batches lets takesBatches allow
    // FetchAhead on this connection.
    p.type = dbtMySQL;
    p.batches = true;
    return c;
}

QString OdbcTimeoutOptions(const ServerTimeouts& timeouts)
{
    // Connect maps to the login time-out and read to the connection time-out. The write time-out
    // has no counterpart among these options.
    return Seconds("SQL_ATTR_LOGIN_TIMEOUT", timeouts.connect) + QLatin1Char(';') +
           Seconds("SQL_ATTR_CONNECTION_TIMEOUT", timeouts.read);
}

QString SqliteDatabaseFile(const ConnectionSettings& s)
{
    // Empty and absolute names come back unchanged. With iniFile "/opt/app/main.ini" and "data.db"
    // the result is "/opt/app/data.db".
    if (s.strDatabaseName.isEmpty() || QFileInfo(s.strDatabaseName).isAbsolute())
        return s.strDatabaseName;
    return QFileInfo(s.iniFile).absoluteDir().filePath(s.strDatabaseName);
}
