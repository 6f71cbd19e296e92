// The shortage scan off the caller's thread: the list of the scan run in the caller's thread, its progress
// as it goes, its messages kept for the end, and a cancelled or superseded scan that delivers nothing.
#include "core/dispo/BackgroundShortageScan.h"

#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteFileLock.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 12);

// Everything of the list but the type text, which the sort leaves as it is.
std::vector<QString> Listed(const std::vector<ArticleShortage>& articles)
{
    std::vector<QString> lines;
    for (const ArticleShortage& a : articles)
        lines.push_back(QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(a.artNr, a.typeText, a.firstShortDay.toString(Qt::ISODate))
                            .arg(a.shortDays)
                            .arg(a.lowestDispo));
    return lines;
}

class BackgroundShortageScanTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        DemoDataOptions demo;
        demo.sqliteFile = s_dir->path(QStringLiteral("demo.sqlite"));
        demo.today = kToday;
        GenerateDemoData(demo);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(OpenSuiteFile(m_connection, file())); }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    static QString file() { return s_dir->path(QStringLiteral("demo.sqlite")); }

    // Four months from six weeks ago in the branch ZENT, in batches small enough to make many.
    static ShortageScanRequest Request()
    {
        ShortageScanRequest request;
        request.context.from = kToday.addDays(-40);
        request.context.to = kToday.addDays(80);
        request.context.bMultiLager = true;
        request.context.branch = QStringLiteral("ZENT");
        for (const DispoOption o :
             {DispoOption::Angebote, DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv,
              DispoOption::Transporte, DispoOption::SummenBestellungen})
            request.context.options.set(o, true);
        request.today = kToday;
        request.batchSize = 25;
        return request;
    }

    std::vector<ArticleShortage> scanHere(const ShortageScanRequest& request)
    {
        std::vector<ArticleShortage> articles;
        EXPECT_EQ(ShortArticles(m_connection, request, articles), ScanOutcome::Done);
        return articles;
    }

    inline static TempFolder* s_dir = nullptr;
    DatabaseConnection m_connection{QStringLiteral("backgroundScanTest")};
    RecordingFeedback m_feedback;
};

TEST_F(BackgroundShortageScanTest, ListsWhatTheScanInTheCallersThreadListsWithItsProgress)
{
    const std::vector<ArticleShortage> expected = scanHere(Request());
    ASSERT_GT(expected.size(), 1u) << "nothing runs short: the test shows nothing";
    QStringList statusTexts;
    for (const QString& text : m_feedback.statusTexts) {
        // A text set again as it stands shows nothing new.
        if (!text.isEmpty() && (statusTexts.isEmpty() || statusTexts.back() != text))
            statusTexts << text;
    }
    ASSERT_GT(statusTexts.size(), 3);
    m_feedback = {};
    SetFeedback(&m_feedback);

    BackgroundShortageScan scan(&m_connection);
    QStringList texts;
    std::vector<int> percents;
    QObject::connect(&scan, &BackgroundShortageScan::progress, [&](int percent, const QString& text) {
        if (!text.isEmpty() && (texts.isEmpty() || texts.back() != text))
            texts << text;
        percents.push_back(percent);
    });
    QSignalSpy finished(&scan, &BackgroundShortageScan::finished);
    scan.start(Request());
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.front().front().value<ScanOutcome>(), ScanOutcome::Done);
    EXPECT_EQ(Listed(scan.shortArticles()), Listed(expected));
    EXPECT_EQ(texts, statusTexts);
    const auto peak = std::max_element(percents.begin(), percents.end());
    EXPECT_EQ(*peak, 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), peak));
    EXPECT_EQ(percents.back(), 0);
    // Nothing of it reached the caller's feedback from the scan's thread.
    EXPECT_TRUE(m_feedback.progress.empty());
    EXPECT_TRUE(m_feedback.statusTexts.isEmpty());
    EXPECT_TRUE(scan.messages().empty());
}

// One batch of every article still counts them one by one: the status never stands still at "0 von".
TEST_F(BackgroundShortageScanTest, ProgressCountsTheArticlesWithinABatch)
{
    ShortageScanRequest request = Request();
    request.batchSize = 100000;
    scanHere(request);
    QStringList texts = m_feedback.statusTexts;
    texts.removeAll(QString());
    texts.removeDuplicates();
    ASSERT_FALSE(texts.isEmpty());
    const QString total = texts.front().section(QStringLiteral(" von "), 1);
    ASSERT_TRUE(texts.front().startsWith(QStringLiteral("Fehlmengen: 0 von ")))
        << texts.front().toStdString();
    const int articles = total.section(QLatin1Char(' '), 0, 0).toInt();
    ASSERT_GT(articles, 10);
    ASSERT_LT(articles, 1000); // below the thousand steps a scan reports at most
    EXPECT_EQ(texts.size(), articles + 1);
    EXPECT_EQ(texts.back(), QStringLiteral("Fehlmengen: %1 von %1 Artikeln").arg(articles));
    const std::vector<int>& percents = m_feedback.progress;
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end() - 1));
    EXPECT_GT(std::count_if(percents.begin(), percents.end(), [](int p) { return p > 1 && p < 100; }), 3);
}

