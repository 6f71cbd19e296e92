/*
 * Generates the demo data once into the MariaDB server under its own table prefix and once into a
 * fresh SQLite file with the same options, then compares the two. For every suite table the
 * server's column list is checked against the schema description and the row counts of both
 * databases are compared, as are four filtered counts of MAUFPO. The stored DEMO user's two
 * password columns must decode back to DEMO, and the server's tables are dropped at the end.
 */
#include "DemoData.h"
#include "core/app/PasswordSchemes.h"
#include "schema/SuiteTableColumns.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// The other MariaDB tests read the unprefixed demo tables at the same time; these tables stay apart.
const QString kPrefix = QStringLiteral("demotest_");

// Owns one named entry in Qt's connection registry: added in the constructor, removed in the
// destructor; copying is deleted since two copies would remove the same name twice.
class Connection
{
public:
    Connection(const QString& name, const QString& driver) : m_name(name)
    {
        QSqlDatabase::addDatabase(driver, name);
    }
    ~Connection() { QSqlDatabase::removeDatabase(m_name); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The second argument asks for the handle without opening it, so the test sets host, user and
    // file on the returned copy and opens it there.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    // On a failed or empty query it records a non-fatal failure and returns -1, so the comparison
    // that uses the count still runs and the test goes on.
    qint64 count(const QString& table, const QString& where = QString()) const
    {
        QSqlQuery query(db());
        const QString sql = QStringLiteral("SELECT count(*) FROM %1 %2").arg(table, where);
        if (!query.exec(sql) || !query.next()) {
            ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
            return -1;
        }
        return query.value(0).toLongLong();
    }

private:
    QString m_name;
};

TEST(DemoDataMariaDb, LoadsTheSameRowsAsSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    // Writing needs more than the SELECT right of the test user; the admin user has it.
    const QString adminUser = qEnvironmentVariable("VMDISPO_TEST_MYSQL_ADMIN_USER", env->user);
    const QString adminPassword = qEnvironmentVariable("VMDISPO_TEST_MYSQL_ADMIN_PASSWORD", env->password);

    const Connection server(QStringLiteral("demodata-mariadb"), QStringLiteral("QMYSQL"));
    QSqlDatabase db = server.db();
    db.setHostName(env->host);
    db.setPort(env->port);
    db.setUserName(adminUser);
    db.setPassword(adminPassword);
    db.setDatabaseName(env->database);
    // An unreachable server fails the test in CI and only skips it elsewhere.
    if (!db.open()) {
        const std::string reason = db.lastError().text().toStdString();
        if (InCi())
            FAIL() << "CI=true but the MariaDB test server is unreachable: " << reason;
        GTEST_SKIP() << "MariaDB test server unreachable: " << reason;
    }

    DemoDataOptions options;
    options.target = DemoTarget::MySql;
    options.host = env->host;
    options.port = env->port;
    options.user = adminUser;
    options.password = adminPassword;
    options.database = env->database;
    options.tablePrefix = kPrefix;
    options.today = QDate(2026, 6, 15);
    options.scale = 300;
    // A generator error becomes a test failure with its message.
    try {
        GenerateDemoData(options);
    } catch (const DemoDataError& error) {
        FAIL() << error.message().toStdString();
    }

    TempFolder folder;
    // The SQLite run reuses every option but the target and file, so both databases get the same
    // day, scale and prefix.
    options.target = DemoTarget::SQLite;
    options.sqliteFile = folder.path(QStringLiteral("demo.sqlite"));
    GenerateDemoData(options);
    const Connection file(QStringLiteral("demodata-sqlite"), QStringLiteral("QSQLITE"));
    QSqlDatabase sqlite = file.db();
    sqlite.setDatabaseName(options.sqliteFile);
    ASSERT_TRUE(sqlite.open());

    for (const SuiteTable& table : kSuiteTables) {
        // The server keeps table names in small letters; the module names them in either case.
        const QString name = kPrefix + QString::fromLatin1(table.name).toUpper();
        // A table missing on the server gives an empty record, and the column comparison then
        // fails for that table.
        const QSqlRecord record = db.record(name);
        QStringList columns;
        for (int i = 0; i < record.count(); ++i)
            columns.append(record.fieldName(i));
        QStringList expected;
        for (const char* column : table.columns)
            expected.append(QString::fromLatin1(column));
        EXPECT_EQ(columns, expected) << table.name;
        EXPECT_EQ(server.count(name), file.count(name)) << table.name;
    }
    // The filters cover one article, one article within status numbers 1 to 4, and ZEITVON held as
    // NULL versus as empty text, counted separately.
    for (const char* where : {"WHERE ARTNR = 'LS-1000'", "WHERE ARTNR = 'BENCH-1' AND STATUSNR IN (1,2,3,4)",
                              "WHERE ZEITVON IS NULL", "WHERE ZEITVON = ''"})
        EXPECT_EQ(server.count(kPrefix + QStringLiteral("MAUFPO"), QString::fromLatin1(where)),
                  file.count(kPrefix + QStringLiteral("MAUFPO"), QString::fromLatin1(where)))
            << where;

    QSqlQuery demo(db);
    ASSERT_TRUE(demo.exec(
        QStringLiteral("SELECT Passwort, ID_STRING FROM %1TALUSER WHERE KURZNAME = 'DEMO'").arg(kPrefix)));
    ASSERT_TRUE(demo.next());
    // One column is stored with the shift scheme and the other as hex with a mask; both must
    // decode to DEMO.
    EXPECT_EQ(DecodeShiftPassword(demo.value(0).toString(), kDefaultPasswordShift), QStringLiteral("DEMO"));
    EXPECT_EQ(DecodeHexPassword(demo.value(1).toString(), kDefaultPasswordMask), QStringLiteral("DEMO"));

    // The drop results are not checked; IF EXISTS keeps a missing table from failing.
    QSqlQuery drop(db);
    for (const SuiteTable& table : kSuiteTables)
        drop.exec(QStringLiteral("DROP TABLE IF EXISTS %1%2").arg(kPrefix, QString::fromLatin1(table.name)));
}

} // namespace
