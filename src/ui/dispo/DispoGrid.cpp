/*
 * A horizontally scrolling day grid that reads a caller-owned vector of day records and paints it
 * through the DispoGridPainter functions. setDayTable stores the records, stock figures and
 * options, then recomputes the scroll range, the current column and the layout (row count, bar row
 * height, resolution). All geometry comes from contentLeft, which shares the viewport width among
 * m_visibleDays columns; the horizontal scroll bar's value is the index of the leftmost column,
 * and columnLeft, cellRect and columnAt convert between that and viewport pixels. Painting, mouse,
 * wheel and tooltip handling all map positions through these same functions.
 */
#include "ui/dispo/DispoGrid.h"

#include "core/dispo/PeakToolTip.h"
#include "ui/dispo/DispoGridPainter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int kLineWidth = 1;
constexpr int kGridLineColour = 0x808080;
// One standard wheel notch in QWheelEvent::angleDelta units (eighths of a degree); wheelStep
// reacts only to exactly this value.
constexpr int kWheelNotch = 120;

} // namespace

DispoGrid::DispoGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("grfDispo"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll bar counts whole columns, not pixels, so one step moves one column and leftColumn
    // is its value.
    horizontalScrollBar()->setSingleStep(1);
    updateScrollRange();
}

void DispoGrid::setDayTable(const std::vector<TATDispo>* days, const StockFigures& stock,
                            double scaleReference, const QDate& periodStart, const DispoGridOptions& options)
{
    m_days = days;
    m_stock = stock;
    m_scaleReference = scaleReference;
    m_periodStart = periodStart;
    m_options = options;
    // The range comes first: setCurrentColumn clamps and scrolls against the new column count, and
    // LayoutDispoGrid needs the new options for the row count.
    updateScrollRange();
    // Re-clamps the old current column to the new table, e.g. column 40 with a new table of 31
    // days becomes 30; the signal fires only if the index changed.
    setCurrentColumn(m_currentColumn);
    LayoutDispoGrid();
}

void DispoGrid::setHandedOverDates(const QDate& dAutoDatVon, const QDate& dAutoDatBis)
{
    m_autoDatVon = dAutoDatVon;
    m_autoDatBis = dAutoDatBis;
    viewport()->update();
}

void DispoGrid::setToday(const QDate& today)
{
    m_today = today;
    viewport()->update();
}

void DispoGrid::setVisibleDays(int days)
{
    // At least one, because contentLeft and columnAt divide by this count.
    m_visibleDays = std::max(1, days);
    updateScrollRange();
    ensureColumnVisible(m_currentColumn);
    viewport()->update();
}

void DispoGrid::LayoutDispoGrid()
{
    m_rowCount = DispoGridRowCount(m_options.purchaseSums, m_options.productionSums);
    // The viewport height minus every other row and the grid lines, e.g. height 300, 8 rows of 18
    // px: 300 - 7 * 18 - 10 = 164 px for the bars.
    const int barRow = viewport()->height() - (m_rowCount - 1) * m_rowHeight - 10 * kLineWidth;
    m_barRowHeight = std::max(0, barRow);
    m_resolution = ComputeResolution(m_scaleReference, barRow, m_resolution);
    viewport()->update();
    // Emitted on every layout, whether or not the resolution changed.
    emit resolutionChanged(ResolutionLabel(m_resolution.fAnzahlArtikelProBlock));
}

int DispoGrid::columnCount() const
{
    // An empty grid still has one column, so its header shows the period start and the clamp in
    // setCurrentColumn keeps a valid range.
    return hasDays() ? static_cast<int>(m_days->size()) : 1;
}

int DispoGrid::rowHeight(int row) const
{
    return row == kDispoBarRow ? m_barRowHeight : m_rowHeight;
}

int DispoGrid::leftColumn() const
{
    return horizontalScrollBar()->value();
}

