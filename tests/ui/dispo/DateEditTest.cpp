/*
 * Tests DateEdit, a line edit for dates written as dd.MM.yyyy. The tests cover selecting on focus,
 * parsing and normalising typed text, reporting text that is no date through the feedback with a
 * SilentAbort, stepping by days with the arrow keys, and a German calendar popup. The fixture
 * places the field between two line edits in a shown, active window, so Tab, Shift+Tab and mouse
 * clicks move the focus as they would for a user. A QSignalSpy on dateEdited checks that user
 * edits emit the signal and that setDate does not.
 */
#include "ui/dispo/DateEdit.h"

#include "core/app/Today.h"
#include "core/data/SilentAbort.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Shown in the field as "24.12.2027", which the tests compare against.
const QDate kChristmas(2027, 12, 24);

// The field between two others in an active window, showing 24.12.2027.
class DateEditTest : public testing::Test
{
protected:
    // The window has to be active before any test runs, because keyboard focus and popups only
    // behave normally in an active window.
    DateEditTest()
    {
        auto* row = new QHBoxLayout(&m_window);
        m_before = new QLineEdit(&m_window);
        m_edit = new DateEdit(&m_window);
        m_after = new QLineEdit(&m_window);
        row->addWidget(m_before);
        row->addWidget(m_edit);
        row->addWidget(m_after);
        m_edit->setDate(kChristmas);
        m_window.show();
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // Returns null whenever no popup is open or the open popup is not a calendar, which the tests
    // use to check that the calendar has closed.
    static QCalendarWidget* popup()
    {
        return qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
    }

    // Takes the first tool button child of the field as its calendar button.
    QToolButton* calendarButton() const { return m_edit->findChild<QToolButton*>(); }

    // Scans the model of the calendar's internal table in row-major order and clicks the centre of
    // the first cell whose text equals day. If a number also appears for a neighbouring month
    // earlier in the grid, that earlier cell is the one clicked.
    static void clickDay(QCalendarWidget* calendar, const QString& day)
    {
        auto* view = calendar->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (index.data().toString() == day) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                    return;
                }
            }
        }
        // FAIL only returns from this helper, so the calling test keeps running and its later
        // checks show the consequence.
        FAIL() << "no day " << day.toStdString();
    }

    QWidget m_window;
    QLineEdit* m_before = nullptr;
    DateEdit* m_edit = nullptr;
    QLineEdit* m_after = nullptr;
};

TEST_F(DateEditTest, TabAndShiftTabSelectTheDateSoTypingReplacesIt)
{
    // Tab from the field before and Shift+Tab from the field after must both land on the date
    // field.
    const std::pair<QLineEdit*, Qt::KeyboardModifiers> cases[] = {
        {m_before, Qt::NoModifier},
        {m_after, Qt::ShiftModifier},
    };
    for (const auto& [from, modifiers] : cases) {
        // Reset each round, because the previous round typed a different date into the field.
        m_edit->setDate(kChristmas);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab, modifiers);
        ASSERT_TRUE(m_edit->hasFocus()) << int(modifiers);
        EXPECT_EQ(m_edit->selectedText(), QStringLiteral("24.12.2027"));
        // The typed text replaces the whole selection. Without select-all it would be inserted
        // next to the old date.
        QTest::keyClicks(m_edit, QStringLiteral("01.03.2027"));
        EXPECT_EQ(m_edit->text(), QStringLiteral("01.03.2027"));
        EXPECT_EQ(m_edit->date(), QDate(2027, 3, 1));
    }
}

TEST_F(DateEditTest, FirstClickSelectsTheDateLaterClicksPlaceTheCursor)
{
    m_before->setFocus();
    // Eight pixels in from the left and half-way down hits the text itself, not the calendar
    // button.
    const QPoint inText(8, m_edit->height() / 2);
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, inText);
    ASSERT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("24.12.2027"));
    // date() reads the current text without a finishing key, so the short form is already
    // understood as 2 March 2027.
    QTest::keyClicks(m_edit, QStringLiteral("2.3.27"));
    EXPECT_EQ(m_edit->date(), QDate(2027, 3, 2));

    // A click while the field already has focus only places the cursor. A position short of the
    // text's end shows it was not select-all followed by a jump to the end.
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, inText);
    EXPECT_FALSE(m_edit->hasSelectedText());
    EXPECT_LT(m_edit->cursorPosition(), m_edit->text().size());

    // A selection dragged with the focusing click stays.
    m_before->setFocus();
    // Press, drag by the width of "2.3" and release, all starting from unfocused, so the drag's
    // partial selection must win over the select-all of a focusing click.
    QTest::mousePress(m_edit, Qt::LeftButton, {}, inText);
    QTest::mouseMove(m_edit,
                     inText + QPoint(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("2.3")), 0));
    QTest::mouseRelease(m_edit, Qt::LeftButton, {},
                        inText + QPoint(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("2.3")), 0));
    EXPECT_TRUE(m_edit->hasSelectedText());
    EXPECT_NE(m_edit->selectedText(), m_edit->text());
}

