/*
 * Clamps a window rectangle into a desktop of the given size, first moving it to 1 and then
 * shrinking it if needed.
 */
#include "ui/reports/FitFormToDesktop.h"

QRect FitFormToDesktop(const QRect& window, const QSize& desktop)
{
    int left = window.left();
    int top = window.top();
    int width = window.width();
    int height = window.height();
    if (left > desktop.width())
        left = 1;
    if (top > desktop.height())
        top = 1;
    // With a desktop height of 1000, top 500 and height 600, 1100 > 970, so top becomes 1. A
    // height of 1200 would then shrink to 969.
    if (top + height > desktop.height() - 30) {
        top = 1;
        if (top + height > desktop.height() - 30)
            height = desktop.height() - top - 30;
    }
    if (left + width > desktop.width()) {
        left = 1;
        if (left + width > desktop.width())
            width = desktop.width() - left;
    }
    return QRect(left, top, width, height);
}
