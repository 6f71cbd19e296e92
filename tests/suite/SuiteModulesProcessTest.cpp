#include "StandinModule.h"
#include "core/suite/RunningInstance.h"
#include "core/suite/SuiteModules.h"
#include "core/suite/SuitePeers.h"
#include "support/RecordingFeedback.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

const QString kFrontOrderMain = QStringLiteral("FRONT\tTFrmMain\tVELMAR [ Stand-in");
const QString kFrontOrderList = QStringLiteral("FRONT\tFrmAuftrag\tAuftragsverwaltung");
const QString kFrontTransportsMain = QStringLiteral("FRONT\tTFrmMain\tVELMAR TRANSPORTE");
const QString kFrontTransportsList = QStringLiteral("FRONT\tFrmTransAuftr\tTransport-Aufträge");

class SuiteModules : public testing::Test
{
protected:
    // Record, lock and socket files all sit under scope.base(), so tests never see one another's
    // files.
    QString record(const QString& name) const { return scope.base() + QLatin1Char('/') + name; }

    SuiteFolderScope scope;
    RecordingFeedback feedback;
};

TEST_F(SuiteModules, AnOrderGoesToTheRunningOrderModuleWhichComesToTheFront)
{
    // Started by the test and ready before any hand-over, so each case finds a running order
    // module.
    StandinModule order(QStringLiteral("order"), record(QStringLiteral("order.txt")));
    ASSERT_TRUE(order.waitReady());
    const struct
    {
        int order, chapter, position;
        QStringList requests;
    } cases[] = {
        {4711, 2, 3, {QStringLiteral("CLICK\t4711/2.3"), kFrontOrderMain, kFrontOrderList}},
        {4711, 0, 0, {QStringLiteral("CLICK\t4711"), kFrontOrderMain, kFrontOrderList}},
        // Without an order number the module only comes to the front.
        {0, 2, 3, {kFrontOrderMain, kFrontOrderList}},
    };
    // requests() returns everything after READY, so each case's lines are appended to what the
    // earlier cases left.
    QStringList expected;
    for (const auto& c : cases) {
        EXPECT_EQ(WaitForHandOver(OpenOrderInOrderModule(c.order, c.chapter, c.position)),
                  SuiteHandOver::Result::HandedOver);
        expected += c.requests;
        EXPECT_EQ(order.requests(), expected) << c.order << "/" << c.chapter;
    }
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(SuiteModules, PeersAreListedInStartOrderAndFoundByTitle)
{
    StandinModule order(QStringLiteral("order"), record(QStringLiteral("order.txt")));
    ASSERT_TRUE(order.waitReady());
    // Started after the order module, which is why it comes second in the list.
    StandinModule transports(QStringLiteral("transports"), record(QStringLiteral("transports.txt")));
    ASSERT_TRUE(transports.waitReady());

    const std::vector<SuitePeer> peers = ListSuitePeers();
    ASSERT_EQ(peers.size(), 2u);
    // Each module listens on its own endpoint name, the order module on
    // ButtonFremdAnwendungAuftrag and the transports module on ButtonFremdAnwendung.
    EXPECT_EQ(peers[0].endpoint, QStringLiteral("ButtonFremdAnwendungAuftrag"));
    EXPECT_EQ(peers[1].endpoint, QStringLiteral("ButtonFremdAnwendung"));
    // The lookup yields the transports module's list window, class and title.
    const std::optional<SuitePeer> found = FindWindowByTitle(peers, QStringLiteral("Transport"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->foundWindow(),
              (SuiteWindow{QStringLiteral("FrmTransAuftr"), QStringLiteral("Transport-Aufträge")}));

    // Each module gets only what is meant for it.
    WaitForHandOver(ShowTransportOrder(815, {}));
    // Both hand-overs run against already running modules, so neither needs start parameters; the
    // transports call passes an empty start for that reason.
    WaitForHandOver(OpenOrderInOrderModule(4711, 0, 0));
    EXPECT_EQ(transports.requests(),
              (QStringList{QStringLiteral("CLICK\t815"), kFrontTransportsMain, kFrontTransportsList}));
    EXPECT_EQ(order.requests(),
              (QStringList{QStringLiteral("CLICK\t4711"), kFrontOrderMain, kFrontOrderList}));
    EXPECT_TRUE(feedback.messages.empty());
}

// The transports module's program under the suite's name in a program folder of its own.
class TransportsProgram : public SuiteModules
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(start.programFolder));
        ASSERT_TRUE(QDir().mkpath(start.workingFolder));
        ASSERT_TRUE(QFile::link(QStringLiteral(VMDISPO_STANDIN_PROGRAM),
                                start.programFolder + QLatin1String("/VelmarTransporte.EXE")));
    }
    // The suite starts the program outside the test's control, so it is ended by the pid it
    // recorded; without a record RecordedPid gives 0 and EndProcess does nothing.
    void TearDown() override { EndProcess(RecordedPid(recordFile)); }

    const QString recordFile = record(QStringLiteral("transports.txt"));
    // Program folder, program name, working folder, user, password and ini file; the ini path
    // appears in the arguments as /K= without its extension.
    TransportsStart start{scope.base() + QLatin1String("/programme"),
                          QStringLiteral("VelmarTransporte.EXE"),
                          scope.base() + QLatin1String("/update"),
                          QStringLiteral("DEMO"),
                          QStringLiteral("geheim"),
                          scope.base() + QLatin1String("/ini/VELMAR.ini")};
    // The started program reads what the suite's parameters do not carry from its environment.
    EnvScope module{"VMSUITE_STANDIN_MODULE", QStringLiteral("transports")};
    EnvScope recordTo{"VMSUITE_STANDIN_RECORD", recordFile};
    EnvScope timeout{"VMSUITE_STANDIN_TIMEOUT", QStringLiteral("60")};
    EnvScope offscreen{"QT_QPA_PLATFORM", QStringLiteral("offscreen")};
};

