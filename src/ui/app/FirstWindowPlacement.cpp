/*
 * Both functions work on the outer rectangle, which is the client area with the frame margins
 * added, and return the client rectangle.
 */
#include "ui/app/FirstWindowPlacement.h"

#include <algorithm>

namespace {

QSize FrameSize(const QMargins& frame)
{
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

} // namespace

QRect FirstWindowGeometry(const QSize& preferred, const QRect& available, const QMargins& frame)
{
    // The client is at least 1×1, even on a desktop smaller than the frame.
    const QSize room = available.size() - FrameSize(frame);
    const QSize client = preferred.boundedTo(room).expandedTo(QSize(1, 1));
    const QSize outer = client + FrameSize(frame);
    // Example: available 0,0 1000×800, frame 4,32,4,4, preferred 800×600 gives outer 808×636,
    // frame at (96,82), client at (100,114).
    const QPoint frameTopLeft(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                              available.top() + std::max(0, (available.height() - outer.height()) / 2));
    return {frameTopLeft + QPoint(frame.left(), frame.top()), client};
}

QRect FitFrameInside(const QRect& client, const QMargins& frame, const QRect& available)
{
    const QRect outer = client.marginsAdded(frame);
    if (available.contains(outer))
        return client;
    const QSize fitted = outer.size().boundedTo(available.size());
    // fitted is never larger than available, so the clamp's upper bound is never below its lower
    // one.
    const int left = std::clamp(outer.left(), available.left(), available.right() + 1 - fitted.width());
    const int top = std::clamp(outer.top(), available.top(), available.bottom() + 1 - fitted.height());
    return QRect(QPoint(left, top), fitted).marginsRemoved(frame);
}
