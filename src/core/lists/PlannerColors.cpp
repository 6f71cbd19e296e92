/*
 * Colour and cell-length lookups for the planner. GetAuftrPrioColor reads an 8×8 table of status
 * rows by priority column. GetPositionPrioColor overrides one cell of that table.
 * GetContrastFontColor gives black text only on backgrounds found in the two light lists.
 * GetDisplayUnit maps a resolution index to minutes. All of them are stateless and have fallbacks
 * for out-of-range input.
 */
#include "core/lists/PlannerColors.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kPrioCount = 7;
using PrioRow = std::array<int, kPrioCount + 1>; // prio 0..6, then any other prio

// Priorities 4..6 and the rest are the same for every status that has its own shades.
constexpr PrioRow Shades(int plain, int lighter, int stronger)
{
    // Columns 0 and 2 share the plain shade; e.g. Shades(kColorLime, 0x9DFF9D, 0x009D00) gives
    // prio 1 the lighter and prio 3 the stronger shade.
    return {plain, lighter, plain, stronger, kColorWhite, 0x7DBEFF, 0xFFA6A6, kColorGray};
}

constexpr PrioRow Uniform(int colour)
{
    return {colour, colour, colour, colour, colour, colour, colour, colour};
}

// Rows for status 0..7.
constexpr std::array<PrioRow, 8> kStatusRows = {
    PrioRow{0xEAEAEA, kColorWhite, 0xEAEAEA, 0xCDCDCD, kColorWhite, 0x7DBEFF, 0xFFA6A6, kColorGray},
    Shades(0x5555FF, 0xA9ADFE, kColorRed),
    Shades(kColorYellow, 0x8CFFFF, 0x0080FF),
    Shades(kColorLime, 0x9DFF9D, 0x009D00),
    Shades(0xFF7171, 0xFFCCCC, 0xFF2424),
    Uniform(kColorGray),
    Uniform(0xDDDDDD),
    Shades(0xCAA935, 0x9DFF9D, 0xA4882B)};

constexpr std::array kLightColours = {
    kColorOlive, kColorTeal, kColorGray, 0x7C7C7C, kColorWhite, kColorYellow, kColorLime,
    kColorAqua,  0x28FFFF,   0xCDCDCD,   0xEAEAEA, 0xCAA935,    0xDCC77C,     0x9DFF9D,
    0x00D5D5,    0x8CFFFF,   0xA9ADFE,   0xFFCCCC, 0xDDDDDD,    0x84FF84,     0xFFFFD7,
    0x7DBEFF,    0xFFA6A6,   0x93FFFF,   0xB7B7FF, 0x8CFB86};

constexpr std::array kLightSystemColours = {scMenu,      scWindow,   scHighlightText,       scBtnFace,
                                            scBtnShadow, scGrayText, scInactiveCaptionText, scBtnHighlight,
                                            sc3DLight,   scInfoBk};

bool Contains(const auto& list, int colour)
{
    return std::find(list.begin(), list.end(), colour) != list.end();
}

} // namespace

int GetAuftrPrioColor(int iStatusNr, int iPrio)
{
    // Status 103 is read as 3, but 108 stays 108 and falls to gray below.
    const int status = iStatusNr >= 100 && iStatusNr <= 107 ? iStatusNr - 100 : iStatusNr;
    if (status < 0 || status > 7)
        return kColorGray;
    // Priority 7 and priority -1 both land in column 7, the last entry of each row.
    const int column = iPrio >= 0 && iPrio < kPrioCount ? iPrio : kPrioCount;
    return kStatusRows[static_cast<size_t>(status)][static_cast<size_t>(column)];
}

int GetPositionPrioColor(int iStatusNr, int iPrio)
{
    if ((iStatusNr == 2 || iStatusNr == 102) && iPrio == 3)
        return 0x00D5D5;
    return GetAuftrPrioColor(iStatusNr, iPrio);
}

int GetContrastFontColor(int colour)
{
    // Only exact matches count, so a colour in neither list, such as kColorSilver, gets white
    // text.
    const bool light = Contains(kLightColours, colour) || Contains(kLightSystemColours, colour);
    return light ? kColorBlack : kColorWhite;
}

int GetDisplayUnit(int iDisplayUnitIndex)
{
    constexpr std::array kMinutes = {30, 60, 90, 120, 150, 180, 210, 240, 480, 960};
    // Index 0 gives 30 minutes and 9 gives 960; -1 or 10 fall back to 480, the same as index 8.
    if (iDisplayUnitIndex < 0 || iDisplayUnitIndex >= int(kMinutes.size()))
        return 480;
    return kMinutes[static_cast<size_t>(iDisplayUnitIndex)];
}
