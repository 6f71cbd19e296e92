// The window as a program of its own, under the limits of a desktop session, while other processes
// flood its request endpoint: it neither crashes nor loses its socket.
#include "core/suite/SuiteTestSupport.h"
#include "support/DemoWindow.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

const QString kRequestSocket = QStringLiteral("ButtonFremdAnwendungDispo");
const QByteArray kBusy = "FAILED\tVELMAR-Dispo wartet gerade auf eine Eingabe; die Anfrage wurde nicht ausgeführt.";

// Holds a connection to a local socket open without a word, as an idle or stuck peer does.
class IdlePeer
{
public:
    explicit IdlePeer(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        // Waits while the window's backlog is full, but not for ever: a window that stopped accepting
        // leaves the peer unconnected.
        const timeval wait{2, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~IdlePeer() { ::close(m_fd); }
    IdlePeer(const IdlePeer&) = delete;
    IdlePeer& operator=(const IdlePeer&) = delete;

    bool connected = false;

private:
    int m_fd;
};

class EndpointUnderLoadProgramTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.base() + QStringLiteral("/config"));
        m_environment.insert(QStringLiteral("VMDISPO_SUITE_FOLDER"), m_folder.folder());
    }
    void TearDown() override
    {
        m_window.kill();
        m_window.waitForFinished();
    }

    // The window with at most `openFiles` open files and a 2 MiB stack, until its endpoint takes requests.
    void startWindow(rlim_t openFiles = 1024)
    {
        m_window.setProcessEnvironment(m_environment);
        m_window.setChildProcessModifier([openFiles] {
            const rlimit files{openFiles, openFiles};
            const rlimit stack{2 << 20, 2 << 20};
            ::setrlimit(RLIMIT_NOFILE, &files);
            ::setrlimit(RLIMIT_STACK, &stack);
        });
        m_window.start(QStringLiteral(VMDISPO_PROGRAM),
                       {QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")), QStringLiteral("/U=DEMO"),
                        QStringLiteral("/P=DEMO")});
        ASSERT_TRUE(ServeUntil([&] {
            RawClient probe;
            return m_window.state() == QProcess::Running && probe.connectTo(socketPath());
        }, 60000)) << m_window.readAllStandardError().toStdString();
    }

    QString socketPath() const { return m_folder.path(kRequestSocket); }

    // The program's own sender, as another module runs it.
    int sendRequest(const QString& text, QString& errors)
    {
        QProcess sender;
        sender.setProcessEnvironment(m_environment);
        sender.start(QStringLiteral(VMDISPO_PROGRAM), {QStringLiteral("--request"), text});
        EXPECT_TRUE(sender.waitForFinished(60000));
        errors = QString::fromLocal8Bit(sender.readAllStandardError()).trimmed();
        return sender.exitStatus() == QProcess::NormalExit ? sender.exitCode() : -1;
    }

    SuiteFolderScope m_folder;
    QProcessEnvironment m_environment;
    QProcess m_window;
};

// The first request with a wrong date opens its error box and nobody closes it; a thousand more, each
// of which used to open its box inside the one before until the stack ran out, are refused one by one.
TEST_F(EndpointUnderLoadProgramTest, FloodWhileABoxIsOpenIsRefusedAndTheWindowLives)
{
    startWindow();
    RawClient first;
    ASSERT_TRUE(first.connectTo(socketPath()));
    first.readAnnouncement();
    first.write("CLICK\tLS-1000|31.02.2026|10.03.2026\n");

    int refused = 0;
    for (int i = 0; i < 1000 && m_window.state() == QProcess::Running; ++i) {
        RawClient client;
        if (!client.connectTo(socketPath()))
            break;
        client.readAnnouncement();
        client.write(i % 2 ? "CLICK\tLS-1000|01.01.1900|31.12.2100\n" : "CLICK\tLS-1000|31.02.2026|10.03.2026\n");
        if (client.readLine() != std::optional<QByteArray>(kBusy))
            break;
        ++refused;
    }
    EXPECT_EQ(refused, 1000);
    EXPECT_EQ(m_window.state(), QProcess::Running) << m_window.readAllStandardError().toStdString();
}

// Two thousand peers that connect and say nothing, more than the window may open files: the oldest
// idle ones are dropped, the socket stays, and a real request afterwards is shown.
TEST_F(EndpointUnderLoadProgramTest, IdlePeersBeyondTheFileLimitDoNotTakeTheEndpointAway)
{
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    own.rlim_cur = std::min<rlim_t>(own.rlim_max, 4096);
    ::setrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_cur < 2100)
        GTEST_SKIP() << "this test process may not open 2 000 connections";
    startWindow();

    std::vector<std::unique_ptr<IdlePeer>> peers;
    for (int i = 0; i < 2000; ++i) {
        peers.push_back(std::make_unique<IdlePeer>(socketPath()));
        if (!peers.back()->connected)
            break;
    }
    EXPECT_EQ(peers.size(), 2000u);
    EXPECT_TRUE(peers.back()->connected);
    // The window gets to every one of them before the request.
    RawClient last;
    ASSERT_TRUE(ServeUntil([&] { return last.connectTo(socketPath()); }, 30000));
    EXPECT_FALSE(last.readAnnouncement().isEmpty());

    EXPECT_TRUE(QFileInfo(socketPath()).exists());
    QString errors;
    EXPECT_EQ(sendRequest(QStringLiteral("LS-1000|01.12.2026|10.12.2026"), errors), 0) << errors.toStdString();
    EXPECT_EQ(m_window.state(), QProcess::Running);
}

// Under a desktop's low file limit the endpoint keeps its connections well below it: two hundred peers
// that connect at once and stay cannot take the descriptors the window's own work needs (a thread's
// wake-up pipe, the database), the request after them is shown, and an orderly end removes the socket.
TEST_F(EndpointUnderLoadProgramTest, ConnectionsUnderALowFileLimitLeaveTheWindowItsFiles)
{
    startWindow(64);
    std::vector<std::unique_ptr<IdlePeer>> peers;
    for (int i = 0; i < 200; ++i)
        peers.push_back(std::make_unique<IdlePeer>(socketPath()));
    // Half of the limit at least stays free for the window's own work.
    const QString files = QStringLiteral("/proc/%1/fd").arg(m_window.processId());
    EXPECT_LE(QDir(files).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 32);
    EXPECT_TRUE(QFileInfo::exists(socketPath()));
    RawClient last;
    ASSERT_TRUE(ServeUntil([&] { return last.connectTo(socketPath()); }, 30000));
    EXPECT_FALSE(last.readAnnouncement().isEmpty());
    for (const char* request : {"LS-1000|01.12.2026|10.12.2026", "AD-1001|01.11.2026|31.12.2026"}) {
        QString errors;
        EXPECT_EQ(sendRequest(QString::fromLatin1(request), errors), 0) << request << errors.toStdString();
    }
    ASSERT_EQ(m_window.state(), QProcess::Running) << m_window.readAllStandardError().toStdString();

    m_window.terminate();
    ASSERT_TRUE(m_window.waitForFinished(30000));
    EXPECT_FALSE(QFileInfo::exists(socketPath()));
    EXPECT_FALSE(m_window.readAllStandardError().contains("GLib-ERROR"));
}

} // namespace
