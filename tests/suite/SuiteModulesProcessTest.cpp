#include "StandinModule.h"
#include "core/suite/RunningInstance.h"
#include "core/suite/SuiteModules.h"
#include "core/suite/SuitePeers.h"
#include "support/RecordingFeedback.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kFrontOrderMain = QStringLiteral("FRONT\tTFrmMain\tVELMAR [ Stand-in");
const QString kFrontOrderList = QStringLiteral("FRONT\tFrmAuftrag\tAuftragsverwaltung");
const QString kFrontTransportsMain = QStringLiteral("FRONT\tTFrmMain\tVELMAR TRANSPORTE");
const QString kFrontTransportsList = QStringLiteral("FRONT\tFrmTransAuftr\tTransport-Aufträge");

class SuiteModules : public testing::Test
{
protected:
    QString record(const QString& name) const { return scope.base() + QLatin1Char('/') + name; }

    SuiteFolderScope scope;
    RecordingFeedback feedback;
};

TEST_F(SuiteModules, AnOrderGoesToTheRunningOrderModuleWhichComesToTheFront)
{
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
    QStringList expected;
    for (const auto& c : cases) {
        OpenOrderInOrderModule(c.order, c.chapter, c.position);
        expected += c.requests;
        EXPECT_EQ(order.requests(), expected) << c.order << "/" << c.chapter;
    }
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(SuiteModules, PeersAreListedInStartOrderAndFoundByTitle)
{
    StandinModule order(QStringLiteral("order"), record(QStringLiteral("order.txt")));
    ASSERT_TRUE(order.waitReady());
    StandinModule transports(QStringLiteral("transports"), record(QStringLiteral("transports.txt")));
    ASSERT_TRUE(transports.waitReady());

    const std::vector<SuitePeer> peers = ListSuitePeers();
    ASSERT_EQ(peers.size(), 2u);
    EXPECT_EQ(peers[0].endpoint, QStringLiteral("ButtonFremdAnwendungAuftrag"));
    EXPECT_EQ(peers[1].endpoint, QStringLiteral("ButtonFremdAnwendung"));
    const std::optional<SuitePeer> found = FindWindowByTitle(peers, QStringLiteral("Transport"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->foundWindow(),
              (SuiteWindow{QStringLiteral("FrmTransAuftr"), QStringLiteral("Transport-Aufträge")}));

    // Each module gets only what is meant for it.
    ShowTransportOrder(815, {});
    OpenOrderInOrderModule(4711, 0, 0);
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
    void TearDown() override { EndProcess(RecordedPid(recordFile)); }

    const QString recordFile = record(QStringLiteral("transports.txt"));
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
    ShowTransportOrder(815, start);
    ASSERT_TRUE(WaitForRecord(recordFile, QStringLiteral("READY")));
    const QStringList lines = RecordLines(recordFile);
    EXPECT_EQ(lines.value(0),
              QStringLiteral("ARGS\t/U=DEMO\t/P=geheim\t/AUFTRNR=815\t/K=%1/ini/VELMAR").arg(scope.base()));
    EXPECT_TRUE(lines.contains(QStringLiteral("CWD\t") + start.workingFolder));
    EXPECT_TRUE(Requests(recordFile).isEmpty());

    // Now it runs: the number goes to its request button.
    ShowTransportOrder(816, start);
    EXPECT_EQ(Requests(recordFile),
              (QStringList{QStringLiteral("CLICK\t816"), kFrontTransportsMain, kFrontTransportsList}));
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(TransportsProgram, ARunningInstanceIsActivatedUntilItCrashes)
{
    ShowTransportOrder(0, start);
    ASSERT_TRUE(WaitForRecord(recordFile, QStringLiteral("READY")));
    EXPECT_EQ(RecordLines(recordFile).value(0),
              QStringLiteral("ARGS\t/U=DEMO\t/P=geheim\t/K=%1/ini/VELMAR").arg(scope.base()));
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
    RequestEndpoint successor(QStringLiteral("ButtonFremdAnwendung"),
                              [] { return std::vector<SuiteWindow>{}; });
    EXPECT_TRUE(successor.listen());
    EXPECT_TRUE(feedback.messages.empty());
}

} // namespace
