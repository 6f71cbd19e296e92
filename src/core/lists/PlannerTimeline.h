#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class Query;

// One bar of a timeline (order timeline, day view, production). Colours are 0xBBGGRR; `background`
// also serves as caption background, gradient end and selection colour.
struct TimelineItem
{
    int row = 0;
    QDateTime start;
    QDateTime end;
    QString caption; // "<B>" and "</B>" switch bold on and off
    bool captionVisible = true;
    QStringList bodyText; // the same markup as the caption
    bool bold = false;    // the whole text bold
    int quantityTag = 0;
    int orderNumber = 0;
    QString key;      // running number within one build: "1", "2", …
    int tag = 0;      // the day view's order number
    int chapter = 0;  // POSNR
    int position = 0; // UNTPOSNR
    int background = 0;
    int textColor = 0;
    int captionTextColor = 0;
    int selectedTextColor = 0;
    int borderColor = 0x000000;
    int selectedCaptionBackground = 0xF7E0C9;
    int imageIndex = -1; // 274 or 275 for the two kinds of marked orders
    bool fixedRow = true;
    bool fixedPosition = true;
    bool fixedSize = true;
    bool fixedTime = true;
    bool readOnly = true;
    bool overlapAllowed = true;
    bool rectangular = true;
};

// Time runs along x with rows stacked downwards (order and production timelines), or along y with
// the rows side by side (the day view).
enum class TimeAxis
{
    Horizontal,
    Vertical,
};

// What the timeline view shows: the period start, the cell length and count, the rows and the bars.
struct TimelineData
{
    QDate periodStart;
    QDate periodEnd; // the period's last day; the cells may run past it
    int cellMinutes = 210;
    int cellCount = 0;
    int rowCount = 1;
    int rowWidth = 60;      // pixels across a row: its height, or its width on a vertical axis
    QStringList rowHeaders; // one text per row; missing ones are empty
    QString cornerText;
    TimeAxis axis = TimeAxis::Horizontal;
    std::vector<TimelineItem> items;
};

inline constexpr int kImageMarkedOrder1 = 274;
inline constexpr int kImageMarkedOrder2 = 275;

// The indexes GetDisplayUnit knows: 0 .. kDisplayUnitCount - 1, their lengths ascending.
inline constexpr int kDisplayUnitCount = 10;

// The cell length of GetDisplayUnit next to `minutes`: the longest one shorter (step < 0) or the
// shortest one longer (step > 0); `minutes` itself when there is none that way.
int NeighbourDisplayUnit(int minutes, int step);
// How many cells of `cellMinutes` cover `days` whole days; 0 for no days, at most INT_MAX.
int CellsCovering(long long days, int cellMinutes);

// One row and one bar per movement of the open order list, which is left on its first row. An
// iDisplayUnitIndex below 1 keeps `current.cellMinutes`; nothing else of `current` is kept. The cells
// cover the period and seven days more at that cell length. A column missing from the list ends the
// build with the query layer's abort.
TimelineData MakePlannerDispoTimeLine(Query& qryAufKoGrafik, const TimelineData& current,
                                      const QDate& dDatumVon, const QDate& dDatumBis, int iDisplayUnitIndex,
                                      int iPositionWidth, const QDate& today);
