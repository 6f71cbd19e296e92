// The order list read in the background gives the window's query exactly what reading it there gives:
// the same rows, the same timeline, the same message when the statement fails.
#include "core/lists/BackgroundOrderList.h"

#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/Query.h"
#include "core/dispo/LoadDispoMovements.h"
#include "core/dispo/TDM.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A fixed day, so the generated data, the context window and the timeline do not depend on when
// the tests run.
const QDate kToday(2026, 12, 12);

// What the window shows: field names, each row's values in field order, one string per timeline
// bar, and message texts.
struct Read
{
    QStringList fields;
    std::vector<QVariantList> rows;
    std::vector<QString> bars; // every timeline item as one line
    QStringList messages;
};

// What the window shows after reading the list, with the rows `ahead` handed to its query first.
Read ReadList(DatabaseConnection& connection, const MovementContext& context,
              std::optional<BackgroundOrderList::Result> ahead = std::nullopt)
{
    RecordingFeedback feedback;
    TDM dm(&connection);
    TimelineData timeline;
    // Rows delivered in the background are handed to the connection under their statement text
    // before LoadOrderList runs. They are dropped again afterwards, so later reads do not see
    // them.
    if (ahead && ahead->rows)
        connection.keepFetchedAhead(ahead->statementText, std::move(*ahead->rows));
    LoadOrderList(dm, context, [&] {
        // The timeline made in the background is used if present. Otherwise it is built from the
        // rows just read in SQLAuftr over the context's period.
        timeline = ahead && ahead->timeline
                       ? std::move(*ahead->timeline)
                       : MakePlannerDispoTimeLine(*dm.SQLAuftr, {}, context.from, context.to, 3, 60, kToday);
    });
    if (ahead)
        connection.dropFetchedAhead(ahead->statementText);
    Read read;
    Query& list = *dm.SQLAuftr;
    read.fields = list.fieldNames();
    for (list.first(); !list.eof(); list.next()) {
        QVariantList row;
        for (int i = 0; i < read.fields.size(); ++i)
            row << list.value(i);
        read.rows.push_back(row);
    }
    // Each bar becomes "row|start|end|caption|body lines joined by /|colour", so bars compare as
    // strings.
    for (const TimelineItem& item : timeline.items)
        read.bars.push_back(QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(item.row)
                                .arg(item.start.toString(Qt::ISODate), item.end.toString(Qt::ISODate),
                                     item.caption, item.bodyText.join(QLatin1Char('/')))
                                .arg(item.background));
    for (const RecordingFeedback::Message& message : feedback.messages)
        read.messages << message.text;
    return read;
}

std::optional<BackgroundOrderList::Result> ReadInBackground(DatabaseConnection& connection,
                                                            const MovementContext& context)
{
    BackgroundOrderList load(&connection);
    QSignalSpy finished(&load, &BackgroundOrderList::finished);
    load.start(context, kToday, TimelineData{});
    // finished may already have been emitted inside start; only otherwise does it wait, up to 60
    // s, returning nothing on timeout.
    if (finished.isEmpty() && !finished.wait(60000))
        return std::nullopt;
    // The signal's first argument must say the result was delivered, and the load must have
    // stopped.
    EXPECT_TRUE(finished.front().front().toBool());
    EXPECT_FALSE(load.isRunning());
    return std::move(load.result());
}

MovementContext Context(const char* article)
{
    MovementContext c;
    c.artNr = QLatin1String(article);
    // A window from 40 days before to 80 days after kToday, with five kinds of movement switched
    // on.
    c.from = kToday.addDays(-40);
    c.to = kToday.addDays(80);
    for (const DispoOption o : {DispoOption::Angebote, DispoOption::Auftr, DispoOption::Intern,
                                DispoOption::Aktiv, DispoOption::WerkstattInAuftragstabelle})
        c.options.set(o, true);
    return c;
}

class BackgroundOrderListTest : public testing::Test
{
protected:
    // One demo database per suite, at scale 3000, shared by every test and deleted with its folder
    // after the last one.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        DemoDataOptions demo;
        demo.sqliteFile = s_dir->path(QStringLiteral("demo.sqlite"));
        demo.today = kToday;
        demo.scale = 3000;
        GenerateDemoData(demo);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    inline static TempFolder* s_dir = nullptr;
    DatabaseConnection m_connection{QStringLiteral("backgroundOrderListTest")};
};

} // namespace

