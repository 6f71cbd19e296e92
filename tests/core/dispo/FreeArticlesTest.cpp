// The free-article list is the complement of running short, taken from the same batched scan: an article
// is listed exactly when every day of its own day table has at least the minimum free.
#include "core/dispo/FreeArticles.h"

#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/SqliteTextComparison.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/TDM.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace {

// A fixed "today" makes the generated demo data and every expected date independent of the clock
// the tests run on.
const QDate kToday(2026, 12, 12);

// Builds one day-table entry, offset days after kToday, with only the date and Dispo set.
TATDispo Day(int offset, double dispo)
{
    TATDispo d;
    d.Datum = kToday.addDays(offset);
    d.Dispo = dispo;
    return d;
}

TEST(FreeArticlesLowestDay, TheLowestFigureAndTheFirstDayItOccurs)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Cases with NaN expect the NaN and the day it first appears, even when a lower number
    // follows, as in the case where -5 comes after the NaN. Equal lows keep the earlier day, and
    // an infinite day loses to any finite one.
    const struct
    {
        const char* what;
        std::vector<TATDispo> days;
        double lowest;
        int dayOffset;
    } cases[] = {
        {"one day", {Day(0, 4)}, 4, 0},
        {"falling to the end", {Day(0, 4), Day(1, 2), Day(2, 1.5)}, 1.5, 2},
        {"the same low twice: the first", {Day(0, 3), Day(1, 1), Day(2, 5), Day(3, 1)}, 1, 1},
        {"low on the first day", {Day(0, -2), Day(1, -1), Day(2, -2)}, -2, 0},
        {"no stock all the time", {Day(0, 0), Day(1, 0)}, 0, 0},
        {"an infinite stock", {Day(0, inf), Day(1, 7)}, 7, 1},
        {"no number in the middle", {Day(0, 3), Day(1, nan), Day(2, -5)}, nan, 1},
        {"no number first", {Day(0, nan), Day(1, -5)}, nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<FreeArticle> got =
            LowestDispoDay(QStringLiteral("A"), QStringLiteral("T"), c.days);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->artNr, QStringLiteral("A"));
        EXPECT_EQ(got->typeText, QStringLiteral("T"));
        // NaN never compares equal to itself, so those cases are checked with isnan instead of
        // EXPECT_EQ.
        if (std::isnan(c.lowest))
            EXPECT_TRUE(std::isnan(got->lowestDispo)) << got->lowestDispo;
        else
            EXPECT_EQ(got->lowestDispo, c.lowest);
        EXPECT_EQ(got->lowestDay, kToday.addDays(c.dayOffset));
    }
    // An empty day table gives no result at all.
    EXPECT_FALSE(LowestDispoDay(QStringLiteral("A"), QString(), {}));
}

// The lowest Dispo of one article and the first day on which it occurs.
struct Expected
{
    double lowest;
    QDate day;
};

class FreeArticlesTest : public testing::Test
{
protected:
    // Generates the demo database once for the whole suite. Each test then opens its own
    // connection to that same file, so tests must not write to it.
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
    void SetUp() override
    {
        ASSERT_TRUE(OpenSuiteFile(m_connection, s_dir->path(QStringLiteral("demo.sqlite"))));
    }
    // Resets the global database type and prefix so nothing left by this test reaches later tests.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // Each active article of the group computed alone, in the database's ARTNR order: its lowest Dispo
    // and the first day of it.
    std::vector<std::pair<QString, Expected>> alone(const ShortageScanRequest& request)
    {
        // Inactive means INAKTIV is 1. A null INAKTIV counts as active, and only the first group
        // entry is used as a filter.
        QString sql = QStringLiteral("select ARTNR from MART where (INAKTIV <> 1 or INAKTIV is null)");
        if (!request.group.isEmpty())
            sql += QStringLiteral(" and OBERGRUPPE = '%1'").arg(request.group.front());
        QSqlQuery q(sql + QStringLiteral(" order by ARTNR"), m_connection.database());
        const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
        std::vector<std::pair<QString, Expected>> articles;
        while (q.next()) {
            MovementContext c = request.context;
            c.artNr = q.value(0).toString();
            TDM dm(&m_connection);
            // Each article gets its own TDM and its own full BuildDispo run, the reference that
            // the batched scan must match.
            const BuildDispoResult single = BuildDispo(dm, *engine, c, request.today);
            EXPECT_FALSE(single.FDispo.empty()) << c.artNr.toStdString();
            // Starting at infinity lets the first real day replace it. The strict < keeps the
            // first day of a repeated low, so a table with lows 3, 1, 5, 1 gives 1 on the second
            // day.
            Expected e{std::numeric_limits<double>::infinity(), {}};
            for (const TATDispo& d : single.FDispo) {
                if (d.Dispo < e.lowest)
                    e = {d.Dispo, d.Datum};
            }
            articles.emplace_back(c.artNr, e);
        }
        return articles;
    }

