/*
 * Checks the timeline geometry: where a bar's rectangle falls for a row and a time span on either
 * axis, how out-of-range settings are clamped when geometry is derived from data, how cell indices
 * and pixels map back to times, and how the layout's hit test picks a bar. Each test builds a
 * TimelineGeometry or TimelineData on hourly cells counted from kStart. It then compares the
 * computed rectangles, times and indices with values worked out by hand.
 */
#include "ui/lists/PlannerGeometry.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Every time in these tests counts from this date, so day 0 of At is the period start.
const QDate kStart(2026, 12, 14);

// Negative days reach before the period start, and minutes default to zero.
QDateTime At(int day, int hour, int minute = 0)
{
    return QDateTime(kStart.addDays(day), QTime(hour, minute));
}

// Content is 24 × 48 = 1152 pixels along time and 5 × 30 = 150 pixels across the rows; the
// vertical cases expect the same numbers with x and y swapped.
TimelineGeometry Geometry(TimeAxis axis)
{
    // One day of hours, 48 pixels each; rows 30 pixels wide.
    TimelineGeometry g;
    g.periodStart = kStart;
    g.cellMinutes = 60;
    g.cellCount = 24;
    g.cellPixels = 48;
    g.rowWidth = 30;
    g.rowCount = 5;
    g.axis = axis;
    return g;
}

// One table row; name is streamed into the failure message so a failing case can be told apart.
struct PlacementCase
{
    const char* name;
    TimeAxis axis;
    int row;
    QDateTime start;
    QDateTime end;
    QRect expected;
};

} // namespace

// Pixels along time are minutes × 48 / 60, rounded down, and the top is row × 30 + 1. For "part
// hours", 00:30 gives 24 and 01:15 gives 60, so the width is 36, and row 2 gives a top of 61. Bars
// cut by the period start at 0 or end at 1152, and a zero-length bar still gets one pixel. Bars
// wholly outside the period, with an invalid time or with a row outside 0..4 give an empty QRect.
TEST(PlannerGeometry, ItemPlacement)
{
    const TimeAxis H = TimeAxis::Horizontal;
    const TimeAxis V = TimeAxis::Vertical;
    // A bar keeps a pixel off either side of its row, whose last pixel is the grid line: 27 of 30 pixels.
    const PlacementCase cases[] = {
        {"whole hours", H, 0, At(0, 1), At(0, 3), QRect(48, 1, 96, 27)},
        {"part hours", H, 2, At(0, 0, 30), At(0, 1, 15), QRect(24, 61, 36, 27)},
        {"minutes round to the past", H, 0, At(0, 0, 10), At(0, 0, 59), QRect(8, 1, 39, 27)},
        {"started before the period", H, 1, At(-1, 8), At(0, 2), QRect(0, 31, 96, 27)},
        {"started long before", H, 1, At(-900, 8), At(0, 2), QRect(0, 31, 96, 27)},
        {"ends after the period", H, 4, At(0, 23), At(3, 0), QRect(1104, 121, 48, 27)},
        {"covers the whole period", H, 0, At(-1, 0), At(1, 1), QRect(0, 1, 1152, 27)},
        {"end before start", H, 0, At(0, 3), At(0, 1), QRect(48, 1, 96, 27)},
        {"no length", H, 0, At(0, 5), At(0, 5), QRect(240, 1, 1, 27)},
        {"last minute of the day", H, 0, At(0, 23, 59), At(0, 23, 59), QRect(1151, 1, 1, 27)},
        {"wholly before", H, 0, At(-2, 1), At(-1, 23), QRect()},
        {"ends at the period start", H, 0, At(-1, 1), At(0, 0), QRect()},
        {"wholly after", H, 0, At(1, 0), At(2, 0), QRect()},
        {"invalid start", H, 0, QDateTime(), At(0, 3), QRect()},
        {"invalid end", H, 0, At(0, 1), QDateTime(), QRect()},
        {"negative row", H, -1, At(0, 1), At(0, 3), QRect()},
        {"row beyond the rows", H, 5, At(0, 1), At(0, 3), QRect()},
        {"vertical: rows side by side", V, 1, At(0, 1), At(0, 3), QRect(31, 48, 27, 96)},
        {"vertical: cut at the day's end", V, 0, At(0, 22), At(1, 10), QRect(1, 1056, 27, 96)},
        {"vertical: started days before", V, 3, At(-3, 0), At(0, 0, 30), QRect(91, 0, 27, 24)},
    };
    for (const PlacementCase& c : cases) {
        TimelineItem item;
        item.row = c.row;
        item.start = c.start;
        item.end = c.end;
        // The geometry is built anew for each case because the axis differs from case to case.
        EXPECT_EQ(Geometry(c.axis).itemRect(item), c.expected) << c.name;
    }
}

