/*
 * Checks FitFormToDesktop on a 1280 by 720 desktop with a table of windows. A window that fits
 * keeps its place. One that overflows an axis moves to coordinate 1 on it, and one still too large
 * there is shrunk.
 */
#include "ui/reports/FitFormToDesktop.h"

#include <gtest/gtest.h>

namespace {

TEST(FitFormToDesktop, KeepsTheWindowInsideTheDesktop)
{
    const QSize desktop(1280, 720);
    // Vertically the limit is 30 above the desktop's bottom. At y 190 a 500 high window ends at
    // 690 and stays; at y 191 it would end at 691 and moves to y 1. A 700 high window keeps 689 at
    // y 1. Horizontally the limit is the right edge itself: 1300 wide becomes 1279 at x 1.
    const struct
    {
        const char* name;
        QRect window;
        QRect expected;
    } cases[] = {
        {"fits", {100, 50, 800, 500}, {100, 50, 800, 500}},
        {"bottom edge 30 above the desktop's is still inside", {100, 190, 800, 500}, {100, 190, 800, 500}},
        {"too low: to the top", {100, 191, 800, 500}, {100, 1, 800, 500}},
        {"too high even at the top: shortened", {100, 50, 800, 700}, {100, 1, 800, 689}},
        {"too far right: to the left", {600, 50, 800, 500}, {1, 50, 800, 500}},
        {"too wide even at the left: narrowed", {0, 50, 1300, 500}, {1, 50, 1279, 500}},
        {"beyond both edges", {1500, 900, 400, 300}, {1, 1, 400, 300}},
        {"left beyond the width, then fits", {1281, 50, 400, 300}, {1, 50, 400, 300}},
        {"left on the edge does not fit", {1280, 50, 400, 300}, {1, 50, 400, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitFormToDesktop(c.window, desktop), c.expected) << c.name;
}

} // namespace
