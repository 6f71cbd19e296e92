/*
 * Checks RequestEndpoint, a Unix socket in a private folder through which processes of the same
 * user send one-line requests. On connecting, a client first reads the window list as WINDOW lines
 * ending in END. It then sends CLICK or FRONT lines and gets one answer line each. The endpoint is
 * served by this thread's events. Clients therefore run through RunBeside on another thread, or as
 * RawClient objects that serve events while they wait. The tests cover: the line format, when
 * answers are sent, nested handling, the connection cap, the idle timeout, malformed input, the
 * socket file, folder modes and owners, other users' connections, and the sender's messages.
 */
#include "core/suite/RequestEndpoint.h"

#include "core/suite/DispoRequest.h"
#include "core/suite/SuitePeers.h"
#include "core/suite/SuiteTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <grp.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace {

// The endpoint name; the socket file lies at scope.path(kCaption).
const QString kCaption = QStringLiteral("ButtonFremdAnwendungDispo");

// Uses lstat, so a symbolic link reports its own mode rather than its target's. A path that cannot
// be read yields 0.
mode_t ModeOf(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// Collects what the two signals carry, in the order they were emitted.
struct Received
{
    QStringList clicks;
    std::vector<SuiteWindow> fronts;
};

// The slots are connected before listen(), so no request that arrives early goes unrecorded. scope
// is declared first: the folder is in place before the endpoint is built, and it is destroyed only
// after the endpoint.
class EndpointFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        connect();
        ASSERT_TRUE(endpoint.listen());
    }

    void connect()
    {
        QObject::connect(&endpoint, &RequestEndpoint::clicked,
                         [this](const QString& text) { received.clicks << text; });
        QObject::connect(&endpoint, &RequestEndpoint::frontRequested,
                         [this](const SuiteWindow& window) { received.fronts.push_back(window); });
    }

    SuiteFolderScope scope;
    // Each announcement calls the lambda below and reads this vector afresh. The second and third
    // windows check line cleaning: a tab becomes one blank, CR and LF become one blank each, and
    // the 300-character title is cut to 255.
    std::vector<SuiteWindow> windows{{QStringLiteral("TFrmMain"), QStringLiteral("VELMAR-Dispo")},
                                     {QStringLiteral("FrmX"), QStringLiteral("Tab\there\r\nand")},
                                     {QStringLiteral("Long"), QString(300, QLatin1Char('x'))}};
    RequestEndpoint endpoint{kCaption, [this] { return windows; }};
    Received received;
};

// "Tab\there\r\nand" is announced as "Tab here  and", with two blanks for CR LF. ListSuitePeers
// from another thread sees this one endpoint with its three windows. From the serving thread it
// finds none, and a click sent from here fails and emits nothing.
TEST_F(EndpointFixture, AnnouncesItsWindowsMainWindowFirstWithTitlesMadeSafe)
{
    const QList<QByteArray> lines = RunBeside([&] {
        RawClient client;
        EXPECT_TRUE(client.connectTo(scope.path(kCaption)));
        return client.readAnnouncement();
    });
    EXPECT_EQ(lines, (QList<QByteArray>{"WINDOW\tTFrmMain\tVELMAR-Dispo", "WINDOW\tFrmX\tTab here  and",
                                        "WINDOW\tLong\t" + QByteArray(255, 'x'), "END"}));

    const std::vector<SuitePeer> peers = RunBeside([] { return ListSuitePeers(); });
    ASSERT_EQ(peers.size(), 1u);
    EXPECT_EQ(peers[0].endpoint, kCaption);
    EXPECT_EQ(peers[0].windows.size(), 3u);
    // The thread that serves the endpoint cannot wait for its own answer: it does not list itself.
    EXPECT_TRUE(ListSuitePeers().empty());
    EXPECT_FALSE(SendRequestClick(kCaption, QStringLiteral("x")));
    EXPECT_TRUE(received.clicks.isEmpty());
}

