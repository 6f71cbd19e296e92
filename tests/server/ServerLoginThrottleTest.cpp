#include "cli/CliDemo.h"
#include "server/ServerProcess.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The status of a login from `address` (one of this machine's loopback addresses).
int LoginFrom(const ServerProcess& server, const char* address, const QString& user, const char* password,
              std::string* retryAfter = nullptr, QString* error = nullptr)
{
    std::unique_ptr<httplib::Client> client = server.client();
    client->set_interface(address);
    const httplib::Result r =
        client->Post("/api/v1/login", LoginBody(user, QLatin1String(password)), "application/json");
    if (!r)
        return -1;
    if (retryAfter)
        *retryAfter = r->get_header_value("Retry-After");
    if (error)
        *error = QJsonDocument::fromJson(QByteArray::fromStdString(r->body))
                     .object()
                     .value(QStringLiteral("error"))
                     .toString();
    return r->status;
}

// Spellings that log in as DEMO are throttled as DEMO, and many names from one address are throttled at
// that address; the real user from another address logs in all the while. The waits start at a second
// and double: how many tries a slow machine still sees refused by the database is bounded, not fixed.
TEST(ServerLoginThrottle, SpellingsAndFloodsAreSlowedWhereTheyComeFrom)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"))});
    ASSERT_GT(server.port(), 0);
    const char* const attacker = "127.0.0.3";
    const char* const user = "127.0.0.2";
    ASSERT_EQ(LoginFrom(server, user, QStringLiteral("DEMO"), "DEMO"), 200);

    const QString spellings[] = {
        QStringLiteral("DEMO"),           QStringLiteral("DEMO      zzz"), QStringLiteral("DEMO      "),
        QStringLiteral("demo"),           QStringLiteral("Demo  "),        QStringLiteral("dEmO      x1"),
        QStringLiteral("DEMO      DEMO"),
    };
    int checked = 0;
    for (int round = 0; round < 3; ++round) {
        for (const QString& name : spellings) {
            SCOPED_TRACE(name.toStdString());
            std::string retryAfter;
            QString error;
            const int status = LoginFrom(server, attacker, name, "FALSCH", &retryAfter, &error);
            ASSERT_TRUE(status == 403 || status == 429) << status;
            checked += status == 403;
            if (status == 429) {
                const int wait = std::stoi(retryAfter);
                EXPECT_GE(wait, 1);
                // The sentence names the same wait, a single second in the singular.
                EXPECT_EQ(error, wait == 1
                                     ? QStringLiteral("Zu viele fehlgeschlagene Anmeldungen: bitte in 1 "
                                                      "Sekunde wieder versuchen.")
                                     : QStringLiteral("Zu viele fehlgeschlagene Anmeldungen: bitte in %1 "
                                                      "Sekunden wieder versuchen.")
                                           .arg(wait));
            }
        }
    }
    // Three free, then a wait of 1, 2, 4, 8 ... seconds before each further one.
    EXPECT_LE(checked, 6);
    EXPECT_EQ(LoginFrom(server, user, QStringLiteral("DEMO"), "DEMO"), 200);

    // Ten names, each failing once, from one address: the names after them wait there, not the user.
    const char* const flood = "127.0.0.4";
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(LoginFrom(server, flood, QStringLiteral("GAST%1").arg(i), "FALSCH"), 403) << i;
    int floodChecked = 0;
    for (int i = 10; i < 30; ++i) {
        const int status = LoginFrom(server, flood, QStringLiteral("GAST%1").arg(i), "FALSCH");
        ASSERT_TRUE(status == 403 || status == 429) << status;
        floodChecked += status == 403;
    }
    EXPECT_LE(floodChecked, 4);
    EXPECT_EQ(LoginFrom(server, user, QStringLiteral("DEMO"), "DEMO"), 200);
}

} // namespace
