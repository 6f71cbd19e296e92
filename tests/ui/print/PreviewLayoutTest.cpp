/*
 * Tests the layout arithmetic of the print preview. LayoutPagesFigures turns a zoom choice, a
 * client area, a paper size and the resolutions into a zoom factor, page size, scroll area size,
 * page positions, zoom text and button states. ZoomFactorOfIndex, ZoomToolStep and
 * GridLinePositions cover the zoom list, the zoom tool's limits and the grid lines. Every case
 * uses the paper from Input, so a page at 100% is 768 × 1056 screen pixels.
 */
#include "ui/print/PreviewLayout.h"

#include <gtest/gtest.h>

namespace {

// Paper of 8 × 11 inches at 600 printer pixels per inch, a 96 dpi screen.
PreviewLayoutInput Input(int zoomIndex, QSize client, bool twoPages = false, double currentZoom = 1.0)
{
    PreviewLayoutInput in;
    in.zoomIndex = zoomIndex;
    in.currentZoom = currentZoom;
    in.twoPages = twoPages;
    in.client = client;
    in.screenDpi = 96;
    in.paper = QSize(4800, 6600);
    in.printerDpiX = 600;
    in.printerDpiY = 600;
    return in;
}

// One expected layout. The second page's position is not listed, because the test always expects
// the first page's position moved right by the page width plus a 20-pixel gap.
struct LayoutCase
{
    const char* name;
    PreviewLayoutInput in;
    double zoom;
    QSize page;
    QSize container;
    QPoint first;
    bool scrollBars;
    const char* zoomText;
    bool fitPage;
    bool fitWidth;
    bool twoPages;
};

TEST(LayoutPagesFigures, ZoomPageSizeContainerAndPlacement)
{
    // The expected figures follow one pattern. The container is at least the client size less 1
    // and at least the page plus 10 on each side, and the page is centred in it, rounding down: at
    // 50%, (999 − 384) / 2 = 307 and (699 − 528) / 2 = 85. Scroll bars appear once the container
    // is larger than the client in either direction.
    const LayoutCase cases[] = {
        // (700 − 20) / 96 / 11 inches; the page fills the height exactly, so it sits 10 from the top.
        {"fit page",
         Input(zcFitPage, {1000, 700}),
         680.0 / 1056,
         {495, 680},
         {999, 700},
         {252, 10},
         false,
         "64%",
         true,
         false,
         false},
        {"no choice is fit page",
         Input(-1, {1000, 700}),
         680.0 / 1056,
         {495, 680},
         {999, 700},
         {252, 10},
         false,
         "64%",
         true,
         false,
         false},
        // (1020 − 20) / 96 / 8 inches: too high for the area, scroll bars, top-left at 10.
        {"fit width",
         Input(zcFitWidth, {1020, 700}),
         1000.0 / 768,
         {1000, 1375},
         {1020, 1395},
         {10, 10},
         true,
         "130%",
         false,
         true,
         false},
        {"50% centred",
         Input(4, {1000, 700}),
         0.5,
         {384, 528},
         {999, 699},
         {307, 85},
         false,
         "50%",
         false,
         false,
         false},
        {"individual keeps the factor",
         Input(zcIndividual, {1000, 700}, false, 0.3),
         0.3,
         {230, 317},
         {999, 699},
         {384, 191},
         false,
         "30%",
         false,
         false,
         false},
        {"400%",
         Input(11, {1000, 700}),
         4.0,
         {3072, 4224},
         {3092, 4244},
         {10, 10},
         true,
         "400%",
         false,
         false,
         false},
        {"an unknown index is 100%",
         Input(12, {1000, 700}),
         1.0,
         {768, 1056},
         {999, 1076},
         {115, 10},
         true,
         "100%",
         false,
         false,
         false},
        // Only fit page keeps two pages; any other entry presses the one-page button.
        {"two pages need fit page",
         Input(6, {1000, 700}, true),
         1.0,
         {768, 1056},
         {999, 1076},
         {115, 10},
         true,
         "100%",
         false,
         false,
         false},
        {"two pages side by side",
         Input(zcFitPage, {1100, 700}, true),
         680.0 / 1056,
         {495, 680},
         {1099, 700},
         {44, 10},
         false,
         "64%",
         true,
         false,
         true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewLayoutResult out = LayoutPagesFigures(c.in);
        EXPECT_DOUBLE_EQ(out.zoom, c.zoom);
        EXPECT_EQ(out.page, c.page);
        EXPECT_EQ(out.container, c.container);
        EXPECT_EQ(out.firstPage, c.first);
        EXPECT_EQ(out.secondPage, c.first + QPoint(c.page.width() + 20, 0));
        EXPECT_EQ(out.scrollBars, c.scrollBars);
        EXPECT_EQ(out.zoomText, QLatin1String(c.zoomText));
        EXPECT_EQ(out.fitPagePressed, c.fitPage);
        EXPECT_EQ(out.fitWidthPressed, c.fitWidth);
        EXPECT_EQ(out.twoPages, c.twoPages);
    }
}

TEST(LayoutPagesFigures, TwoPagesThatDoNotFitTheWidthCanBeScrolledTo)
{
    // Two 495-pixel pages with the 20-pixel gap and 10-pixel margins need 1030 pixels, more than
    // the 1000-pixel client. They therefore start at the margin and scroll, and the second page
    // begins at 10 + 495 + 20 = 525.
    const PreviewLayoutResult out = LayoutPagesFigures(Input(zcFitPage, {1000, 700}, true));
    EXPECT_EQ(out.container, QSize(1030, 700));
    EXPECT_EQ(out.firstPage, QPoint(10, 10));
    EXPECT_EQ(out.secondPage, QPoint(525, 10));
    EXPECT_TRUE(out.scrollBars);
}

TEST(ZoomList, PercentEntriesAndTheRest)
{
    // Indices 3 to 11 are the percent entries from 25% to 400%. The other entries, and indices
    // outside the list, give 1.0.
    const std::pair<int, double> factors[] = {{3, 0.25}, {4, 0.5}, {5, 0.75}, {6, 1.0},  {7, 1.25},
                                              {8, 1.5},  {9, 2.0}, {10, 3.0}, {11, 4.0}, {0, 1.0},
                                              {1, 1.0},  {2, 1.0}, {12, 1.0}, {-1, 1.0}};
    for (const auto& [index, factor] : factors)
        EXPECT_DOUBLE_EQ(ZoomFactorOfIndex(index), factor) << index;
}

TEST(ZoomTool, StopsAtTwentyAndAtOneTenth)
{
    // Each step multiplies or divides by 1.5 unless the zoom is already at or beyond 20 when
    // zooming in, or at or below 0.1 when zooming out. A step can still end past the limit, as
    // 19.9 goes to 29.85.
    const struct
    {
        double zoom;
        bool zoomIn;
        double expected;
    } steps[] = {
        {1.0, true, 1.5},  {19.9, true, 19.9 * 1.5},  {20.0, true, 20.0}, {25.0, true, 25.0},
        {1.5, false, 1.0}, {0.11, false, 0.11 / 1.5}, {0.1, false, 0.1},  {0.05, false, 0.05},
    };
    for (const auto& step : steps)
        EXPECT_DOUBLE_EQ(ZoomToolStep(step.zoom, step.zoomIn), step.expected)
            << step.zoom << " " << step.zoomIn;
}

TEST(GridLines, EveryInchOrCentimetreAcrossThePaper)
{
    // At 600 pixels per inch and one line per inch, lines fall at 600, 1200 and so on up to 4800
    // across 4800 pixels of paper, eight in all.
    const std::vector<double> inches = GridLinePositions(4800, 600, 1);
    ASSERT_EQ(inches.size(), 8u);
    EXPECT_DOUBLE_EQ(inches.front(), 600);
    EXPECT_DOUBLE_EQ(inches.back(), 4800);

    // With 2.54 lines per inch, the spacing is 600 / 2.54 ≈ 236.22 pixels, and the twentieth line,
    // at about 4724, is the last one on the paper.
    const std::vector<double> cm = GridLinePositions(4800, 600, 2.54);
    ASSERT_EQ(cm.size(), 20u); // 8 inches are 20.32 cm
    EXPECT_NEAR(cm.front(), 236.22, 0.01);
    EXPECT_NEAR(cm.back(), 20 * 236.2205, 0.01);

    // A resolution of zero must give no lines at all.
    EXPECT_TRUE(GridLinePositions(4800, 0, 1).empty());
}

} // namespace