TEST_F(EndpointFixture, AnswersAClickOnlyAfterTheReceiverHandledIt)
{
    // The client must serve events while reading, because the endpoint it waits on is served by
    // this same thread.
    RawClient client(RawClient::ServingEvents);
    ASSERT_TRUE(client.connectTo(scope.path(kCaption)));
    ASSERT_FALSE(client.readAnnouncement().isEmpty());
    std::optional<bool> answeredBeforeSignal, answeredBeforeHandler;
    // Both checks run while the click is being handled. Both being false shows the answer is
    // written only after the signal and the handler have returned.
    QObject::connect(&endpoint, &RequestEndpoint::clicked,
                     [&] { answeredBeforeSignal = client.answerArrived(); });
    endpoint.setClickHandler([&](const QString&) {
        answeredBeforeHandler = client.answerArrived();
        return QString();
    });
    client.write("CLICK\tART|01.02.2016|10.02.2016\n");
    EXPECT_EQ(client.readLine(), QByteArray("OK"));
    EXPECT_EQ(answeredBeforeSignal, false);
    EXPECT_EQ(answeredBeforeHandler, false);
    EXPECT_EQ(received.clicks, QStringList{QStringLiteral("ART|01.02.2016|10.02.2016")});
}

// A receiver that opens a dialog serves events while it handles a click. A click on another connection is
// handled meanwhile; the next one on the same connection waits, so that the answers keep their order.
TEST_F(EndpointFixture, ServesOtherConnectionsWhileAClickIsHandledAndTheSameOneAfterIt)
{
    // The handler for "eins" runs while events are served. "drei" on the second connection is
    // handled and answered within it. "zwei" on the first connection is only taken in: ServeUntil
    // waits until its bytes have left the client. It is handled after "eins" is answered, so the
    // first connection reads FAILED, then OK.
    RawClient first(RawClient::ServingEvents), second(RawClient::ServingEvents);
    for (RawClient* client : {&first, &second}) {
        ASSERT_TRUE(client->connectTo(scope.path(kCaption)));
        ASSERT_FALSE(client->readAnnouncement().isEmpty());
    }
    std::optional<QByteArray> secondAnswer;
    QStringList handledMeanwhile;
    endpoint.setClickHandler([&](const QString& text) {
        if (text != QLatin1String("eins"))
            return QString();
        first.write("CLICK\tzwei\n");
        second.write("CLICK\tdrei\n");
        secondAnswer = second.readLine();
        EXPECT_TRUE(ServeUntil([&] { return first.allTakenIn(); }));
        // "eins" is already listed here: the clicked signal is emitted before the handler runs.
        handledMeanwhile = received.clicks;
        return QStringLiteral("Eins abgelehnt");
    });
    first.write("CLICK\teins\n");
    EXPECT_EQ(first.readLine(), QByteArray("FAILED\tEins abgelehnt"));
    EXPECT_EQ(first.readLine(), QByteArray("OK"));
    EXPECT_EQ(secondAnswer, QByteArray("OK"));
    EXPECT_EQ(handledMeanwhile, (QStringList{QStringLiteral("eins"), QStringLiteral("drei")}));
    EXPECT_EQ(received.clicks,
              (QStringList{QStringLiteral("eins"), QStringLiteral("drei"), QStringLiteral("zwei")}));
}

// Beyond the cap the oldest idle connection goes, not an older one whose click is still being handled.
TEST_F(EndpointFixture, NeverDropsTheConnectionWhoseClickIsBeingHandled)
{
    // Inside the handler, busy, idle and kMaxConnections - 1 later clients make one connection
    // more than the cap. Idle is the oldest connection with no click under way, so it is the one
    // closed; busy keeps its connection and gets its OK.
    RawClient busy(RawClient::ServingEvents), idle(RawClient::ServingEvents);
    for (RawClient* client : {&busy, &idle}) {
        ASSERT_TRUE(client->connectTo(scope.path(kCaption)));
        ASSERT_FALSE(client->readAnnouncement().isEmpty());
    }
    std::vector<std::unique_ptr<RawClient>> later;
    std::optional<bool> idleClosed;
    endpoint.setClickHandler([&](const QString&) {
        // With the two above, one beyond the cap.
        while (later.size() < RequestEndpoint::kMaxConnections - 1) {
            later.push_back(std::make_unique<RawClient>(RawClient::ServingEvents));
            EXPECT_TRUE(later.back()->connectTo(scope.path(kCaption)));
            EXPECT_FALSE(later.back()->readAnnouncement().isEmpty());
        }
        idleClosed = idle.closedWithoutAnswer();
        return QString();
    });
    busy.write("CLICK\tbeschaeftigt\n");
    EXPECT_EQ(busy.readLine(), QByteArray("OK"));
    EXPECT_EQ(idleClosed, true);
    later.front()->write("CLICK\tspaeter\n");
    EXPECT_EQ(later.front()->readLine(), QByteArray("OK"));
}

