/*
 * A UserFeedback that queues OK-only messages and passes everything else to the feedback current
 * when it was constructed; take() hands the queue out, and ShowMessages replays it later through
 * whatever feedback is then in force.
 */
#include "core/app/DeferredMessages.h"

#include <utility>

DeferredMessages::DeferredMessages() : m_target(Feedback())
{
}

MsgButton DeferredMessages::showMessage(MsgKind kind, const QString& text, MsgButtons buttons)
{
    if ((buttons & ~mbOK) != 0)
        return m_target.showMessage(kind, text, buttons);
    m_held.push_back({kind, text});
    return mbOK;
}

std::vector<DeferredMessages::Message> DeferredMessages::take()
{
    return std::exchange(m_held, {});
}

void ShowMessages(const std::vector<DeferredMessages::Message>& messages)
{
    for (const DeferredMessages::Message& message : messages)
        Feedback().showMessage(message.kind, message.text, mbOK);
}
