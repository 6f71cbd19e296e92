// The window among real processes: a request from the program's own sender, an order handed to a
// stand-in order module.
#include "suite/StandinModule.h"
#include "support/DemoWindow.h"
#include "support/RecordingFeedback.h"
#include "ui/app/TFrmMain.h"
#include "ui/lists/OrdersPage.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QFile>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

class SuiteEndToEndTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        m_window = StartDemoWindow(*s_dir);
    }

    // Runs the program's request sender as another process, serving this window meanwhile.
    int sendRequest(const QString& text, QString& errors)
    {
        QProcess sender;
        sender.start(QStringLiteral(VMDISPO_PROGRAM), {QStringLiteral("--request"), text});
        EXPECT_TRUE(ServeUntil([&] { return sender.state() == QProcess::NotRunning; }, 60000));
        errors = QString::fromLocal8Bit(sender.readAllStandardError()).trimmed();
        return sender.exitStatus() == QProcess::NormalExit ? sender.exitCode() : -1;
    }

    SuiteFolderScope m_folder; // before the window: its endpoint goes there
    RecordingFeedback m_feedback;
    std::unique_ptr<TFrmMain> m_window;
};

TEST_F(SuiteEndToEndTest, RequestFromAnotherProcessShowsTheArticlesGrid)
{
    QString errors;
    EXPECT_EQ(sendRequest(QStringLiteral("LS-1000|01.12.2026|10.12.2026"), errors), 0)
        << errors.toStdString();
    EXPECT_EQ(m_window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"))->text(),
              QStringLiteral("LS-1000"));
    ASSERT_EQ(m_window->FDispo().size(), 16u);
    EXPECT_EQ(m_window->FDispo().front().Datum, QDate(2026, 11, 28));

    // Without a running window the sender says so.
    m_window.reset();
    EXPECT_EQ(sendRequest(QStringLiteral("LS-1000|01.12.2026|10.12.2026"), errors), 1);
    EXPECT_EQ(errors, QStringLiteral("Es läuft kein VELMAR-Dispo dieses Benutzers."));
}

// A request the window could not show leaves the sender with exit code 1 and the window's reason.
TEST_F(SuiteEndToEndTest, RequestTheWindowCouldNotShowFailsWithItsReason)
{
    struct Case
    {
        const char* request;
        const char* reason;
    };
    const Case cases[] = {
        {"XX-9999|01.12.2026|10.12.2026", "Der Artikel \"XX-9999\" wurde nicht gefunden."},
        {"LS-1000|31.02.2026|10.03.2026", "'31.02.2026' ist kein gültiges Datum."},
        {"LS-1000|01.01.1900|31.12.2100",
         "Der Zeitraum vom 29.12.1899 bis 03.01.2101 ist zu lang: er umfasst 73420 Tage, berechnet werden "
         "höchstens 36525 Tage (100 Jahre)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        QString errors;
        EXPECT_EQ(sendRequest(QString::fromUtf8(c.request), errors), 1);
        EXPECT_EQ(errors, QString::fromUtf8(c.reason));
    }
    // A good one afterwards is answered as shown.
    QString errors;
    EXPECT_EQ(sendRequest(QStringLiteral("ls-1000|01.12.2026|10.12.2026"), errors), 0) << errors.toStdString();
}

// The sender of a request the window refuses hears why at once; the window's box follows and may stay
// open as long as its user likes. A control character is refused as the command line refuses it, before
// anything is looked up.
TEST_F(SuiteEndToEndTest, RefusalIsAnsweredBeforeItsBoxIsShown)
{
    struct Case
    {
        const char* request;
        const char* reason;
    };
    const Case cases[] = {
        {"XX-9999|01.12.2026|10.12.2026", "Der Artikel \"XX-9999\" wurde nicht gefunden."},
        {"LS-1000|31.02.2026|10.03.2026", "'31.02.2026' ist kein gültiges Datum."},
        {"LS-1000\x1b[2J|01.12.2026|10.12.2026",
         "Die Anfrage enthält ein Steuerzeichen: \"LS-1000\\x1b[2J|01.12.2026|10.12.2026\"."},
        {"LS-1000|01.12.2026\x07|10.12.2026",
         "Die Anfrage enthält ein Steuerzeichen: \"LS-1000|01.12.2026\\x07|10.12.2026\"."},
        {"LS-1000\u2028|01.12.2026|10.12.2026",
         "Die Anfrage enthält ein Steuerzeichen: \"LS-1000\\x2028|01.12.2026|10.12.2026\"."},
    };
    // A box that stays open until the sender has its answer, or gives up after a while.
    struct WaitingBox : RecordingFeedback
    {
        MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
        {
            answeredFirst.push_back(ServeUntil([this] { return sender->state() == QProcess::NotRunning; }, 20000));
            return RecordingFeedback::showMessage(kind, text, buttons);
        }
        QProcess* sender = nullptr;
        std::vector<bool> answeredFirst;
    } box;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        box.messages.clear();
        box.answeredFirst.clear();
        QProcess sender;
        box.sender = &sender;
        sender.start(QStringLiteral(VMDISPO_PROGRAM), {QStringLiteral("--request"), QString::fromUtf8(c.request)});
        EXPECT_TRUE(ServeUntil([&] { return sender.state() == QProcess::NotRunning && !box.messages.empty(); },
                               60000));
        EXPECT_EQ(sender.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(sender.readAllStandardError()).trimmed(), QString::fromUtf8(c.reason));
        ASSERT_EQ(box.messages.size(), 1u);
        EXPECT_EQ(box.messages[0].text, QString::fromUtf8(c.reason));
        EXPECT_EQ(box.answeredFirst, std::vector<bool>{true});
    }
    EXPECT_TRUE(m_window->FDispo().empty());
}

