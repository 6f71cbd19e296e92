/*
 * Tests BackgroundQuery against a SQLite file of kRows numbered rows. A query hands its results
 * over in pages through rowsRead(fields, rows, last), or hands over a message through failed, and
 * Received records both. Finished polls isRunning while processing events, so queued hand-overs
 * are delivered before the checks run. The tests cover paging order, a newer start or a cancel
 * superseding a running statement, destruction during a read, recovery after a failure, and the
 * in-memory case, which runs in the caller's thread.
 */
#include "core/data/BackgroundQuery.h"

#include "core/data/DatabaseConnection.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// With 12000 rows the result spans at least three pages, as the paging test asserts.
constexpr int kRows = 12000;
// Rows without end: a statement that ends only when it is stopped.
const QString kEndless =
    QStringLiteral("with recursive C(N) as (select 1 union all select N + 1 from C) select N from C");

// What a query handed over, call by call.
struct Received
{
    // Each call's rows are flat: every value of a row in column order, row after row; last is set
    // only on the final page.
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
        // These connections have no context object, so they stay in place for as long as the query
        // exists.
        QObject::connect(&query, &BackgroundQuery::rowsRead,
                         [this](const QStringList& f, const QVariantList& r, bool l) {
                             calls.push_back({f, r, l});
                         });
        QObject::connect(&query, &BackgroundQuery::failed,
                         [this](const QString& message) { errors << message; });
    }
    // Joins the rows of all calls in the order they arrived.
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
    // qWaitFor processes events while it waits, which delivers signals queued from the reading
    // side; it returns false after ten seconds.
    return QTest::qWaitFor([&] { return !query.isRunning(); }, 10000);
}

class BackgroundQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The filling connection lives in its own block, so its handle is gone before
        // removeDatabase is called.
        const QString file = m_dir.path(QStringLiteral("numbers.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("create table T (N integer, S text)")));
            // One transaction keeps the 12000 inserts to a single commit.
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
    // A file-backed connection lets the query run in the background.
    EXPECT_TRUE(query.inBackground());
    Received received;
    received.listen(query);
    query.start(QStringLiteral("select N, N from T order by N"));
    ASSERT_TRUE(Finished(query));

    ASSERT_GE(received.calls.size(), 3u);
    // Flat rows: the first page holds kFirstPage rows of two values each.
    EXPECT_EQ(received.calls.front().rows.size(), 2 * BackgroundQuery::kFirstPage);
    for (size_t i = 0; i + 1 < received.calls.size(); ++i)
        EXPECT_FALSE(received.calls[i].last);
    EXPECT_TRUE(received.calls.back().last);
    // The second column has the same name, so it is handed over as N_1.
    EXPECT_EQ(received.calls.front().fields, (QStringList{QStringLiteral("N"), QStringLiteral("N_1")}));
    const QVariantList rows = received.allRows();
    ASSERT_EQ(rows.size(), 2 * kRows);
    for (int n = 0; n < kRows; ++n)
        ASSERT_EQ(rows[2 * n].toInt(), n + 1);
    EXPECT_TRUE(received.errors.isEmpty());
}

// Acts once, just before the first hand-over reaches the query: that one is then on its way.
class OnFirstHandOver : public QObject
{
public:
    // Each page arrives at the query as a queued meta-call event; the filter sees it before the
    // query does.
    OnFirstHandOver(QObject* query, std::function<void()> act) : m_act(std::move(act))
    {
        query->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // m_act is cleared before it is called, so the action runs only once even if it causes
        // more events.
        if (event->type() == QEvent::MetaCall && m_act)
            std::exchange(m_act, {})();
        // Returning false lets the event through, so the page on its way is still delivered to the
        // query.
        return false;
    }

private:
    std::function<void()> m_act;
};

// A newer statement supersedes a running one: nothing the older one read arrives, not even a page on its
// way, and its reading stops; one without end would hold up the newer one for ever.
TEST_F(BackgroundQueryTest, NewerStatementSupersedesTheRunningOne)
{
    enum When
    {
        AtOnce,
        PageOnItsWay,
        PageArrived,
    };
    const struct
    {
        const char* what;
        QString first;
        When when;
        bool cancelled; // before the newer one starts
    } cases[] = {
        {"superseded at once", QStringLiteral("select N from T order by N"), AtOnce, false},
        {"cancelled at once", QStringLiteral("select N from T"), AtOnce, true},
        {"superseded with a page on its way", kEndless, PageOnItsWay, false},
        {"cancelled with a page on its way", kEndless, PageOnItsWay, true},
        {"superseded after a page arrived", kEndless, PageArrived, false},
        {"cancelled after a page arrived", kEndless, PageArrived, true},
    };
    for (const auto& c : cases) {
        // The query is held by a pointer so it can be released instead of destroyed if the old
        // statement never stops.
        auto query = std::make_unique<BackgroundQuery>(&m_connection);
        Received received;
        received.listen(*query);
        size_t before = 0;
        const auto supersede = [&] {
            // Records what already arrived, so exactly one later call, the newer result, is
            // expected.
            before = received.calls.size();
            if (c.cancelled) {
                query->cancel();
                // A cancel takes effect at once, before any events are processed.
                EXPECT_FALSE(query->isRunning()) << c.what;
            }
            query->start(QStringLiteral("select S from T where N = 7"));
        };
        QSignalSpy pages(query.get(), &BackgroundQuery::rowsRead);
        // For PageOnItsWay, supersede runs inside the filter while the first page is already
        // posted, and that page must then be dropped.
        const OnFirstHandOver onItsWay(query.get(),
                                       c.when == PageOnItsWay ? supersede : std::function<void()>());
        query->start(c.first);
        if (c.when == AtOnce)
            supersede();
        if (c.when == PageArrived) {
            ASSERT_TRUE(pages.wait(10000)) << c.what;
            supersede();
        }
        // The newer result comes behind anything the older statement handed over.
        if (!Finished(*query)) {
            ADD_FAILURE() << c.what << ": the older statement goes on reading";
            query.release(); // whose destructor would wait for it for ever
            continue;
        }
        // Exactly one call follows: the single row of the newer statement, marked last.
        ASSERT_EQ(received.calls.size(), before + 1) << c.what;
        EXPECT_EQ(received.calls.back().fields, QStringList{QStringLiteral("S")}) << c.what;
        EXPECT_EQ(received.calls.back().rows, QVariantList{QStringLiteral("s7")}) << c.what;
        EXPECT_TRUE(received.calls.back().last) << c.what;
    }
}

// Destroyed while it reads, a query stops the reading, closes its connection and leaves nothing behind
// that could reach it later.
TEST_F(BackgroundQueryTest, DestroyedWhileReadingStopsAndHandsOverNothing)
{
    for (const bool pageArrived : {false, true}) {
        // The connection names are noted first, to show that the query's own connection is removed
        // once it is destroyed.
        QStringList connections = QSqlDatabase::connectionNames();
        auto query = std::make_unique<BackgroundQuery>(&m_connection);
        ASSERT_TRUE(query->inBackground());
        Received received;
        received.listen(*query);
        QSignalSpy pages(query.get(), &BackgroundQuery::rowsRead);
        query->start(kEndless);
        if (pageArrived) {
            ASSERT_TRUE(pages.wait(10000));
        }
        const size_t before = received.calls.size();
        // The endless statement is still reading here, so destruction must stop it to return at
        // all.
        query.reset();
        // Delivers anything still posted, so a page left in the queue would show up in received
        // now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(received.calls.size(), before) << "first page arrived: " << pageArrived;
        QStringList left = QSqlDatabase::connectionNames();
        left.sort();
        connections.sort();
        EXPECT_EQ(left, connections) << "first page arrived: " << pageArrived;
    }
}

TEST_F(BackgroundQueryTest, FailureIsReportedAndTheNextStatementRuns)
{
    BackgroundQuery query(&m_connection);
    Received received;
    received.listen(query);
    query.start(QStringLiteral("select nonsense from nowhere"));
    ASSERT_TRUE(Finished(query));
    ASSERT_EQ(received.errors.size(), 1);
    // The driver's message names the missing table.
    EXPECT_TRUE(received.errors[0].contains(QStringLiteral("nowhere"))) << received.errors[0].toStdString();

    // Its own connection is as read-only as the program's.
    query.start(QStringLiteral("insert into T values (0, 'x')"));
    ASSERT_TRUE(Finished(query));
    EXPECT_EQ(received.errors.size(), 2);

    query.start(QStringLiteral("select count(*) from T"));
    ASSERT_TRUE(Finished(query));
    // Only the count hands over rows; the two failed statements handed over none.
    ASSERT_EQ(received.calls.size(), 1u);
    EXPECT_EQ(received.calls[0].rows, QVariantList{kRows});
}

// A second connection to an in-memory database would see another, empty database.
TEST(BackgroundQueryInMemoryTest, RunsInTheCallersThread)
{
    DatabaseConnection connection(QStringLiteral("backgroundInMemory"));
    ConnectionParameters inMemory;
    inMemory.driver = QStringLiteral("QSQLITE");
    inMemory.databaseName = QStringLiteral(":memory:");
    ASSERT_TRUE(connection.open(inMemory));
    QSqlQuery(connection.database()).exec(QStringLiteral("create table T (N integer)"));
    QSqlQuery(connection.database()).exec(QStringLiteral("insert into T values (42)"));
    BackgroundQuery query(&connection);
    // An in-memory database runs in the caller's thread.
    EXPECT_FALSE(query.inBackground());
    Received received;
    received.listen(query);
    query.start(QStringLiteral("select N from T"));
    // Without any event processing, start has already finished and handed over its one page.
    EXPECT_FALSE(query.isRunning());
    ASSERT_EQ(received.calls.size(), 1u);
    EXPECT_EQ(received.calls[0].rows, QVariantList{42});
}

} // namespace
