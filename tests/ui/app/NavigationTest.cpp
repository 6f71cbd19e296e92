/*
 * Drives the main window on the demo installation through its own controls: period choices, the
 * refresh, the today and day buttons, the mouse wheel, double-clicks, shortcuts, typed dates and
 * the article search. Each test works on widgets found by object name. It then reads the computed
 * day rows from FDispo, the date fields and the messages recorded by m_feedback, whose answers
 * supply the replies to message boxes. EventRecorder lets a test watch events of widgets it does
 * not own.
 */
#include "core/app/Today.h"
#include "support/DemoWindow.h"
#include "support/GridChecks.h"
#include "support/PeriodChoice.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/TempFiles.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/app/WidgetFeedback.h"
#include "ui/dispo/DateEdit.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/search/TDlgSuchMArt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Calls a function for every event of the objects it watches.
class EventRecorder : public QObject
{
public:
    // The recorder is installed as an event filter on each object it watches, and record is called
    // for every event those objects receive.
    EventRecorder(QObject* parent, std::function<void(QObject*, QEvent*)> record)
        : QObject(parent), m_record(std::move(record))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_record(watched, event);
        // Returning false lets each event reach the watched widget as usual, so watching never
        // changes what is painted or handled.
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_record;
};

// The window on the demo installation, logged in, showing the showcase article.
class NavigationTest : public DemoWindowTest
{
protected:
    void SetUp() override
    {
        DemoWindowTest::SetUp();
        // Only the article number is filled in; no refresh runs here, so each test decides when
        // the first computation happens.
        field<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QLatin1String(kShowcaseArticle));
    }

    DateEdit* from() const { return field<DateEdit>("ddateDispoDatumVon"); }
    DateEdit* to() const { return field<DateEdit>("ddateDispoDatumBis"); }
};

TEST_F(NavigationTest, PeriodChoiceSetsTheEndAndComputes)
{
    from()->setDate(QDate(2026, 3, 1));
    // FDispo holds one row per day: 1 March to 9 May 2026 is 31 + 30 + 9 = 70 days.
    ChoosePeriod(*m_window, 4); // "2 Monate": ten weeks
    EXPECT_EQ(to()->date(), QDate(2026, 5, 9));
    EXPECT_EQ(m_window->FDispo().size(), 70u);

    ChoosePeriod(*m_window, 9); // "18 Monate"
    EXPECT_EQ(m_window->FDispo().size(), 558u);
}

// A plain refresh with no period chosen ends the period at the end of the start's month: 1 to 31
// March gives 31 rows.
TEST_F(NavigationTest, WithoutAChoiceThePeriodIsAMonth)
{
    from()->setDate(QDate(2026, 3, 1));
    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    EXPECT_EQ(to()->date(), QDate(2026, 3, 31));
    EXPECT_EQ(m_window->FDispo().size(), 31u);
}

TEST_F(NavigationTest, InvertedPeriodAsksTwiceOnAbortAndExtendsOnYes)
{
    // A first table is computed so that the aborted refresh below can be shown to leave it
    // untouched.
    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    const std::vector<TATDispo> before = m_window->FDispo();
    from()->setDate(QDate(2026, 3, 10));
    to()->setDate(QDate(2026, 3, 1));
    m_feedback.answers = {mbAbort, mbAbort};
    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    // The first Abort answers one box and the second Abort answers a box that offers Yes or Abort.
    // Neither answer recomputes anything.
    ASSERT_EQ(m_feedback.messages.size(), 2u);
    EXPECT_TRUE(
        m_feedback.messages[1].text.startsWith(QStringLiteral("Der angegebene Zeitraum von \"10.03.2026\"")));
    EXPECT_EQ(m_feedback.messages[1].buttons, mbYes | mbAbort);
    EXPECT_EQ(m_window->FDispo().size(), before.size());
    EXPECT_EQ(m_window->FDispo().front().Datum, before.front().Datum);

    m_feedback.messages.clear();
    m_feedback.answers = {mbYes};
    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    EXPECT_EQ(m_feedback.messages.size(), 1u);
    // Yes extends the end to the start plus 41 days, 10 March to 20 April, which makes the 42 rows
    // of the six-week choice.
    EXPECT_EQ(to()->date(), QDate(2026, 3, 10).addDays(41));
    EXPECT_EQ(ChosenPeriod(*m_window), 3); // "6 Wochen"
    EXPECT_EQ(m_window->FDispo().size(), 42u);
}

TEST_F(NavigationTest, TodayKeepsTheLengthOfTheChoice)
{
    ChoosePeriod(*m_window, 1); // "Zwei Wochen"
    from()->setDate(QDate(2026, 1, 5));
    // The start typed before is replaced by today, and the end keeps the chosen length: today + 13
    // gives 14 rows.
    field<QPushButton>("btnEinzelnerArtikelHeute")->click();
    EXPECT_EQ(from()->date(), Today());
    EXPECT_EQ(to()->date(), Today().addDays(13));
    EXPECT_EQ(m_window->FDispo().size(), 14u);
}

