#include "server/ServerProcess.h"
#include "support/MariaDbEnvironment.h"
#include "support/MariaDbSuiteIni.h"
#include "support/ServerLink.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString Error(const httplib::Result& r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body))
        .object()
        .value(QStringLiteral("error"))
        .toString();
}

// The database goes while the service runs: each request says so with 503, health too; once it is back
// the next requests are answered again, on new connections, without restarting the service.
TEST(ServerLostDatabase, AnswersUnavailableAndRecovers)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    ServerLink link(env->host, env->port);
    TempFolder dir;
    WriteRelayedMariaDbIni(dir, *env, link.port());
    ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                          QStringLiteral("--workers"), QStringLiteral("2")});
    ASSERT_GT(server.port(), 0);
    const httplib::Result login =
        server.client()->Post("/api/v1/login", R"({"user":"DEMO","password":"DEMO"})", "application/json");
    ASSERT_TRUE(login && login->status == 200);
    const std::string token = QJsonDocument::fromJson(QByteArray::fromStdString(login->body))
                                  .object()
                                  .value(QStringLiteral("token"))
                                  .toString()
                                  .toStdString();
    const httplib::Headers headers{{"Authorization", "Bearer " + token}};
    const std::string path = "/api/v1/availability?article=LS-1000&from=10.12.2026&to=20.12.2026";
    ASSERT_EQ(server.client()->Get(path, headers)->status, 200);

    link.cut();
    for (int i = 0; i < 3; ++i) {
        const httplib::Result r = server.client()->Get(path, headers);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 503);
        EXPECT_EQ(Error(r), QStringLiteral("Keine Verbindung zum Server!"));
    }
    const httplib::Result health = server.client()->Get("/api/v1/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 503);
    EXPECT_EQ(health->body, R"({"database":false})");

    link.restore();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(server.client()->Get(path, headers)->status, 200);
    EXPECT_EQ(server.client()->Get("/api/v1/health")->status, 200);
}

// A database that hangs and then goes on: the connection a worker held through the freeze is dead, and
// health says so only while the database really does not answer. With one worker every request meets
// that connection; no data request comes between to open a new one.
TEST(ServerLostDatabase, HealthIsTrueAgainOnceAFrozenDatabaseResumes)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    ServerLink link(env->host, env->port);
    TempFolder dir;
    MariaDbEnvironment relayed = *env;
    relayed.host = QStringLiteral("127.0.0.1");
    relayed.port = link.port();
    const auto seconds = [](const char* key) {
        return SuiteIniKey{QStringLiteral("Options"), QString::fromLatin1(key), QStringLiteral("2")};
    };
    WriteSuiteIni(
        dir, QStringLiteral("VELMAR.INI"),
        MariaDbSuiteIni(dir, relayed, {seconds("DatabaseConnectTimeout"), seconds("DatabaseReadTimeout")}));
    ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                          QStringLiteral("--workers"), QStringLiteral("1")});
    ASSERT_GT(server.port(), 0);
    ASSERT_EQ(server.client()->Get("/api/v1/health")->status, 200);

    link.freeze();
    const httplib::Result frozen = server.client()->Get("/api/v1/health");
    ASSERT_TRUE(frozen);
    EXPECT_EQ(frozen->status, 503);

    link.thaw();
    for (int i = 0; i < 4; ++i) {
        const httplib::Result r = server.client()->Get("/api/v1/health");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200) << i;
        EXPECT_EQ(r->body, R"({"database":true})");
    }
}

} // namespace
