#pragma once

#include "core/data/ConnectionStrings.h"
#include "core/data/DatabaseConnection.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// The test server that scripts/test starts, as the environment names it. Outside CI a missing server
// skips the test; in CI it fails it.
struct MariaDbEnvironment
{
    QString host;
    int port = 3306;
    QString user;
    QString password;
    QString database;
    QDate today; // the day of the server's demo data
};

inline std::optional<MariaDbEnvironment> MariaDbFromEnvironment()
{
    const QString host = qEnvironmentVariable("VMDISPO_TEST_MYSQL_HOST");
    if (host.isEmpty())
        return std::nullopt;
    // A server started before the day was named has the demo data of its start day, unknown here: today
    // is the best guess, right until midnight.
    QDate today = QDate::fromString(qEnvironmentVariable("VMDISPO_TEST_MYSQL_TODAY"), Qt::ISODate);
    if (!today.isValid())
        today = QDate::currentDate();
    return MariaDbEnvironment{host,
                              qEnvironmentVariableIntValue("VMDISPO_TEST_MYSQL_PORT"),
                              qEnvironmentVariable("VMDISPO_TEST_MYSQL_USER"),
                              qEnvironmentVariable("VMDISPO_TEST_MYSQL_PASSWORD"),
                              qEnvironmentVariable("VMDISPO_TEST_MYSQL_DATABASE"),
                              today};
}

inline bool InCi()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

// Use at the start of a test: skips (or in CI fails) when no server is configured.
#define VMDISPO_REQUIRE_MARIADB(env)                                                                         \
    do {                                                                                                     \
        if (!(env)) {                                                                                        \
            if (InCi())                                                                                      \
                FAIL()                                                                                       \
                    << "CI=true but VMDISPO_TEST_MYSQL_HOST is not set: the MariaDB test server is missing"; \
            GTEST_SKIP() << "no MariaDB test server (VMDISPO_TEST_MYSQL_HOST unset)";                        \
        }                                                                                                    \
    } while (false)

inline ConnectionSettings MariaDbSettings(const MariaDbEnvironment& env)
{
    ConnectionSettings settings;
    settings.strSQLServerName = env.host + QLatin1Char(',') + QString::number(env.port);
    settings.strDatabaseName = env.database;
    settings.sSQLUser = env.user;
    settings.sSQLPW = env.password;
    return settings;
}

// The test server through ODBC, as an installation with a data source connects.
inline bool OpenMariaDbThroughOdbc(DatabaseConnection& connection, const MariaDbEnvironment& env)
{
    return connection.open(
        {QStringLiteral("QODBC"), MySqlDriverOdbcString(MariaDbSettings(env)), {}, {}, -1, {}, {}, dbtMySQL});
}

// The test server through the native client, as an installation with the driver string connects.
inline bool OpenMariaDbNatively(DatabaseConnection& connection, const MariaDbEnvironment& env)
{
    return connection.open(MySqlNativeConnection(MariaDbSettings(env)).parameters);
}

// Runs `write` on a connection of the test server's admin user (the test user may only read), removed again
// afterwards. The server's message when the connection cannot be opened; empty when `write` ran.
inline QString WriteAsMariaDbAdmin(const MariaDbEnvironment& env,
                                   const std::function<void(QSqlDatabase&)>& write)
{
    const QString name = QStringLiteral("mariaDbAdmin");
    QString error;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        admin.setHostName(env.host);
        admin.setPort(env.port);
        admin.setUserName(qEnvironmentVariable("VMDISPO_TEST_MYSQL_ADMIN_USER", env.user));
        admin.setPassword(qEnvironmentVariable("VMDISPO_TEST_MYSQL_ADMIN_PASSWORD", env.password));
        admin.setDatabaseName(env.database);
        if (admin.open())
            write(admin);
        else
            error = admin.lastError().text();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}
