#include "DemoData.h"
#include "cli/HostileCliCases.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/ShortageScan.h"
#include "core/dispo/TDM.h"
#include "support/ArticleCount.h"
#include "support/MariaDbEnvironment.h"
#include "support/MariaDbSuiteIni.h"
#include "support/RecordingFeedback.h"
#include "support/ServerLink.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kLost = QStringLiteral("Keine Verbindung zum Server!");

struct Link
{
    int delayMs;
    bool native; // the native client, which sends statements ahead in batches; else ODBC
};

void PrintTo(const Link& link, std::ostream* out)
{
    *out << link.delayMs << " ms, " << (link.native ? "native" : "ODBC");
}

// Directly and over a slow link (25 ms per round trip), through either client: the rules hold whatever
// the waiting.
class LostServerTest : public ::testing::TestWithParam<Link>
{
protected:
    void SetUp() override
    {
        VMDISPO_REQUIRE_MARIADB(m_env);
        m_link = std::make_unique<ServerLink>(m_env->host, m_env->port);
        m_link->setDelay(GetParam().delayMs);
        MariaDbEnvironment linked = *m_env;
        linked.host = QStringLiteral("127.0.0.1");
        linked.port = m_link->port();
        const bool opened = GetParam().native ? OpenMariaDbNatively(m_connection, linked)
                                              : OpenMariaDbThroughOdbc(m_connection, linked);
        ASSERT_TRUE(opened) << m_connection.lastError().toStdString();
        SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    int countArticles() { return CountArticles(m_connection); }

    BuildDispoResult refresh()
    {
        MovementContext c;
        c.artNr = QLatin1String(kShowcaseArticle);
        c.from = m_today.addDays(-40);
        c.to = m_today.addDays(70);
        c.branch = QStringLiteral("ZENT");
        for (const DispoOptionInfo& info : DispoOptionTable())
            c.options.set(info.option, true);
        TDM dm(&m_connection);
        return BuildDispo(dm, *MakeProductionEngine(), c, m_today);
    }

    std::optional<MariaDbEnvironment> m_env = MariaDbFromEnvironment();
    std::unique_ptr<ServerLink> m_link;
    DatabaseConnection m_connection{QStringLiteral("lostServer")};
    RecordingFeedback m_feedback;
    QDate m_today = m_env ? m_env->today : QDate();
};

// The server goes while the program is idle: the next action says so once; when the server is back,
// the action after works on a new connection without any word.
TEST_P(LostServerTest, NextActionAfterTheServerIsBackWorksAgain)
{
    const int articles = countArticles();
    ASSERT_GT(articles, 0);

    m_link->cut();
    EXPECT_EQ(countArticles(), -1);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, kLost);

    m_link->restore();
    m_connection.tryLostServerAgain(); // a new action, as the window's event loop makes one
    EXPECT_EQ(countArticles(), articles);
    EXPECT_EQ(m_feedback.messages.size(), 1u);
}

// An action of the window's event loop tries a lost server once: not again while its message box is
// open, nor after it; the action after, once the loop waited for it, finds the server back.
TEST_P(LostServerTest, ALostServerIsTriedOncePerActionOfTheEventLoop)
{
    const int articles = countArticles();
    const auto idle = [] { emit QAbstractEventDispatcher::instance()->aboutToBlock(); };
    int inBox = 0;
    int afterBox = 0;
    int nextAction = 0;
    QEventLoop main;
    QTimer::singleShot(0, &main, [&] {
        m_link->cut();
        EXPECT_EQ(countArticles(), -1);
        m_link->restore();
        QEventLoop box;
        QTimer::singleShot(0, &box, [&] {
            idle();
            inBox = countArticles();
            box.quit();
        });
        box.exec();
        afterBox = countArticles();
        QTimer::singleShot(0, &main, [&] {
            idle();
            nextAction = countArticles();
            main.quit();
        });
    });
    main.exec();
    EXPECT_EQ(inBox, -1);
    EXPECT_EQ(afterBox, -1);
    EXPECT_EQ(nextAction, articles);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, kLost);
}

// The server goes in the middle of a refresh: the refresh ends with the query layer's message, and the
// next one, with the server back, computes the same day table as before.
TEST_P(LostServerTest, RefreshInFlightEndsWithAMessageAndTheNextOneWorks)
{
    const BuildDispoResult before = refresh();
    ASSERT_FALSE(before.FDispo.empty());
    ASSERT_TRUE(m_feedback.messages.empty());

    m_link->cutAfter(2000);
    refresh();
    ASSERT_FALSE(m_feedback.messages.empty());
    EXPECT_EQ(m_feedback.messages.front().text, kLost);

    m_link->restore();
    m_connection.tryLostServerAgain();
    m_feedback.messages.clear();
    const BuildDispoResult after = refresh();
    EXPECT_TRUE(m_feedback.messages.empty());
    EXPECT_TRUE(after.FDispo == before.FDispo);
}

