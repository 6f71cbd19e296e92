/*
 * Runs one list-page load step and turns a SilentAbort from it into a beep, an error box with the
 * abort's message, and a false result.
 */
#include "core/lists/PageQueryStep.h"

#include "core/data/MsgBox.h"
#include "core/data/SilentAbort.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PageQueryStep)
};

} // namespace

bool RunPageQueryStep(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const SilentAbort& abort) {
        Feedback().beep();
        MsgBox(Text::tr("Abfragefehler:[LF][LF][S]"), {abort.message()}, MsgKind::Error);
        return false;
    }
}