TEST_F(DateEditTest, FinishedTypingIsWrittenInTheDateForm)
{
    // An invalid date means the text is no date and stays as typed.
    struct Case
    {
        const char* typed;
        Qt::Key finish;
        const char* shown;
        QDate date;
    };
    // Six digits are read as ddMMyy, and "/", "-" and surrounding spaces are accepted as written
    // forms that all become 01.03.2027.
    const Case cases[] = {
        {"1.3.27", Qt::Key_Return, "01.03.2027", QDate(2027, 3, 1)},
        {"010327", Qt::Key_Enter, "01.03.2027", QDate(2027, 3, 1)},
        {"1/3/2027", Qt::Key_Tab, "01.03.2027", QDate(2027, 3, 1)},
        {" 1-3-27 ", Qt::Key_Return, "01.03.2027", QDate(2027, 3, 1)},
        // Letters never enter, and the field holds ten characters.
        {"1a.3b.27", Qt::Key_Return, "01.03.2027", QDate(2027, 3, 1)},
        {"01.03.20271", Qt::Key_Return, "01.03.2027", QDate(2027, 3, 1)},
        // No date: the text stays for the user to correct.
        {"31.02.2027", Qt::Key_Return, "31.02.2027", {}},
        {"1.3.202", Qt::Key_Tab, "1.3.202", {}},
    };
    for (const Case& c : cases) {
        m_edit->clear();
        m_edit->setFocus();
        // The spy is created after clear(), so it only holds emissions caused by this case's
        // typing.
        QSignalSpy edited(m_edit, &DateEdit::dateEdited);
        QTest::keyClicks(m_edit, QString::fromLatin1(c.typed));
        QTest::keyClick(m_edit, c.finish);
        EXPECT_EQ(m_edit->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(m_edit->date(), c.date) << c.typed;
        EXPECT_EQ(m_edit->hasDate(), c.date.isValid()) << c.typed;
        // Only cases that give a date are required to emit dateEdited, with the parsed date as its
        // argument.
        if (c.date.isValid()) {
            ASSERT_FALSE(edited.isEmpty()) << c.typed;
            EXPECT_EQ(edited.last().at(0).toDate(), c.date) << c.typed;
        }
    }
}

TEST_F(DateEditTest, TextThatIsNoDateIsReportedAndEndsTheAction)
{
    RecordingFeedback feedback;
    m_edit->clear();
    m_edit->setFocus();
    QTest::keyClicks(m_edit, QStringLiteral("31.02.2027"));
    // Leaving the field alone reports nothing: the message count checked after checkedDate is
    // still one.
    m_after->setFocus();
    EXPECT_FALSE(m_edit->date().isValid());
    // checkedDate reports the bad text once, gives focus back to the field with the text selected
    // so it can be retyped, and throws SilentAbort so the calling action ends without a further
    // message.
    EXPECT_THROW(m_edit->checkedDate(), SilentAbort);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(feedback.messages[0].text, QStringLiteral("'31.02.2027' ist kein gültiges Datum."));
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("31.02.2027"));

    // Whether an empty field may pass is for the caller to decide.
    m_edit->setText(QStringLiteral("  "));
    EXPECT_FALSE(m_edit->checkedDate().isValid());
    m_edit->setDate(kChristmas);
    EXPECT_EQ(m_edit->checkedDate(), kChristmas);
    EXPECT_EQ(feedback.messages.size(), 1u);
}