int DispoGrid::rowTop(int row) const
{
    // Each row adds its height plus the line below it; rowTop(m_rowCount) is therefore the bottom
    // of the whole grid, grid line included.
    int top = 0;
    for (int r = 0; r < row; ++r)
        top += rowHeight(r) + kLineWidth;
    return top;
}

// The width plus one grid line per column, shared among the visible days: any run of that many columns
// fills the viewport to the pixel. Narrow grids keep the minimum width and scroll.
long long DispoGrid::contentLeft(int column) const
{
    // Example: width 1000 with 31 days gives a pitch sum of max(1001, 651) = 1001, so columns
    // start at 0, 32, 64, 96, 129: the remainder of the integer division spreads one-pixel
    // differences over the columns. 64-bit maths keeps column * pitchSum from overflowing.
    const long long pitchSum = std::max<long long>(viewport()->width() + kLineWidth,
                                                   1LL * m_visibleDays * (kMinColumnWidth + kLineWidth));
    return column * pitchSum / m_visibleDays;
}

int DispoGrid::columnLeft(int column) const
{
    // Relative to the leftmost visible column, which therefore starts at x 0; columns scrolled out
    // to the left get negative values.
    return static_cast<int>(contentLeft(column) - contentLeft(leftColumn()));
}

int DispoGrid::columnWidth(int column) const
{
    // The pitch of this column less the grid line to its right.
    return static_cast<int>(contentLeft(column + 1) - contentLeft(column)) - kLineWidth;
}

QRect DispoGrid::cellRect(int row, int column) const
{
    // Scrolled-out columns, columns past the data and rows outside the layout give an empty rect.
    if (row < 0 || row >= m_rowCount || column < leftColumn() || column >= columnCount())
        return QRect();
    const QRect cell(columnLeft(column), rowTop(row), columnWidth(column), rowHeight(row));
    // A cell that starts beyond the right edge is empty too; a partly visible one is kept.
    return cell.left() < viewport()->width() ? cell : QRect();
}

int DispoGrid::columnAt(int x) const
{
    if (x < 0)
        return -1;
    const long long contentX = x + contentLeft(leftColumn());
    // The estimate from the average pitch is at most one column off.
    int column = static_cast<int>(contentX * m_visibleDays / std::max(1LL, contentLeft(m_visibleDays)));
    // Walk the estimate down, then up, until contentLeft(column) <= contentX < contentLeft(column
    // + 1).
    while (column > 0 && contentLeft(column) > contentX)
        --column;
    while (contentLeft(column + 1) <= contentX)
        ++column;
    // A hit in the grid line after a column counts as no column: with the pitches above, x 31
    // falls in column 0, but 31 >= its width of 31, so -1.
    if (column >= columnCount() || contentX - contentLeft(column) >= columnWidth(column))
        return -1;
    return column;
}

int DispoGrid::rowAt(int y) const
{
    int top = 0;
    // The loop ends as soon as y lies in a grid line (or is negative), which then returns -1.
    for (int row = 0; row < m_rowCount && y >= top; ++row) {
        if (y < top + rowHeight(row))
            return row;
        top += rowHeight(row) + kLineWidth;
    }
    return -1;
}

QString DispoGrid::toolTipAt(const QPoint& viewportPos) const
{
    const int column = columnAt(viewportPos.x());
    const int row = rowAt(viewportPos.y());
    // Header rows, grid lines and an empty grid show no tooltip.
    if (!hasDays() || column < 0 || row < kDispoHeaderRows)
        return QString();
    const TATDispo& day = (*m_days)[static_cast<size_t>(column)];
    if (row == kDispoBarRow)
        return PeakToolTip(day);
    return DayFigureToolTip(day, DispoGridRowKind(row, m_options.purchaseSums, m_options.productionSums));
}

