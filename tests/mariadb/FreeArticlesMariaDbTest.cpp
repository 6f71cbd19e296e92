/*
 * Checks the free-article list against the day table each article gets when computed alone, on
 * MariaDB and on SQLite, and checks how the command line ends when the server is lost. The first
 * test runs a shortage scan on MariaDB only to learn the article numbers in scan order. It then
 * builds each article's day table alone to find its lowest figure and the first day of it. For
 * several minimums it compares FreeArticles on MariaDB with that expectation, and compares
 * FreeArticles on SQLite with MariaDB's list. The second test runs the command line through a
 * relay that cuts the server partway, and expects exit 1, one warning line and no output.
 */
#include "cli/HostileCliCases.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/FreeArticles.h"
#include "core/dispo/TDM.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/MariaDbSuiteIni.h"
#include "support/RecordingFeedback.h"
#include "support/ServerLink.h"
#include "support/SuiteIni.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The expectation for one scanned article: its lowest day-table figure and the first day with that
// figure.
struct Alone
{
    QString artNr;
    // Starts at infinity so the first day's figure always replaces it. An article whose day table
    // has no days keeps infinity, and infinity is at least every minimum, so such an article is
    // expected in the list.
    double lowest = std::numeric_limits<double>::infinity();
    // Stays a null date when the day table has no days.
    QDate day{};
};

// The free list on MariaDB holds an article exactly when its own day table computed on MariaDB has at
// least the minimum on every day, with that table's lowest figure and first day of it; and it is the list
// of the same day's demo data on SQLite.
TEST(FreeArticlesOnMariaDb, ListedExactlyWhenTheArticlesOwnDayTableReachesTheMinimum)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    const QDate today = env->today; // the day of the test server's demo data
    DemoOnBothDatabases databases(QStringLiteral("free"));
    ASSERT_EQ(databases.open(*env), QString());

    int listedSeen = 0;
    int leftOutSeen = 0;
    for (const char* branch : {"ZENT", "*"}) {
        SCOPED_TRACE(branch);
        ShortageScanRequest request;
        MovementContext& c = request.context;
        c.from = today.addDays(-40);
        c.to = today.addDays(70);
        c.branch = QLatin1String(branch);
        c.bMultiLager = true;
        for (const DispoOptionInfo& info : DispoOptionTable())
            c.options.set(info.option, true);
        c.mietVerkauf = true;
        request.today = today;
        request.batchSize = 97;

        // The scan and BuildDispo speak MariaDB's dialect only while the type is set to dbtMySQL.
        SetDatabaseTypeAndPrefix(dbtMySQL, QString());
        // The articles as the scan meets them, each computed alone.
        std::vector<Alone> articles;
        // The callback keeps only the article number, in the order the scan meets it. The list is
        // later checked against this order.
        ASSERT_EQ(
            ScanShortages(databases.maria, request,
                          [&](const ArticleShortage& s, const DispoDays&) { articles.push_back({s.artNr}); }),
            ScanOutcome::Done);
        const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
        for (Alone& a : articles) {
            MovementContext alone = c;
            alone.artNr = a.artNr;
            TDM dm(&databases.maria);
            for (const TATDispo& d : BuildDispo(dm, *engine, alone, today).FDispo) {
                // The strict comparison keeps the earliest day when figures tie. For figures 3, 1,
                // 1 on three days, lowest is 1 and day is the second day.
                if (d.Dispo < a.lowest) {
                    a.lowest = d.Dispo;
                    a.day = d.Datum;
                }
            }
        }
        // With batches of 97, more than 100 articles means the scan and the list cross at least
        // one batch border.
        ASSERT_GT(articles.size(), 100u);

        // The minimums lie on both sides of zero, so the share of articles that are listed or left
        // out changes between rounds.
        for (const int minimum : {-2, 0, 1, 4}) {
            SCOPED_TRACE(testing::Message() << "minimum " << minimum);
            // This is set again in each round because the SQLite comparison below leaves the type
            // on dbtSQLite.
            SetDatabaseTypeAndPrefix(dbtMySQL, QString());
            std::vector<FreeArticle> listed;
            ASSERT_EQ(FreeArticles(databases.maria, request, minimum, listed), ScanOutcome::Done);
            // next walks the list alongside the scanned articles. Each listed entry must match the
            // next scanned article that is expected in the list, so the list has to keep scan
            // order and may not hold articles the scan never met.
            size_t next = 0;
            for (const Alone& a : articles) {
                const bool isListed = next < listed.size() && listed[next].artNr == a.artNr;
                EXPECT_EQ(isListed, a.lowest >= minimum) << a.artNr.toStdString() << " lowest " << a.lowest;
                if (!isListed) {
                    ++leftOutSeen;
                    continue;
                }
                ++listedSeen;
                EXPECT_EQ(listed[next].lowestDispo, a.lowest) << a.artNr.toStdString();
                EXPECT_EQ(listed[next].lowestDay, a.day) << a.artNr.toStdString();
                ++next;
            }
            // If next stops short of the list's end, an entry was never matched: it is out of
            // order or not a scanned article.
            EXPECT_EQ(next, listed.size()) << "listed beyond the scanned articles, or out of order";

            SetDatabaseTypeAndPrefix(dbtSQLite, QString());
            std::vector<FreeArticle> onSqlite;
            // The same request and minimum run on SQLite. Its list must match MariaDB's entry by
            // entry, in the same order.
            ASSERT_EQ(FreeArticles(databases.sqlite, request, minimum, onSqlite), ScanOutcome::Done);
            ASSERT_EQ(onSqlite.size(), listed.size());
            for (size_t i = 0; i < listed.size(); ++i) {
                EXPECT_EQ(onSqlite[i].artNr, listed[i].artNr);
                EXPECT_EQ(onSqlite[i].typeText, listed[i].typeText);
                EXPECT_EQ(onSqlite[i].lowestDispo, listed[i].lowestDispo) << listed[i].artNr.toStdString();
                EXPECT_EQ(onSqlite[i].lowestDay, listed[i].lowestDay) << listed[i].artNr.toStdString();
            }
        }
    }
    // The type is reset so later tests do not inherit MariaDB's dialect.
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    // The test passes only if both branches of the check were exercised at least once over all
    // rounds.
    EXPECT_GT(listedSeen, 0);
    EXPECT_GT(leftOutSeen, 0);
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

