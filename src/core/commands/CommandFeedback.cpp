#include "core/commands/CommandFeedback.h"

FaultCountingFeedback::FaultCountingFeedback() : m_inner(Feedback())
{
    SetFeedback(this);
}

FaultCountingFeedback::~FaultCountingFeedback()
{
    SetFeedback(&m_inner);
}

MsgButton FaultCountingFeedback::showMessage(MsgKind kind, const QString& text, MsgButtons buttons)
{
    if (kind == MsgKind::Warning || kind == MsgKind::Error)
        ++m_faults;
    return m_inner.showMessage(kind, text, buttons);
}
