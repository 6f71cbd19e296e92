#include "cli/CliDemo.h"
#include "server/RawConnection.h"
#include "server/ServerProcess.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

const QByteArray kHalfSent = "GET /api/v1/health HTTP/1.1\r\nHost: vmdispo\r\n";

// The addresses the hostile clients come from: none reaches the limit per address, so each connection is
// really held (and the normal client, from 127.0.0.1, is not one of them).
std::string HostileAddress(int i)
{
    return "127.0.0." + std::to_string(2 + i % 8);
}

// Reading requests never ties up a worker: with 600 half-sent requests, 4 clients trickling a header line
// now and then and 20 silent connections held open, normal requests (more than there are workers) are
// answered at once.
TEST(ServerSlowClients, HalfSentTricklingAndSilentClientsDelayNobody)
{
    AllowManyConnections();
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                                QStringLiteral("--workers"), QStringLiteral("2")});
    ASSERT_GT(server.port(), 0);

    std::vector<std::unique_ptr<RawConnection>> halfSent;
    for (int i = 0; i < 600; ++i) {
        halfSent.push_back(std::make_unique<RawConnection>(server.port(), HostileAddress(i).c_str()));
        ASSERT_TRUE(halfSent.back()->connected()) << i;
        halfSent.back()->send(kHalfSent);
    }
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 20; ++i)
        silent.push_back(std::make_unique<RawConnection>(server.port(), HostileAddress(i).c_str()));
    std::vector<std::unique_ptr<RawConnection>> trickling;
    for (int i = 0; i < 4; ++i) {
        trickling.push_back(std::make_unique<RawConnection>(server.port(), HostileAddress(i).c_str()));
        trickling.back()->send(kHalfSent);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (int line = 0; !done; ++line) {
            for (auto& c : trickling)
                c->send("X-Line-" + QByteArray::number(line) + ": 1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });

    // The old layer answered these after 25 s and more; 5 s is a generous bound for a loaded machine.
    auto client = server.client();
    client->set_read_timeout(5, 0);
    for (int i = 0; i < 6; ++i) {
        const httplib::Result health = client->Get("/api/v1/health");
        ASSERT_TRUE(health) << i << ": " << httplib::to_string(health.error());
        EXPECT_EQ(health->status, 200);
    }
    done = true;
    trickle.join();
}

// Each request has a deadline as a whole: a half-sent request, a client that trickles a line now and then
// and a silent connection are all closed once it has passed, however busy they keep the line.
TEST(ServerSlowClients, EveryRequestHasADeadline)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"))});
    ASSERT_GT(server.port(), 0);
    RawConnection halfSent(server.port());
    halfSent.send(kHalfSent);
    RawConnection silent(server.port());
    RawConnection trickling(server.port());
    trickling.send(kHalfSent);
    // A line every 300 ms, for a minute at most.
    for (int line = 0; line < 200 && !trickling.closedByService(); ++line) {
        if (!trickling.send("X-Line: 1\r\n"))
            break;
        trickling.readUntilClosed(std::chrono::milliseconds(300));
    }
    EXPECT_TRUE(trickling.closedByService()) << "a trickling client kept its connection for a minute";
    halfSent.readUntilClosed(std::chrono::seconds(30));
    EXPECT_TRUE(halfSent.closedByService());
    silent.readUntilClosed(std::chrono::seconds(30));
    EXPECT_TRUE(silent.closedByService());
}

// One address may hold only so many connections; the next hears why in the service's JSON, and another
// address is served as before.
TEST(ServerSlowClients, ConnectionsPerAddressAreLimited)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                                QStringLiteral("--connections-per-address"), QStringLiteral("5")});
    ASSERT_GT(server.port(), 0);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 5; ++i)
        held.push_back(std::make_unique<RawConnection>(server.port(), "127.0.0.20"));
    // The service counts a connection once it has taken it: a request on the fifth is answered first.
    held.back()->send("GET /api/v1/texts HTTP/1.1\r\nHost: vmdispo\r\n\r\n");
    ASSERT_EQ(held.back()->readAnswer(30).status, 200);

    RawConnection sixth(server.port(), "127.0.0.20");
    const QByteArray refusal = sixth.readUntilClosed(std::chrono::seconds(30));
    EXPECT_TRUE(refusal.startsWith("HTTP/1.1 503 ")) << refusal.toStdString();
    EXPECT_TRUE(
        refusal.contains(R"({"error":"Zu viele offene Verbindungen von dieser Adresse (höchstens 5)."})"))
        << refusal.toStdString();

    RawConnection other(server.port(), "127.0.0.21");
    other.send("GET /api/v1/texts HTTP/1.1\r\nHost: vmdispo\r\n\r\n");
    EXPECT_EQ(other.readAnswer(30).status, 200);
}

} // namespace