// Rows narrower than the margins need still give the bar a pixel of height. Width 3 at row 1
// expects top 3 and height 2, width 1 expects top 1 and height 1, and an invalid period start
// leaves nothing placeable.
TEST(PlannerGeometry, NarrowRowsAndUnplaceablePeriods)
{
    TimelineItem item;
    item.start = At(0, 1);
    item.end = At(0, 2);
    TimelineGeometry g = Geometry(TimeAxis::Horizontal);
    g.rowWidth = 3; // too narrow for margins
    item.row = 1;
    EXPECT_EQ(g.itemRect(item), QRect(48, 3, 48, 2));
    g.rowWidth = 1;
    EXPECT_EQ(g.itemRect(item), QRect(48, 1, 48, 1));
    g.periodStart = QDate();
    EXPECT_EQ(g.itemRect(item), QRect());
}

// Of clamps each setting: zero cell minutes becomes 1, a negative cell count 0, a cell width of -1
// becomes 1 and an oversized row width kMaxRowWidth. The row count grows from 2 to 7 to hold the
// item in row 6, while negative rows and a row near the int limit are left out instead of growing
// the rows.
TEST(PlannerGeometry, DataIsHeldToSaneBounds)
{
    TimelineData data;
    data.periodStart = kStart;
    data.cellMinutes = 0;
    data.cellCount = -5;
    data.rowWidth = 100000;
    data.rowCount = 2;
    data.items.resize(3);
    data.items[0].row = 6;             // the rows grow to hold it
    data.items[1].row = -4;            // left out
    data.items[2].row = 2'000'000'000; // left out, the rows do not follow
    const TimelineGeometry g = TimelineGeometry::Of(data, -1);
    EXPECT_EQ(g.cellMinutes, 1);
    EXPECT_EQ(g.cellCount, 0);
    EXPECT_EQ(g.cellPixels, 1);
    EXPECT_EQ(g.rowWidth, kMaxRowWidth);
    EXPECT_EQ(g.rowCount, 7);

    // The index is built with the clamped count, so row 6 holds its item and rows outside 0..6
    // come back empty.
    TimelineRowIndex index;
    index.build(data.items, g.rowCount);
    EXPECT_EQ(index.row(6).size(), 1u);
    EXPECT_TRUE(index.row(7).empty());
    EXPECT_TRUE(index.row(-4).empty());
}

// A cell starts at the period start plus index × cell minutes, across midnight: 7 × 210 = 1470
// minutes is day 1 at 00:30, and 5 × 960 = 4800 minutes is 3 days and 8 hours.
TEST(PlannerGeometry, CellStartsAcrossDays)
{
    TimelineGeometry g = Geometry(TimeAxis::Horizontal);
    g.cellMinutes = 210;
    EXPECT_EQ(g.cellStart(0), At(0, 0));
    EXPECT_EQ(g.cellStart(7), At(1, 0, 30));
    g.cellMinutes = 960;
    EXPECT_EQ(g.cellStart(5), At(3, 8));
}

// Over 30 pixels, 210 minutes make one pixel 7 minutes. Pixel 29 is 203 minutes (03:23), pixel 206
// is 1442 minutes (00:02 the next day) and pixel -1 lies 7 minutes before the period. 48 × 30
// pixels are 10080 minutes, a week.
TEST(PlannerGeometry, TimeAtAPixel)
{
    TimelineGeometry g = Geometry(TimeAxis::Horizontal);
    g.cellMinutes = 210;
    g.cellPixels = 30;
    const std::pair<long long, QDateTime> cases[] = {
        {0, At(0, 0)},      {1, At(0, 0, 7)},     {30, At(0, 3, 30)},  {29, At(0, 3, 23)},
        {206, At(1, 0, 2)}, {-1, At(-1, 23, 53)}, {48 * 30, At(7, 0)},
    };
    for (const auto& [pixel, time] : cases)
        EXPECT_EQ(g.timeAt(pixel), time) << pixel;
}

// In row 0 the bars cover x 48..239 and 144..383, and at x 200 the later bar, index 1, wins. A
// point on a row's top margin (y 0) or grid line (y 29), in the empty row 1, left of the content
// or below the rows gives -1.
TEST(PlannerLayout, HitTestFindsTheTopmostBarOfTheRow)
{
    TimelineData data;
    data.periodStart = kStart;
    data.cellMinutes = 60;
    data.cellCount = 24;
    data.rowWidth = 30;
    data.rowCount = 3;
    for (const auto& [row, from, to] : {std::tuple{0, 1, 5}, {0, 3, 8}, {2, 0, 4}}) {
        TimelineItem item;
        item.row = row;
        item.start = At(0, from);
        item.end = At(0, to);
        data.items.push_back(item);
    }
    TimelineLayout layout;
    layout.setData(&data, 48, QFont());
    const std::pair<QPoint, int> cases[] = {
        {{60, 10}, 0}, {{200, 10}, 1}, {{300, 10}, 1}, {{400, 10}, -1}, {{60, 40}, -1},
        {{60, 65}, 2}, {{60, 0}, -1},  {{60, 29}, -1}, {{-5, 10}, -1},  {{60, 200}, -1},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(layout.itemAt(point), expected) << point.x() << "," << point.y();
}
