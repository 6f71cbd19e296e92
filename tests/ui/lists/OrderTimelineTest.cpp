#include "core/data/DatabaseConnection.h"
#include "core/data/Query.h"
#include "core/lists/PlannerTimeline.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"
#include "ui/lists/OrdersPage.h"
#include "ui/lists/PlannerView.h"

#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

const QDate kFrom(2025, 1, 1);
const QDate kTo(2026, 6, 30); // 18 months
const QDate kToday(2025, 3, 10);

// One order row as the movement loading selects it; only the number and the dates differ.
QString OrderRow(int number, const char* from, const char* to)
{
    return QStringLiteral(
               "select %1 as AuftrNr, 2 as StatusNr, 2 as Prio, 0 as HERKUNFT, 0 as MIAuftrag, "
               "1 as KENNZMIETEVERKAUF, '%2' as DatVon, '08:00' as ZeitVon, '%3' as DatBis, "
               "'18:00' as ZeitBis, 4 as AUFTRMENGE, 0 as RESERVEMENGE, 0 as FREMDMENGE, "
               "0 as AKTAUSGMENGE, 0 as AUSGFREMDMENGE, 0 as BISHRUECKMENGE, 'Auft' as STATUSTEXT, "
               "'Kunde' as KUNDE, 'Fest' as VERANSTNAME, 'Halle' as VERANSTORT")
        .arg(number)
        .arg(QLatin1String(from), QLatin1String(to));
}

// The order timeline of an 18-month period whose last order ends on the period's last day, built from
// a list on a real database file as the movement loading hands it over.
class OrderTimelineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString file = m_dir.path(QStringLiteral("orders.sqlite"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reachFixture"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("create table LEER (X integer)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reachFixture"));
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
        ASSERT_TRUE(
            OpenQuerySQL(m_list, {OrderRow(1001, "2025-01-02", "2025-01-05"), QStringLiteral("union all"),
                                  OrderRow(1002, "2025-09-15", "2025-09-20"), QStringLiteral("union all"),
                                  OrderRow(1003, "2026-06-27", "2026-06-30")}));
        m_data = MakePlannerDispoTimeLine(m_list, {}, kFrom, kTo, 3, 60, kToday);
        ASSERT_EQ(m_data.items.size(), 3u);
    }

    // The page with its "Grafik" tab shown.
    static void showGrafik(OrdersPage& page)
    {
        page.resize(1400, 500); // 23 hours of half-hour cells
        page.findChild<QTabWidget*>()->setCurrentIndex(1);
        page.show();
    }

    RecordingFeedback m_feedback;
    TempFolder m_dir;
    DatabaseConnection m_connection{QStringLiteral("reachTest")};
    Query m_list{&m_connection, QStringLiteral("SQLAuftr")};
    TimelineData m_data;
};

} // namespace

// Cells counted in days ended the period after 46 days of two-hour cells: March orders were out of reach.
TEST_F(OrderTimelineTest, LastOrderOfEighteenMonthsLiesInsideTheScrollableRange)
{
    OrdersPage page;
    showGrafik(page);
    page.showTimeline(m_data);
    PlannerView* view = page.timeline();
    QScrollBar* bar = view->horizontalScrollBar();
    const QDateTime lastDay(kTo, QTime(0, 0));
    const auto lastOrderInSight = [&] {
        view->setCurrentDay(kTo);
        const QRect last = view->itemRect(2);
        // Scrolled as far as the period's last day, or as far as the cells go; the order's end is in sight.
        return view->visibleStart() <= lastDay && !last.isEmpty() &&
               last.right() < view->itemsArea().right() && view->timeAt(last.topRight()).date() == kTo;
    };
    const auto reachesAWeekBeyond = [&] {
        bar->setValue(bar->maximum());
        return view->timeAt(view->itemsArea().topRight()) >= QDateTime(kTo.addDays(6), QTime(0, 0));
    };
    EXPECT_EQ(view->cellMinutes(), 120);
    EXPECT_TRUE(lastOrderInSight());
    EXPECT_TRUE(reachesAWeekBeyond());
    // Through the cell lengths of the wheel, the shortest ones first.
    for (int notch = 0; notch < 4; ++notch)
        view->wheelStep(120, Qt::ShiftModifier);
    ASSERT_EQ(view->cellMinutes(), 30);
    for (int minutes = 30; minutes <= 960; minutes += 30) {
        EXPECT_EQ(view->cellMinutes(), minutes);
        if (minutes <= 240 || minutes % 240 == 0) {
            EXPECT_TRUE(lastOrderInSight()) << minutes;
            EXPECT_TRUE(reachesAWeekBeyond()) << minutes;
        }
        view->wheelStep(-120, Qt::ShiftModifier);
    }
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(OrderTimelineTest, OpensAtTheDayAsked)
{
    OrdersPage page;
    showGrafik(page);
    const std::pair<QDate, QDate> days[] = {
        {QDate(2025, 9, 16), QDate(2025, 9, 16)},
        {QDate(), kFrom},
        {QDate(2024, 12, 1), kFrom}, // before the period: its start
    };
    for (const auto& [asked, shown] : days) {
        page.showTimeline(m_data, asked);
        EXPECT_EQ(page.timeline()->visibleStart(), QDateTime(shown, QTime(0, 0)))
            << asked.toString(Qt::ISODate).toStdString();
    }
    page.showTimeline(m_data, QDate(2025, 9, 16));
    EXPECT_FALSE(page.timeline()->itemRect(1).isEmpty());
    EXPECT_TRUE(page.timeline()->itemRect(0).isEmpty());
}
