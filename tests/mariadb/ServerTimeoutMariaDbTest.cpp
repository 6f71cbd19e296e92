#include "core/data/ConnectionStrings.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "support/ArticleCount.h"
#include "support/MariaDbEnvironment.h"
#include "support/RecordingFeedback.h"
#include "support/ServerLink.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

const QString kLost = QStringLiteral("Keine Verbindung zum Server!");
constexpr ServerTimeouts kShort{2, 2, 2};
// Far below the minutes a hanging server kept the program waiting, far above the short time-outs.
constexpr qint64 kGaveUpWellInTimeMs = 30'000;

// A server that hangs, through the test relay: it accepts the connection (or holds an open one) and
// never answers, as a stopped server process or a dead peer behind a firewall does.
class ServerTimeoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VMDISPO_REQUIRE_MARIADB(m_env);
        m_link = std::make_unique<ServerLink>(m_env->host, m_env->port);
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    ConnectionSettings settingsThroughLink() const
    {
        ConnectionSettings s;
        s.strSQLServerName = QStringLiteral("127.0.0.1,") + QString::number(m_link->port());
        s.strDatabaseName = m_env->database;
        s.sSQLUser = m_env->user;
        s.sSQLPW = m_env->password;
        s.bUseSQLUser = true;
        s.timeouts = kShort;
        return s;
    }

    int countArticles() { return CountArticles(m_connection); }

    std::optional<MariaDbEnvironment> m_env = MariaDbFromEnvironment();
    std::unique_ptr<ServerLink> m_link;
    DatabaseConnection m_connection{QStringLiteral("hangingServer")};
    RecordingFeedback m_feedback;
};

// Both server types the suite uses give up on a server that never greets, with their own message.
TEST_F(ServerTimeoutTest, SilentServerGivesTheConnectionUpInTime)
{
    struct Case
    {
        TDatabaseType type;
        const char* message;
    };
    const Case cases[] = {
        {dbtMySQL, "Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten."},
        {dbtMSSQL, "Problem beim Verbinden mit dem SQL-Server!"},
    };
    m_link->freeze();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_feedback.messages.clear();
        SetDatabaseTypeAndPrefix(c.type, QString());
        int variant = 1; // the driver string: no data source is defined here
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(MakeADOConnectionString(m_connection, settingsThroughLink(), variant));
        EXPECT_LT(clock.elapsed(), kGaveUpWellInTimeMs);
        ASSERT_EQ(m_feedback.messages.size(), 1u);
        EXPECT_TRUE(m_feedback.messages[0].text.startsWith(QLatin1String(c.message)))
            << m_feedback.messages[0].text.toStdString();
    }
}

// The server stops while the connection is open: the next statement waits no longer than the read
// time-out, the one reconnect attempt no longer than the connect time-out, then the lost-connection
// message; once the server answers again the action after works without a word.
TEST_F(ServerTimeoutTest, FrozenServerEndsTheActionWithTheLostMessage)
{
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    int variant = 1;
    ASSERT_TRUE(MakeADOConnectionString(m_connection, settingsThroughLink(), variant));
    const int articles = countArticles();
    ASSERT_GT(articles, 0);

    m_link->freeze();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(countArticles(), -1);
    EXPECT_LT(clock.elapsed(), kGaveUpWellInTimeMs);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, kLost);

    m_link->thaw();
    m_connection.tryLostServerAgain(); // a new action, as the window's event loop makes one
    EXPECT_EQ(countArticles(), articles);
    EXPECT_EQ(m_feedback.messages.size(), 1u);
}

} // namespace