TEST_F(TransportsProgram, IsStartedWithTheParametersWhenNotRunningThenGetsTheNumber)
{
    // With no module running, the suite starts the program and reports NotRunning; the number
    // travels as /AUFTRNR= among the arguments, so no request follows.
    EXPECT_EQ(WaitForHandOver(ShowTransportOrder(815, start)), SuiteHandOver::Result::NotRunning);
    ASSERT_TRUE(WaitForRecord(recordFile, QStringLiteral("READY")));
    const QStringList lines = RecordLines(recordFile);
    EXPECT_EQ(lines.value(0),
              QStringLiteral("ARGS\t/U=DEMO\t/P=geheim\t/AUFTRNR=815\t/K=%1/ini/VELMAR").arg(scope.base()));
    EXPECT_TRUE(lines.contains(QStringLiteral("CWD\t") + start.workingFolder));
    EXPECT_TRUE(Requests(recordFile).isEmpty());

    // Now it runs: the number goes to its request button.
    EXPECT_EQ(WaitForHandOver(ShowTransportOrder(816, start)), SuiteHandOver::Result::HandedOver);
    EXPECT_EQ(Requests(recordFile),
              (QStringList{QStringLiteral("CLICK\t816"), kFrontTransportsMain, kFrontTransportsList}));
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(TransportsProgram, ARunningInstanceIsActivatedUntilItCrashes)
{
    // Order number 0 starts the program without /AUFTRNR.
    WaitForHandOver(ShowTransportOrder(0, start));
    ASSERT_TRUE(WaitForRecord(recordFile, QStringLiteral("READY")));
    EXPECT_EQ(RecordLines(recordFile).value(0),
              QStringLiteral("ARGS\t/U=DEMO\t/P=geheim\t/K=%1/ini/VELMAR").arg(scope.base()));
    // Bringing the running instance forward by program name and main window class records only the
    // main window line.
    EXPECT_TRUE(ActivateRunningInstance(QStringLiteral("VelmarTransporte.EXE"), QStringLiteral("TFrmMain"),
                                        QString()));
    EXPECT_EQ(Requests(recordFile), QStringList{kFrontTransportsMain});
    EXPECT_FALSE(NamedInstanceLock(QStringLiteral("VelmarTransporte.EXE")).isHeld());

    // A crash leaves its lock file and socket behind; neither keeps the name.
    ASSERT_TRUE(EndProcess(RecordedPid(recordFile), SIGKILL));
    EXPECT_TRUE(QFileInfo::exists(scope.path(QStringLiteral("VelmarTransporte.EXE.lock"))));
    EXPECT_TRUE(QFileInfo::exists(scope.path(QStringLiteral("ButtonFremdAnwendung"))));
    EXPECT_FALSE(ActivateRunningInstance(QStringLiteral("VelmarTransporte.EXE"), QStringLiteral("TFrmMain"),
                                         QString()));
    EXPECT_TRUE(NamedInstanceLock(QStringLiteral("VelmarTransporte.EXE")).isHeld());
    // A new endpoint can listen on the name the killed module's socket file still occupies.
    RequestEndpoint successor(QStringLiteral("ButtonFremdAnwendung"),
                              [] { return std::vector<SuiteWindow>{}; });
    EXPECT_TRUE(successor.listen());
    EXPECT_TRUE(feedback.messages.empty());
}

// A transports module busy with a long computation: its endpoint accepts the connection, but it announces
// nothing until the test opens the latch.
class BusyTransportsModule : public TransportsProgram
{
protected:
    void SetUp() override
    {
        // The base SetUp builds the program folder and link, so a hand-over here could still start
        // a copy if it judged the module absent.
        TransportsProgram::SetUp();
        ASSERT_TRUE(MakeLatch(latch));
        ASSERT_TRUE(busy.waitReady());
    }

    const QString latch = scope.base() + QLatin1String("/latch");
    const QString busyRecord = record(QStringLiteral("busy.txt"));
    StandinModule busy{QStringLiteral("transports"), busyRecord, {QStringLiteral("--busy-until"), latch}};
};

TEST_F(BusyTransportsModule, GetsTheNumberOnceItAnswersAndIsNeverStartedAgain)
{
    SuiteHandOver* handOver = ShowTransportOrder(815, start);
    // Opened only once the caller's event loop runs again: the hand-over never held it up.
    bool opened = false;
    QTimer::singleShot(0, [&] { opened = OpenLatch(latch); });
    EXPECT_EQ(WaitForHandOver(handOver), SuiteHandOver::Result::HandedOver);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Requests(busyRecord), (QStringList{QStringLiteral("AWAKE"), QStringLiteral("CLICK\t815"),
                                                 kFrontTransportsMain, kFrontTransportsList}));
    // No second copy was started: it would have written this record.
    EXPECT_FALSE(QFileInfo::exists(recordFile));
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(BusyTransportsModule, ThatNeverAnswersIsNamedAndNotStartedAgain)
{
    SuiteHandOver* handOver = ShowTransportOrder(815, start);
    // A short patience makes the silent module time out quickly instead of the hand-over waiting
    // for it.
    handOver->setPatience(300);
    EXPECT_EQ(WaitForHandOver(handOver), SuiteHandOver::Result::NoAnswer);
    // Even without an answer the module counts as running, so no copy was started and the
    // transports record never appears.
    EXPECT_FALSE(QFileInfo::exists(recordFile));
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text, QStringLiteral("VELMAR-Transporte läuft, antwortet aber nicht."));

    // The program's own request sender counts it as running too.
    EXPECT_EQ(SendSuiteRequest(QStringLiteral("ButtonFremdAnwendung"),
                               {QStringLiteral("CLICK"), QStringLiteral("816")}, 300),
              RequestResult::NoAnswer);
    ASSERT_TRUE(OpenLatch(latch));
    ASSERT_TRUE(WaitForRecord(busyRecord, QStringLiteral("AWAKE")));
}

} // namespace