    inline static TempFolder* s_dir = nullptr;
    DatabaseConnection m_connection{QStringLiteral("freeArticlesTest")};
    RecordingFeedback m_feedback;
};

TEST_F(FreeArticlesTest, ListedExactlyWhenTheArticlesOwnDayTableReachesTheMinimum)
{
    const struct
    {
        const char* what;
        const char* branch;
        std::vector<DispoOption> on;
        const char* group;
    } setups[] = {
        {"branch ZENT with transports",
         "ZENT",
         {DispoOption::Angebote, DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv,
          DispoOption::Transporte, DispoOption::SummenBestellungen},
         ""},
        {"all branches, orders only, one group", "*", {DispoOption::Auftr, DispoOption::Aktiv}, "Licht"},
    };
    // Counted over all setups and minimums, so the test fails if every article fell on the same
    // side of the boundary.
    int listedSeen = 0;
    int leftOutSeen = 0;
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.what);
        ShortageScanRequest request;
        MovementContext& c = request.context;
        c.from = kToday.addDays(-40);
        c.to = kToday.addDays(70);
        c.bMultiLager = true;
        c.branch = QLatin1String(setup.branch);
        for (const DispoOption o : setup.on)
            c.options.set(o, true);
        request.today = kToday;
        // An empty group string splits into an empty list, which means no group filter.
        request.group = QString::fromUtf8(setup.group).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        request.batchSize = 23; // many batches, split where they fall
        const std::vector<std::pair<QString, Expected>> articles = alone(request);
        // More than 20 articles with batches of 23 ensures that batch boundaries fall inside the
        // data.
        ASSERT_GT(articles.size(), 20u);

        // Fixed minimums and the lowest figures of the data themselves, which sit on the boundary.
        std::vector<int> minimums{-3, 0, 1, 6};
        // Whole-number lows below 1000 in size become minimums themselves, so the >= boundary is
        // hit exactly. A low of 0 tested with minimum 0 must be listed, and with minimum 1 must
        // not be.
        for (const auto& [artNr, e] : articles) {
            if (e.lowest == std::floor(e.lowest) && std::abs(e.lowest) < 1000)
                minimums.push_back(static_cast<int>(e.lowest));
        }
        // Sorting and unique drop repeated minimums so each one is scanned once.
        std::sort(minimums.begin(), minimums.end());
        minimums.erase(std::unique(minimums.begin(), minimums.end()), minimums.end());
        for (const int minimum : minimums) {
            SCOPED_TRACE(testing::Message() << "minimum " << minimum);
            std::vector<FreeArticle> listed;
            ASSERT_EQ(FreeArticles(m_connection, request, minimum, listed), ScanOutcome::Done);
            // next walks the result in step with the reference list. This only works if
            // FreeArticles returns articles in the same ARTNR order, so a missing, extra or
            // misplaced entry shows as a mismatch.
            size_t next = 0;
            for (const auto& [artNr, e] : articles) {
                const bool free = e.lowest >= minimum;
                const bool isListed = next < listed.size() && listed[next].artNr == artNr;
                EXPECT_EQ(isListed, free) << artNr.toStdString() << " lowest " << e.lowest;
                if (!isListed) {
                    ++leftOutSeen;
                    continue;
                }
                ++listedSeen;
                EXPECT_EQ(listed[next].lowestDispo, e.lowest) << artNr.toStdString();
                EXPECT_EQ(listed[next].lowestDay, e.day) << artNr.toStdString();
                EXPECT_FALSE(listed[next].typeText.isEmpty()) << artNr.toStdString();
                ++next;
            }
            // Every listed entry must have been matched to an active article.
            EXPECT_EQ(next, listed.size()) << "listed beyond the active articles, or out of order";
        }
    }
    EXPECT_GT(listedSeen, 0);
    EXPECT_GT(leftOutSeen, 0);
    // The streamed message is evaluated only when the check fails, so front() is read only when
    // messages exist.
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