TEST_F(BackgroundOrderListTest, GivesTheRowsAndTheTimelineOfTheListReadHere)
{
    ASSERT_TRUE(OpenSuiteFile(m_connection, s_dir->path(QStringLiteral("demo.sqlite"))));
    // The missing article checks that an empty list is handed over the same way.
    for (const char* article : {kShowcaseArticle, kBenchArticle, "GIBT-ES-NICHT"}) {
        SCOPED_TRACE(article);
        const MovementContext context = Context(article);
        const Read here = ReadList(m_connection, context);
        std::optional<BackgroundOrderList::Result> background = ReadInBackground(m_connection, context);
        ASSERT_TRUE(background && background->rows && background->timeline);
        EXPECT_FALSE(background->rows->error);
        // The background result is moved into the second read, which must match the direct read
        // exactly.
        const Read handedOver = ReadList(m_connection, context, std::move(background));
        EXPECT_TRUE(here.messages.isEmpty());
        EXPECT_EQ(handedOver.fields, here.fields);
        EXPECT_EQ(handedOver.rows, here.rows);
        EXPECT_EQ(handedOver.bars, here.bars);
        EXPECT_EQ(handedOver.messages, here.messages);
        // Existing articles must give rows, so the comparison above is not of empty lists.
        if (QLatin1String(article) != QLatin1String("GIBT-ES-NICHT"))
            EXPECT_FALSE(here.rows.empty());
    }
}

// A database without the movement tables: the statement fails in the background, and the window's query
// says so as it says it when it sends the statement itself.
TEST_F(BackgroundOrderListTest, AFailedStatementIsReportedByTheCallersQueryAsItsOwn)
{
    // A file holding only an unrelated table; the fixture connection is released before
    // removeDatabase, as the suite then opens the file itself.
    const QString file = s_dir->path(QStringLiteral("empty.sqlite"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("emptyFixture"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("create table LEER (X integer)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("emptyFixture"));
    ASSERT_TRUE(OpenSuiteFile(m_connection, file));
    const MovementContext context = Context(kShowcaseArticle);
    const Read here = ReadList(m_connection, context);
    ASSERT_FALSE(here.messages.isEmpty());
    std::optional<BackgroundOrderList::Result> background = ReadInBackground(m_connection, context);
    ASSERT_TRUE(background && background->rows);
    // The error travels with the rows and no timeline is made. Handed over, it makes the caller's
    // query report the same messages as a direct failed read.
    EXPECT_TRUE(background->rows->error);
    EXPECT_FALSE(background->timeline);
    const Read handedOver = ReadList(m_connection, context, std::move(background));
    EXPECT_EQ(handedOver.messages, here.messages);
    EXPECT_TRUE(handedOver.rows.empty());
}

// Cancelled, or superseded by a newer load, a load delivers nothing; an in-memory database (no second
// connection reaches it) leaves the reading to the caller at once.
TEST_F(BackgroundOrderListTest, CancelledOrSupersededLoadsDeliverNothing)
{
    ASSERT_TRUE(OpenSuiteFile(m_connection, s_dir->path(QStringLiteral("demo.sqlite"))));
    BackgroundOrderList load(&m_connection);
    QSignalSpy finished(&load, &BackgroundOrderList::finished);
    load.start(Context(kBenchArticle), kToday, {});
    ASSERT_TRUE(load.isRunning());
    // cancel emits finished(false) before it returns.
    load.cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.front().front().toBool());
    load.start(Context(kBenchArticle), kToday, {});
    // The second start supersedes the first. The test waits for a finished signal and for the load
    // to go idle, then processes events so any late signal would be counted. Exactly one more
    // finished(true) must come, with the showcase article's statement.
    load.start(Context(kShowcaseArticle), kToday, {});
    ASSERT_TRUE(finished.wait(60000));
    QTRY_VERIFY_WITH_TIMEOUT(load.isIdle(), 60000);
    QCoreApplication::processEvents();
    ASSERT_EQ(finished.size(), 2);
    EXPECT_TRUE(finished.back().front().toBool());
    ASSERT_TRUE(load.result().timeline);
    EXPECT_TRUE(load.result().statementText.contains(QLatin1String(kShowcaseArticle)));
    EXPECT_FALSE(load.result().statementText.contains(QLatin1String(kBenchArticle)));

    DatabaseConnection memory(QStringLiteral("backgroundOrderListMemory"));
    ASSERT_TRUE(
        memory.open({QStringLiteral("QSQLITE"), QStringLiteral(":memory:"), {}, {}, -1, {}, {}, dbtSQLite}));
    BackgroundOrderList here(&memory);
    QSignalSpy hereFinished(&here, &BackgroundOrderList::finished);
    here.start(Context(kShowcaseArticle), kToday, {});
    ASSERT_EQ(hereFinished.size(), 1);
    EXPECT_TRUE(hereFinished.front().front().toBool());
    EXPECT_FALSE(here.result().rows);
}
