#include "ui/app/WidgetFeedback.h"

#include "ui/app/MainStatusBar.h"

#include <QApplication>
#include <QMessageBox>

namespace {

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
};

constexpr ButtonPair kButtons[] = {
    {mbOK, QMessageBox::Ok},       {mbCancel, QMessageBox::Cancel}, {mbAbort, QMessageBox::Abort},
    {mbRetry, QMessageBox::Retry}, {mbIgnore, QMessageBox::Ignore}, {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},
};

} // namespace

MsgButton WidgetFeedback::showMessage(MsgKind kind, const QString& text, MsgButtons buttons)
{
    QMessageBox::StandardButtons qtButtons;
    for (const ButtonPair& b : kButtons) {
        if (buttons & b.ours)
            qtButtons |= b.qt;
    }
    if (!qtButtons)
        qtButtons = QMessageBox::Ok;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(IconOf(kind), QStringLiteral("VELMAR-Dispo"), shown, qtButtons,
                    QApplication::activeWindow());
    // The busy cursor of a running action must not hide the pointer over the box.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    for (const ButtonPair& b : kButtons) {
        if (pressed == b.qt)
            return b.ours;
    }
    return mbCancel;
}

void WidgetFeedback::beep()
{
    QApplication::beep();
}

void WidgetFeedback::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void WidgetFeedback::setProgress(int percent)
{
    if (m_statusBar)
        m_statusBar->setProgress(percent);
}

void WidgetFeedback::setStatusText(const QString& text)
{
    if (m_statusBar)
        m_statusBar->showMessage(text);
}
