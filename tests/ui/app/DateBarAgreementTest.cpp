/*
 * Checks that the dispo window's date bar, its period choice and the grid's columns keep agreeing
 * after every way of moving to another period. Those ways are picking a period, an outside
 * request, the shortage and free-article scans with their list dialogs, refreshes of known and
 * unknown articles, and the today button. The fixture builds on the demo window and drives its
 * controls by object name. expectAgreement compares the bar's dates with the first and last loaded
 * day and grid column. A second test starts with a remembered or caller-given period, and a third
 * damages the database file mid-refresh to see the grid emptied under the new dates.
 */
#include "core/app/Today.h"
#include "core/app/WindowState.h"
#include "core/dispo/BackgroundShortageScan.h"
#include "core/dispo/PeriodRules.h"
#include "support/DemoWindow.h"
#include "support/OnDialog.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/DateEdit.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/shortages/ArticleListDialog.h"
#include "ui/shortages/FreeArticlesChoice.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Dotted(const QDate& day)
{
    // Day and month with leading zeros, e.g. 5 March 2026 gives "05.03.2026", the form the request
    // text below joins with '|'.
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

class DateBarAgreementTest : public DemoWindowTest
{
protected:
    DateBar* dateBar() const { return m_window->findChild<DateBar*>(); }
    DispoGrid* grid() const { return field<DispoGrid>("grfDispo"); }
    void setArticle(const QString& article) const
    {
        field<QLineEdit>("editEinzelnerArtikelArtNr")->setText(article);
    }
    void refresh() const { field<QPushButton>("btnEinzelnerArtikelRefresh")->click(); }
    // As the user picks a period from the choice, whatever control shows it.
    void choosePeriod(int index) const
    {
        // The shown selection and the click signal are both set, so the window gets the same pair
        // a user's pick produces, whichever control displays the choice.
        dateBar()->setPeriodChoice(index);
        emit dateBar()->periodChoiceClicked(index);
    }
    // Runs a scan from the menu and waits until it and whatever it opened are done.
    void scan(const char* action) const
    {
        // Looked up anew on each call, so the wait below follows the scan object the menu action
        // created.
        const auto scan = [&] { return m_window->findChild<BackgroundShortageScan*>(); };
        m_window->findChild<QAction*>(QLatin1String(action))->trigger();
        // An ASSERT inside a void helper ends only this helper, not the test; the caller's later
        // checks still run.
        ASSERT_NE(scan(), nullptr);
        // Polls with events flowing for up to two minutes until the scan has stopped, so modal
        // dialogs it opens can be answered meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!scan()->isRunning(), 120000);
    }

    // The date bar shows the grid's days, today is the current day where the period holds it, and the
    // period choice ticked spans the dates (or none is ticked).
    void expectAgreement(const std::string& step) const
    {
        SCOPED_TRACE(step);
        const QDate from = dateBar()->dateFrom();
        const QDate to = dateBar()->dateTo();
        const std::vector<TATDispo>& days = m_window->FDispo();
        // Checked even with no days loaded: the grid's first column follows the bar's start date
        // in any case.
        EXPECT_EQ(grid()->dayOfColumn(0), from);
        if (!days.empty()) {
            EXPECT_EQ(days.front().Datum, from);
            EXPECT_EQ(days.back().Datum, to);
            EXPECT_EQ(grid()->dayOfColumn(grid()->columnCount() - 1), to);
            // The current column is today's day offset from the start, e.g. a start three days
            // back puts it at column 3; checked only when today lies in the shown range.
            if (from <= Today() && Today() <= to)
                EXPECT_EQ(grid()->currentColumn(), from.daysTo(Today()));
        }
        const int choice = dateBar()->periodChoice();
        // -1 means no choice is ticked; otherwise the choice's day count must equal the inclusive
        // span, e.g. today to today+188 is 189 days.
        if (choice >= 0)
            EXPECT_EQ(GetPeriodDays(choice), from.daysTo(to) + 1) << "choice " << choice;
        // A finished load must leave the progress bar hidden.
        EXPECT_FALSE(field<QProgressBar>("ProgressBar")->isVisible());
    }
};

// Takes the first article of a list and shows it ("Anzeigen").
void ShowFirstArticle(ArticleListDialog* dialog, QString* taken)
{
    // Takes the dialog's first table view, so one table per dialog is assumed.
    auto* table = dialog->findChild<QTableView*>();
    ASSERT_GT(table->model()->rowCount(), 0);
    // The first row is made current and its first cell's text recorded in *taken, so the caller
    // can tell an article was taken, before the show button is clicked.
    table->setCurrentIndex(table->model()->index(0, 0));
    *taken = table->model()->index(0, 0).data().toString();
    dialog->findChild<QPushButton*>(QStringLiteral("btnAnzeigen"))->click();
}

} // namespace

