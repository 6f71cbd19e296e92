#pragma once

#include "core/lists/PlannerTimeline.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <span>
#include <vector>

// Where things of a timeline lie. "Content" coordinates start at the first cell of row 0 and are
// oriented like the screen: on a horizontal time axis x is time and y the rows, on a vertical one
// the other way round. Every input is held to sane bounds, so no data can overflow a coordinate.

inline constexpr int kMaxCellPixels = 1000;
inline constexpr int kMaxRowWidth = 1000;
inline constexpr int kMaxCellMinutes = 366 * 24 * 60;
inline constexpr int kMaxTimelineCells = 1000000;
inline constexpr int kMaxTimelineRows = 1000000;

struct TimelineGeometry
{
    QDate periodStart;
    int cellMinutes = 60;
    int cellCount = 0;
    int cellPixels = 48;
    int rowWidth = 60;
    int rowCount = 1;
    TimeAxis axis = TimeAxis::Horizontal;

    // The data's values, held to their bounds; the row count grows to cover every item's row.
    static TimelineGeometry Of(const TimelineData& data, int cellPixels);

    long long timeLength() const { return 1LL * cellCount * cellPixels; }
    long long rowsLength() const { return 1LL * rowCount * rowWidth; }
    // Pixels from the period start (00:00) to a wall-clock time, whole pixels towards the past;
    // not limited to the period.
    long long timePixel(const QDateTime& time) const;
    QDateTime cellStart(int cell) const;
    // The wall-clock time at a pixel along the time axis, to the minute towards the past.
    QDateTime timeAt(long long pixel) const;
    // The item's bar, cut to the period; empty when nothing of it lies inside, when a time is invalid or
    // when its row is negative or beyond the rows. A bar whose end lies before its start runs from the
    // earlier to the later time; a bar shorter than a pixel gets one. The bar keeps a pixel off its row's
    // sides (the last pixel of a row is its grid line).
    QRect itemRect(const TimelineItem& item) const;
    // The bar as painted: itemRect reaching a few pixels past a period edge where the item goes on
    // beyond it, so that its frame lies out of sight there and the bar reads as continued.
    QRect paintRect(const TimelineItem& item) const;
    // One row's band across the time axis, its grid line included.
    QRect rowBand(int row) const;
    // A rectangle given along the time axis and across it, in content coordinates.
    QRect oriented(long long timeStart, long long timeLength, long long crossStart,
                   long long crossLength) const;
    // A bar of a row from one time pixel to another.
    QRect barRect(int row, long long from, long long to) const;
    // Along-time and across components of a content point.
    long long along(const QPoint& p) const { return axis == TimeAxis::Horizontal ? p.x() : p.y(); }
    long long across(const QPoint& p) const { return axis == TimeAxis::Horizontal ? p.y() : p.x(); }
};

// The items of each row in list order, so that painting and hit tests touch only the rows in sight.
class TimelineRowIndex
{
public:
    void build(const std::vector<TimelineItem>& items, int rowCount);
    std::span<const int> row(int row) const;

private:
    std::vector<int> m_offsets; // rowCount + 1 entries into m_items
    std::vector<int> m_items;
};

// Thickness of the header bands in pixels: the time header (a day band and a cell band) and the row
// header band. A row header band without any text (no header, no corner text) is not shown.
struct TimelineBands
{
    int dayBand = 0;
    int cellBand = 0;
    int rowHeader = 0;
    int timeHeader() const { return dayBand + cellBand; }
};

TimelineBands ComputeTimelineBands(const TimelineData& data, const QFont& font);

// Geometry, bands and row index of one timeline: everything a painter or a hit test needs.
class TimelineLayout
{
public:
    void setData(const TimelineData* data, int cellPixels, const QFont& font);
    // After the data's cell length, row width or the cell pixels changed: same items, same rows.
    void updateGeometry(int cellPixels);

    const TimelineData& data() const;
    const TimelineGeometry& geometry() const { return m_geometry; }
    const TimelineBands& bands() const { return m_bands; }
    const TimelineRowIndex& index() const { return m_index; }

    // Where content (0, 0) lies relative to the top left corner of the whole view (headers included).
    QPoint itemsOrigin() const;
    // The items area of the whole content.
    QSize contentSize() const;
    QRect itemRect(int item) const;
    // The last item (topmost) of the row under a content point whose bar contains it; -1 when none.
    int itemAt(const QPoint& contentPoint) const;

private:
    const TimelineData* m_data = nullptr;
    TimelineGeometry m_geometry;
    TimelineBands m_bands;
    TimelineRowIndex m_index;
};
