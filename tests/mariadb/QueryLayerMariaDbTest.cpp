/*
 * Runs the shared query layer checks against a MariaDB server reached through Qt's native MySQL
 * driver and through ODBC, and tests how a MySQL connection is made from the program's settings.
 * SettingsFor turns the environment into ConnectionSettings, used both for the ODBC driver string
 * and by MakeADOConnectionString. The fallback fixture gives each test a private ODBC data source
 * file and a settings file, so the connection variant stored there can be read back. Every fixture
 * sets the global database type to MySQL in SetUp and resets it to dbtNone in TearDown.
 */
#include "core/app/IniFile.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "support/MariaDbEnvironment.h"
#include "support/QueryLayerChecks.h"
#include "support/ServerLink.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

ConnectionSettings SettingsFor(const MariaDbEnvironment& env)
{
    ConnectionSettings s;
    // The server name carries the port after a comma, e.g. host db and port 3306 give "db,3306".
    s.strSQLServerName = env.host + QLatin1Char(',') + QString::number(env.port);
    s.strDatabaseName = env.database;
    s.sSQLUser = env.user;
    s.sSQLPW = env.password;
    // Makes the connection log in with sSQLUser and sSQLPW.
    s.bUseSQLUser = true;
    return s;
}

// The same checks over both ways this program reaches MariaDB: Qt's native driver and ODBC.
class MariaDbQueryLayer : public testing::TestWithParam<std::tuple<const char*, QueryLayerCheck>>
{
protected:
    void SetUp() override
    {
        m_env = MariaDbFromEnvironment();
        VMDISPO_REQUIRE_MARIADB(m_env);
        // Set before the connection opens and kept until TearDown, so the whole check runs under
        // MySQL.
        SetDatabaseTypeAndPrefix(dbtMySQL, QString());
        ConnectionParameters p;
        p.type = dbtMySQL;
        p.driver = QString::fromLatin1(std::get<0>(GetParam()));
        // For ODBC the whole connection is described by the driver string in databaseName; the
        // native driver takes host, port and credentials field by field.
        if (p.driver == QLatin1String("QODBC")) {
            p.databaseName = MySqlDriverOdbcString(SettingsFor(*m_env));
        } else {
            p.databaseName = m_env->database;
            p.host = m_env->host;
            p.port = m_env->port;
            p.user = m_env->user;
            p.password = m_env->password;
        }
        // A fatal failure in SetUp stops the test before Holds runs and shows the driver's error
        // text.
        ASSERT_TRUE(m_connection.open(p)) << m_connection.lastError().toStdString();
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    std::optional<MariaDbEnvironment> m_env;
    DatabaseConnection m_connection{QStringLiteral("mariadbTest")};
};

TEST_P(MariaDbQueryLayer, Holds)
{
    std::get<1>(GetParam()).check(m_connection);
}

// Combine pairs each driver with each check, so every check runs once per driver. The name lambda
// joins the two with '_', e.g. QMYSQL_ followed by the check's name, and gtest accepts only
// letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Drivers, MariaDbQueryLayer,
                         testing::Combine(testing::Values("QMYSQL", "QODBC"),
                                          testing::ValuesIn(kQueryLayerChecks)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + '_' + std::get<1>(info.param).name;
                         });

// The suite's MySQL connection: data source name first, then the driver string, recorded once.
class MariaDbConnectionFallback : public testing::Test
{
protected:
    void SetUp() override
    {
        m_env = MariaDbFromEnvironment();
        VMDISPO_REQUIRE_MARIADB(m_env);
        SetDatabaseTypeAndPrefix(dbtMySQL, QString());
        // A private data source file, so the test needs nothing configured on the machine.
        m_dir.write(QStringLiteral("odbc.ini"),
                    "[VMDISPO_TEST]\nDriver=MariaDB Unicode\nServer=" + m_env->host.toUtf8() + "\nPort=" +
                        QByteArray::number(m_env->port) + "\nDatabase=" + m_env->database.toUtf8() + "\n");
        // unixODBC reads data sources from the file that ODBCINI names, so the VMDISPO_TEST entry
        // written above is found without any system configuration; TearDown unsets the variable
        // again.
        qputenv("ODBCINI", m_dir.path(QStringLiteral("odbc.ini")).toLocal8Bit());
        m_settings = SettingsFor(*m_env);
        // The settings file selects the MySQL driver; the tests read back from it the connection
        // variant that MakeADOConnectionString records.
        m_settings.iniFile = WriteSuiteIni(
            m_dir, QStringLiteral("VELMAR.INI"),
            {{QStringLiteral("Options"), QStringLiteral("DatabaseDriverName"), QStringLiteral("MYSQL")}});
    }
    void TearDown() override
    {
        qunsetenv("ODBCINI");
        SetDatabaseTypeAndPrefix(dbtNone, QString());
    }

    QString storedVariant() const
    {
        // Gives an empty string when the key is absent, which the tests take as nothing recorded.
        return IniFile(m_settings.iniFile)
            .readString(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"));
    }

    std::optional<MariaDbEnvironment> m_env;
    TempFolder m_dir;
    ConnectionSettings m_settings;
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("fallbackTest")};
};