// Every way to another period leaves the date bar, the period choice and the grid telling the same.
TEST_F(DateBarAgreementTest, DateBarAndGridAgreeAfterEveryJump)
{
    setArticle(QLatin1String(kShowcaseArticle));
    const QDate today = Today();
    QString taken;
    // Answers every article list dialog: the marker "close" in taken makes it dismiss the list;
    // otherwise the first article is shown and its number overwrites taken.
    OnDialog<ArticleListDialog> lists([&](ArticleListDialog* dialog) {
        if (taken == QLatin1String("close"))
            dialog->reject();
        else
            ShowFirstArticle(dialog, &taken);
    });
    // The free-articles prompt gets a minimum of 1 and is accepted, so the scan goes on to its
    // list.
    OnDialog<FreeArticlesChoice> freeChoice([](FreeArticlesChoice* choice) {
        choice->findChild<QSpinBox*>(QStringLiteral("edtMindestens"))->setValue(1);
        choice->accept();
    });

    // Each step acts, then the shared agreement is checked, then its own check runs with its name
    // as trace.
    struct Step
    {
        const char* name;
        std::function<void()> act;
        std::function<void()> check; // beyond the agreement
    };
    // The dates the request step produced; the Fehlmengen steps compare against them.
    QDate shownFrom;
    QDate shownTo;
    const Step steps[] = {
        {"six months from six weeks ago",
         [&] {
             // Start forty days back, then six months: the check expects 189 loaded days for
             // choice 6.
             dateBar()->setDateFrom(today.addDays(-40));
             choosePeriod(6);
         },
         [&] { EXPECT_EQ(m_window->FDispo().size(), 189u); }},
        {"a request for two days",
         [&] {
             // Request text: article, from date and to date, separated by '|'. The check expects
             // eight loaded days and no ticked choice, so the span comes from the request, not
             // from a period choice.
             request(QString::fromLatin1(kShowcaseArticle) + QLatin1Char('|') + Dotted(today.addDays(1)) +
                     QLatin1Char('|') + Dotted(today.addDays(2)));
             shownFrom = dateBar()->dateFrom();
             shownTo = dateBar()->dateTo();
         },
         [&] {
             EXPECT_EQ(m_window->FDispo().size(), 8u);
             EXPECT_EQ(dateBar()->periodChoice(), -1);
         }},
        {"Fehlmengen, list closed",
         [&] {
             // The marker makes the list handler reject the dialog; the bar must keep the
             // request's dates and the list counts as shown once.
             taken = QStringLiteral("close");
             scan("menFehlmengen");
         },
         [&] {
             EXPECT_EQ(dateBar()->dateFrom(), shownFrom);
             EXPECT_EQ(dateBar()->dateTo(), shownTo);
             EXPECT_EQ(lists.shown, 1);
         }},
        {"Fehlmengen, article shown",
         [&] {
             // Cleared so the handler shows the first article this time and refills taken.
             taken.clear();
             scan("menFehlmengen");
         },
         [&] {
             EXPECT_EQ(lists.shown, 2);
             EXPECT_FALSE(taken.isEmpty());
             // The list's period: from the date bar's start as far as the remembered choice reaches.
             EXPECT_EQ(dateBar()->dateFrom(), shownFrom);
             // Showing an article from the list keeps the bar's start but reloads over the
             // remembered choice 6, hence 189 days again, and the same range is handed to the
             // grid.
             EXPECT_EQ(m_window->FDispo().size(), 189u);
             EXPECT_EQ(grid()->handedOverFrom(), shownFrom);
             EXPECT_EQ(grid()->handedOverTo(), dateBar()->dateTo());
             EXPECT_EQ(dateBar()->periodChoice(), 6);
         }},
        {"Freie Artikel, article shown",
         [&] {
             setArticle(QLatin1String(kShowcaseArticle));
             // Start yesterday; the free-articles list must hand over exactly the bar's range.
             dateBar()->setDateFrom(today.addDays(-1));
             taken.clear();
             scan("menFreieArtikel");
         },
         [&] {
             EXPECT_EQ(lists.shown, 3);
             EXPECT_EQ(dateBar()->dateFrom(), today.addDays(-1));
             EXPECT_EQ(grid()->handedOverFrom(), dateBar()->dateFrom());
             EXPECT_EQ(grid()->handedOverTo(), dateBar()->dateTo());
         }},
        {"back to the showcase article, today framed",
         [&] {
             setArticle(QLatin1String(kShowcaseArticle));
             choosePeriod(0);
             // The cursor is first put on column 0 so the check proves the refresh moved it: with
             // the start three days back, today is column 3.
             grid()->setCurrentColumn(0);
             dateBar()->setDateFrom(today.addDays(-3));
             refresh();
         },
         [&] { EXPECT_EQ(grid()->currentColumn(), 3); }},
        {"an unknown article",
         [&] {
             // An article the database lacks leaves no days; the agreement check then compares
             // only the first column.
             setArticle(QStringLiteral("GIBT-ES-NICHT"));
             refresh();
         },
         [&] { EXPECT_TRUE(m_window->FDispo().empty()); }},
        {"the article again, same period",
         [&] {
             // After the empty result, the same article over the unchanged period must bring
             // today's column 3 back.
             setArticle(QLatin1String(kShowcaseArticle));
             refresh();
         },
         [&] { EXPECT_EQ(grid()->currentColumn(), 3); }},
        {"Heute!", [&] { field<QPushButton>("btnEinzelnerArtikelHeute")->click(); },
         [&] { EXPECT_EQ(dateBar()->dateFrom(), today); }},
        {"2 Monate", [&] { choosePeriod(4); }, [&] { EXPECT_EQ(m_window->FDispo().size(), 70u); }},
    };
    for (const Step& step : steps) {
        step.act();
        expectAgreement(step.name);
        // expectAgreement sets its own trace; this one covers the step's extra check.
        SCOPED_TRACE(step.name);
        step.check();
    }
}