// The server goes in the middle of a shortage scan: the scan ends with the query layer's one message,
// not one per remaining statement (each of which would first wait for the server again).
TEST_P(LostServerTest, ScanEndsWithOneMessageWhenTheServerGoes)
{
    ShortageScanRequest request;
    MovementContext& c = request.context;
    c.from = m_today.addDays(-40);
    c.to = m_today.addDays(70);
    for (const DispoOptionInfo& info : DispoOptionTable())
        c.options.set(info.option, true);
    request.today = m_today;
    request.batchSize = 5;
    int asked = 0;
    request.isCancelled = [&] {
        if (++asked == 12) // in the third batch
            m_link->cut();
        return false;
    };
    int scanned = 0;
    EXPECT_EQ(
        ScanShortages(m_connection, request, [&](const ArticleShortage&, const DispoDays&) { ++scanned; }),
        ScanOutcome::ServerGone);
    EXPECT_EQ(scanned, 10);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, kLost);
}

// The same on the command line: one line and exit 1, no list.
TEST_P(LostServerTest, CommandsSayOnceThatTheServerWentAway)
{
    TempFolder dir;
    WriteRelayedMariaDbIni(dir, *m_env, m_link->port());
    const hostile::Options period{
        {QStringLiteral("--from"), m_today.addDays(-40).toString(QStringLiteral("dd.MM.yyyy"))},
        {QStringLiteral("--to"), m_today.addDays(70).toString(QStringLiteral("dd.MM.yyyy"))}};
    const std::pair<const char*, hostile::Options> commands[] = {
        {"shortages", period},
        {"order-check", {{QStringLiteral("--order"), QStringLiteral("10173")}}},
    };
    for (const auto& [command, options] : commands) {
        SCOPED_TRACE(command);
        const QStringList arguments =
            hostile::Arguments(dir.path(QStringLiteral("VELMAR")), options, {}, QString::fromLatin1(command));
        m_link->restore();
        const qint64 before = m_link->bytesFromServer();
        const hostile::Run whole = hostile::RunCli(arguments);
        ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
        // Past the login and the first lists: the movement statements carry most of the bytes.
        m_link->cutAfter((m_link->bytesFromServer() - before) * 2 / 3);

        const hostile::Run cut = hostile::RunCli(arguments);
        EXPECT_EQ(cut.exitCode, 1);
        EXPECT_TRUE(cut.out.isEmpty()) << cut.out.left(300).toStdString();
        EXPECT_EQ(QString::fromUtf8(cut.err), QStringLiteral("Warnung: ") + kLost + QLatin1Char('\n'));
    }
}

// A server that hangs in the middle of a command, not one that goes: the command waits for it once (the
// read time-out, then one attempt to connect anew) and not again for every statement left, says so in one
// line and writes nothing, since a table without the rest of its movements would be taken for the truth.
TEST(FrozenServerTest, CommandsWaitOnceAndWriteNothing)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    ServerLink link(env->host, env->port);
    TempFolder dir;
    // Waits of 2 s and 1 s: each frozen run takes 3 s.
    WriteRelayedMariaDbIni(dir, *env, link.port(),
                           {{QStringLiteral("Options"), QStringLiteral("DatabaseReadTimeout"), QStringLiteral("2")},
                            {QStringLiteral("Options"), QStringLiteral("DatabaseConnectTimeout"), QStringLiteral("1")}});
    const QString from = env->today.addDays(-40).toString(QStringLiteral("dd.MM.yyyy"));
    const QString to = env->today.addDays(70).toString(QStringLiteral("dd.MM.yyyy"));
    const hostile::Options period{{QStringLiteral("--from"), from}, {QStringLiteral("--to"), to}};
    const auto dayTable = [&](const char* format) {
        return hostile::Options{{QStringLiteral("--article"), QLatin1String(kShowcaseArticle)},
                                {QStringLiteral("--from"), from},
                                {QStringLiteral("--to"), to},
                                {QStringLiteral("--branch"), QStringLiteral("*")},
                                {QStringLiteral("--format"), QString::fromLatin1(format)}};
    };
    struct Case
    {
        const char* command;
        hostile::Options options;
        int thirds; // of the bytes a whole run reads, after which the server hangs
    };
    const Case cases[] = {
        {"", dayTable("table"), 1}, {"", dayTable("csv"), 2},     {"", dayTable("json"), 1},
        {"shortages", period, 2},   {"order-check", {{QStringLiteral("--order"), QStringLiteral("10173")}}, 1},
        {"free", period, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.options.back().second.toStdString() + " after " +
                     std::to_string(c.thirds) + "/3");
        const QStringList arguments =
            hostile::Arguments(dir.path(QStringLiteral("VELMAR")), c.options, {}, QString::fromLatin1(c.command));
        link.thaw();
        const qint64 before = link.bytesFromServer();
        const hostile::Run whole = hostile::RunCli(arguments);
        ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
        link.freezeAfter((link.bytesFromServer() - before) * c.thirds / 3);
        link.resetCounts();

        const hostile::Run frozen = hostile::RunCli(arguments);
        EXPECT_EQ(frozen.exitCode, 1);
        EXPECT_TRUE(frozen.out.isEmpty()) << frozen.out.left(300).toStdString();
        EXPECT_EQ(QString::fromUtf8(frozen.err), QStringLiteral("Warnung: ") + kLost + QLatin1Char('\n'));
        // The first connection and one attempt to connect anew.
        EXPECT_EQ(link.counts().connections, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, LostServerTest,
                         testing::Values(Link{0, false}, Link{25, false}, Link{0, true}, Link{25, true}),
                         [](const testing::TestParamInfo<Link>& info) {
                             return std::string(info.param.delayMs == 0 ? "Direct" : "SlowLink") +
                                    (info.param.native ? "Native" : "Odbc");
                         });

} // namespace
