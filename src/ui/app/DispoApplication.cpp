/*
 * Catches SilentAbort thrown from any event handler; the event counts as unhandled and the loop
 * continues.
 */
#include "ui/app/DispoApplication.h"

#include "core/data/SilentAbort.h"

bool DispoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const SilentAbort&) {
        return false;
    }
}