// An article the day table cannot show is never listed, whatever the scan computed for it: "O'Neil" (its
// literal finds "O´Neil", whose stock it would show) and " LEER" (its number without the blank finds
// nothing). The articles they stand beside are listed as before.
TEST_F(FreeArticlesTest, ArticlesTheDayTableRefusesAreNeverListed)
{
    // A copy of the demo file, so the rows inserted below never reach the database the other tests
    // share.
    const QString file = s_dir->path(QStringLiteral("refused.sqlite"));
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(s_dir->path(QStringLiteral("demo.sqlite")), file));
    {
        // The handle lives in its own block so it is gone before removeDatabase, which Qt expects
        // to have no open handles.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refused"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(UseSuiteTextComparison(db));
        QSqlQuery q(db);
        // Each row reads "(literal, stock)". Everything before the last comma, minus the "(", is
        // the quoted number, and the last section minus ")" is the stock. For example,
        // "('ZZ-FREI', 3)" gives 'ZZ-FREI' and 3.
        for (const char* row : {"('O''Neil', 0)", "('O´Neil', 5)", "(' LEER', 0)", "('ZZ-FREI', 3)"})
            ASSERT_TRUE(q.exec(QStringLiteral("insert into MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP, "
                                              "BESTANDAKT) values (%1, 'T', %2, 0, 0)")
                                   .arg(QString::fromUtf8(row).section(QLatin1Char(','), 0, -2).mid(1),
                                        QString::fromUtf8(row).section(QLatin1Char(','), -1).chopped(1))))
                << q.lastError().text().toStdString() << row;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refused"));
    DatabaseConnection connection(QStringLiteral("freeRefused"));
    ASSERT_TRUE(OpenSuiteFile(connection, file));

    ShortageScanRequest request;
    request.context.from = kToday;
    request.context.to = kToday.addDays(10);
    request.context.options.set(DispoOption::Auftr, true);
    request.today = kToday;
    const struct
    {
        int minimum;
        std::vector<const char*> listed;
    } cases[] = {{0, {"O´Neil", "ZZ-FREI"}}, {1, {"O´Neil", "ZZ-FREI"}}, {4, {"O´Neil"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimum);
        std::vector<FreeArticle> listed;
        ASSERT_EQ(FreeArticles(connection, request, c.minimum, listed), ScanOutcome::Done);
        QStringList ours;
        for (const FreeArticle& a : listed) {
            // Only the inserted articles are compared; the demo articles around them are ignored.
            if (a.artNr.contains(QStringLiteral("Neil")) || a.artNr.contains(QStringLiteral("LEER")) ||
                a.artNr.startsWith(QStringLiteral("ZZ-")))
                ours << a.artNr;
        }
        QStringList expected;
        for (const char* artNr : c.listed)
            expected << QString::fromUtf8(artNr);
        EXPECT_EQ(ours, expected);
    }
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

TEST_F(FreeArticlesTest, NoListUnlessTheScanWasDone)
{
    ShortageScanRequest request;
    request.context.from = kToday;
    request.context.to = kToday.addDays(10);
    request.context.options.set(DispoOption::Auftr, true);
    request.today = kToday;
    std::vector<FreeArticle> listed;
    // A minimum of -1000 lists nearly everything, so the list is filled before each failing case
    // reuses it.
    ASSERT_EQ(FreeArticles(m_connection, request, -1000, listed), ScanOutcome::Done);
    EXPECT_FALSE(listed.empty());
    const struct
    {
        const char* what;
        QDate to;
        bool orders;
        bool cancel;
        ScanOutcome outcome;
    } cases[] = {
        {"inverted period", kToday.addDays(-1), true, false, ScanOutcome::PeriodInvalid},
        {"no kind of order", kToday.addDays(10), false, false, ScanOutcome::NoKindSelected},
        {"cancelled", kToday.addDays(10), true, true, ScanOutcome::Cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the working request with one thing broken per case.
        ShortageScanRequest broken = request;
        broken.context.to = c.to;
        broken.context.options.set(DispoOption::Auftr, c.orders);
        int asked = 0;
        if (c.cancel)
            broken.isCancelled = [&asked] { return ++asked > 30; };
        EXPECT_EQ(FreeArticles(m_connection, broken, -1000, listed), c.outcome);
        // The list still holds the earlier full result, so this checks that every outcome other
        // than Done empties it.
        EXPECT_TRUE(listed.empty());
    }
}

} // namespace
