/*
 * Turns timeline data into pixel geometry. TimelineGeometry clamps the data's values, converts
 * between wall-clock times and pixels along the time axis, and builds rectangles for either axis
 * orientation. TimelineRowIndex groups item indexes by row, and ComputeTimelineBands sizes the
 * header bands from a font. TimelineLayout holds all three for one data set: setData rebuilds
 * everything, updateGeometry redoes only the geometry. Hit tests look only at the row under the
 * point and return the last matching item.
 */
#include "ui/lists/PlannerGeometry.h"

#include <QFontMetrics>
#include <algorithm>
#include <utility>

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;
constexpr int kMinRowHeaderWidth = 40;
constexpr int kMaxRowHeaderWidth = 200;
constexpr int kHeaderPadding = 8;

// Integer division rounded towards minus infinity, where C++ truncates towards zero. Example: -7 /
// 2 gives q = -3, the remainder is nonzero and the signs differ, so the result is -4.
long long FloorDiv(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A shared empty data set, so the layout has data to point at whenever it is given none.
const TimelineData& EmptyData()
{
    static const TimelineData empty;
    return empty;
}

// A row header band is needed when the corner text or any row header is non-empty.
bool HasRowHeaderText(const TimelineData& data)
{
    return !data.cornerText.isEmpty() || std::any_of(data.rowHeaders.begin(), data.rowHeaders.end(),
                                                     [](const QString& t) { return !t.isEmpty(); });
}

} // namespace

TimelineGeometry TimelineGeometry::Of(const TimelineData& data, int cellPixels)
{
    TimelineGeometry g;
    g.periodStart = data.periodStart;
    g.cellMinutes = std::clamp(data.cellMinutes, 1, kMaxCellMinutes);
    g.cellCount = std::clamp(data.cellCount, 0, kMaxTimelineCells);
    g.cellPixels = std::clamp(cellPixels, 1, kMaxCellPixels);
    g.rowWidth = std::clamp(data.rowWidth, 1, kMaxRowWidth);
    int rows = data.rowCount;
    // Items at or past the row limit are skipped, so item.row + 1 cannot overflow; rows never
    // falls below the data's own count.
    for (const TimelineItem& item : data.items)
        if (item.row < kMaxTimelineRows)
            rows = std::max(rows, item.row + 1);
    g.rowCount = std::clamp(rows, 1, kMaxTimelineRows);
    g.axis = data.axis;
    return g;
}

long long TimelineGeometry::timePixel(const QDateTime& time) const
{
    // Wall-clock arithmetic: a day is 24 hours also where daylight saving time changes.
    const long long seconds =
        periodStart.daysTo(time.date()) * kSecondsPerDay + time.time().msecsSinceStartOfDay() / 1000;
    // Example: 60-minute cells at 48 pixels, 01:30 on the first day: 5400 s × 48 / 3600 = 72
    // pixels.
    return FloorDiv(seconds * cellPixels, 60LL * cellMinutes);
}

QDateTime TimelineGeometry::cellStart(int cell) const
{
    // Splits cell × minutes into whole days and minute of day with floor division, so a negative
    // cell falls on an earlier day. Example: 90-minute cells, cell 17 gives 1530 minutes, which is
    // day 1 at 01:30.
    const long long minutes = 1LL * cell * cellMinutes;
    const QDate day = periodStart.addDays(FloorDiv(minutes, 24 * 60));
    const int minuteOfDay = static_cast<int>(minutes - FloorDiv(minutes, 24 * 60) * 24 * 60);
    return QDateTime(day, QTime(minuteOfDay / 60, minuteOfDay % 60));
}

QDateTime TimelineGeometry::timeAt(long long pixel) const
{
    // Reverses timePixel to the minute. Example: 48 pixels per 60 minutes, pixel 72 gives 90
    // minutes, which is 01:30 on the period's first day.
    const long long minutes = FloorDiv(pixel * cellMinutes, cellPixels);
    const long long days = FloorDiv(minutes, 24 * 60);
    const int minuteOfDay = static_cast<int>(minutes - days * 24 * 60);
    return QDateTime(periodStart.addDays(days), QTime(minuteOfDay / 60, minuteOfDay % 60));
}

