/*
 * Processes pending events except user input and socket notifiers, spaced by a static timer that
 * all callers share.
 */
#include "ui/app/PendingPaints.h"

#include <QCoreApplication>
#include <QElapsedTimer>

void PaintPendingNow(bool force)
{
    static QElapsedTimer lastPaint;
    if (!force && lastPaint.isValid() && lastPaint.elapsed() < 40)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    lastPaint.start();
}
