#include "cli/CliDemo.h"
#include "server/ServerProcess.h"
#include "support/SqliteFileLock.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <future>
#include <signal.h>

namespace {

const char* const kTable =
    "/api/v1/availability?article=LS-1000&from=10.12.2026&to=20.12.2026&today=12.12.2026";

httplib::Headers Bearer(const std::string& token)
{
    return {{"Authorization", "Bearer " + token}};
}

std::string Login(const ServerProcess& server)
{
    return TokenOf(server.client()->Post(
        "/api/v1/login", LoginBody(QStringLiteral("DEMO"), QStringLiteral("DEMO")), "application/json"));
}

// A sample's value in Prometheus' text format; -1 when the metrics hold no such line.
double Sample(const std::string& metrics, const std::string& name)
{
    const QRegularExpression line(QStringLiteral("^") +
                                      QRegularExpression::escape(QString::fromStdString(name)) +
                                      QStringLiteral(" (\\S+)$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromStdString(metrics));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// Two instances of one installation sharing the login folder, as behind a balancer.
class ServerInstances : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteCliDemoInstallation(m_dir);
        m_a = std::make_unique<ServerProcess>(arguments());
        m_b = std::make_unique<ServerProcess>(
            arguments() + QStringList{QStringLiteral("--behind-proxy"), QStringLiteral("--metrics-from"),
                                      QStringLiteral("198.51.100.0/24,2001:db8::7")});
    }
    QStringList arguments() const
    {
        return {QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")),
                QStringLiteral("--login-folder"), m_dir.path(QStringLiteral("logins"))};
    }

    TempFolder m_dir;
    std::unique_ptr<ServerProcess> m_a;
    std::unique_ptr<ServerProcess> m_b;
};

// A login on one instance holds on the other; a logout on either ends it on both.
TEST_F(ServerInstances, LoginsHoldOnEveryInstance)
{
    const std::string token = Login(*m_a);
    ASSERT_FALSE(token.empty());
    for (ServerProcess* server : {m_a.get(), m_b.get()}) {
        const httplib::Result r = server->client()->Get(kTable, Bearer(token));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200) << r->body;
    }
    const httplib::Result out = m_b->client()->Post("/api/v1/logout", Bearer(token), "", "application/json");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->status, 200);
    for (ServerProcess* server : {m_a.get(), m_b.get()})
        EXPECT_EQ(server->client()->Get(kTable, Bearer(token))->status, 401);
    // A token of an instance on its own is no token here.
    TempFolder alone;
    WriteCliDemoInstallation(alone);
    ServerProcess single({QStringLiteral("/K=") + alone.path(QStringLiteral("VELMAR"))});
    const std::string foreign = Login(single);
    ASSERT_FALSE(foreign.empty());
    EXPECT_EQ(single.client()->Get(kTable, Bearer(foreign))->status, 200);
    EXPECT_EQ(m_a->client()->Get(kTable, Bearer(foreign))->status, 401);
}

