#pragma once

#include "core/app/UserFeedback.h"

#include <vector>

// Holds back the plain messages (those with only an OK button) shown while it is the feedback in force,
// to be shown once whoever waits for an answer has it; questions, the beep, the busy cursor and the
// progress go on to the feedback that was in force when it was made.
class DeferredMessages : public UserFeedback
{
public:
    struct Message
    {
        MsgKind kind;
        QString text;
    };

    DeferredMessages();

    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override;
    void beep() override { m_target.beep(); }
    void setBusy(bool busy) override { m_target.setBusy(busy); }
    void setProgress(int percent) override { m_target.setProgress(percent); }
    void setStatusText(const QString& text) override { m_target.setStatusText(text); }

    // The messages held back, in order; they are no longer held.
    std::vector<Message> take();

private:
    UserFeedback& m_target;
    std::vector<Message> m_held;
};

// Shows the messages through the feedback in force.
void ShowMessages(const std::vector<DeferredMessages::Message>& messages);
