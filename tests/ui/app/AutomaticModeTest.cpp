#include "core/app/Today.h"
#include "core/data/Query.h"
#include "support/DemoWindow.h"
#include "support/GridChecks.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/TempFiles.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DispoGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Started by another suite module for one article and period, the window shows that article's day
// table at once.
TEST(AutomaticMode, ComputesTheArticleOfTheCommandLine)
{
    TempFolder dir;
    RecordingFeedback feedback;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path(QStringLiteral("settings")));
    const QDate today = Today();
    WriteDemoInstallation(dir, today);
    const QString from = today.toString(QStringLiteral("dd.MM.yyyy"));
    const QString to = today.addDays(10).toString(QStringLiteral("dd.MM.yyyy"));
    const std::unique_ptr<TFrmMain> shown = StartDemoWindow(
        dir,
        {QStringLiteral("/AUTOEINZELN"), QStringLiteral("/AN=") + QLatin1String(kShowcaseArticle),
         QStringLiteral("/DV=") + from, QStringLiteral("/DB=") + to},
        today);
    TFrmMain& window = *shown;

    ASSERT_EQ(window.FDispo().size(), 17u); // /DV= - 3 days to /DB= + 3 days
    auto* grid = window.findChild<DispoGrid*>(QStringLiteral("grfDispo"));
    ExpectDaysFillTheGrid(*grid, 17);
    EXPECT_EQ(grid->currentColumn(), 3); // a new period starts on today
    EXPECT_EQ(window.focusWidget(), grid);
    EXPECT_EQ(window.FDispo().front().Datum, today.addDays(-3));
    EXPECT_GT(window.stock().disposable, 0);
    // Only the order list page shows the order list: it is read when that page is first shown.
    const auto* orderList = window.findChild<Query*>(QStringLiteral("SQLAuftr"));
    ASSERT_NE(orderList, nullptr);
    EXPECT_FALSE(orderList->isOpen());
    EXPECT_TRUE(orderList->sql().isEmpty());
    EXPECT_TRUE(window.orderTimeline().items.empty());
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("btnZuAuftr")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window.orderListLoading(), 60000);
    EXPECT_TRUE(orderList->isOpen());
    EXPECT_FALSE(window.orderTimeline().items.empty());
    EXPECT_FALSE(window.findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelTyp"))->text().isEmpty());
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("labGesBestand"))->text().isEmpty());
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

// A suite module may hand over an open end such as 31.12.9999: a period of more than 100 years is refused
// with a message instead of being computed, and the next refresh follows the period choice again (the
// date field cannot hold the year 10000, so the next refresh of that case finds an end before the start).
TEST(AutomaticMode, APeriodOfMoreThanAHundredYearsIsRefused)
{
    TempFolder dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path(QStringLiteral("settings")));
    const QDate today = Today();
    WriteDemoInstallation(dir, today);
    const QString shortDate = QStringLiteral("dd.MM.yyyy");
    const struct
    {
        QDate end; // handed over; the window adds three days on either side
        size_t days;
    } cases[] = {
        {today.addDays(36525 - 7), 36525},
        {today.addDays(36525 - 6), 0},
        {QDate(9999, 12, 31), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.toString(shortDate).toStdString());
        RecordingFeedback feedback;
        const std::unique_ptr<TFrmMain> window = StartDemoWindow(
            dir,
            {QStringLiteral("/AUTOEINZELN"), QStringLiteral("/AN=") + QLatin1String(kShowcaseArticle),
             QStringLiteral("/DV=") + today.toString(shortDate),
             QStringLiteral("/DB=") + c.end.toString(shortDate)},
            today);
        EXPECT_EQ(window->FDispo().size(), c.days);
        if (c.days > 0) {
            EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
            continue;
        }
        ASSERT_EQ(feedback.messages.size(), 1u);
        EXPECT_EQ(feedback.messages[0].kind, MsgKind::Error);
        EXPECT_TRUE(feedback.messages[0].text.startsWith(
            QStringLiteral("Der Zeitraum vom %1 bis %2 ist zu lang")
                .arg(today.addDays(-3).toString(shortDate), c.end.addDays(3).toString(shortDate))))
            << feedback.messages[0].text.toStdString();
        if (c.end.addDays(3).year() > 9999)
            continue;
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btnRefresh")), Qt::LeftButton);
        EXPECT_EQ(window->FDispo().size(), 31u); // no period chosen: a month
    }
}

} // namespace