// A click the receiver could not carry out is answered with its reason, made one field of one line.
TEST_F(EndpointFixture, AnswersAClickTheReceiverRefusedWithItsReason)
{
    // A non-empty return refuses the click with that text as the reason, and an empty return
    // accepts it. The reason's tab becomes a blank and its CR LF two blanks, so it stays one field
    // of one line.
    endpoint.setClickHandler([](const QString& text) {
        return text.startsWith(QLatin1String("XX"))
                   ? QStringLiteral("Der Artikel \"XX\"\twurde\r\nnicht gefunden.")
                   : QString();
    });
    const auto send = [&](const char* text) {
        return RunBeside([&] {
            QString reason;
            const RequestResult result = SendSuiteRequest(
                kCaption, {QStringLiteral("CLICK"), QString::fromLatin1(text)}, 5000, &reason);
            return std::make_pair(result, reason);
        });
    };
    const auto refused = send("XX|01.02.2016|10.02.2016");
    EXPECT_EQ(refused.first, RequestResult::Failed);
    EXPECT_EQ(refused.second, QStringLiteral("Der Artikel \"XX\" wurde  nicht gefunden."));
    const auto shown = send("LS-1000|01.02.2016|10.02.2016");
    EXPECT_EQ(shown.first, RequestResult::Answered);
    EXPECT_TRUE(shown.second.isEmpty());
    // Both clicks were emitted, the refused one too: the signal comes before the handler's
    // verdict.
    EXPECT_EQ(received.clicks.size(), 2);
}

TEST_F(EndpointFixture, ServesSeveralRequestsOnOneConnectionAndFrontRequests)
{
    const QString fourKiB(2048, QChar(0x00e4)); // 4096 bytes in UTF-8: the largest request
    const QList<QByteArray> answers = RunBeside([&] {
        RawClient client;
        client.connectTo(scope.path(kCaption));
        client.readAnnouncement();
        // Four requests go in one write and each gets its own OK. FRONT is emitted through
        // frontRequested, not as a click. "CLICK\t" carries an empty text, and a 4096-byte text is
        // still accepted. The HELLO line after them ends the connection.
        client.write("CLICK\t4711||01.02.2016\nFRONT\tFrmAuftrag\tAuftragsverwaltung\nCLICK\t\nCLICK\t" +
                     fourKiB.toUtf8() + "\n");
        QList<QByteArray> lines;
        for (int i = 0; i < 4; ++i)
            lines << client.readLine().value_or("none");
        // Nothing more: one answer per request. A line that is no request ends the connection, behind any
        // answer too many.
        client.write("HELLO\n");
        lines << (client.closedWithoutAnswer() ? QByteArray("closed") : client.readLine().value_or("none"));
        return lines;
    });
    EXPECT_EQ(answers, (QList<QByteArray>{"OK", "OK", "OK", "OK", "closed"}));
    EXPECT_EQ(received.clicks, (QStringList{QStringLiteral("4711||01.02.2016"), QString(), fourKiB}));
    ASSERT_EQ(received.fronts.size(), 1u);
    EXPECT_EQ(received.fronts[0],
              (SuiteWindow{QStringLiteral("FrmAuftrag"), QStringLiteral("Auftragsverwaltung")}));

    // BringPeerWindowToFront reaches the endpoint as a FRONT request for that window, so the
    // window is emitted unchanged.
    EXPECT_TRUE(RunBeside([&] { return BringPeerWindowToFront(kCaption, windows[0]); }));
    EXPECT_EQ(received.fronts.back(), windows[0]);
}

