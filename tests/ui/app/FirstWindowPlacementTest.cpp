/*
 * Checks where a window is first placed and where a remembered window is put back, each given as
 * the client area with the frame margins added outside it. FirstWindowGeometry centres the
 * preferred size in the available desktop and shrinks it to fit. FitFrameInside first moves the
 * rectangle back inside and shrinks only what still does not fit.
 */
#include "ui/app/FirstWindowPlacement.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Laptop screens with a panel at the top (27 pixels) and a usual title bar (37) and border (1).
TEST(FirstWindowPlacement, FrameLiesInsideTheAvailableDesktop)
{
    const QMargins frame(1, 37, 1, 1);
    struct Case
    {
        const char* name;
        QRect available;
        QRect expected; // the client area
    };
    const Case cases[] = {
        {"1366x768", QRect(0, 27, 1366, 741), QRect(1, 64, 1364, 703)},
        {"1280x720", QRect(0, 27, 1280, 693), QRect(1, 64, 1278, 655)},
        {"large screen: preferred size, centred", QRect(0, 0, 1920, 1080), QRect(260, 128, 1400, 860)},
        {"second screen to the right", QRect(1920, 0, 1366, 768), QRect(1921, 37, 1364, 730)},
    };
    for (const Case& c : cases) {
        // On 1920x1080 the framed size 1402x898 leaves 518 and 182 pixels spare, so x = 259 + 1 =
        // 260 and y = 91 + 37 = 128.
        const QRect client = FirstWindowGeometry(QSize(1400, 860), c.available, frame);
        EXPECT_EQ(client, c.expected) << c.name;
        EXPECT_TRUE(c.available.contains(client.marginsAdded(frame))) << c.name;
    }
}

TEST(FirstWindowPlacement, FitFrameInsideMovesFirstAndShrinksOnlyWhatDoesNotFit)
{
    const QMargins frame(1, 37, 1, 1);
    const QRect available(0, 27, 1366, 741);
    struct Case
    {
        const char* name;
        QRect client;
        QRect expected;
    };
    const Case cases[] = {
        {"inside: unchanged", QRect(100, 100, 800, 500), QRect(100, 100, 800, 500)},
        {"title bar under the panel", QRect(100, 30, 800, 500), QRect(100, 64, 800, 500)},
        {"status bar below the screen", QRect(100, 400, 800, 500), QRect(100, 267, 800, 500)},
        {"as high as the screen", QRect(0, 27, 1366, 768), QRect(1, 64, 1364, 703)},
        {"remembered on a larger screen", QRect(2000, 900, 1800, 1000), QRect(1, 64, 1364, 703)},
    };
    // A client at y 400, 500 high, has its frame end below 768 (27 + 741), so it moves up to 768 -
    // 1 - 500 = 267 and keeps its size.
    for (const Case& c : cases)
        EXPECT_EQ(FitFrameInside(c.client, frame, available), c.expected) << c.name;
}

} // namespace