namespace {

// The item's span along the time axis before it is cut to the period; false when it cannot be placed.
bool TimeSpan(const TimelineGeometry& g, const TimelineItem& item, long long& from, long long& to)
{
    // A span cannot be placed without a valid period start, both times valid and a row inside the
    // geometry's rows.
    if (!g.periodStart.isValid() || !item.start.isValid() || !item.end.isValid() || item.row < 0 ||
        item.row >= g.rowCount)
        return false;
    from = g.timePixel(item.start);
    to = g.timePixel(item.end);
    if (to < from)
        std::swap(from, to);
    // A zero-length span still gets one pixel.
    to = std::max(to, from + 1);
    // Rejects spans entirely before pixel 0 or starting at or after the period end; spans that
    // partly overlap are kept for the caller to cut.
    return to > 0 && from < g.timeLength();
}

} // namespace

QRect TimelineGeometry::itemRect(const TimelineItem& item) const
{
    long long from = 0;
    long long to = 0;
    if (!TimeSpan(*this, item, from, to))
        return QRect();
    // Cut to [0, timeLength].
    return barRect(item.row, std::max(from, 0LL), std::min(to, timeLength()));
}

QRect TimelineGeometry::paintRect(const TimelineItem& item) const
{
    long long from = 0;
    long long to = 0;
    if (!TimeSpan(*this, item, from, to))
        return QRect();
    const long long beyond = 3;
    // An end that runs past an edge is replaced by a point 3 pixels beyond that edge; an end
    // inside the period keeps its pixel.
    return barRect(item.row, from < 0 ? -beyond : from, to > timeLength() ? timeLength() + beyond : to);
}

QRect TimelineGeometry::barRect(int row, long long from, long long to) const
{
    // Rows wider than 4 pixels get a 1-pixel margin on each side; breadth also leaves out the grid
    // line and is at least 1. Example: rowWidth 60 gives a margin of 1 and a breadth of 57,
    // starting at row × 60 + 1.
    const int margin = rowWidth > 4 ? 1 : 0;
    const int breadth = std::max(1, rowWidth - 1 - 2 * margin);
    return oriented(from, to - from, 1LL * row * rowWidth + margin, breadth);
}

QRect TimelineGeometry::rowBand(int row) const
{
    return oriented(0, timeLength(), 1LL * row * rowWidth, rowWidth);
}

QRect TimelineGeometry::oriented(long long timeStart, long long timeLength, long long crossStart,
                                 long long crossLength) const
{
    // The bounds applied in Of keep timeLength and rowsLength at most 10^9 (10^6 × 1000), which
    // fits in int.
    const auto i = [](long long v) { return static_cast<int>(v); };
    if (axis == TimeAxis::Horizontal)
        return QRect(i(timeStart), i(crossStart), i(timeLength), i(crossLength));
    return QRect(i(crossStart), i(timeStart), i(crossLength), i(timeLength));
}

void TimelineRowIndex::build(const std::vector<TimelineItem>& items, int rowCount)
{
    // Counting sort by row keeps each row's items in list order, so the last one stays on top.
    m_offsets.assign(static_cast<size_t>(std::max(rowCount, 0)) + 1, 0);
    const auto valid = [rowCount](int row) { return row >= 0 && row < rowCount; };
    for (const TimelineItem& item : items)
        if (valid(item.row))
            ++m_offsets[static_cast<size_t>(item.row) + 1];
    for (size_t r = 1; r < m_offsets.size(); ++r)
        m_offsets[r] += m_offsets[r - 1];
    m_items.resize(static_cast<size_t>(m_offsets.back()));
    // next[r] is the write cursor for row r.
    std::vector<int> next(m_offsets.begin(), m_offsets.end() - 1);
    for (size_t i = 0; i < items.size(); ++i)
        if (valid(items[i].row))
            m_items[static_cast<size_t>(next[static_cast<size_t>(items[i].row)]++)] = static_cast<int>(i);
}

