/*
 * Implements the desktop program's user feedback on top of Qt: message boxes, beep, busy cursor,
 * progress and status text. showMessage turns the program's button flags into Qt standard buttons,
 * relabels them and turns the pressed button back, all through the one kButtons table. When the
 * stderr flag is set, messages go to StderrFeedback instead and no box or cursor change happens.
 * Progress and status text reach the status bar only while one is set; through QPointer the
 * pointer also reads as null once that bar is destroyed.
 */
#include "ui/app/WidgetFeedback.h"

#include "ui/app/MainStatusBar.h"
#include "ui/app/PendingPaints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

// A value outside the four kinds falls through the switch and gets NoIcon.
QMessageBox::Icon IconOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning:
        return QMessageBox::Warning;
    case MsgKind::Error:
        return QMessageBox::Critical;
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonPair
{
    MsgButton ours;
    QMessageBox::StandardButton qt;
    // Given explicitly, so that the boxes speak German also where Qt's translation is missing.
    const char* text;
};

// Used three times by showMessage: to collect the Qt buttons, to relabel them, and to translate
// the pressed button back. Cancel and Abort share one label, so a box offering both shows two
// alike buttons.
constexpr ButtonPair kButtons[] = {
    {mbOK, QMessageBox::Ok, "OK"},
    {mbCancel, QMessageBox::Cancel, "Abbrechen"},
    {mbAbort, QMessageBox::Abort, "Abbrechen"},
    {mbRetry, QMessageBox::Retry, "&Wiederholen"},
    {mbIgnore, QMessageBox::Ignore, "&Ignorieren"},
    {mbYes, QMessageBox::Yes, "&Ja"},
    {mbNo, QMessageBox::No, "&Nein"},
};

} // namespace

MsgButton WidgetFeedback::showMessage(MsgKind kind, const QString& text, MsgButtons buttons)
{
    // Hands the whole call to a fresh StderrFeedback, which also gives the answer.
    if (m_messagesToStderr)
        return StderrFeedback().showMessage(kind, text, buttons);
    QMessageBox::StandardButtons qtButtons;
    for (const ButtonPair& b : kButtons) {
        if (buttons & b.ours)
            qtButtons |= b.qt;
    }
    // If no flag matched any table entry, the box still gets OK so that it can be closed.
    if (!qtButtons)
        qtButtons = QMessageBox::Ok;
    QString shown = text;
    // Normalises CRLF to LF so the text only carries single line feeds.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(IconOf(kind), QStringLiteral("VELMAR-Dispo"), shown, qtButtons,
                    QApplication::activeWindow());
    for (const ButtonPair& b : kButtons) {
        if (QAbstractButton* button = box.button(b.qt))
            button->setText(QString::fromLatin1(b.text));
    }
    // The busy cursor of a running action must not hide the pointer over the box.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Blocks until the box closes and returns the StandardButton value of the pressed button.
    const int pressed = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    for (const ButtonPair& b : kButtons) {
        if (pressed == b.qt)
            return b.ours;
    }
    // Any result not found in the table, such as a box closed without a mapped button, is reported
    // as mbCancel.
    return mbCancel;
}

void WidgetFeedback::beep()
{
    QApplication::beep();
}

// Each true pushes a wait cursor onto Qt's override stack and each false pops one; a false with no
// override set does nothing. showMessage pushes its arrow on top of this and pops it again, so the
// wait cursor returns after the box.
void WidgetFeedback::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void WidgetFeedback::setStatusBar(MainStatusBar* statusBar)
{
    m_statusBar = statusBar;
}

void WidgetFeedback::setMessagesToStderr(bool toStderr)
{
    m_messagesToStderr = toStderr;
}

// Without a status bar progress is dropped. Only a nonzero value calls PaintPendingNow; a reset to
// 0 does not.
void WidgetFeedback::setProgress(int percent)
{
    if (!m_statusBar)
        return;
    m_statusBar->setProgress(percent);
    if (percent != 0)
        PaintPendingNow();
}

// Clearing the text with an empty string does not call PaintPendingNow; any other text calls it
// with true.
void WidgetFeedback::setStatusText(const QString& text)
{
    if (!m_statusBar)
        return;
    m_statusBar->showMessage(text);
    if (!text.isEmpty())
        PaintPendingNow(true);
}
