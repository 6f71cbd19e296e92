/*
 * Runs the data layer against a small SQLite file. The fixture writes TALUSER and TALPARAM through
 * a private connection, drops that connection, sets the database type to SQLite and then opens the
 * file through OpenSuiteFile. One parameterized suite runs every shared query-layer check on that
 * connection. The other tests cover parameter and user lookups, failed parameter reads, matching
 * by column collation, and a database file that is missing.
 */
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/SilentAbort.h"
#include "support/QueryLayerChecks.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// A small suite database file: two users and a few parameter rows, written through a private
// connection; the module then opens it read-only.
class SqliteSuiteFile : public testing::Test
{
protected:
    // The parameter names and variants differ in case from the lookups made by the tests, and one
    // text has blanks around it. This lets the tests show that lookups ignore case and trim the
    // stored text.
    void SetUp() override
    {
        m_file = m_dir.path(QStringLiteral("suite.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(m_file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const char* statement :
                 {"create table TALUSER (ID integer, KURZNAME varchar(10), FILIALE varchar(5))",
                  "insert into TALUSER values (7, 'DEMO', 'ZENT'), (8, 'ANNA', NULL)",
                  "create table TALPARAM (PARAMNAME varchar(40), PARAMVARIANTE varchar(40), PARAMTEXT1 "
                  "varchar(255))",
                  "insert into TALPARAM values ('multilager', '1', NULL), ('ArtGruppen', 'Sort', ''),"
                  " ('ArtOberGruppen', 'sort', '  BEZEICHNUNG ')"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(statement))) << statement;
        }
        // Runs only after the inner block has destroyed the last handle on "fixture", because Qt
        // cannot remove a connection that is still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        // The type is set before opening; TearDown puts it back to dbtNone so later tests start
        // without a database type.
        SetDatabaseTypeAndPrefix(dbtSQLite, QString());
        ASSERT_TRUE(OpenSuiteFile(m_connection, m_file));
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    TempFolder m_dir;
    QString m_file;
    // Each test gets a fresh connection, opened on the fixture file in SetUp.
    DatabaseConnection m_connection{QStringLiteral("sqliteTest")};
};

// Every check of the query layer, as on the servers.
class SqliteQueryLayer : public SqliteSuiteFile, public testing::WithParamInterface<QueryLayerCheck>
{
};

TEST_P(SqliteQueryLayer, Holds)
{
    // Every check runs on the same freshly written file through the module's connection.
    GetParam().check(m_connection);
}

// QueryLayerCheckName gives each instance a readable test name.
INSTANTIATE_TEST_SUITE_P(Checks, SqliteQueryLayer, testing::ValuesIn(kQueryLayerChecks), QueryLayerCheckName);

// The parameter rows of this file beyond those every database has.
TEST_F(SqliteSuiteFile, ParameterTextsAndUserLookups)
{
    RecordingFeedback feedback;
    Query query(&m_connection, QStringLiteral("qryParam"));
    // "demo" finds the row stored as 'DEMO' and answers its ID, 7.
    EXPECT_EQ(LookupUserId(query, QStringLiteral("demo")), 7);
    // A row with an empty text gives an empty sort column, not the default.
    EXPECT_EQ(
        ParamText(query, QStringLiteral("ArtGruppen"), QStringLiteral("Sort"), QStringLiteral("SORTKENNZ")),
        QString());
    // Name and variant match regardless of case, and the stored '  BEZEICHNUNG ' comes back
    // trimmed.
    EXPECT_EQ(ParamText(query, QStringLiteral("ARTOBERGRUPPEN"), QStringLiteral("Sort"),
                        QStringLiteral("SORTKENNZ")),
              QStringLiteral("BEZEICHNUNG"));
    // ANNA's FILIALE is NULL, so the expected answer is an empty string.
    EXPECT_EQ(LookupUserBranch(query, QStringLiteral("ANNA")), QString());
}

// Parameters that could not be read end the action with one message per attempt, as any failed statement
// does, and are read again at the next lookup: a table that appears later is found.
TEST_F(SqliteSuiteFile, UnreadableParametersAnswerWithDefaultsAndAreReadAgain)
{
    // A second connection renames the table while the module's connection stays open, so its next
    // parameter read fails.
    QSqlDatabase fixture = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
    fixture.setDatabaseName(m_file);
    ASSERT_TRUE(fixture.open());
    ASSERT_TRUE(QSqlQuery(fixture).exec(QStringLiteral("alter table TALPARAM rename to TALPARAM_OLD")));
    RecordingFeedback feedback;
    Query query(&m_connection, QStringLiteral("qryParam"));
    // Each failed read throws SilentAbort and shows one message; after both attempts there are
    // two.
    EXPECT_THROW(ParamExists(query, QStringLiteral("MultiLager"), QStringLiteral("1")), SilentAbort);
    EXPECT_THROW(ParamText(query, QStringLiteral("ArtGruppen"), QStringLiteral("Sort"), QStringLiteral("SORTKENNZ")),
                 SilentAbort);
    EXPECT_EQ(feedback.messages.size(), 2u);
    // The failed statement leaves the query closed, so the next lookup can reopen it.
    EXPECT_FALSE(query.isOpen());

    ASSERT_TRUE(QSqlQuery(fixture).exec(QStringLiteral("alter table TALPARAM_OLD rename to TALPARAM")));
    // The same Query finds the row again with no new message, which shows that nothing from the
    // failed reads was kept.
    EXPECT_TRUE(ParamExists(query, QStringLiteral("MultiLager"), QStringLiteral("1")));
    EXPECT_EQ(feedback.messages.size(), 2u);
    fixture.close();
    // Releases the handle before removeDatabase so the "writer" connection is no longer in use.
    fixture = {};
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

// SQLite has no padding of its own: a bound value finds what the literal found, by the column's own
// collation (exact, NOCASE or RTRIM).
TEST_F(SqliteSuiteFile, BoundValuesCompareByTheColumnsCollation)
{
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(m_file);
        ASSERT_TRUE(writer.open());
        QSqlQuery q(writer);
        ASSERT_TRUE(
            q.exec(QStringLiteral("create table NAMES (EXACT varchar(10), ANYCASE varchar(10) COLLATE "
                                  "NOCASE, PADDED varchar(10) COLLATE RTRIM)")));
        ASSERT_TRUE(q.exec(QStringLiteral("insert into NAMES values ('Demo', 'Demo', 'Demo')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    RecordingFeedback feedback;
    Query query(&m_connection, QStringLiteral("qryTest"));
    // Runs the count either with a bound parameter "?" or with a quoted literal, and answers the N
    // column.
    const auto count = [&](const char* column, const QString& comparison, const QVariantList& values = {}) {
        EXPECT_TRUE(OpenQuerySQL(
            query,
            {QStringLiteral("select count(*) as N from NAMES where %1 = ").arg(QLatin1String(column)) +
             comparison},
            values));
        return FieldInt(query, QStringLiteral("N"));
    };
    // Expected counts for each column. For example, "Demo  " matches only the RTRIM column, while
    // "  Demo" matches none because RTRIM ignores only trailing blanks.
    const struct
    {
        const char* typed;
        int exact, anyCase, padded;
    } cases[] = {
        {"Demo", 1, 1, 1},   {"DEMO", 0, 1, 0},   {"demo", 0, 1, 0},
        {"Demo  ", 0, 0, 1}, {"  Demo", 0, 0, 0}, {"Dem", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const std::pair<const char*, int> columns[] = {
            {"EXACT", c.exact}, {"ANYCASE", c.anyCase}, {"PADDED", c.padded}};
        for (const auto& [column, found] : columns) {
            SCOPED_TRACE(column);
            EXPECT_EQ(count(column, QStringLiteral("?"), {typed}), found);
            // The literal built by SqlQuoted must find exactly what the bound value found.
            EXPECT_EQ(count(column, SqlQuoted(typed)), found);
        }
    }
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(SqliteSuiteFile, MissingDatabaseFileIsNamedAndNotCreated)
{
    RecordingFeedback feedback;
    ConnectionSettings settings;
    // Only a relative database name is given; it is resolved in the folder of the INI file.
    settings.iniFile = m_dir.path(QStringLiteral("VELMAR.INI"));
    settings.strDatabaseName = QStringLiteral("missing.sqlite");
    int variant = 0;
    DatabaseConnection connection(QStringLiteral("missing"));
    // The connection is refused with one message naming the full resolved path, and no empty
    // database file is left behind.
    EXPECT_FALSE(MakeADOConnectionString(connection, settings, variant));
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_TRUE(feedback.messages[0].text.contains(m_dir.path(QStringLiteral("missing.sqlite"))));
    EXPECT_FALSE(QFile::exists(m_dir.path(QStringLiteral("missing.sqlite"))));

    // Relative names are found beside the main INI file.
    QFile::copy(m_file, m_dir.path(QStringLiteral("missing.sqlite")));
    feedback.messages.clear();
    EXPECT_TRUE(MakeADOConnectionString(connection, settings, variant));
    EXPECT_TRUE(feedback.messages.empty());
}

} // namespace
