#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The frame a window manager usually adds, assumed until the real one is known: the first window must
// not reach below the desktop by its title bar's height.
inline constexpr QMargins kAssumedWindowFrame{4, 32, 4, 4};

// Where a first window's client area goes (no remembered placement): at most `preferred`, with its frame
// centred inside the available desktop.
QRect FirstWindowGeometry(const QSize& preferred, const QRect& available, const QMargins& frame);

// A client area whose frame reaches beyond the available desktop, moved and, when it does not fit even
// then, made smaller so that the frame lies inside; unchanged when it lies inside already.
QRect FitFrameInside(const QRect& client, const QMargins& frame, const QRect& available);
