#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/TDM.h"
#include "support/MariaDbEnvironment.h"
#include "support/RecordingFeedback.h"
#include "support/ServerLink.h"

#include <gtest/gtest.h>

namespace {

const QString kLost = QStringLiteral("Keine Verbindung zum Server!");

class LostServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VMDISPO_REQUIRE_MARIADB(m_env);
        m_link = std::make_unique<ServerLink>(m_env->host, m_env->port);
        MariaDbEnvironment linked = *m_env;
        linked.host = QStringLiteral("127.0.0.1");
        linked.port = m_link->port();
        ASSERT_TRUE(OpenMariaDbThroughOdbc(m_connection, linked)) << m_connection.lastError().toStdString();
        SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // The number of articles, or -1 when the query layer ended the action (it said why).
    int countArticles()
    {
        Query query(&m_connection, QStringLiteral("qryCount"));
        try {
            if (!OpenQuerySQL(query, {QStringLiteral("SELECT COUNT(*) AS N FROM ~MART")}))
                return -1;
            return FieldInt(query, QStringLiteral("N"));
        } catch (const SilentAbort&) {
            return -1;
        }
    }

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
    QDate m_today = QDate::currentDate();
};

// The server goes while the program is idle: the next action says so once; when the server is back,
// the action after works on a new connection without any word.
TEST_F(LostServerTest, NextActionAfterTheServerIsBackWorksAgain)
{
    const int articles = countArticles();
    ASSERT_GT(articles, 0);

    m_link->cut();
    EXPECT_EQ(countArticles(), -1);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, kLost);

    m_link->restore();
    EXPECT_EQ(countArticles(), articles);
    EXPECT_EQ(m_feedback.messages.size(), 1u);
}

// The server goes in the middle of a refresh: the refresh ends with the query layer's message, and the
// next one, with the server back, computes the same day table as before.
TEST_F(LostServerTest, RefreshInFlightEndsWithAMessageAndTheNextOneWorks)
{
    const BuildDispoResult before = refresh();
    ASSERT_FALSE(before.FDispo.empty());
    ASSERT_TRUE(m_feedback.messages.empty());

    m_link->cutAfter(2000);
    refresh();
    ASSERT_FALSE(m_feedback.messages.empty());
    EXPECT_EQ(m_feedback.messages.front().text, kLost);

    m_link->restore();
    m_feedback.messages.clear();
    const BuildDispoResult after = refresh();
    EXPECT_TRUE(m_feedback.messages.empty());
    EXPECT_TRUE(after.FDispo == before.FDispo);
}

} // namespace