// A remembered choice is ticked at start only over dates that span it.
TEST_F(DateBarAgreementTest, StartShowsTheRememberedChoiceOverItsDays)
{
    // The fixture's window goes first, so the state saved below is what the new window reads.
    m_window.reset();
    WindowState remembered;
    remembered.periodChoice = 6; // "6 Monate"
    SaveWindowState(remembered);
    // With choice 6 remembered, a fresh start shows today to today+188, 189 days, with the choice
    // ticked.
    m_window = StartDemoWindow(*s_dir);
    EXPECT_EQ(dateBar()->periodChoice(), 6);
    EXPECT_EQ(dateBar()->dateFrom(), Today());
    EXPECT_EQ(dateBar()->dateTo(), Today().addDays(188));
    setArticle(QLatin1String(kShowcaseArticle));
    refresh();
    expectAgreement("first refresh");

    // Dates from the caller: shown as given, the choice waits for the first refresh.
    m_window.reset();
    // The caller's dates are today+20 to today+30, yet the bar shows today+10 to today+40; no
    // choice is ticked until the first refresh, after which choice 6 and 189 days apply.
    m_window = StartDemoWindow(*s_dir, {QStringLiteral("/DV=") + Dotted(Today().addDays(20)),
                                        QStringLiteral("/DB=") + Dotted(Today().addDays(30))});
    EXPECT_EQ(dateBar()->dateFrom(), Today().addDays(10));
    EXPECT_EQ(dateBar()->dateTo(), Today().addDays(40));
    EXPECT_EQ(dateBar()->periodChoice(), -1);
    setArticle(QLatin1String(kShowcaseArticle));
    refresh();
    expectAgreement("first refresh with the caller's dates");
    EXPECT_EQ(dateBar()->periodChoice(), 6);
    EXPECT_EQ(m_window->FDispo().size(), 189u);
}

// The database file is damaged in the middle of a refresh to new dates: after the message the grid holds
// no figures under dates they were not read for and says why, and the progress bar is gone. (A server
// lost on the way: LostServerWindowMariaDbTest.)
TEST(RefreshOnADamagedDatabase, EmptiesTheGridUnderTheNewDatesAndResetsTheBar)
{
    // Own installation and settings folders, so damaging the file touches nothing the
    // fixture-based tests use.
    TempFolder dir;
    TempFolder settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QString database = WriteDemoInstallation(dir);
    // Collects the messages the window reports during this test.
    RecordingFeedback feedback;
    const std::unique_ptr<TFrmMain> window = StartDemoWindow(dir);
    auto* dateBar = window->findChild<DateBar*>();
    window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"))
        ->setText(QLatin1String(kShowcaseArticle));
    auto* refresh = window->findChild<QPushButton*>(QStringLiteral("btnEinzelnerArtikelRefresh"));
    refresh->click();
    ASSERT_FALSE(window->FDispo().empty());
    ASSERT_TRUE(feedback.messages.empty());

    const QDate newStart = Today().addDays(30);
    dateBar->setDateFrom(newStart);
    auto* progress = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    bool damaged = false;
    // Acts only on the first positive progress value, since std::exchange returns the old flag and
    // sets it; the file is then overwritten with 64 KiB of 'x' while the refresh is reading it.
    QObject::connect(progress, &QProgressBar::valueChanged, [&](int value) {
        if (value <= 0 || std::exchange(damaged, true))
            return;
        // Overwritten in place: the open connection reads the same file.
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(64 * 1024, 'x'));
    });
    refresh->click();
    // The damage must have happened during the refresh for the checks below to mean anything.
    ASSERT_TRUE(damaged);
    ASSERT_FALSE(feedback.messages.empty());
    EXPECT_TRUE(feedback.messages.front().text.startsWith(QLatin1String("file is not a database")))
        << feedback.messages.front().text.toStdString();
    // No days remain, the grid shows its failure text under the new start date, and the progress
    // bar is hidden and back at 0.
    EXPECT_TRUE(window->FDispo().empty());
    auto* grid = window->findChild<DispoGrid*>(QStringLiteral("grfDispo"));
    EXPECT_EQ(grid->emptyText(), QStringLiteral("Die Dispo konnte nicht berechnet werden."));
    EXPECT_EQ(dateBar->dateFrom(), newStart);
    EXPECT_EQ(grid->dayOfColumn(0), newStart);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->value(), 0);
}
