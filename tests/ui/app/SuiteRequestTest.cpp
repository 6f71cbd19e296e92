/*
 * Drives the main window with request texts of the form article|from|to and checks what the
 * article field, the two date fields and the computed rows (FDispo) hold afterwards. The fixture's
 * readers fetch those fields by object name, so each test sees the window as its user would.
 * Further tests check that the tray icon stays hidden but keeps its menu, that the test menu entry
 * sends a sample request, and that the help entries open their addresses without any message box.
 */
#include "DemoData.h"
#include "support/DemoWindow.h"
#include "support/RecordingFeedback.h"
#include "ui/OpenedUrls.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DateEdit.h"

#include <QAction>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The button text every request must leave behind, whether it was shown, ignored or refused.
const QString kResting = QStringLiteral("ButtonFremdAnwendungDispo");

class SuiteRequestTest : public DemoWindowTest
{
protected:
    QDate from() const { return field<DateEdit>("ddateDispoDatumVon")->date(); }
    QDate to() const { return field<DateEdit>("ddateDispoDatumBis")->date(); }
    QString article() const { return field<QLineEdit>("editEinzelnerArtikelArtNr")->text(); }
};

TEST_F(SuiteRequestTest, RequestShowsTheArticleForThePeriodWithThreeDaysAround)
{
    // The period is widened by three days on each side: 01.12. minus three is 28.11. and 10.12.
    // plus three is 13.12. That gives 3 November days and 13 December days, so 16 rows, the first
    // dated 28.11.
    request(QStringLiteral("LS-1000|01.12.2026|10.12.2026"));
    EXPECT_EQ(field<QPushButton>("ButtonFremdAnwendungDispo")->text(), kResting);
    EXPECT_EQ(article(), QStringLiteral("LS-1000"));
    EXPECT_EQ(from(), QDate(2026, 11, 28));
    EXPECT_EQ(to(), QDate(2026, 12, 13));
    ASSERT_EQ(m_window->FDispo().size(), 16u);
    EXPECT_EQ(m_window->FDispo().front().Datum, QDate(2026, 11, 28));
    EXPECT_FALSE(field<QLineEdit>("editEinzelnerArtikelTyp")->text().isEmpty());
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(SuiteRequestTest, RequestsThatAreNoneOrBrokenChangeNothingOrStopAtTheBadDate)
{
    struct Case
    {
        const char* request;
        QDate from; // invalid: unchanged
        const char* message;
    };
    // The from-dates follow the same three-day rule: 01.03.2016 minus three is 27.02.2016 in that
    // leap year, 01.02.2016 minus three is 29.01.2016. For the long period, 01.01.1900 becomes
    // 29.12.1899 and 31.12.2100 becomes 03.01.2101, so 73420 days are over the limit.
    const Case cases[] = {
        {"ButtonFremdAnwendungDispo", {}, nullptr},
        {"", {}, nullptr},
        {"||", {}, nullptr},
        // Empty fields are skipped: the to-date is missing, the from-date already set stays.
        {"LS-1000||01.02.2016", QDate(2016, 1, 29), "'' ist kein gültiges Datum."},
        {"LS-1000|31.02.2016|10.03.2016", {}, "'31.02.2016' ist kein gültiges Datum."},
        {"LS-1000|01.03.2016|morgen", QDate(2016, 2, 27), "'morgen' ist kein gültiges Datum."},
        // More than a hundred years is not computed.
        {"LS-1000|01.01.1900|31.12.2100", QDate(1899, 12, 29),
         "Der Zeitraum vom 29.12.1899 bis 03.01.2101 ist zu lang: er umfasst 73420 Tage, berechnet werden "
         "höchstens 36525 Tage (100 Jahre)."},
    };
    // All cases run on one window, so each is compared with the state the case before it left.
    // Only the from-date may move; the to-date and the article never do.
    for (const Case& c : cases) {
        const QDate fromBefore = from();
        const QDate toBefore = to();
        const QString articleBefore = article();
        m_feedback.messages.clear();
        request(QString::fromUtf8(c.request));
        SCOPED_TRACE(c.request);
        EXPECT_EQ(field<QPushButton>("ButtonFremdAnwendungDispo")->text(), kResting);
        EXPECT_EQ(from(), c.from.isValid() ? c.from : fromBefore);
        EXPECT_EQ(to(), toBefore);
        EXPECT_EQ(article(), articleBefore);
        if (c.message) {
            ASSERT_EQ(m_feedback.messages.size(), 1u);
            EXPECT_EQ(m_feedback.messages[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(m_feedback.messages.empty());
        }
    }
    // No case, good or broken, may have computed rows.
    EXPECT_TRUE(m_window->FDispo().empty());
}

TEST_F(SuiteRequestTest, TrayIconIsNeverShown)
{
    auto* tray = m_window->findChild<QSystemTrayIcon*>(QStringLiteral("TrayIcon1"));
    ASSERT_NE(tray, nullptr);
    // Hidden as it is, the icon still carries its context menu.
    EXPECT_FALSE(tray->isVisible());
    ASSERT_NE(tray->contextMenu(), nullptr);
    QStringList entries;
    for (const QAction* action : tray->contextMenu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Öffnen"), QStringLiteral("Beenden")}));
}

TEST_F(SuiteRequestTest, MenuTestSendsTheSampleRequest)
{
    m_window->findChild<QAction*>(QStringLiteral("menTest"))->trigger();
    EXPECT_EQ(article(), QStringLiteral("03020011250"));
    EXPECT_EQ(from(), QDate(2015, 10, 27));
    EXPECT_EQ(to(), QDate(2015, 11, 13));
    // The sample request, too, must leave the button at its resting text.
    EXPECT_EQ(field<QPushButton>("ButtonFremdAnwendungDispo")->text(), kResting);
}

TEST_F(SuiteRequestTest, HelpEntriesOpenTheConfiguredAddresses)
{
    OpenedUrls opened;
    for (const char* entry : {"menHilfeHTML", "menHelpTALMERAInternet", "menHelpTalmeraWiki", "menHelpEMail"})
        m_window->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
    // Compared in trigger order; the first and third entries lead to the same address.
    EXPECT_EQ(opened.urls, (QList<QUrl>{QUrl(QStringLiteral("https://wiki.talmera.de")),
                                        QUrl(QStringLiteral("https://www.talmera.de")),
                                        QUrl(QStringLiteral("https://wiki.talmera.de")),
                                        QUrl(QStringLiteral("mailto:support@talmera.de"))}));
    EXPECT_TRUE(m_feedback.messages.empty());
}

} // namespace
