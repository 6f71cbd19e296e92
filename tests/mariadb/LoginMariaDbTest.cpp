#include "core/app/Login.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "support/LoginChecks.h"
#include "support/MariaDbEnvironment.h"
#include "support/RecordingFeedback.h"
#include "support/ServerLink.h"

#include <gtest/gtest.h>

namespace {

// The login on the test server's demo data through either client (the native one sends a bound statement
// as a prepared statement, ODBC through its own driver), behind a relay that can drop the connection.
class LoginMariaDbTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        VMDISPO_REQUIRE_MARIADB(m_env);
        m_link = std::make_unique<ServerLink>(m_env->host, m_env->port);
        MariaDbEnvironment linked = *m_env;
        linked.host = QStringLiteral("127.0.0.1");
        linked.port = m_link->port();
        const bool opened = GetParam() ? OpenMariaDbNatively(m_connection, linked)
                                       : OpenMariaDbThroughOdbc(m_connection, linked);
        ASSERT_TRUE(opened) << m_connection.lastError().toStdString();
        SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    std::optional<MariaDbEnvironment> m_env = MariaDbFromEnvironment();
    std::unique_ptr<ServerLink> m_link;
    DatabaseConnection m_connection{QStringLiteral("loginMariaDb")};
};

TEST_P(LoginMariaDbTest, TypedNamesAreOnlyLookedUp)
{
    CheckTypedNamesAreOnlyLookedUp(m_connection);
}

// The server was restarted while the program was idle: the login's statements go again, with their
// values, on a new connection, and the user logs in without a word.
TEST_P(LoginMariaDbTest, BoundStatementsAreSentAgainOnANewConnection)
{
    RecordingFeedback feedback;
    Query query(&m_connection, QStringLiteral("qry1"));
    m_link->cut();
    m_link->restore();
    const qint64 connections = m_link->counts().connections;
    const LoginResult r = CheckLogin(query, QStringLiteral("demo "), QStringLiteral("demo"), false, {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.user.strKurzname, QStringLiteral("DEMO"));
    EXPECT_EQ(r.user.strUserTelefon, QStringLiteral("0421 555 100"));
    EXPECT_EQ(m_link->counts().connections, connections + 1);
    EXPECT_TRUE(feedback.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Clients, LoginMariaDbTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Native" : "Odbc");
                         });

} // namespace
