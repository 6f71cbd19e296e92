/*
 * Tests that WidgetFeedback shows German button texts and returns the button the user pressed, and
 * that UseGermanLocale switches month names and Qt's own texts to German. Answer queues a
 * zero-delay timer and then calls showMessage. showMessage blocks in the box's modal loop, and the
 * timer fires inside that loop, finds the box, notes every button text and presses one.
 */
#include "ui/app/WidgetFeedback.h"

#include "support/QtPrinters.h"
#include "ui/app/GermanLocale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

namespace {

// Shows a box through the feedback, notes its button texts and presses the button with the given text.
MsgButton Answer(MsgButtons buttons, const QString& press, QStringList* texts)
{
    // The timer must be queued before showMessage, because showMessage only returns once the box
    // is closed. A zero delay runs the lambda at the first turn of the modal loop, when the box is
    // already the active modal widget.
    QTimer::singleShot(0, [press, texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Every text is noted before any click, so the caller sees the full set of buttons even
        // when the first one matches.
        for (QAbstractButton* button : box->buttons())
            *texts << button->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == press) {
                button->click();
                return;
            }
        }
        // When no text matches, rejecting closes the box, so the test goes on with whatever
        // showMessage returns for a dismissed box.
        box->reject();
    });
    WidgetFeedback feedback;
    return feedback.showMessage(MsgKind::Confirmation, QStringLiteral("Fortfahren?"), buttons);
}

TEST(WidgetFeedback, ButtonsSpeakGerman)
{
    QStringList texts;
    EXPECT_EQ(Answer(mbYes | mbAbort, QStringLiteral("&Ja"), &texts), mbYes);
    // Sorting makes the comparison independent of the order in which the box lays out its buttons.
    texts.sort();
    EXPECT_EQ(texts, QStringList({QStringLiteral("&Ja"), QStringLiteral("Abbrechen")}));
    texts.clear();
    // Abort is shown as "Abbrechen", the same text as Cancel, and pressing it must still report
    // mbAbort.
    EXPECT_EQ(Answer(mbYes | mbAbort, QStringLiteral("Abbrechen"), &texts), mbAbort);

    const std::map<MsgButton, QString> german = {
        {mbOK, QStringLiteral("OK")},
        {mbCancel, QStringLiteral("Abbrechen")},
        {mbAbort, QStringLiteral("Abbrechen")},
        {mbRetry, QStringLiteral("&Wiederholen")},
        {mbIgnore, QStringLiteral("&Ignorieren")},
        {mbYes, QStringLiteral("&Ja")},
        {mbNo, QStringLiteral("&Nein")},
    };
    for (const auto& [button, text] : german) {
        texts.clear();
        // Each button is asked for alone, so exactly one text is expected, "&" marking the
        // mnemonic letter.
        EXPECT_EQ(Answer(button, text, &texts), button) << text.toStdString();
        EXPECT_EQ(texts, QStringList{text});
    }
}

TEST(GermanLocale, MonthNamesAndQtTextsAreGerman)
{
    // Resetting to the C locale makes the test show that UseGermanLocale itself sets the default.
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(UseGermanLocale(*qApp));
    EXPECT_EQ(QLocale().monthName(12), QStringLiteral("Dezember"));
    // Qt's own texts, such as the calendar's and the context menus'.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Alles auswählen"));

    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2027, 12, 24));
    // Qt's calendar gives its month button this object name, so its text shows what the calendar
    // header displays.
    auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("Dezember"));
}

} // namespace
