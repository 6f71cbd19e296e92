#include "core/lists/PageQueryStep.h"

#include "core/data/MsgBox.h"
#include "core/data/SilentAbort.h"

bool RunPageQueryStep(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const SilentAbort& abort) {
        Feedback().beep();
        MsgBox(QStringLiteral("Abfragefehler:[LF][LF][S]"), {abort.message()}, MsgKind::Error);
        return false;
    }
}
