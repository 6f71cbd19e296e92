#pragma once

#include <QRect>
#include <QSize>

// Where a window (its frame, in desktop coordinates from the desktop's corner) goes so that it stays
// inside a desktop of `desktop`: moved to 1 when it starts beyond an edge or does not fit, made smaller
// when it does not fit even then (30 pixels kept free at the bottom).
QRect FitFormToDesktop(const QRect& window, const QSize& desktop);