TEST_F(DateEditTest, ArrowKeysStepADay)
{
    QSignalSpy edited(m_edit, &DateEdit::dateEdited);
    // Setting the date from code emits nothing, so the spy only counts the arrow keys.
    m_edit->setDate(QDate(2028, 2, 28));
    EXPECT_TRUE(edited.isEmpty());
    m_edit->setFocus();
    // Up adds a day: 28.02.2028 becomes 29.02.2028 because 2028 is a leap year, then 01.03.2028.
    // Two Downs go back to 28.02.2028, which makes four emissions in all.
    QTest::keyClick(m_edit, Qt::Key_Up);
    EXPECT_EQ(m_edit->text(), QStringLiteral("29.02.2028"));
    QTest::keyClick(m_edit, Qt::Key_Up);
    EXPECT_EQ(m_edit->text(), QStringLiteral("01.03.2028"));
    QTest::keyClick(m_edit, Qt::Key_Down);
    QTest::keyClick(m_edit, Qt::Key_Down);
    EXPECT_EQ(m_edit->text(), QStringLiteral("28.02.2028"));
    ASSERT_EQ(edited.size(), 4);
    EXPECT_EQ(edited.last().at(0).toDate(), QDate(2028, 2, 28));

    // When the text is no date the arrows leave it unchanged and emit nothing, so the count stays
    // at four.
    m_edit->setText(QStringLiteral("31.02.2028"));
    QTest::keyClick(m_edit, Qt::Key_Up);
    EXPECT_EQ(m_edit->text(), QStringLiteral("31.02.2028"));
    EXPECT_EQ(edited.size(), 4);
}

TEST_F(DateEditTest, CalendarOpensInGermanOnTheFieldsDateAndEscapeLeavesIt)
{
    QSignalSpy edited(m_edit, &DateEdit::dateEdited);
    // Three ways to open the calendar: F4, Alt+Down and a click on the field's calendar button.
    const std::function<void()> openings[] = {
        [this] { QTest::keyClick(m_edit, Qt::Key_F4); },
        [this] { QTest::keyClick(m_edit, Qt::Key_Down, Qt::AltModifier); },
        [this] { QTest::mouseClick(calendarButton(), Qt::LeftButton); },
    };
    for (const auto& open : openings) {
        m_edit->setFocus();
        open();
        QCalendarWidget* calendar = popup();
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->locale().language(), QLocale::German);
        EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
        EXPECT_EQ(calendar->selectedDate(), kChristmas);
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->text(), QStringLiteral("Dezember"));
        // The popup opens below the field: its top is at or under the field's bottom edge in
        // screen coordinates.
        EXPECT_GE(calendar->geometry().top(), m_edit->mapToGlobal(QPoint(0, m_edit->height())).y());

        // Focus is inside the popup, so Escape goes to the popup. It must close only the popup,
        // not the window, and leave the text as it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_TRUE(m_window.isVisible());
        EXPECT_EQ(m_edit->text(), QStringLiteral("24.12.2027"));
    }
    // Opening and dismissing the calendar never counts as an edit.
    EXPECT_TRUE(edited.isEmpty());
}

TEST_F(DateEditTest, ChoosingADayInTheCalendarSetsTheDate)
{
    QSignalSpy edited(m_edit, &DateEdit::dateEdited);
    m_edit->setFocus();
    QTest::keyClick(m_edit, Qt::Key_F4);
    ASSERT_NE(popup(), nullptr);
    // Clicking day 27 of the December 2027 grid closes the popup, writes 27.12.2027 and emits
    // once.
    clickDay(popup(), QStringLiteral("27"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(m_edit->text(), QStringLiteral("27.12.2027"));
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.last().at(0).toDate(), QDate(2027, 12, 27));

    // Moving through the calendar by keys changes nothing until Enter.
    m_edit->clear();
    // With the field empty, the calendar opens on Today() instead of on a stored date.
    QTest::keyClick(m_edit, Qt::Key_F4);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->selectedDate(), Today());
    // Right moves the calendar's selection by one day without touching the field. Return then
    // applies that day, tomorrow, and gives the second emission.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(m_edit->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(m_edit->date(), Today().addDays(1));
    EXPECT_EQ(edited.size(), 2);
}

TEST_F(DateEditTest, CalendarButtonClosesTheOpenCalendar)
{
    // Through the window, as the window system delivers a click, so that the open popup sees it first.
    const QPoint button = calendarButton()->mapTo(&m_window, calendarButton()->rect().center());
    // The clicks go to the window handle at the button's position, so they pass through Qt's popup
    // handling. The second click must close the open calendar, not close it and open it again.
    QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, {}, button);
    ASSERT_NE(popup(), nullptr);
    QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, {}, button);
    // Lets any queued close of the popup run before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(m_edit->text(), QStringLiteral("24.12.2027"));
}

} // namespace
