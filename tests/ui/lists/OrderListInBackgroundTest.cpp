// The order list of an article with many movements is read off the window's thread: the window goes on
// meanwhile, and "Abbrechen" stops the reading and a running scan at once, so that neither list opens.
#include "DemoData.h"
#include "core/app/Today.h"
#include "core/dispo/BackgroundShortageScan.h"
#include "core/lists/BackgroundOrderList.h"
#include "support/DemoWindow.h"
#include "support/OnDialog.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteFileLock.h"
#include "support/SuiteIni.h"
#include "ui/app/MainStatusBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/lists/ListTableModel.h"
#include "ui/lists/OrdersPage.h"
#include "ui/shortages/ArticleListDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr int kMovements = 20000;

// The demo installation with the benchmark article's movements, written once for the suite.
class OrderListInBackgroundTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        DemoDataOptions demo;
        demo.sqliteFile = s_dir->path(QStringLiteral("demo.sqlite"));
        demo.today = Today();
        demo.scale = kMovements;
        GenerateDemoData(demo);
        WriteSuiteIni(*s_dir, QStringLiteral("VELMAR.INI"),
                      SqliteSuiteIni(*s_dir, QStringLiteral("demo.sqlite")));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        m_window = StartDemoWindow(*s_dir);
        m_window->resize(1366, 768);
        child<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QLatin1String(kBenchArticle));
        auto* dateBar = m_window->findChild<DateBar*>();
        dateBar->setDateFrom(Today().addDays(-60));
        dateBar->setPeriodChoice(5); // "3 Monate"
        emit dateBar->periodChoiceClicked(5);
        ASSERT_EQ(m_window->FDispo().size(), 93u);
    }

    template <typename T> T* child(const char* name) const
    {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString file() const { return s_dir->path(QStringLiteral("demo.sqlite")); }
    int listedRows() const { return m_window->findChild<OrdersPage*>()->model()->rowCount(); }
    BackgroundOrderList* load() const { return m_window->findChild<BackgroundOrderList*>(); }

    inline static TempFolder* s_dir = nullptr;
    TempFolder m_settings;
    RecordingFeedback m_feedback;
    std::unique_ptr<TFrmMain> m_window;
};

} // namespace

TEST_F(OrderListInBackgroundTest, TheWindowGoesOnWhileTheListIsReadAndACancelledReadShowsNothing)
{
    FileLock lock(file());
    ASSERT_TRUE(lock.held());
    child<QToolButton>("btnZuAuftr")->click();
    // Back at once, with the reading still waiting for the database.
    ASSERT_TRUE(m_window->orderListLoading());
    EXPECT_EQ(listedRows(), 0);
    QTimer timer;
    QSignalSpy fired(&timer, &QTimer::timeout);
    timer.start(0);
    ASSERT_TRUE(fired.wait());
    EXPECT_TRUE(m_window->orderListLoading());

    auto* cancel = child<QPushButton>("btnAbbrechen");
    ASSERT_TRUE(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(m_window->orderListLoading());
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(child<MainStatusBar>("panStatus")->currentMessage(),
              QStringLiteral("Das Lesen der Aufträge wurde abgebrochen."));
    lock.release();
    QTRY_VERIFY_WITH_TIMEOUT(load()->isIdle(), 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(listedRows(), 0);

    // Shown again, the page reads its list anew, every row of it.
    child<QToolButton>("btnZuGrafik")->click();
    child<QToolButton>("btnZuAuftr")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->orderListLoading(), 60000);
    EXPECT_GT(listedRows(), kMovements / 10);
    EXPECT_EQ(m_window->orderTimeline().items.size(), static_cast<size_t>(listedRows()));
    EXPECT_TRUE(m_feedback.messages.empty());
}

// A refresh while the list is read drops it: the page shows the new computation's list.
TEST_F(OrderListInBackgroundTest, ARefreshSupersedesTheListBeingRead)
{
    FileLock lock(file());
    ASSERT_TRUE(lock.held());
    child<QToolButton>("btnZuAuftr")->click();
    ASSERT_TRUE(m_window->orderListLoading());
    lock.release();
    child<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QLatin1String(kShowcaseArticle));
    child<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    EXPECT_FALSE(m_window->orderListLoading());
    QTRY_VERIFY_WITH_TIMEOUT(load()->isIdle(), 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(listedRows(), 0);
    child<QToolButton>("btnZuAuftr")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->orderListLoading(), 60000);
    ASSERT_GT(listedRows(), 0);
    const ListTableModel* model = m_window->findChild<OrdersPage*>()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_EQ(model->value(row, QStringLiteral("ARTNR")).toString(), QLatin1String(kShowcaseArticle));
}

// The planner starts the shortage scan and opens the order list; both wait for the database. One click
// on "Abbrechen" ends both at once: neither the scan's list nor the order list ever shows.
TEST_F(OrderListInBackgroundTest, OneCancelStopsTheScanAndTheListWhileTheyRun)
{
    const OnDialog<ArticleListDialog> lists([](ArticleListDialog* dialog) { dialog->reject(); });
    FileLock lock(file());
    ASSERT_TRUE(lock.held());
    child<QAction>("menFehlmengen")->trigger();
    auto* scan = m_window->findChild<BackgroundShortageScan*>();
    ASSERT_NE(scan, nullptr);
    ASSERT_TRUE(scan->isRunning());
    child<QToolButton>("btnZuAuftr")->click();
    ASSERT_TRUE(m_window->orderListLoading());

    QTest::mouseClick(child<QPushButton>("btnAbbrechen"), Qt::LeftButton);
    EXPECT_FALSE(scan->isRunning());
    EXPECT_FALSE(m_window->orderListLoading());
    EXPECT_FALSE(child<QPushButton>("btnAbbrechen")->isVisible());
    lock.release();
    QTRY_VERIFY_WITH_TIMEOUT(scan->isIdle() && load()->isIdle(), 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(lists.shown, 0);
    EXPECT_EQ(listedRows(), 0);
    EXPECT_TRUE(m_feedback.messages.empty());
}