TEST_F(NavigationTest, DateButtonsChangeTheFieldsButNotTheTable)
{
    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    const size_t days = m_window->FDispo().size();
    const QDate end = to()->date();
    // The plus and minus buttons move the dates by one day each without computing, so the table
    // keeps its earlier row count and no box appears.
    field<QToolButton>("btnDatumBisPlus")->click();
    field<QToolButton>("btnDatumVonMinus")->click();
    EXPECT_EQ(to()->date(), end.addDays(1));
    EXPECT_EQ(m_window->FDispo().size(), days);
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(NavigationTest, ColumnsShareTheGridWidthAndTheWheelMovesOneNotch)
{
    // The window is made wide enough that seven days give wide columns, which shows that the
    // columns share the width rather than keeping a fixed size.
    m_window->resize(1800, 900);
    from()->setDate(QDate(2026, 3, 1));
    ChoosePeriod(*m_window, 0); // a week: wide columns
    auto* grid = field<DispoGrid>("grfDispo");
    ExpectDaysFillTheGrid(*grid, 7);

    ChoosePeriod(*m_window, 4); // "2 Monate": 70 days
    ExpectDaysFillTheGrid(*grid, 70);
    grid->setCurrentColumn(5);
    // Sends a vertical wheel event to the viewport, at the centre of the cell in row 5 of the
    // leftmost visible column. A delta of 120 is one notch.
    const auto wheel = [&](int delta) {
        const QPoint at = grid->cellRect(5, grid->leftColumn()).center();
        QWheelEvent event(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    wheel(240); // two notches in one message count for nothing
    EXPECT_EQ(grid->currentColumn(), 5);
    wheel(120);
    // A positive delta moves the current column one to the left (5 to 4), and each negative notch
    // moves it one to the right (4, 5, 6).
    EXPECT_EQ(grid->currentColumn(), 4);
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(grid->currentColumn(), 6);
}

TEST_F(NavigationTest, DoubleClickOnADayOpensTheDayViewForIt)
{
    from()->setDate(QDate(2026, 3, 1));
    ChoosePeriod(*m_window, 1);
    auto* grid = field<DispoGrid>("grfDispo");
    // A double-click on the cell in row 5, column 3 switches the stacked page to the day view and
    // unchecks the graphic button.
    const QPoint at = grid->cellRect(5, 3).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(field<QStackedWidget>("pgCtrlAnzeigeEinzelnerArtikel")->currentWidget()->objectName(),
              QStringLiteral("tsTagesAnzeiger"));
    EXPECT_FALSE(field<QToolButton>("btnZuGrafik")->isChecked());
}

// The article field, the type text and the figures always name the article the grid shows.
TEST_F(NavigationTest, FiguresFollowTheComputedArticle)
{
    auto* number = field<QLineEdit>("editEinzelnerArtikelArtNr");
    auto* type = field<QLineEdit>("editEinzelnerArtikelTyp");
    auto* stock = field<QLabel>("labGesBestand");
    EXPECT_TRUE(stock->text().isEmpty()); // nothing loaded yet, so no figure either

    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    EXPECT_EQ(type->text(), QStringLiteral("KW-12 Topteil"));
    const QString showcaseStock = stock->text();

    QApplication::setActiveWindow(m_window.get()); // shortcuts need an active window
    number->setText(QStringLiteral("LS-1001"));
    // F5 in the article field computes the newly typed article, so the type text and the total
    // stock change with it.
    QTest::keyClick(number, Qt::Key_F5);
    EXPECT_EQ(type->text(), QStringLiteral("KW-8 Topteil"));
    EXPECT_NE(stock->text(), showcaseStock);

    number->setFocus();
    number->setText(QStringLiteral("LS-1002"));
    // Return in the focused article field computes LS-1002 as well, and no message box appears.
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(type->text(), QStringLiteral("KW-15 Topteil"));
    EXPECT_EQ(m_window->FDispo().empty(), false);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// The status text and the progress bar are painted while a computation runs, not only afterwards.
TEST_F(NavigationTest, ProgressIsPaintedDuringTheComputation)
{
    auto* statusBar = field<MainStatusBar>("panStatus");
    auto* progress = field<QProgressBar>("ProgressBar");
    // Status texts go to the real status bar through WidgetFeedback for this test only. The
    // recording feedback is put back once the computation is done.
    WidgetFeedback widgets;
    widgets.setStatusBar(statusBar);
    SetFeedback(&widgets);
    QStringList paintedTexts;
    int paintedProgress = 0;
    EventRecorder recorder(nullptr, [&](QObject* watched, QEvent* event) {
        if (event->type() != QEvent::Paint)
            return;
        if (watched == statusBar)
            paintedTexts << statusBar->currentMessage();
        // The bar is hidden again when the computation ends, so a paint showing a value above 0
        // can only have happened while the computation was running.
        if (watched == progress && progress->value() > 0)
            ++paintedProgress;
    });
    progress->installEventFilter(&recorder);
    statusBar->installEventFilter(&recorder);

    // Choosing the period runs the computation at once, before the call returns, so the paints are
    // counted by the time it ends.
    ChoosePeriod(*m_window, 9); // 18 months
    SetFeedback(&m_feedback);
    EXPECT_EQ(m_window->FDispo().size(), 558u);
    EXPECT_FALSE(paintedTexts.filter(QStringLiteral("Dispo [LS-1000/0]: ")).isEmpty())
        << paintedTexts.join('|').toStdString();
    EXPECT_GT(paintedProgress, 0);
    EXPECT_FALSE(progress->isVisible()); // hidden again at the end
}

// Dates are typed as meant; a text that is no date stops the refresh with the field's message.
TEST_F(NavigationTest, TypedDatesAreTakenAsTyped)
{
    QApplication::setActiveWindow(m_window.get());
    auto* refresh = field<QPushButton>("btnEinzelnerArtikelRefresh");
    // The window starts in the article number; the period start is selected when tabbed into.
    ASSERT_TRUE(field<QLineEdit>("editEinzelnerArtikelArtNr")->hasFocus());
    // Focus gained by tab selects the field's whole text, so the typed date replaces the old one
    // instead of adding to it.
    from()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(from(), QStringLiteral("01.03.2027"));
    refresh->click();
    ASSERT_FALSE(m_window->FDispo().empty());
    EXPECT_EQ(m_window->FDispo().front().Datum, QDate(2027, 3, 1));

    to()->setFocus(Qt::BacktabFocusReason);
    // A short date is completed when Return is pressed: "15.3.27" becomes 15.03.2027 in both the
    // date and the text.
    QTest::keyClicks(to(), QStringLiteral("15.3.27"));
    QTest::keyClick(to(), Qt::Key_Return);
    EXPECT_EQ(to()->date(), QDate(2027, 3, 15));
    EXPECT_EQ(to()->text(), QStringLiteral("15.03.2027"));

    refresh->setFocus();
    QTest::mouseClick(from(), Qt::LeftButton, Qt::NoModifier, from()->rect().center());
    // Clicking into the field and typing six digits gives 02.03.2027, and F5 on the window then
    // computes from that date.
    QTest::keyClicks(from(), QStringLiteral("020327"));
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    EXPECT_EQ(m_window->FDispo().front().Datum, QDate(2027, 3, 2));
    EXPECT_TRUE(m_feedback.messages.empty());

    refresh->setFocus();
    from()->setFocus(Qt::TabFocusReason);
    // 31 February is no date. The refresh stops with the field's message, keeps the 2 March table
    // and leaves the focus in the field.
    QTest::keyClicks(from(), QStringLiteral("31.02.2027"));
    refresh->click();
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, QStringLiteral("'31.02.2027' ist kein gültiges Datum."));
    EXPECT_EQ(m_window->FDispo().front().Datum, QDate(2027, 3, 2)); // nothing recomputed
    EXPECT_TRUE(from()->hasFocus());

    // The day buttons do not guess either.
    m_feedback.messages.clear();
    // The plus button does not step from an invalid text: it shows the same kind of message and
    // leaves the text as typed.
    field<QToolButton>("btnDatumVonPlus")->click();
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(from()->text(), QStringLiteral("31.02.2027"));
}

// The article groups are read once at start-up for the article search: the root "*" first.
TEST_F(NavigationTest, GroupTreeIsBuiltAtStartUp)
{
    // The tree is read from the window as it was built at start-up. No search dialog needs to be
    // opened for it.
    const std::vector<GroupNode>& tree = m_window->groupTree();
    ASSERT_GT(tree.size(), 1u);
    EXPECT_EQ(tree.front().text, QStringLiteral("*"));
    EXPECT_EQ(tree.front().marker, kGroupRootMarker);
    EXPECT_EQ(tree[1].marker, kTopGroupMarker);
    EXPECT_FALSE(tree[1].children.empty());
}

// "Suchen" opens the article search; the article taken there is shown at once with its figures.
TEST_F(NavigationTest, SearchTakesTheChosenArticle)
{
    QString found;
    // click() blocks while the modal dialog runs, so the dialog is handled from a zero-delay timer
    // that fires inside the dialog's event loop. It waits up to 10 s for the search, keeps the
    // selection and takes it with Return.
    QTimer::singleShot(0, m_window.get(), [&] {
        auto* dialog = qobject_cast<TDlgSuchMArt*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Artikel suchen"));
        auto* search = dialog->findChild<QLineEdit*>(QStringLiteral("EditSearch"));
        search->selectAll();
        QTest::keyClicks(search, QStringLiteral("LS-1002"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isSearching(); }, 10000));
        found = dialog->selectedArtNr();
        QTest::keyClick(search, Qt::Key_Return);
    });
    field<QPushButton>("btnEinzelnerArtikelArtikelSuchen")->click();
    // After the dialog closes, click() returns. The window then shows the taken article with its
    // type and a computed table.
    EXPECT_EQ(found, QStringLiteral("LS-1002"));
    EXPECT_EQ(field<QLineEdit>("editEinzelnerArtikelArtNr")->text(), QStringLiteral("LS-1002"));
    EXPECT_EQ(field<QLineEdit>("editEinzelnerArtikelTyp")->text(), QStringLiteral("KW-15 Topteil"));
    EXPECT_FALSE(m_window->FDispo().empty());
}

} // namespace
