#pragma once

#include "core/app/UserFeedback.h"

// Stands in for the calling thread's feedback while it lives and counts the warnings and errors shown. In a
// computation each of them means that a statement failed or a value could not be read, so that the
// table printed afterwards is not the whole truth.
class FaultCountingFeedback : public UserFeedback
{
public:
    FaultCountingFeedback();
    FaultCountingFeedback(const FaultCountingFeedback&) = delete;
    FaultCountingFeedback& operator=(const FaultCountingFeedback&) = delete;

    int faults() const { return m_faults; }

    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override;
    void beep() override { m_inner.beep(); }
    void setBusy(bool busy) override { m_inner.setBusy(busy); }
    void setProgress(int percent) override { m_inner.setProgress(percent); }
    void setStatusText(const QString& text) override { m_inner.setStatusText(text); }

private:
    UserFeedback& m_inner;
    ThreadFeedbackScope m_scope;
    int m_faults = 0;
};
