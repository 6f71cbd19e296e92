/*
 * Tests the order page's "Grafik" timeline inside the main window: it opens at the grid's current
 * day, Shift+wheel changes the cell length while keeping the time under the mouse, and "Jetzt",
 * End and Home jump to the present moment and to the period's ends. Each test first calls
 * showOrders, which switches to the page and waits for the background list, before it reads the
 * timeline.
 */
#include "support/DemoWindow.h"
#include "support/PeriodChoice.h"
#include "support/RecordingFeedback.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/lists/OrdersPage.h"
#include "ui/lists/PlannerView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The window on the demo installation with the showcase article computed for two weeks from today.
class OrderTimelineWindowTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        m_window = StartDemoWindow(*s_dir);
        m_window->resize(1366, 768);
        m_window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"))
            ->setText(QLatin1String(kShowcaseArticle));
        // The article is set before the period is chosen so that the computation covers the
        // showcase article.
        ChoosePeriod(*m_window, 1);
    }

    DispoGrid* grid() const { return m_window->findChild<DispoGrid*>(QStringLiteral("grfDispo")); }
    PlannerView* timeline() const { return m_window->findChild<OrdersPage*>()->timeline(); }
    // The page "Aufträge", once its list has arrived from the background.
    void showOrders() const
    {
        m_window->findChild<QToolButton*>(QStringLiteral("btnZuAuftr"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->orderListLoading(), 60000);
        EXPECT_FALSE(m_window->orderListLoading());
    }

    RecordingFeedback m_feedback;
    std::unique_ptr<TFrmMain> m_window;
};

} // namespace

TEST_F(OrderTimelineWindowTest, OpensAtTheGridsCurrentDay)
{
    // Clicking cell (5, 6) makes column 6 current. The timeline must open at that column's day
    // while its period still starts at column 0's day.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, grid()->cellRect(5, 6).center());
    ASSERT_EQ(grid()->currentColumn(), 6);
    const QDate day = grid()->dayOfColumn(6);
    showOrders();
    ASSERT_FALSE(timeline()->content().items.empty());
    EXPECT_EQ(timeline()->visibleStart(), QDateTime(day, QTime(0, 0)));
    EXPECT_EQ(timeline()->content().periodStart, grid()->dayOfColumn(0));
    EXPECT_TRUE(m_feedback.messages.empty());
}

// The main window takes the wheel first: Shift+wheel over the bars keeps the time under the mouse there.
TEST_F(OrderTimelineWindowTest, ShiftWheelOverTheBarsKeepsTheTimeUnderTheMouse)
{
    showOrders();
    // Index 1 is the "Grafik" tab, which holds the timeline.
    m_window->findChild<OrdersPage*>()->findChild<QTabWidget*>()->setCurrentIndex(1);
    PlannerView* view = timeline();
    const QPoint under = view->itemsArea().center();
    const QDateTime time = view->timeAt(under);
    // An angle delta of (0, 120) is one wheel notch; with Shift it steps the cell length, here to
    // 90 minutes.
    QWheelEvent event(under, view->viewport()->mapToGlobal(under), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
    EXPECT_EQ(view->cellMinutes(), 90);
    // The five-minute tolerance allows for rounding pixels to times after the zoom.
    EXPECT_LE(std::abs(view->timeAt(under).secsTo(time)), 5 * 60);
    // Keeping the anchor time requires scrolling, so the view no longer starts at the period's
    // first day.
    EXPECT_NE(view->visibleStart(), QDateTime(grid()->dayOfColumn(0), QTime(0, 0)));
}

// "Jetzt" brings the marked present moment into sight; End shows the period's last day at the view's end,
// Home its first.
TEST_F(OrderTimelineWindowTest, NowAndThePeriodsEndsAreOneStepAway)
{
    showOrders();
    m_window->findChild<OrdersPage*>()->findChild<QTabWidget*>()->setCurrentIndex(1);
    PlannerView* view = timeline();
    const QDate first = grid()->dayOfColumn(0);
    ASSERT_EQ(first, Today());
    ASSERT_EQ(view->now().date(), Today());
    QTest::keyClick(view, Qt::Key_End);
    const QRect area = view->itemsArea();
    // With days 0 to 13 in the period, the pixel just past the area falls on day 14, while 30
    // pixels inside still lies on day 13.
    EXPECT_EQ(view->timeAt(QPoint(area.right() + 1, area.top())).date(), first.addDays(14));
    EXPECT_EQ(view->timeAt(QPoint(area.right() - 30, area.top())).date(), first.addDays(13));

    auto* now = m_window->findChild<QPushButton*>(QStringLiteral("btnAuftrGrafikJetzt"));
    ASSERT_NE(now, nullptr);
    ASSERT_TRUE(now->isEnabled());
    now->click();
    EXPECT_LE(view->visibleStart(), view->now());
    EXPECT_GT(view->timeAt(QPoint(area.right(), area.top())), view->now());

    QTest::keyClick(view, Qt::Key_Home);
    // Home puts the period's first day at midnight at the view's start.
    EXPECT_EQ(view->visibleStart(), QDateTime(first, QTime(0, 0)));
}
