#pragma once

#include "core/data/DatabaseConnection.h"

#include <QString>

// How long a database server may keep the program waiting, in seconds: to connect and log in, and for
// each answer or write on an open connection. A stopped or unreachable server thus ends in the
// lost-connection message instead of a wait as long as the network holds the socket.
struct ServerTimeouts
{
    int connect = 15;
    int read = 60;
    int write = 30;
};

// What the main INI file says about the database connection.
struct ConnectionSettings
{
    QString strDataBase;      // [Options] Database: shown name, MySQL data source name
    QString strDatabaseName;  // catalog; for SQLite the database file (relative to the INI file's folder)
    QString strSQLServerName; // "host" or "host,port"
    QString sSQLUser;
    QString sSQLPW;
    bool bUseSQLUser = false;
    QString iniFile; // the main INI file the settings came from
    QString odbcDriverMySQL = QStringLiteral("MariaDB Unicode");
    QString odbcDriverMSSQL = QStringLiteral("FreeTDS");
    ServerTimeouts timeouts;
};

// The connection strings of the suite's own modules, exactly as they build them.
QString MsSqlConnectionString(const ConnectionSettings& s);
QString MySqlDsnConnectionString(const ConnectionSettings& s);
QString MySqlDriverConnectionString(const ConnectionSettings& s);

// The same connections as ODBC connection strings for this platform: MS SQL through FreeTDS, MySQL
// through a unixODBC data source or MariaDB Connector/ODBC. Values are braced where ODBC needs it.
QString MsSqlOdbcString(const ConnectionSettings& s);
// Qt's ODBC driver takes a bare data source name and adds the user and password itself, unquoted;
// these are the three values to hand it, quoted where ODBC needs it.
struct OdbcDataSource
{
    QString name;
    QString user;
    QString password;
};
OdbcDataSource MySqlOdbcDataSource(const ConnectionSettings& s);
// ODBC reads a value up to the next ";" unless it is braced.
QString OdbcValue(const QString& value);
QString MySqlDriverOdbcString(const ConnectionSettings& s);

// The driver-string connection through the native MariaDB/MySQL client (Qt's QMYSQL): each statement
// goes out as text in one exchange, and several at once where the caller batches them. Empty `driver`
// with the reason in `error` when DatabaseServerName's port is no number.
struct NativeMySqlConnection
{
    ConnectionParameters parameters;
    QString error;
};
NativeMySqlConnection MySqlNativeConnection(const ConnectionSettings& s);

// Qt's connect options that hand the time-outs to any ODBC driver.
QString OdbcTimeoutOptions(const ServerTimeouts& timeouts);

// The SQLite database file: DatabaseName, relative to the INI file's folder unless absolute.
QString SqliteDatabaseFile(const ConnectionSettings& s);
