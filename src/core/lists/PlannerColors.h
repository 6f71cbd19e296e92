#pragma once

// Colours are ints written 0xBBGGRR: blue in the high byte, red in the low byte (0x0000FF is red).
inline constexpr int kColorWhite = 0xFFFFFF;
inline constexpr int kColorBlack = 0x000000;
inline constexpr int kColorYellow = 0x00FFFF;
inline constexpr int kColorLime = 0x00FF00;
inline constexpr int kColorRed = 0x0000FF;
inline constexpr int kColorAqua = 0xFFFF00;
inline constexpr int kColorSilver = 0xC0C0C0;
inline constexpr int kColorGray = 0x808080;
inline constexpr int kColorOlive = 0x008080;
inline constexpr int kColorTeal = 0x808000;
inline constexpr int kColorBlue = 0xFF0000;
inline constexpr int kColorGreen = 0x008000;

// A desktop system colour is 0xFF000000 plus the Windows COLOR_* index of the role. The value is
// negative as an int, so it can never be mistaken for a 24-bit 0xBBGGRR colour; drawing code resolves
// it to the palette colour of that role. Only the roles the colour rules need are named.
inline constexpr int kSystemColorFlag = static_cast<int>(0xFF000000u);

enum SystemColor : int
{
    scMenu = kSystemColorFlag | 4,
    scWindow = kSystemColorFlag | 5,
    scHighlightText = kSystemColorFlag | 14,
    scBtnFace = kSystemColorFlag | 15,
    scBtnShadow = kSystemColorFlag | 16,
    scGrayText = kSystemColorFlag | 17,
    scInactiveCaptionText = kSystemColorFlag | 19,
    scBtnHighlight = kSystemColorFlag | 20,
    sc3DLight = kSystemColorFlag | 22,
    scInfoBk = kSystemColorFlag | 24,
};

inline constexpr bool IsSystemColor(int colour)
{
    return (colour & kSystemColorFlag) == kSystemColorFlag;
}

// Background of an order bar by status (100..107 act as 0..7) and priority (0..6; others gray).
int GetAuftrPrioColor(int iStatusNr, int iPrio);
// The same table except status 2 with priority 3, which is 0x00D5D5; for the day view and order info.
int GetPositionPrioColor(int iStatusNr, int iPrio);
// Black on the known light colours (the system colours above included), white on everything else.
int GetContrastFontColor(int colour);
// Minutes per timeline cell for a resolution index; unknown indexes give 480.
int GetDisplayUnit(int iDisplayUnitIndex);
