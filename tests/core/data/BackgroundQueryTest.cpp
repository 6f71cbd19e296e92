#include "core/data/BackgroundQuery.h"

#include "core/data/DatabaseConnection.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kRows = 12000;

// What a query handed over, call by call.
struct Received
{
    struct Call
    {
        QStringList fields;
        QVariantList rows;
        bool last;
    };
    std::vector<Call> calls;
    QStringList errors;

    void listen(BackgroundQuery& query)
    {
        QObject::connect(&query, &BackgroundQuery::rowsRead,
                         [this](const QStringList& f, const QVariantList& r, bool l) {
                             calls.push_back({f, r, l});
                         });
        QObject::connect(&query, &BackgroundQuery::failed,
                         [this](const QString& message) { errors << message; });
    }
    QVariantList allRows() const
    {
        QVariantList rows;
        for (const Call& call : calls)
            rows.append(call.rows);
        return rows;
    }
};

bool Finished(const BackgroundQuery& query)
{
    return QTest::qWaitFor([&] { return !query.isRunning(); }, 10000);
}

class BackgroundQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString file = m_dir.path(QStringLiteral("numbers.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("create table T (N integer, S text)")));
            db.transaction();
            q.prepare(QStringLiteral("insert into T values (?, ?)"));
            for (int n = 1; n <= kRows; ++n) {
                q.addBindValue(n);
                q.addBindValue(QStringLiteral("s%1").arg(n));
                ASSERT_TRUE(q.exec());
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
    }

    TempFolder m_dir;
    DatabaseConnection m_connection{QStringLiteral("backgroundQueryTest")};
};

TEST_F(BackgroundQueryTest, PagesAddUpToTheWholeResultInOrder)
{
    BackgroundQuery query(&m_connection);
    EXPECT_TRUE(query.inBackground());
    Received received;
    received.listen(query);
    query.start(QStringLiteral("select N, N from T order by N"));
    ASSERT_TRUE(Finished(query));

    ASSERT_GE(received.calls.size(), 3u);
    EXPECT_EQ(received.calls.front().rows.size(), 2 * BackgroundQuery::kFirstPage);
    for (size_t i = 0; i + 1 < received.calls.size(); ++i)
        EXPECT_FALSE(received.calls[i].last);
    EXPECT_TRUE(received.calls.back().last);
    EXPECT_EQ(received.calls.front().fields, (QStringList{QStringLiteral("N"), QStringLiteral("N_1")}));
    const QVariantList rows = received.allRows();
    ASSERT_EQ(rows.size(), 2 * kRows);
    for (int n = 0; n < kRows; ++n)
        ASSERT_EQ(rows[2 * n].toInt(), n + 1);
    EXPECT_TRUE(received.errors.isEmpty());
}

TEST_F(BackgroundQueryTest, NewerStatementSupersedesTheRunningOne)
{
    BackgroundQuery query(&m_connection);
    Received received;
    received.listen(query);
    query.start(QStringLiteral("select N from T order by N"));
    query.start(QStringLiteral("select S from T where N = 7"));
    ASSERT_TRUE(Finished(query));
    // Nothing of the first statement arrives, not even a page read before it was superseded.
    ASSERT_EQ(received.calls.size(), 1u);
    EXPECT_EQ(received.calls[0].fields, QStringList{QStringLiteral("S")});
    EXPECT_EQ(received.calls[0].rows, QVariantList{QStringLiteral("s7")});

    // A cancelled statement hands over nothing at all.
    received.calls.clear();
    query.start(QStringLiteral("select N from T"));
    query.cancel();
    EXPECT_FALSE(query.isRunning());
    QTest::qWait(100);
    EXPECT_TRUE(received.calls.empty());
}

TEST_F(BackgroundQueryTest, FailureIsReportedAndTheNextStatementRuns)
{
    BackgroundQuery query(&m_connection);
    Received received;
    received.listen(query);
    query.start(QStringLiteral("select nonsense from nowhere"));
    ASSERT_TRUE(Finished(query));
    ASSERT_EQ(received.errors.size(), 1);
    EXPECT_TRUE(received.errors[0].contains(QStringLiteral("nowhere"))) << received.errors[0].toStdString();

    // Its own connection is as read-only as the program's.
    query.start(QStringLiteral("insert into T values (0, 'x')"));
    ASSERT_TRUE(Finished(query));
    EXPECT_EQ(received.errors.size(), 2);

    query.start(QStringLiteral("select count(*) from T"));
    ASSERT_TRUE(Finished(query));
    ASSERT_EQ(received.calls.size(), 1u);
    EXPECT_EQ(received.calls[0].rows, QVariantList{kRows});
}

// A second connection to an in-memory database would see another, empty database.
TEST(BackgroundQueryInMemoryTest, RunsInTheCallersThread)
{
    DatabaseConnection connection(QStringLiteral("backgroundInMemory"));
    ASSERT_TRUE(connection.open({QStringLiteral("QSQLITE"), QStringLiteral(":memory:")}));
    QSqlQuery(connection.database()).exec(QStringLiteral("create table T (N integer)"));
    QSqlQuery(connection.database()).exec(QStringLiteral("insert into T values (42)"));
    BackgroundQuery query(&connection);
    EXPECT_FALSE(query.inBackground());
    Received received;
    received.listen(query);
    query.start(QStringLiteral("select N from T"));
    EXPECT_FALSE(query.isRunning());
    ASSERT_EQ(received.calls.size(), 1u);
    EXPECT_EQ(received.calls[0].rows, QVariantList{42});
}

} // namespace