TEST_F(EndpointFixture, DropsTheConnectionOnAnythingNotOfTheFormAndEmitsNothing)
{
    // Each case gets its own connection, and each must be closed without an answer line. 4097
    // bytes is one past the largest text accepted above. 70000 bytes with no line end checks that
    // the endpoint stops waiting for one.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"text above 4096 bytes", "CLICK\t" + QByteArray(4097, 'x') + "\n"},
        {"line far too long", "CLICK\t" + QByteArray(9000, 'x') + "\n"},
        {"no line end in sight", QByteArray(70000, 'x')},
        {"tab inside the text", "CLICK\t4711\t1\n"},
        {"carriage return", "CLICK\t4711\r\n"},
        {"unknown command", "HELLO\n"},
        {"lower case command", "click\t4711\n"},
        {"click without text", "CLICK\n"},
        {"front without title", "FRONT\tTFrmMain\n"},
        {"empty line", "\n"},
        {"not UTF-8", "CLICK\t\xff\xfe\n"},
    };
    for (const auto& c : cases) {
        const bool closed = RunBeside([&] {
            RawClient client;
            client.connectTo(scope.path(kCaption));
            client.readAnnouncement();
            client.write(c.bytes);
            return client.closedWithoutAnswer();
        });
        EXPECT_TRUE(closed) << c.what;
    }
    // None of the dropped requests emitted anything.
    EXPECT_TRUE(received.clicks.isEmpty());
    EXPECT_TRUE(received.fronts.empty());

    // The project's own client refuses such texts before sending; the endpoint still serves.
    for (const QString& text : {QStringLiteral("a\tb"), QStringLiteral("a\nb"), QStringLiteral("a\rb"),
                                QString(4097, QLatin1Char('x'))})
        EXPECT_FALSE(RunBeside([&] { return SendRequestClick(kCaption, text); }))
            << text.left(10).toStdString();
    // After eleven dropped connections a well-formed click still goes through.
    EXPECT_TRUE(RunBeside([] { return SendRequestClick(kCaption, QStringLiteral("4711")); }));
    EXPECT_EQ(received.clicks, QStringList{QStringLiteral("4711")});
}

// Idle connections cannot use up the window's file descriptors: beyond the cap the oldest idle one is
// closed, and requests still get through.
TEST_F(EndpointFixture, HoldsAtMostTheCapOfConnectionsDroppingTheOldestIdle)
{
    // Each round starts from a fresh listen. Clients connect one after another, so the first
    // `extra` of them are the oldest idle ones and must be closed. For example, with extra = 1,
    // client 0 is closed and clients 1 to kMaxConnections each answer OK. A further click from the
    // sender still gets through with all those connections held.
    for (const size_t extra : {size_t{0}, size_t{1}, size_t{20}}) {
        // Afresh, without the connections of the case before.
        endpoint.close();
        ASSERT_TRUE(endpoint.listen());
        const auto [oldestClosed, othersAnswer, clicked] = RunBeside([&] {
            std::vector<std::unique_ptr<RawClient>> clients;
            for (size_t i = 0; i < RequestEndpoint::kMaxConnections + extra; ++i) {
                clients.push_back(std::make_unique<RawClient>());
                EXPECT_TRUE(clients.back()->connectTo(scope.path(kCaption)));
                EXPECT_FALSE(clients.back()->readAnnouncement().isEmpty());
            }
            size_t closed = 0;
            for (size_t i = 0; i < extra; ++i)
                closed += clients[i]->closedWithoutAnswer() ? 1 : 0;
            size_t answering = 0;
            for (size_t i = extra; i < clients.size(); ++i) {
                clients[i]->write("CLICK\t" + QByteArray::number(qulonglong(i)) + "\n");
                answering += clients[i]->readLine() == QByteArray("OK") ? 1 : 0;
            }
            const bool clickedThrough =
                SendRequestClick(kCaption, QStringLiteral("ART|01.02.2016|10.02.2016"));
            return std::make_tuple(closed, answering, clickedThrough);
        });
        EXPECT_EQ(oldestClosed, extra) << extra << " beyond the cap";
        EXPECT_EQ(othersAnswer, RequestEndpoint::kMaxConnections) << extra << " beyond the cap";
        EXPECT_TRUE(clicked) << extra << " beyond the cap";
    }
}

TEST_F(EndpointFixture, ClosesAConnectionHeldSilentForTheIdleTime)
{
    // The idle time is cut so that a client that only reads the announcement is closed well within
    // closedWithoutAnswer's wait. The old value is set back before the click that follows.
    endpoint.setIdleTime(50);
    const bool closed = RunBeside([&] {
        RawClient client;
        EXPECT_TRUE(client.connectTo(scope.path(kCaption)));
        EXPECT_FALSE(client.readAnnouncement().isEmpty());
        return client.closedWithoutAnswer(30000);
    });
    EXPECT_TRUE(closed) << "a silent connection is held on";
    endpoint.setIdleTime(RequestEndpoint::kIdleMs);
    EXPECT_TRUE(RunBeside([] { return SendRequestClick(kCaption, QStringLiteral("4711")); }));
    EXPECT_EQ(received.clicks, QStringList{QStringLiteral("4711")});
}