std::span<const int> TimelineRowIndex::row(int row) const
{
    // A row outside the built range, or an index that was never built, gives an empty span.
    if (row < 0 || static_cast<size_t>(row) + 1 >= m_offsets.size())
        return {};
    const auto begin = static_cast<size_t>(m_offsets[static_cast<size_t>(row)]);
    const auto end = static_cast<size_t>(m_offsets[static_cast<size_t>(row) + 1]);
    return std::span<const int>(m_items.data() + begin, end - begin);
}

TimelineBands ComputeTimelineBands(const TimelineData& data, const QFont& font)
{
    const QFontMetrics metrics(font);
    // One line is the font height plus 4 pixels; the day band is always one line thick.
    const int line = metrics.height() + 4;
    TimelineBands bands;
    bands.dayBand = line;
    const bool headers = HasRowHeaderText(data);
    if (data.axis == TimeAxis::Vertical) {
        // On a vertical axis the cell band is as wide as "00:00" plus padding, and the row header
        // is one line plus 2 pixels when any header text exists.
        bands.cellBand = metrics.horizontalAdvance(QStringLiteral("00:00")) + kHeaderPadding;
        bands.rowHeader = headers ? line + 2 : 0;
        return bands;
    }
    bands.cellBand = line;
    if (!headers)
        return bands;
    int widest = metrics.horizontalAdvance(data.cornerText);
    for (const QString& text : data.rowHeaders) {
        // Stops measuring once the maximum is reached, because the clamp below would cut any wider
        // text anyway.
        if (widest >= kMaxRowHeaderWidth)
            break;
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // Held between 40 and 200 pixels.
    bands.rowHeader = std::clamp(widest + kHeaderPadding, kMinRowHeaderWidth, kMaxRowHeaderWidth);
    return bands;
}

void TimelineLayout::setData(const TimelineData* data, int cellPixels, const QFont& font)
{
    // A null pointer falls back to the shared empty data.
    m_data = data ? data : &EmptyData();
    m_geometry = TimelineGeometry::Of(*m_data, cellPixels);
    m_bands = ComputeTimelineBands(*m_data, font);
    // Built with the geometry's row count, which already covers the rows of the items.
    m_index.build(m_data->items, m_geometry.rowCount);
}

void TimelineLayout::updateGeometry(int cellPixels)
{
    // Called before setData, this uses the empty data.
    if (!m_data)
        m_data = &EmptyData();
    m_geometry = TimelineGeometry::Of(*m_data, cellPixels);
}

const TimelineData& TimelineLayout::data() const
{
    return m_data ? *m_data : EmptyData();
}

QPoint TimelineLayout::itemsOrigin() const
{
    // The row header lies across the time axis and the time header along it, so their places swap
    // with the axis.
    if (m_geometry.axis == TimeAxis::Horizontal)
        return QPoint(m_bands.rowHeader, m_bands.timeHeader());
    return QPoint(m_bands.timeHeader(), m_bands.rowHeader);
}

QSize TimelineLayout::contentSize() const
{
    const auto time = static_cast<int>(m_geometry.timeLength());
    const auto rows = static_cast<int>(m_geometry.rowsLength());
    return m_geometry.axis == TimeAxis::Horizontal ? QSize(time, rows) : QSize(rows, time);
}

QRect TimelineLayout::itemRect(int item) const
{
    if (!m_data || item < 0 || static_cast<size_t>(item) >= m_data->items.size())
        return QRect();
    return m_geometry.itemRect(m_data->items[static_cast<size_t>(item)]);
}

int TimelineLayout::itemAt(const QPoint& contentPoint) const
{
    const long long across = m_geometry.across(contentPoint);
    // Points before row 0 or before time 0 hit nothing.
    if (!m_data || across < 0 || m_geometry.along(contentPoint) < 0)
        return -1;
    // The row comes from across / rowWidth; walking the row backwards makes the last-listed item
    // win, since it is painted on top.
    const std::span<const int> items = m_index.row(static_cast<int>(across / m_geometry.rowWidth));
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (itemRect(*it).contains(contentPoint))
            return *it;
    return -1;
}