QDate DispoGrid::dayOfColumn(int column) const
{
    if (hasDays() && column >= 0 && column < columnCount())
        return (*m_days)[static_cast<size_t>(column)].Datum;
    // Without a table, or outside it, the day is counted from the period start, so an empty grid's
    // single column shows that date.
    return m_periodStart.addDays(column);
}

void DispoGrid::setCurrentColumn(int column)
{
    // Clamped first; scrolled into view even when unchanged, so a same-index call still brings the
    // column back after the range changed.
    column = std::clamp(column, 0, columnCount() - 1);
    ensureColumnVisible(column);
    if (column == m_currentColumn)
        return;
    m_currentColumn = column;
    viewport()->update();
    emit currentColumnChanged(column);
}

bool DispoGrid::wheelStep(int delta)
{
    int column = m_currentColumn;
    // +120 moves one column left, -120 one right; at either edge nothing moves and false is
    // returned.
    if (delta == kWheelNotch && column > 0)
        --column;
    else if (delta == -kWheelNotch && column < columnCount() - 1)
        ++column;
    else
        return false;
    setCurrentColumn(column);
    viewport()->repaint();
    return true;
}

int DispoGrid::fullyVisibleColumns() const
{
    int columns = 0;
    // Counts the columns whose right edge, less the trailing line, fits: with the pitch above,
    // contentLeft(31) - 1 = 1000 fits a width of 1000, so 31. At least one even when no column
    // fits.
    while (columns < columnCount() && contentLeft(columns + 1) - kLineWidth <= viewport()->width())
        ++columns;
    return std::max(1, columns);
}

void DispoGrid::updateScrollRange()
{
    const int visible = fullyVisibleColumns();
    QScrollBar* bar = horizontalScrollBar();
    // Lets the last column reach the right edge: 60 columns with 31 fully visible give the range 0
    // to 29.
    bar->setRange(0, std::max(0, columnCount() - visible));
    bar->setPageStep(visible);
}

void DispoGrid::ensureColumnVisible(int column)
{
    QScrollBar* bar = horizontalScrollBar();
    // Scrolls as little as possible: a column left of the view becomes the leftmost, one beyond it
    // becomes the last fully visible.
    if (column < bar->value())
        bar->setValue(column);
    else if (column >= bar->value() + fullyVisibleColumns())
        bar->setValue(column - fullyVisibleColumns() + 1);
}

int DispoGrid::fixedColour() const
{
    const QColor c = palette().color(QPalette::Button);
    // Packs the button colour with red in the low byte, the form DispoColor unpacks.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

void DispoGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int width = viewport()->width();
    const int bottom = viewport()->height();
    painter.fillRect(viewport()->rect(), Qt::white);

    const HeaderContext header{m_today, m_autoDatVon, m_autoDatBis, fixedColour()};
    const DayCellContext dayContext{m_stock, m_resolution, m_options.multiWarehouse,
                                    m_options.nonDisposableLine, header.fixedColour};
    int column = leftColumn();
    // Stops at the first column that starts beyond the right edge; the final value of column is
    // the end used for grid lines and the frame test.
    for (; column < columnCount() && columnLeft(column) < width; ++column) {
        const QDate day = dayOfColumn(column);
        for (int row = 0; row < kDispoHeaderRows; ++row)
            DrawDispoHeaderCell(painter, cellRect(row, column), row, column, day, header);
        // The cleared band is drawn before the day cells, which are then painted over it.
        ClearColumnBelowHeader(painter, cellRect(kDispoHeaderRows - 1, column), bottom);
        if (!hasDays())
            continue;
        const TATDispo& record = (*m_days)[static_cast<size_t>(column)];
        for (int row = kDispoHeaderRows; row < m_rowCount; ++row) {
            const RowKind kind = DispoGridRowKind(row, m_options.purchaseSums, m_options.productionSums);
            DrawDispoDayCell(painter, cellRect(row, column), kind, record, dayContext);
        }
    }
    // Grid lines come after the cells and before the frame, so the frame covers the lines beside
    // the current column.
    paintGridLines(painter, column);
    if (!hasDays())
        paintEmptyText(painter);
    // The frame is drawn only when the current column was painted in this pass; it is one line
    // wider on each side so it covers the neighbouring grid lines.
    if (m_currentColumn >= leftColumn() && m_currentColumn < column)
        DrawCurrentColumnFrame(painter,
                               QRect(columnLeft(m_currentColumn) - kLineWidth, 0,
                                     columnWidth(m_currentColumn) + 2 * kLineWidth, rowTop(m_rowCount)));
}