// A socket file that disappears (removed by someone, or by Qt after a failed accept) is offered again.
TEST_F(EndpointFixture, OffersItsSocketAgainWhenItIsGone)
{
    const QString path = scope.path(kCaption);
    // The endpoint must notice the missing file while serving events and make it again, within
    // ServeUntil's limit, after which clicks arrive as before.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(ServeUntil([&] { return QFileInfo(path).exists(); }, 10000));
    EXPECT_TRUE(
        RunBeside([] { return SendRequestClick(kCaption, QStringLiteral("ART|01.02.2016|10.02.2016")); }));
    EXPECT_EQ(received.clicks, QStringList{QStringLiteral("ART|01.02.2016|10.02.2016")});
}

TEST_F(EndpointFixture, FolderAndSocketAreOpenToTheUserOnly)
{
    // The folder grants nothing to group or others, and the socket has no group or other bits
    // either.
    EXPECT_EQ(ModeOf(scope.folder()) & 0777, 0700u);
    const mode_t socket = ModeOf(scope.path(kCaption));
    EXPECT_TRUE(S_ISSOCK(socket));
    EXPECT_EQ(socket & 077, 0u);
}

// A process of another user that reaches the socket (here through loosened modes) is cut off at once.
TEST_F(EndpointFixture, ClosesConnectionsOfOtherUsers)
{
    // Acting as another user needs root. The base and folder are loosened to 0711, search only,
    // and the socket to 0777. uid 65534 can then reach and connect to the socket, and only the
    // endpoint's own check can turn it away.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ::chmod(QFile::encodeName(scope.base()).constData(), 0711);
    ::chmod(QFile::encodeName(scope.folder()).constData(), 0711);
    ::chmod(QFile::encodeName(scope.path(kCaption)).constData(), 0777);
    const QByteArray path = QFile::encodeName(scope.path(kCaption));

    // Distinct exit statuses through which the child tells the parent what happened.
    enum Outcome
    {
        GotNothing = 10,
        GotData = 11,
        NoConnect = 12,
        NoEnd = 13
    };
    const struct
    {
        uid_t uid;
        int expected;
    } cases[] = {{0, GotData}, {65534, GotNothing}};
    for (const auto& c : cases) {
        const pid_t child = ::fork();
        // The child drops its groups, then its group and user ids, in that order: after setresuid
        // it could no longer change its groups. It ends with _exit so that no destructor or test
        // code runs twice.
        if (child == 0) {
            // Only system calls here: the test framework must not run on in the child.
            if (c.uid != 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(c.uid, c.uid, c.uid) != 0 ||
                               ::setresuid(c.uid, c.uid, c.uid) != 0))
                ::_exit(NoConnect);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                ::_exit(NoConnect);
            pollfd wait{fd, POLLIN, 0};
            // Waits up to 5000 ms for data or the end of the connection; with neither, it reports
            // NoEnd.
            if (::poll(&wait, 1, 5000) <= 0)
                ::_exit(NoEnd);
            char byte;
            ::_exit(::read(fd, &byte, 1) > 0 ? GotData : GotNothing);
        }
        int status = 0;
        // waitpid with WNOHANG inside ServeUntil keeps this thread serving. The child's connection
        // would go unanswered if the parent blocked here.
        ASSERT_TRUE(ServeUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.expected) << "uid " << c.uid;
    }
    EXPECT_TRUE(received.clicks.isEmpty());
}

// LeaveDeadSocket leaves a socket file with no listener behind it, and the first listen takes it
// over. A second endpoint of the same name is refused while the first is alive, and the first
// still receives clicks.
TEST(RequestEndpoint, TakesOverTheSocketOfACrashedProgramButNotOfALiveOne)
{
    SuiteFolderScope scope;
    ASSERT_FALSE(SuiteEndpointFolder().isEmpty());
    LeaveDeadSocket(scope.path(kCaption));

    QStringList clicks;
    auto first = std::make_unique<RequestEndpoint>(kCaption, [] { return std::vector<SuiteWindow>{}; });
    QObject::connect(first.get(), &RequestEndpoint::clicked, [&](const QString& text) { clicks << text; });
    ASSERT_TRUE(first->listen());

    RequestEndpoint second(kCaption, [] { return std::vector<SuiteWindow>{}; });
    EXPECT_FALSE(second.listen());
    EXPECT_TRUE(RunBeside([] { return SendRequestClick(kCaption, QStringLiteral("noch da")); }));
    EXPECT_EQ(clicks, QStringList{QStringLiteral("noch da")});

    // Ending removes the socket, so the name is free again.
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(scope.path(kCaption)));
    EXPECT_TRUE(second.listen());
}