// A login the shared folder cannot take gives no token (which no instance would accept) but a 500, and the
// log says why; once the folder takes files again, logins work again.
TEST_F(ServerInstances, ALoginTheFolderCannotTakeGivesNoToken)
{
    const QString live = m_dir.path(QStringLiteral("logins/live"));
    ASSERT_TRUE(QDir().rename(live, live + QStringLiteral(".away")));
    m_dir.write(QStringLiteral("logins/live"), "no folder");
    const httplib::Result refused = m_a->client()->Post(
        "/api/v1/login", LoginBody(QStringLiteral("DEMO"), QStringLiteral("DEMO")), "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 500);
    EXPECT_EQ(refused->body.find("token"), std::string::npos);
    EXPECT_TRUE(m_a->log().contains("Die Anmeldung kann im Anmeldeordner")) << m_a->log().toStdString();
    ASSERT_TRUE(QFile::remove(live));
    ASSERT_TRUE(QDir().rename(live + QStringLiteral(".away"), live));
    const std::string token = Login(*m_a);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(m_b->client()->Get(kTable, Bearer(token))->status, 200);
}

// The metrics count what was asked, by route and status, and go only to the readers allowed: this machine,
// or behind the proxy the addresses --metrics-from names (the client the proxy names, not the proxy).
TEST_F(ServerInstances, MetricsCountRequestsForTheReadersAllowed)
{
    const std::string token = Login(*m_a);
    ASSERT_FALSE(token.empty());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_a->client()->Get(kTable, Bearer(token))->status, 200);
    EXPECT_EQ(m_a->client()->Get(kTable)->status, 401);
    EXPECT_EQ(m_a->client()->Get("/no/such/page")->status, 404);
    const httplib::Result read = m_a->client()->Get("/metrics");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->status, 200) << read->body;
    EXPECT_EQ(read->get_header_value("Content-Type"), "text/plain; version=0.0.4; charset=utf-8");
    const std::string& m = read->body;
    EXPECT_EQ(Sample(m, R"(vmdispo_requests_total{route="/api/v1/availability",status="200"})"), 3);
    EXPECT_EQ(Sample(m, R"(vmdispo_requests_total{route="/api/v1/availability",status="401"})"), 1);
    EXPECT_EQ(Sample(m, R"(vmdispo_requests_total{route="/api/v1/login",status="200"})"), 1);
    EXPECT_EQ(Sample(m, R"(vmdispo_requests_total{route="other",status="404"})"), 1);
    EXPECT_EQ(m.find("/no/such/page"), std::string::npos); // nothing a client typed becomes a label
    EXPECT_EQ(Sample(m, "vmdispo_request_duration_seconds_count"), 6);
    EXPECT_EQ(Sample(m, R"(vmdispo_request_duration_seconds_bucket{le="+Inf"})"), 6);
    EXPECT_GT(Sample(m, "vmdispo_database_round_trips_total"), 3);
    EXPECT_EQ(Sample(m, "vmdispo_database_errors_total"), 0);
    EXPECT_EQ(Sample(m, "vmdispo_workers"), 4);
    EXPECT_EQ(Sample(m, "vmdispo_workers_busy"), 1); // the one reading them
    EXPECT_EQ(Sample(m, "vmdispo_logins_live"), 1);
    // The other instance sees the same logins.
    EXPECT_EQ(Sample(m_b->client()->Get("/metrics")->body, "vmdispo_logins_live"), 1);

    struct Case
    {
        const char* forwardedFor;
        int status;
    };
    const Case cases[] = {
        {"192.0.2.7", 403},   {"198.51.100.9", 200}, {"127.0.0.1, 192.0.2.7", 403},
        {"2001:db8::7", 200}, {"2001:db8::8", 403},  {"198.51.101.9", 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forwardedFor);
        const httplib::Result r = m_b->client()->Get("/metrics", {{"X-Forwarded-For", c.forwardedFor}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
    }
}

// Readiness beside health; an instance told it reads a replica says 503 while the replica cannot tell how
// far it lags (an SQLite file is none).
TEST_F(ServerInstances, ReadinessAndReplicaLag)
{
    for (const char* path : {"/api/v1/health", "/api/v1/ready"}) {
        const httplib::Result r = m_a->client()->Get(path);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body, R"({"database":true})");
    }
    ServerProcess replica(arguments() +
                          QStringList{QStringLiteral("--replica-lag-limit"), QStringLiteral("30")});
    for (const char* path : {"/api/v1/health", "/api/v1/ready"}) {
        const httplib::Result r = replica.client()->Get(path);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 503);
        EXPECT_EQ(r->body, R"({"database":true,"replicaLagSeconds":null})");
    }
}

// SIGTERM lets a request in flight finish with its answer, takes no new connection, and ends the service.
TEST_F(ServerInstances, TermFinishesTheRequestInFlight)
{
    const std::string token = Login(*m_a);
    ASSERT_FALSE(token.empty());
    const httplib::Result expected = m_a->client()->Get(kTable, Bearer(token));
    ASSERT_TRUE(expected && expected->status == 200);
    // The parameters are read again for the request, which then waits for the locked file.
    auto fresh = std::make_unique<ServerProcess>(
        arguments() + QStringList{QStringLiteral("--parameter-seconds"), QStringLiteral("0")});
    FileLock lock(m_dir.path(QStringLiteral("demo.sqlite")));
    ASSERT_TRUE(lock.held());
    auto inFlight =
        std::async(std::launch::async, [&] { return fresh->client()->Get(kTable, Bearer(token)); });
    // Until a second worker (beside the one answering the metrics) is busy with the table.
    while (Sample(fresh->client()->Get("/metrics")->body, "vmdispo_workers_busy") < 2) {
        ASSERT_NE(inFlight.wait_for(std::chrono::seconds(0)), std::future_status::ready)
            << "answered before the lock was let go";
    }
    ::kill(static_cast<pid_t>(fresh->process().processId()), SIGTERM);
    // Once it stops listening, a new connection is refused; the one in flight is still answered.
    // (asking for the page's texts, which never wait for the locked file)
    while (fresh->client()->Get("/api/v1/texts"))
        std::this_thread::yield();
    lock.release();
    const httplib::Result answered = inFlight.get();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    EXPECT_EQ(answered->body, expected->body);
    ASSERT_TRUE(fresh->process().waitForFinished(30000));
    EXPECT_EQ(fresh->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(fresh->process().exitCode(), 0);
}

} // namespace