void DispoGrid::setEmptyText(const QString& text)
{
    if (text == m_emptyText)
        return;
    m_emptyText = text;
    viewport()->update();
}

// Beside the single empty column, in the bar row's band, where the eye looks for the figures.
void DispoGrid::paintEmptyText(QPainter& painter) const
{
    if (m_emptyText.isEmpty())
        return;
    // Starts two default row heights right of the single empty column and takes three row heights
    // below the header.
    const int left = columnLeft(1) + 2 * kDefaultRowHeight;
    const QRect band(left, rowTop(kDispoHeaderRows), viewport()->width() - left - kDefaultRowHeight,
                     3 * kDefaultRowHeight);
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_emptyText, Qt::ElideRight, band.width()));
}

// Drawn after the cells, so every row stays separated in the cleared columns.
void DispoGrid::paintGridLines(QPainter& painter, int endColumn) const
{
    const QColor colour = DispoColor(kGridLineColour);
    // Horizontal lines end at the line after the last painted column, not at the viewport edge.
    const int right = columnLeft(endColumn) - kLineWidth;
    const int bottom = rowTop(m_rowCount) - kLineWidth;
    for (int column = leftColumn() + 1; column <= endColumn; ++column)
        painter.fillRect(QRect(columnLeft(column) - kLineWidth, 0, kLineWidth, bottom), colour);
    for (int row = 1; row <= m_rowCount; ++row)
        painter.fillRect(QRect(0, rowTop(row) - kLineWidth, right, kLineWidth), colour);
}

void DispoGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The number of fully visible columns changes with the width, so range and current column come
    // before the new layout, which needs the new height.
    updateScrollRange();
    ensureColumnVisible(m_currentColumn);
    LayoutDispoGrid();
}

void DispoGrid::scrollContentsBy(int, int)
{
    // Columns are placed from leftColumn on every paint, so the viewport is repainted rather than
    // shifted by dx.
    viewport()->repaint();
}

void DispoGrid::mousePressEvent(QMouseEvent* event)
{
    // The position is kept for any press; the current column changes only on a cell, not on a grid
    // line or beside the grid.
    m_pressPos = event->position().toPoint();
    const int column = columnAt(m_pressPos.x());
    if (column >= 0 && rowAt(m_pressPos.y()) >= 0)
        setCurrentColumn(column);
}

void DispoGrid::mouseReleaseEvent(QMouseEvent*)
{
    viewport()->update();
}

// The second press of a double click arrives here only, and is remembered like any press.
void DispoGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    // The press is handled as above, but an empty grid emits no dayDoubleClicked.
    if (!hasDays())
        return;
    const int column = columnAt(m_pressPos.x());
    if (column < 0 || rowAt(m_pressPos.y()) < 0)
        return;
    // Clears x as forgetPressPosition does, before the signal is emitted.
    m_pressPos.setX(0);
    emit dayDoubleClicked(column);
}

void DispoGrid::wheelEvent(QWheelEvent* event)
{
    // Accepted only when the column moved; an ignored wheel event goes on to the parent widget.
    event->setAccepted(wheelStep(event->angleDelta().y()));
}

bool DispoGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(),
                               cellRect(kDispoBarRow, columnAt(help->pos().x())));
        // The tooltip is hidden once the mouse leaves the bar cell of the column under it; the
        // event is consumed either way.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