// A regular file at the socket path makes listen() fail, and the file keeps its content.
TEST(RequestEndpoint, LeavesAFileThatIsNoSocketAlone)
{
    SuiteFolderScope scope;
    ASSERT_FALSE(SuiteEndpointFolder().isEmpty());
    QFile file(scope.path(kCaption));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Notizen");
    file.close();

    RequestEndpoint endpoint(kCaption, [] { return std::vector<SuiteWindow>{}; });
    EXPECT_FALSE(endpoint.listen());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Notizen");
}

// The folder is made with 0700. Widened to 0755 it is refused and listen() fails; back at 0700 it
// is accepted again. A symbolic link is refused even when it points to this folder. As root, a
// folder owned by uid 65534 is refused too.
TEST(SuiteEndpointFolder, IsCreatedPrivateAndRefusedWhenOthersCouldReachIt)
{
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("suite"));
    EnvScope env("VMDISPO_SUITE_FOLDER", folder);

    EXPECT_EQ(SuiteEndpointFolder(), folder);
    EXPECT_EQ(ModeOf(folder) & 0777, 0700u);

    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_TRUE(SuiteEndpointFolder().isEmpty());
    RequestEndpoint endpoint(kCaption, [] { return std::vector<SuiteWindow>{}; });
    EXPECT_FALSE(endpoint.listen());
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    EXPECT_EQ(SuiteEndpointFolder(), folder);

    // A link, even to a private folder of this user, could have been planted by someone else.
    const QString link = base.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder, link));
    EnvScope linked("VMDISPO_SUITE_FOLDER", link);
    EXPECT_TRUE(SuiteEndpointFolder().isEmpty());

    if (::geteuid() == 0) {
        const QString foreign = base.filePath(QStringLiteral("foreign"));
        ASSERT_EQ(::mkdir(QFile::encodeName(foreign).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        EnvScope owned("VMDISPO_SUITE_FOLDER", foreign);
        EXPECT_TRUE(SuiteEndpointFolder().isEmpty());
    }
}

// XDG_RUNTIME_DIR wins when set; without it a hidden folder in HOME is used. TMPDIR is set
// throughout to show that the temporary folder is never chosen.
TEST(SuiteEndpointFolder, LiesInTheRuntimeFolderElseInTheHomeFolder)
{
    QTemporaryDir runtime, temp;
    EnvScope noOverride("VMDISPO_SUITE_FOLDER", QString());
    EnvScope tmp("TMPDIR", temp.path());
    {
        EnvScope xdg("XDG_RUNTIME_DIR", runtime.path());
        EXPECT_EQ(SuiteEndpointFolder(), runtime.filePath(QStringLiteral("velmar-suite")));
    }
    // Not the shared temporary folder, where another user could make the folder first.
    QTemporaryDir home;
    EnvScope homeScope("HOME", home.path());
    EnvScope noXdg("XDG_RUNTIME_DIR", QString());
    EXPECT_EQ(SuiteEndpointFolder(), home.filePath(QStringLiteral(".velmar-suite")));
}

// The program's sender says why it cannot reach a window when the folder is to blame: a window may well
// run, and "none runs" would send the user looking in the wrong place.
TEST(SendDispoRequest, SaysWhyTheEndpointFolderIsRefused)
{
    QTemporaryDir base;
    const QString open = base.filePath(QStringLiteral("open"));
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0700), 0);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    const QString link = base.filePath(QStringLiteral("link"));
    const QString private_ = base.filePath(QStringLiteral("private"));
    ASSERT_EQ(::mkdir(QFile::encodeName(private_).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(private_, link));
    const QString file = base.filePath(QStringLiteral("file"));
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    struct Case
    {
        QString folder;
        QString message;
    };
    const QString refused =
        QStringLiteral("Der Ordner %1 für die Anfragen zwischen den Modulen wird nicht verwendet: ");
    const Case cases[] = {
        {open, refused.arg(open) +
                   QStringLiteral("andere Benutzer haben Rechte darauf (Rechte 777, erlaubt ist nur 700).")},
        {link, refused.arg(link) + QStringLiteral("er ist ein symbolischer Verweis.")},
        {file, refused.arg(file) + QStringLiteral("er ist kein Ordner.")},
        {private_, QStringLiteral("Es läuft kein VELMAR-Dispo dieses Benutzers.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EnvScope env("VMDISPO_SUITE_FOLDER", c.folder);
        QString message;
        EXPECT_EQ(SendDispoRequest(QStringLiteral("LS-1000|01.12.2026|10.12.2026"), message), 1);
        EXPECT_EQ(message, c.message);
    }
}

} // namespace
