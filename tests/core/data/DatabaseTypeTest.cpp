/*
 * Tests the process-wide database type and table prefix, and the connection-string builders.
 * SetDatabaseType and SetTablePrefix store values that DatabaseType and TablePrefix read back, so
 * each getter check relies on the setter call just before it. The prefix test clears the prefix at
 * the end. The builders take a ConnectionSettings made by Settings, which differs only in whether
 * a database login is used.
 */
#include "core/data/DatabaseType.h"

#include "core/data/ConnectionStrings.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <gtest/gtest.h>

namespace {

TEST(SetDatabaseType, NamesAndCodes)
{
    RecordingFeedback feedback;
    // Names are trimmed and matched regardless of case.
    const std::pair<const char*, TDatabaseType> cases[] = {
        {" mssql ", dbtMSSQL},       {"MYSQL", dbtMySQL},   {"Oracle", dbtOracle},
        {"INTERBASE", dbtInterbase}, {"sqlite", dbtSQLite},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(SetDatabaseType(QString::fromLatin1(name)), type) << name;
        EXPECT_EQ(DatabaseType(), type);
    }
    // A recognised name produces no message.
    EXPECT_TRUE(feedback.messages.empty());
    // The numeric code of dbtSQLite is fixed at 5.
    EXPECT_EQ(int(dbtSQLite), 5);

    // An unknown name returns dbtNone and reports exactly one message.
    EXPECT_EQ(SetDatabaseType(QStringLiteral("SQLSERVER")), dbtNone);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(
        feedback.messages[0].text,
        QStringLiteral("Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp \"SQLSERVER\" ist "
                       "unzulässig. Bitte INI-Datei ändern ."));
}

TEST(SetTablePrefix, Normalised)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {".", ""}, {" . ", ""}, {"dbo", "dbo."}, {"dbo.", "dbo."}};
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(SetTablePrefix(QString::fromLatin1(given)), QString::fromLatin1(expected)) << given;
        EXPECT_EQ(TablePrefix(), QString::fromLatin1(expected));
    }
    // Resets the prefix so later tests start without one.
    SetTablePrefix(QString());
}

ConnectionSettings Settings(bool useSqlUser)
{
    ConnectionSettings s;
    s.strDataBase = QStringLiteral("VELMARDSN");
    s.strDatabaseName = QStringLiteral("VELMAR");
    s.strSQLServerName = QStringLiteral("SRV1");
    s.sSQLUser = QStringLiteral("U");
    s.sSQLPW = QStringLiteral("W");
    // Chooses between integrated security and the stored user and password.
    s.bUseSQLUser = useSqlUser;
    return s;
}

TEST(ConnectionStrings, SuiteForms)
{
    // Without a database user, the string uses SSPI and an empty quoted User ID.
    EXPECT_EQ(MsSqlConnectionString(Settings(false)),
              QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;"
                             "Integrated Security=SSPI;User ID=\"\";database=VELMAR;Server=SRV1;"));
    EXPECT_EQ(MsSqlConnectionString(Settings(true)),
              QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;"
                             "User ID=U;Password=W;database=VELMAR;Server=SRV1;"));
    ConnectionSettings missing = Settings(true);
    missing.strDatabaseName.clear();
    missing.strSQLServerName.clear();
    // An empty database name or server name leaves its part out entirely.
    EXPECT_EQ(MsSqlConnectionString(missing),
              QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;"
                             "User ID=U;Password=W;"));
    EXPECT_EQ(MySqlDsnConnectionString(Settings(false)), QStringLiteral("Provider=MSDASQL;DSN=VELMARDSN;"));
    EXPECT_EQ(MySqlDsnConnectionString(Settings(true)),
              QStringLiteral("Provider=MSDASQL;DSN=VELMARDSN;User=U;Password=W;"));
    // The driver string carries the user whatever UseSQLUser says.
    EXPECT_EQ(MySqlDriverConnectionString(Settings(false)),
              QStringLiteral(
                  "DRIVER={MySQL ODBC 3.51 Driver};SERVER=SRV1;DATABASE=VELMAR;USER=U;PASSWORD=W;OPTION=3;"));
}

TEST(ConnectionStrings, OdbcFormsForThisPlatform)
{
    EXPECT_EQ(
        MsSqlOdbcString(Settings(false)),
        QStringLiteral("DRIVER=FreeTDS;SERVER=SRV1;DATABASE=VELMAR;Trusted_Connection=Yes;TDS_Version=7.4;"
                       "ClientCharset=UTF-8;Timeout=60"));
    ConnectionSettings s = Settings(true);
    // A "host,port" server is split into SERVER and PORT.
    s.strSQLServerName = QStringLiteral("db.local,1433");
    // A password containing ';' or '}' is wrapped in braces with each '}' doubled: p;w}d becomes
    // {p;w}}d}.
    s.sSQLPW = QStringLiteral("p;w}d");
    // The three time-outs show up as login 5 and connection 90 for SQL Server, and as CONN 5, READ
    // 90 and WRITE 20 for MySQL.
    s.timeouts = {5, 90, 20};
    EXPECT_EQ(MsSqlOdbcString(s),
              QStringLiteral("DRIVER=FreeTDS;SERVER=db.local;PORT=1433;DATABASE=VELMAR;UID=U;"
                             "PWD={p;w}}d};TDS_Version=7.4;ClientCharset=UTF-8;Timeout=90"));
    EXPECT_EQ(OdbcTimeoutOptions(s.timeouts),
              QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=5;SQL_ATTR_CONNECTION_TIMEOUT=90"));
    const OdbcDataSource source = MySqlOdbcDataSource(s);
    // Qt puts "DSN=" before the name; the time-outs follow it and win over the data source's own.
    EXPECT_EQ(source.name, QStringLiteral("VELMARDSN;CONN_TIMEOUT=5;READ_TIMEOUT=90;WRITE_TIMEOUT=20"));
    EXPECT_EQ(source.user, QStringLiteral("U"));
    EXPECT_EQ(source.password, QStringLiteral("{p;w}}d}"));
    EXPECT_TRUE(MySqlOdbcDataSource(Settings(false)).password.isEmpty()); // no database login: no password
    // With unchanged settings, the time-outs come out as 15, 60 and 30.
    EXPECT_EQ(MySqlDriverOdbcString(Settings(false)),
              QStringLiteral("DRIVER=MariaDB Unicode;SERVER=SRV1;DATABASE=VELMAR;UID=U;PWD=W;OPTION=3;"
                             "CONN_TIMEOUT=15;READ_TIMEOUT=60;WRITE_TIMEOUT=30"));
    // No configured password ever shows up in the ODBC string of a login without database user.
    EXPECT_FALSE(MsSqlOdbcString(Settings(false)).contains(QLatin1String("PWD")));
}

} // namespace
