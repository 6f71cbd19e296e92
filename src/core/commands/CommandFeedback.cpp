/*
 * Counts warnings and errors while passing every call on to the feedback that was current before
 * construction; m_inner binds it before m_scope installs this object.
 */
#include "core/commands/CommandFeedback.h"

FaultCountingFeedback::FaultCountingFeedback() : m_inner(Feedback()), m_scope(this) {}

MsgButton FaultCountingFeedback::showMessage(MsgKind kind, const QString& text, MsgButtons buttons)
{
    if (kind == MsgKind::Warning || kind == MsgKind::Error)
        ++m_faults;
    return m_inner.showMessage(kind, text, buttons);
}
