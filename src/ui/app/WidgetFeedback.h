#pragma once

#include "core/app/UserFeedback.h"

#include <QPointer>

class MainStatusBar;

// Message boxes, beep, busy cursor, progress bar and status text of the desktop program.
class WidgetFeedback : public UserFeedback
{
public:
    void setStatusBar(MainStatusBar* statusBar);
    // For a run that nobody watches (a screenshot): boxes go to stderr and are answered as there.
    void setMessagesToStderr(bool toStderr);

    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override;
    void beep() override;
    void setBusy(bool busy) override;
    void setProgress(int percent) override;
    void setStatusText(const QString& text) override;

private:
    QPointer<MainStatusBar> m_statusBar;
    bool m_messagesToStderr = false;
};