// A box runs an event loop of its own; requests that arrive while one is open are refused to their
// sender instead of opening their boxes inside it (a flood of them used to nest until the stack overflowed).
TEST_F(SuiteEndToEndTest, RequestsWhileABoxIsOpenAreRefusedNotNested)
{
    struct BoxFeedback : RecordingFeedback
    {
        MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
        {
            deepest = std::max(deepest, ++depth);
            const MsgButton answer = RecordingFeedback::showMessage(kind, text, buttons);
            if (whileOpen)
                std::exchange(whileOpen, nullptr)();
            --depth;
            return answer;
        }
        std::function<void()> whileOpen;
        int depth = 0;
        int deepest = 0;
    } box;
    QStringList refusals;
    box.whileOpen = [&] {
        for (const char* request : {"LS-1000|31.02.2026|10.03.2026", "LS-1000|01.01.1900|31.12.2100",
                                    "XX-1|01.12.2026|10.12.2026"}) {
            QString errors;
            EXPECT_EQ(sendRequest(QString::fromLatin1(request), errors), 1);
            refusals << errors;
        }
    };
    QString errors;
    EXPECT_EQ(sendRequest(QStringLiteral("XX-9999|01.12.2026|10.12.2026"), errors), 1);
    EXPECT_EQ(errors, QStringLiteral("Der Artikel \"XX-9999\" wurde nicht gefunden."));
    EXPECT_EQ(box.deepest, 1);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(refusals,
              QStringList(3, QStringLiteral(
                                 "VELMAR-Dispo wartet gerade auf eine Eingabe; die Anfrage wurde nicht ausgeführt.")));
    // Once the box is closed, requests are served again.
    EXPECT_EQ(sendRequest(QStringLiteral("LS-1000|01.12.2026|10.12.2026"), errors), 0) << errors.toStdString();
}

// Without a folder only this user can use, the window runs without endpoint and says so.
TEST_F(SuiteEndToEndTest, WindowSaysWhenItCannotTakeRequests)
{
    m_window.reset();
    QDir().mkpath(m_folder.folder());
    ASSERT_TRUE(QFile::setPermissions(m_folder.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                             QFileDevice::ExeOther));
    m_window = StartDemoWindow(*s_dir);
    EXPECT_TRUE(m_window->statusBar()->currentMessage().startsWith(
        QStringLiteral("Anfragen anderer Module können nicht angenommen werden")))
        << m_window->statusBar()->currentMessage().toStdString();
    QString errors;
    EXPECT_EQ(sendRequest(QStringLiteral("LS-1000|01.12.2026|10.12.2026"), errors), 1);
}

TEST_F(SuiteEndToEndTest, OpenOrderReachesTheOrderModule)
{
    const QString record = m_folder.path(QStringLiteral("order-module.txt"));
    StandinModule orders(QStringLiteral("order"), record);
    ASSERT_TRUE(orders.waitReady());
    emit m_window->findChild<OrdersPage*>()->openOrderRequested(4711, 2, 3);
    // Handed over while the window's event loop runs on.
    ASSERT_TRUE(WaitForRecord(record, QStringLiteral("FRONT\tFrmAuftrag\tAuftragsverwaltung")));
    const QStringList requests = orders.requests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.front(), QStringLiteral("CLICK\t4711/2.3"));
    EXPECT_TRUE(requests.contains(QStringLiteral("FRONT\tFrmAuftrag\tAuftragsverwaltung")))
        << requests.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(m_feedback.messages.empty());
}

} // namespace