// Asked for at least twenty batches, a short list is read in small ones (each starts by saying again
// how far the count is), and the list is the same.
TEST_F(BackgroundShortageScanTest, AShortListIsReadInTheBatchesAskedFor)
{
    ShortageScanRequest request = Request();
    request.batchSize = 100000;
    const std::vector<QString> inOne = Listed(scanHere(request));
    ASSERT_FALSE(inOne.empty());
    const auto batchStarts = [&] {
        int starts = 0;
        for (qsizetype i = 1; i < m_feedback.statusTexts.size(); ++i)
            starts += !m_feedback.statusTexts[i].isEmpty() &&
                      m_feedback.statusTexts[i] == m_feedback.statusTexts[i - 1];
        return starts + 1;
    };
    EXPECT_EQ(batchStarts(), 1);
    m_feedback = {};
    SetFeedback(&m_feedback);
    request.minBatches = 20;
    EXPECT_EQ(Listed(scanHere(request)), inOne);
    EXPECT_GE(batchStarts(), 15);
    EXPECT_LE(batchStarts(), 20);
}

TEST_F(BackgroundShortageScanTest, TheCallerGoesOnWhileItRunsAndACancelledScanDeliversNothing)
{
    FileLock lock(file());
    ASSERT_TRUE(lock.held());
    BackgroundShortageScan scan(&m_connection);
    QSignalSpy finished(&scan, &BackgroundShortageScan::finished);
    QSignalSpy progress(&scan, &BackgroundShortageScan::progress);
    scan.start(Request());
    ASSERT_TRUE(scan.isRunning());
    // The caller's events are served while the scan waits for the database.
    QTimer timer;
    QSignalSpy fired(&timer, &QTimer::timeout);
    timer.start(0);
    ASSERT_TRUE(fired.wait());
    EXPECT_TRUE(scan.isRunning());

    scan.cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.front().front().value<ScanOutcome>(), ScanOutcome::Cancelled);
    EXPECT_FALSE(scan.isRunning());
    const qsizetype progressSeen = progress.size();
    lock.release();
    QTRY_VERIFY_WITH_TIMEOUT(scan.isIdle(), 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(progress.size(), progressSeen);
    EXPECT_TRUE(scan.shortArticles().empty());
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(BackgroundShortageScanTest, ANewerScanSupersedesTheRunningOne)
{
    ShortageScanRequest older = Request();
    older.group = QStringList{QStringLiteral("Keine solche Gruppe")};
    const std::vector<ArticleShortage> expected = scanHere(Request());
    FileLock lock(file());
    ASSERT_TRUE(lock.held());
    BackgroundShortageScan scan(&m_connection);
    QSignalSpy finished(&scan, &BackgroundShortageScan::finished);
    scan.start(older);
    scan.start(Request());
    lock.release();
    QTRY_VERIFY_WITH_TIMEOUT(scan.isIdle(), 60000);
    QCoreApplication::processEvents();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.front().front().value<ScanOutcome>(), ScanOutcome::Done);
    EXPECT_EQ(Listed(scan.shortArticles()), Listed(expected));
}

TEST_F(BackgroundShortageScanTest, MessagesOfTheScanAreKeptForTheEnd)
{
    // A database whose workshop orders cannot be read: every batch fails the same way.
    const QString broken = s_dir->path(QStringLiteral("broken.sqlite"));
    QFile::remove(broken);
    ASSERT_TRUE(QFile::copy(file(), broken));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("break"));
        db.setDatabaseName(broken);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP TABLE REPAUF")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("break"));
    DatabaseConnection connection(QStringLiteral("brokenScanTest"));
    ASSERT_TRUE(OpenSuiteFile(connection, broken));

    BackgroundShortageScan scan(&connection);
    QSignalSpy finished(&scan, &BackgroundShortageScan::finished);
    scan.start(Request());
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.front().front().value<ScanOutcome>(), ScanOutcome::Done);
    // For every batch the query layer's message with the statement, then the step's own.
    const std::vector<ScanMessage>& messages = scan.messages();
    ASSERT_GT(messages.size(), 2u);
    for (size_t i = 0; i < messages.size(); ++i) {
        if (i % 2 == 0) {
            EXPECT_EQ(messages[i].kind, MsgKind::Warning) << i;
            EXPECT_TRUE(messages[i].text.contains(QStringLiteral("REPAUF")))
                << messages[i].text.toStdString();
        } else {
            EXPECT_EQ(messages[i].kind, MsgKind::Error) << i;
            EXPECT_TRUE(messages[i].text.startsWith(QStringLiteral("Repa-Abfragefehler:"))) << i;
        }
    }
    EXPECT_TRUE(m_feedback.messages.empty());
}

// The scan stops before the next article once asked to, and then lists nothing.
TEST_F(BackgroundShortageScanTest, ACancelledScanStopsBeforeTheNextArticle)
{
    // Asked before each batch of 25 and before each of its articles.
    const struct
    {
        int after; // answers asked before it stops
        int scanned;
    } cases[] = {{0, 0}, {1, 1}, {30, 29}};
    for (const auto& c : cases) {
        const int after = c.after; // a plain variable: lambdas cannot capture structured bindings in C++20
        ShortageScanRequest request = Request();
        int asked = 0;
        request.isCancelled = [&] { return asked++ > after; };
        int scanned = 0;
        EXPECT_EQ(ScanShortages(m_connection, request,
                                [&](const ArticleShortage&, const DispoDays&) { ++scanned; }),
                  ScanOutcome::Cancelled);
        EXPECT_EQ(scanned, c.scanned) << after;
        std::vector<ArticleShortage> articles;
        asked = 0;
        EXPECT_EQ(ShortArticles(m_connection, request, articles), ScanOutcome::Cancelled);
        EXPECT_TRUE(articles.empty());
        EXPECT_EQ(m_feedback.progress.back(), 0);
    }
}

} // namespace