TEST_F(MariaDbConnectionFallback, DataSourceNameWorksAndNothingIsWritten)
{
    // strDataBase names the data source from the private file, so the first way, variant 0,
    // succeeds.
    m_settings.strDataBase = QStringLiteral("VMDISPO_TEST");
    int variant = 0;
    ASSERT_TRUE(MakeADOConnectionString(m_connection, m_settings, variant))
        << m_connection.lastError().toStdString();
    EXPECT_EQ(variant, 0);
    EXPECT_EQ(storedVariant(), QString());
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(MariaDbConnectionFallback, BrokenDataSourceFallsBackOnceAndRecordsIt)
{
    // A data source name absent from the file makes the first way fail. The connection then
    // succeeds on the driver string, variant becomes 1, and that value is written to the settings
    // file.
    m_settings.strDataBase = QStringLiteral("NO_SUCH_DSN");
    int variant = 0;
    ASSERT_TRUE(MakeADOConnectionString(m_connection, m_settings, variant));
    EXPECT_EQ(variant, 1);
    EXPECT_EQ(storedVariant(), QStringLiteral("1"));
    EXPECT_TRUE(m_feedback.messages.empty());

    // Later connections of the run go straight to the driver string and write nothing more.
    IniFile(m_settings.iniFile)
        .deleteKey(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"));
    // variant is now 1 from the call above, so this call starts at the driver string, and the key
    // deleted just before stays absent.
    ASSERT_TRUE(MakeADOConnectionString(m_connection, m_settings, variant));
    EXPECT_EQ(storedVariant(), QString());
}

TEST_F(MariaDbConnectionFallback, WrongPasswordWarnsAndLaterQueriesSaySo)
{
    m_settings.strDataBase = QStringLiteral("NO_SUCH_DSN");
    m_settings.sSQLPW = QStringLiteral("wrong-password");
    int variant = 0;
    // Both the data source and the driver string fail, the latter because of the wrong password.
    // Exactly one message and one beep come out; the text starts with the fixed server error
    // prefix and must not contain the password.
    EXPECT_FALSE(MakeADOConnectionString(m_connection, m_settings, variant));
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_TRUE(m_feedback.messages[0].text.startsWith(
        QStringLiteral("Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.\r\n\r\n")));
    EXPECT_FALSE(m_feedback.messages[0].text.contains(QStringLiteral("wrong-password")));
    EXPECT_EQ(m_feedback.beeps, 1);

    // The connection stayed closed, so opening a query fails, and its message is the last one
    // recorded.
    Query query(&m_connection, QStringLiteral("qryTest"));
    EXPECT_FALSE(OpenQuerySQL(query, {QStringLiteral("select 1 from ~TALUSER")}));
    EXPECT_EQ(m_feedback.messages.back().text, QStringLiteral("Keine Verbindung zum Server!"));
}

// A server that will not make the session read-only (here it refuses the statement) is not used, by
// either way to it; the data source's refusal is the answer, not a reason to try the driver string.
TEST(MariaDbReadOnlySession, RefusedSetUpRefusesTheConnection)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    // The relay forwards a local port to the server. spoil makes it refuse the statement given,
    // and an empty QByteArray lifts that.
    ServerLink link(env->host, env->port);
    TempFolder dir;
    dir.write(QStringLiteral("odbc.ini"), "[VMDISPO_LINK]\nDriver=MariaDB Unicode\nServer=127.0.0.1\nPort=" +
                                              QByteArray::number(link.port()) +
                                              "\nDatabase=" + env->database.toUtf8() + "\n");
    qputenv("ODBCINI", dir.path(QStringLiteral("odbc.ini")).toLocal8Bit());
    ConnectionSettings settings = SettingsFor(*env);
    settings.strSQLServerName = QStringLiteral("127.0.0.1,") + QString::number(link.port());
    settings.strDataBase = QStringLiteral("VMDISPO_LINK");
    settings.iniFile = WriteSuiteIni(
        dir, QStringLiteral("VELMAR.INI"),
        {{QStringLiteral("Options"), QStringLiteral("DatabaseDriverName"), QStringLiteral("MYSQL")}});

    // Each variant first connects normally, proving the way works, then connects again with the
    // read-only statement refused.
    for (const int variant : {0, 1}) {
        SCOPED_TRACE(variant == 0 ? "data source (ODBC)" : "driver string (native client)");
        DatabaseConnection connection(QStringLiteral("readOnlyTest"));
        int used = variant;
        {
            RecordingFeedback feedback;
            ASSERT_TRUE(MakeADOConnectionString(connection, settings, used))
                << connection.lastError().toStdString();
            EXPECT_TRUE(feedback.messages.empty());
        }
        link.spoil("SET SESSION TRANSACTION READ ONLY");
        RecordingFeedback feedback;
        EXPECT_FALSE(MakeADOConnectionString(connection, settings, used));
        EXPECT_FALSE(connection.isConnected());
        // used is unchanged: a refusal on variant 0 does not move on to the driver string.
        EXPECT_EQ(used, variant);
        ASSERT_EQ(feedback.messages.size(), 1u);
        EXPECT_TRUE(feedback.messages[0].text.contains(QStringLiteral("nicht auf Nur-Lesen stellen")))
            << feedback.messages[0].text.toStdString();
        // The message must not show the password.
        EXPECT_FALSE(feedback.messages[0].text.contains(env->password));
        link.spoil(QByteArray());
    }
    // Neither run wrote a connection variant to the settings file.
    EXPECT_EQ(IniFile(settings.iniFile)
                  .readString(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante")),
              QString());
    qunsetenv("ODBCINI");
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

} // namespace
