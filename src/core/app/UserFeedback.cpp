/*
 * Picks the UserFeedback that receives messages and supplies the stderr fallback. Feedback()
 * prefers a per-thread feedback installed by ThreadFeedbackScope, then the process-wide one from
 * SetFeedback, then a static StderrFeedback. StderrFeedback flattens each message to one line
 * after a translated kind label and answers every question with the refusing button.
 */
#include "core/app/UserFeedback.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// The process-wide choice from SetFeedback; the per-thread one below wins over it on its own
// thread.
UserFeedback* g_feedback = nullptr;
thread_local UserFeedback* t_feedback = nullptr;

const char* KindLabel(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning:
        // QT_TRANSLATE_NOOP only marks the label; StderrFeedback::showMessage translates it in the
        // same "UserFeedback" context.
        return QT_TRANSLATE_NOOP("UserFeedback", "Warnung");
    case MsgKind::Error:
        return QT_TRANSLATE_NOOP("UserFeedback", "Fehler");
    case MsgKind::Information:
        return QT_TRANSLATE_NOOP("UserFeedback", "Information");
    case MsgKind::Confirmation:
        return QT_TRANSLATE_NOOP("UserFeedback", "Bestätigung");
    }
    return "";
}

MsgButton RefusingButton(MsgButtons buttons)
{
    // The first button in this order that is offered is returned: Yes|No gives No, OK|Cancel gives
    // Cancel, Retry|Ignore gives Ignore. mbNone gives mbOK.
    for (MsgButton b : {mbNo, mbAbort, mbCancel, mbOK, mbIgnore, mbRetry, mbYes}) {
        if (buttons & b)
            return b;
    }
    return mbOK;
}

} // namespace

MsgButton UserFeedback::showDetailedMessage(MsgKind kind, const QString& text, const QString& detail,
                                            MsgButtons buttons)
{
    return showMessage(kind, detail.isEmpty() ? text : text + QLatin1String("\r\n\r\n") + detail, buttons);
}

MsgButton StderrFeedback::showDetailedMessage(MsgKind kind, const QString& text, const QString& detail,
                                              MsgButtons buttons)
{
    const MsgButton pressed = showMessage(kind, text, buttons);
    QString oneLine = detail;
    // "\r\n" is replaced before lone "\n", so one pair becomes one space rather than two.
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!oneLine.simplified().isEmpty())
        writeLine(QLatin1String("  ") + oneLine.simplified());
    return pressed;
}

MsgButton StderrFeedback::showMessage(MsgKind kind, const QString& text, MsgButtons buttons)
{
    QString oneLine = text;
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    writeLine(QCoreApplication::translate("UserFeedback", KindLabel(kind)) + QLatin1String(": ") +
              oneLine.simplified());
    return RefusingButton(buttons);
}

void StderrFeedback::writeLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

UserFeedback& Feedback()
{
    static StderrFeedback fallback;
    if (t_feedback)
        return *t_feedback;
    return g_feedback ? *g_feedback : fallback;
}

// Scopes nest: each restores the feedback it replaced, so they must end in the reverse order of
// their creation.
ThreadFeedbackScope::ThreadFeedbackScope(UserFeedback* feedback) : m_previous(t_feedback)
{
    t_feedback = feedback;
}

ThreadFeedbackScope::~ThreadFeedbackScope()
{
    t_feedback = m_previous;
}

void SetFeedback(UserFeedback* feedback)
{
    g_feedback = feedback;
}