// A server lost during `vmdispo-cli free` ends it with one line and exit 1, and no list.
TEST(FreeArticlesOnMariaDb, ALostServerIsSaidOnceAndGivesNoList)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    ServerLink link(env->host, env->port);
    TempFolder dir;
    WriteRelayedMariaDbIni(dir, *env, link.port());
    const QStringList arguments = hostile::Arguments(
        dir.path(QStringLiteral("VELMAR")),
        {{QStringLiteral("--from"), env->today.addDays(-40).toString(QStringLiteral("dd.MM.yyyy"))},
         {QStringLiteral("--to"), env->today.addDays(70).toString(QStringLiteral("dd.MM.yyyy"))}},
        {}, QStringLiteral("free"));

    // The counter keeps running across runs, so only the difference from before measures this
    // run's bytes.
    const qint64 before = link.bytesFromServer();
    const hostile::Run whole = hostile::RunCli(arguments);
    // The uncut run must succeed, since its byte count places the cut for the second run.
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    ASSERT_FALSE(whole.out.isEmpty());
    // Past the login and the article list: the movement statements carry most of the bytes.
    link.cutAfter((link.bytesFromServer() - before) * 2 / 3);

    const hostile::Run cut = hostile::RunCli(arguments);
    // The second run, cut at two thirds of those bytes, must exit with 1, print nothing on
    // standard output and write exactly the one warning line.
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_TRUE(cut.out.isEmpty()) << cut.out.left(300).toStdString();
    EXPECT_EQ(QString::fromUtf8(cut.err), QStringLiteral("Warnung: Keine Verbindung zum Server!\n"));
}

} // namespace
