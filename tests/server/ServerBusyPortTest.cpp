#include "cli/CliDemo.h"
#include "server/ServerProcess.h"

#include <QProcess>

namespace {

// What a service started on `port` does: its exit code once it ended by itself, or -1 as soon as it says
// it listens (then it is stopped again); its standard error.
std::pair<int, QByteArray> StartOn(const QString& ini, int port)
{
    QProcess process;
    process.start(QStringLiteral(VMDISPO_SERVER_PROGRAM),
                  {ini, QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port)});
    QByteArray out;
    while (process.state() != QProcess::NotRunning && !out.contains("vmdispo-server: http")) {
        process.waitForReadyRead(200);
        out += process.readAllStandardOutput();
    }
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        process.waitForFinished(30000);
        return {-1, process.readAllStandardError()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            process.readAllStandardError()};
}

// A second service on a port another one listens on refuses to start, in one line, rather than sharing
// the port (its requests would reach an instance that knows none of the other's tokens); the first goes on
// answering. Once the first has stopped, a new one starts on the port at once, while the old connections
// still linger.
TEST(ServerBusyPort, ASecondInstanceRefusesThePortARestartTakesIt)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const QString ini = QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"));
    int port = 0;
    {
        ServerProcess first({ini});
        port = first.port();
        ASSERT_GT(port, 0);
        const auto [exitCode, error] = StartOn(ini, port);
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(error.toStdString(),
                  "Auf 127.0.0.1:" + std::to_string(port) + " kann nicht gelauscht werden.\n");
        for (int i = 0; i < 4; ++i) {
            const httplib::Result health = first.client()->Get("/api/v1/health");
            ASSERT_TRUE(health);
            EXPECT_EQ(health->status, 200);
        }
    }
    const auto [exitCode, error] = StartOn(ini, port);
    EXPECT_EQ(exitCode, -1) << error.toStdString();
}

} // namespace
