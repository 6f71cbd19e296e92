/*
 * Pins the planner colour helpers: the colour for a status and priority, its variant for
 * positions, black or white text against a background, how system colours are told apart, and
 * display units in minutes. kTable writes each status row out once. Both table tests loop over it,
 * and the second expects exactly one cell to change.
 */
#include "core/lists/PlannerColors.h"

#include "support/QtPrinters.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Short names keep each table row on one line.
constexpr int W = 0xFFFFFF; // white
constexpr int G = 0x808080; // gray

// Statuses listed together share one row. byPrio holds the colours for priorities 0 to 6, and
// otherPrio is used for any other priority.
struct StatusRow
{
    std::vector<int> statuses;
    std::array<int, 7> byPrio; // prio 0..6
    int otherPrio;
};

// The status-by-priority table, every row written out.
const StatusRow kTable[] = {
    {{0, 100}, {0xEAEAEA, W, 0xEAEAEA, 0xCDCDCD, W, 0x7DBEFF, 0xFFA6A6}, G},
    {{1, 101}, {0x5555FF, 0xA9ADFE, 0x5555FF, 0x0000FF, W, 0x7DBEFF, 0xFFA6A6}, G},
    {{2, 102}, {0x00FFFF, 0x8CFFFF, 0x00FFFF, 0x0080FF, W, 0x7DBEFF, 0xFFA6A6}, G},
    {{3, 103}, {0x00FF00, 0x9DFF9D, 0x00FF00, 0x009D00, W, 0x7DBEFF, 0xFFA6A6}, G},
    {{4, 104}, {0xFF7171, 0xFFCCCC, 0xFF7171, 0xFF2424, W, 0x7DBEFF, 0xFFA6A6}, G},
    {{6, 106}, {0xDDDDDD, 0xDDDDDD, 0xDDDDDD, 0xDDDDDD, 0xDDDDDD, 0xDDDDDD, 0xDDDDDD}, 0xDDDDDD},
    {{7, 107}, {0xCAA935, 0x9DFF9D, 0xCAA935, 0xA4882B, W, 0x7DBEFF, 0xFFA6A6}, G},
    {{5, 105, 8, 99, 108, -1, -100}, {G, G, G, G, G, G, G}, G}};

TEST(PlannerColors, StatusByPriorityTable)
{
    // Statuses n and 100 + n share a row. 6 and 106 use one grey at every priority, and 5, 105, 8,
    // 99, 108 and negative statuses give gray throughout. For example, status 2 with priority 3
    // gives 0x0080FF.
    for (const StatusRow& row : kTable) {
        for (const int status : row.statuses) {
            for (int prio = 0; prio < 7; ++prio) {
                EXPECT_EQ(GetAuftrPrioColor(status, prio), row.byPrio[static_cast<size_t>(prio)])
                    << "status " << status << " prio " << prio;
            }
            // Priorities above 6 or below 0 take otherPrio.
            for (const int prio : {7, 9, 100, -1}) {
                EXPECT_EQ(GetAuftrPrioColor(status, prio), row.otherPrio)
                    << "status " << status << " prio " << prio;
            }
        }
    }
}

TEST(PlannerColors, PositionTableDiffersInOneCell)
{
    for (const StatusRow& row : kTable) {
        for (const int status : row.statuses) {
            for (int prio = -1; prio <= 8; ++prio) {
                // The position table equals kTable except for status 2 or 102 at priority 3, which
                // gives 0x00D5D5, the colour DayListCellColors expects for an order with priority
                // 3.
                const bool differs = (status == 2 || status == 102) && prio == 3;
                const bool listed = prio >= 0 && prio < 7;
                const int expected = differs  ? 0x00D5D5
                                     : listed ? row.byPrio[static_cast<size_t>(prio)]
                                              : row.otherPrio;
                EXPECT_EQ(GetPositionPrioColor(status, prio), expected)
                    << "status " << status << " prio " << prio;
            }
        }
    }
}

TEST(PlannerColors, ContrastFontColor)
{
    constexpr int black = 0x000000;
    // Close pairs pin the threshold: 0x7C7C7C gets black text but 0x7C7C7D gets white, and
    // 0xCDCDCD gets black but silver 0xC0C0C0 gets white.
    const std::vector<int> light = {0x008080, 0x808000, 0x808080, 0x7C7C7C, 0xFFFFFF, 0xFFFF00, 0x00FFFF,
                                    0x00FF00, 0x28FFFF, 0xCDCDCD, 0xEAEAEA, 0xCAA935, 0xDCC77C, 0x9DFF9D,
                                    0x00D5D5, 0x8CFFFF, 0xA9ADFE, 0xFFCCCC, 0xDDDDDD, 0x84FF84, 0xFFFFD7,
                                    0x7DBEFF, 0xFFA6A6, 0x93FFFF, 0xB7B7FF, 0x8CFB86};
    const std::vector<SystemColor> lightSystem = {
        scWindow,       scMenu,    scHighlightText, scBtnFace, scBtnShadow, scGrayText, scInactiveCaptionText,
        scBtnHighlight, sc3DLight, scInfoBk};
    // Silver and the strong shades are dark enough for white text; so is a system colour not listed.
    const std::vector<int> dark = {
        0xC0C0C0, 0x0000FF, 0x5555FF, 0xFF7171, 0xFF2424, 0x009D00, 0x0080FF,
        0xA4882B, 0x000000, 0xD0B4B0, 0xFF0000, 0x008000, 0x7C7C7D, kSystemColorFlag | 13};
    for (const int colour : light)
        EXPECT_EQ(GetContrastFontColor(colour), black) << std::hex << colour;
    for (const SystemColor colour : lightSystem)
        EXPECT_EQ(GetContrastFontColor(colour), black) << std::hex << int(colour);
    for (const int colour : dark)
        EXPECT_EQ(GetContrastFontColor(colour), W) << std::hex << colour;
}

TEST(PlannerColors, SystemColoursLieOutsideTwentyFourBits)
{
    // Every named system colour is negative, so it cannot equal any 24-bit RGB value. Plain black,
    // white and silver are not system colours.
    for (const int colour : {scWindow, scMenu, scHighlightText, scBtnFace, scBtnShadow, scGrayText,
                             scInactiveCaptionText, scBtnHighlight, sc3DLight, scInfoBk}) {
        EXPECT_TRUE(IsSystemColor(colour)) << std::hex << colour;
        EXPECT_LT(colour, 0) << std::hex << colour;
    }
    for (const int colour : {0x000000, 0xFFFFFF, 0xC0C0C0})
        EXPECT_FALSE(IsSystemColor(colour)) << std::hex << colour;
}

TEST(PlannerColors, DisplayUnit)
{
    // Indexes 0 to 7 step by 30 minutes from 30 to 240, 8 gives 480 and 9 gives 960. The other
    // indexes tried, 10, 12 and the negatives, give 480.
    const std::pair<int, int> cases[] = {{0, 30},   {1, 60},   {2, 90},   {3, 120},  {4, 150},
                                         {5, 180},  {6, 210},  {7, 240},  {8, 480},  {9, 960},
                                         {10, 480}, {12, 480}, {-1, 480}, {-30, 480}};
    for (const auto& [index, minutes] : cases)
        EXPECT_EQ(GetDisplayUnit(index), minutes) << "index " << index;
}

} // namespace
