/*
 * Scroll area for a timeline: by the content's axis one scroll bar moves through time and the
 * other across rows. m_layout computes geometry from m_data, and painting, hit tests and tooltips
 * turn viewport points into content points through the items origin and the scroll offset. The
 * current column follows the time scroll bar. Methods that scroll the view themselves set
 * m_placing so that scrollContentsBy does not retake it, then set it themselves. Changes of scale
 * update the geometry first, then the scroll ranges, then the position. Wheel turns go through
 * wheelStep one notch at a time, with part notches summed in m_partialNotch.
 */
#include "ui/lists/PlannerView.h"

#include "ui/lists/PlannerPainter.h"
#include "ui/lists/PlannerPrint.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// One wheel notch in angle-delta units (eighths of a degree, so 15 degrees).
constexpr int kWheelNotch = 120;
constexpr int kMinWheelRowWidth = 10;
constexpr int kMinWheelCellMinutes = 30;
constexpr int kWheelCellMinutesStep = 30;

} // namespace

PlannerView::PlannerView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    // The layout must be set before the scroll ranges, which read it.
    m_layout.setData(&m_data, cellPixels(), font());
    updateScrollRanges();
}

void PlannerView::setContent(TimelineData data)
{
    m_data = std::move(data);
    m_selected = -1;
    m_currentColumn = 0;
    m_partialNotch = 0;
    m_layout.setData(&m_data, cellPixels(), font());
    // The minutes the cells cover, e.g. 100 cells of 60 minutes give 6000. They are kept when the
    // cell length changes; 1LL keeps the product from overflowing int.
    m_coveredMinutes = 1LL * m_layout.geometry().cellCount * m_layout.geometry().cellMinutes;
    updateScrollRanges();
    // m_placing keeps scrollContentsBy from overwriting the current column just reset to 0.
    m_placing = true;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    m_placing = false;
    viewport()->update();
}

void PlannerView::setCellPixels(int pixels)
{
    // Zero or negative means the axis default; larger values are capped at kMaxCellPixels.
    m_cellPixels = pixels <= 0 ? 0 : std::min(pixels, kMaxCellPixels);
    geometryChanged();
}

int PlannerView::cellPixels() const
{
    if (m_cellPixels > 0)
        return m_cellPixels;
    return m_data.axis == TimeAxis::Vertical ? kDefaultVerticalCellPixels : kDefaultCellPixels;
}

void PlannerView::setCellMinutes(int minutes)
{
    changeCellMinutes(minutes, 0);
}

// `anchor`: pixels from the start of the view along the time axis whose time stays where it is.
void PlannerView::changeCellMinutes(int minutes, long long anchor)
{
    const TimelineGeometry before = m_layout.geometry();
    // Minutes from the period's start at the anchor, under the old scale. A scroll value of 480
    // with 60-minute cells 48 pixels wide gives 600.
    const double anchorMinutes =
        double(timeBar()->value() + anchor) * before.cellMinutes / std::max(1, before.cellPixels);
    m_data.cellMinutes = std::clamp(minutes, 1, kMaxCellMinutes);
    // Enough cells to cover the same minutes, rounded up and capped: 6000 minutes in 90-minute
    // cells give 67.
    m_data.cellCount = static_cast<int>(std::min<long long>(
        (m_coveredMinutes + m_data.cellMinutes - 1) / m_data.cellMinutes, kMaxTimelineCells));
    m_layout.updateGeometry(cellPixels());
    updateScrollRanges();
    // The scroll value that brings the anchor minutes back under the anchor: 600 minutes at 90
    // minutes per 48 pixels is pixel 320, minus the anchor.
    const double value = anchorMinutes * cellPixels() / m_layout.geometry().cellMinutes - double(anchor);
    m_placing = true;
    // Rounded and clamped to the new scroll range.
    timeBar()->setValue(static_cast<int>(std::clamp(std::lround(value), 0L, long(timeBar()->maximum()))));
    m_placing = false;
    // m_placing kept scrollContentsBy out, so the current column is taken here from the new
    // position.
    takeCurrentColumnFromScrollBar();
    viewport()->update();
}

void PlannerView::setRowWidth(int pixels)
{
    // The first row in sight, restored afterwards so the same row stays at the top when rows grow
    // or shrink.
    const int firstRow = rowBar()->value() / m_layout.geometry().rowWidth;
    m_data.rowWidth = std::clamp(pixels, 1, kMaxRowWidth);
    geometryChanged();
    m_placing = true;
    rowBar()->setValue(firstRow * m_layout.geometry().rowWidth);
    m_placing = false;
}

void PlannerView::geometryChanged()
{
    m_layout.updateGeometry(cellPixels());
    updateScrollRanges();
    // The pixels per cell may have changed, so the view moves back to the current column's new
    // place.
    scrollToCurrentColumn();
    viewport()->update();
}

void PlannerView::setCurrentColumn(int column)
{
    // With no cells the column is 0.
    m_currentColumn = std::clamp(column, 0, std::max(0, columnCount() - 1));
    scrollToCurrentColumn();
    viewport()->update();
}

void PlannerView::setCurrentDay(const QDate& day)
{
    const TimelineGeometry& g = m_layout.geometry();
    // Without a valid day or period start, nothing changes.
    if (!day.isValid() || !g.periodStart.isValid())
        return;
    const long long pixel = g.timePixel(QDateTime(day, QTime(0, 0)));
    // Days before the period start give a negative pixel and end at column 0.
    setCurrentColumn(static_cast<int>(std::clamp<long long>(pixel / g.cellPixels, 0, kMaxTimelineCells)));
}

QDateTime PlannerView::timeAt(const QPoint& viewportPos) const
{
    const TimelineGeometry& g = m_layout.geometry();
    return g.timeAt(g.along(viewportPos - m_layout.itemsOrigin() + scrollOffset()));
}

void PlannerView::scrollToCurrentColumn()
{
    m_placing = true;
    // Stops at the end of the scroll range when the column lies beyond it; the current column
    // stays as set.
    timeBar()->setValue(
        static_cast<int>(std::min<long long>(1LL * m_currentColumn * cellPixels(), timeBar()->maximum())));
    m_placing = false;
}

void PlannerView::takeCurrentColumnFromScrollBar()
{
    // The cell whose start is at or before the view's start, kept inside the cells.
    m_currentColumn = std::clamp(timeBar()->value() / cellPixels(), 0, std::max(0, columnCount() - 1));
}

bool PlannerView::wheelStep(int delta, Qt::KeyboardModifiers modifiers, std::optional<QPointF> globalPos)
{
    // Part notches give false, so wheelEvent can sum them.
    if (delta != kWheelNotch && delta != -kWheelNotch)
        return false;
    const bool up = delta > 0;
    // Ctrl is tested first, so Ctrl+Shift changes the row width.
    if (modifiers & Qt::ControlModifier) {
        if (!up && rowWidth() < kMaxRowWidth)
            setRowWidth(rowWidth() + 1);
        else if (up && rowWidth() > kMinWheelRowWidth)
            setRowWidth(rowWidth() - 1);
    } else if (modifiers & Qt::ShiftModifier) {
        int minutes = cellMinutes();
        if (up && minutes > kMinWheelCellMinutes)
            minutes -= kWheelCellMinutesStep;
        else if (!up && minutes <= kMaxCellMinutes - kWheelCellMinutesStep)
            minutes += kWheelCellMinutesStep;
        // A length whose cells could not reach the end of the period is not taken.
        if (minutes != cellMinutes() && (m_coveredMinutes + minutes - 1) / minutes <= kMaxTimelineCells)
            changeCellMinutes(minutes, anchorAlongTime(globalPos));
    } else {
        // From the cell boundary before or after the view's start, as far as the view can scroll.
        const int cell = cellPixels();
        const int value = timeBar()->value();
        if (up && value > 0)
            scrollTimeBy((value - 1) / cell * cell - value);
        else if (!up && value < timeBar()->maximum())
            scrollTimeBy((value / cell + 1) * cell - value);
    }
    return true;
}

void PlannerView::scrollTimeBy(int pixels)
{
    // 1LL keeps the sum from overflowing before the clamp.
    scrollTimeTo(1LL * timeBar()->value() + pixels);
}

void PlannerView::scrollTimeTo(long long pixel)
{
    const long long target = std::clamp<long long>(pixel, 0, timeBar()->maximum());
    m_placing = true;
    timeBar()->setValue(static_cast<int>(target));
    m_placing = false;
    takeCurrentColumnFromScrollBar();
    viewport()->update();
}

void PlannerView::setNow(const QDateTime& now)
{
    m_now = now;
    viewport()->update();
}

bool PlannerView::showNow()
{
    const TimelineGeometry& g = m_layout.geometry();
    if (!m_now.isValid() || !g.periodStart.isValid())
        return false;
    const long long pixel = g.timePixel(m_now);
    // A moment outside the cells leaves the view where it is.
    if (pixel < 0 || pixel >= g.timeLength())
        return false;
    // A cell of what went before stays in sight.
    scrollTimeTo(pixel - cellPixels());
    return true;
}

void PlannerView::showPeriodStart()
{
    scrollTimeTo(0);
}

void PlannerView::showPeriodEnd()
{
    const TimelineGeometry& g = m_layout.geometry();
    // Without period dates, the end of the scroll range is taken.
    if (!g.periodStart.isValid() || !m_data.periodEnd.isValid()) {
        scrollTimeTo(timeBar()->maximum());
        return;
    }
    // Midnight after the last day; the view's end is placed there, as far as the range allows.
    const long long end = g.timePixel(QDateTime(m_data.periodEnd.addDays(1), QTime(0, 0)));
    const QRect area = itemsArea();
    const int inSight = m_data.axis == TimeAxis::Horizontal ? area.width() : area.height();
    scrollTimeTo(end - inSight);
}

long long PlannerView::anchorAlongTime(const std::optional<QPointF>& globalPos) const
{
    if (!globalPos)
        return 0;
    // Pixels from the items area's start along the time axis; a point outside the bars gives 0,
    // the view's start.
    const QPoint at = viewport()->mapFromGlobal(globalPos->toPoint());
    const QRect area = itemsArea();
    if (!area.contains(at))
        return 0;
    const TimelineGeometry& g = m_layout.geometry();
    return g.along(at) - g.along(area.topLeft());
}

void PlannerView::selectItem(int index)
{
    // An out-of-range index clears without emitting anything.
    if (index < 0 || static_cast<size_t>(index) >= m_data.items.size()) {
        clearSelection();
        return;
    }
    m_selected = index;
    viewport()->update();
    // Emitted again even when the same item is selected again.
    emit itemSelected(index);
}

void PlannerView::clearSelection()
{
    // No repaint when nothing was selected.
    if (m_selected < 0)
        return;
    m_selected = -1;
    viewport()->update();
}

int PlannerView::itemAt(const QPoint& viewportPos) const
{
    const QPoint origin = m_layout.itemsOrigin();
    // Points over the header bands hit no item.
    if (viewportPos.x() < origin.x() || viewportPos.y() < origin.y())
        return -1;
    return m_layout.itemAt(viewportPos - origin + scrollOffset());
}

QRect PlannerView::itemRect(int index) const
{
    // From content to viewport coordinates, then cut to the items area, so a bar out of sight
    // gives an empty rect.
    return m_layout.itemRect(index)
        .translated(m_layout.itemsOrigin() - scrollOffset())
        .intersected(itemsArea());
}

QRect PlannerView::itemsArea() const
{
    return QRect(m_layout.itemsOrigin(), viewport()->rect().bottomRight());
}

bool PlannerView::print(QPrinter* printer, QString* errorMessage) const
{
    // Prints the content with this view's cell width and font; the printout sets its own row width
    // and pages.
    return PrintTimeline(m_data, printer, cellPixels(), font(), errorMessage);
}

QScrollBar* PlannerView::timeBar() const
{
    return m_data.axis == TimeAxis::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

QScrollBar* PlannerView::rowBar() const
{
    return m_data.axis == TimeAxis::Horizontal ? verticalScrollBar() : horizontalScrollBar();
}

QPoint PlannerView::scrollOffset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void PlannerView::updateScrollRanges()
{
    const QSize content = m_layout.contentSize();
    const QPoint origin = m_layout.itemsOrigin();
    // The items part of the viewport, at least 1 pixel, so that ranges and page steps stay
    // positive.
    const int width = std::max(1, viewport()->width() - origin.x());
    const int height = std::max(1, viewport()->height() - origin.y());
    const bool horizontal = m_data.axis == TimeAxis::Horizontal;
    const int cell = cellPixels();
    const int row = m_layout.geometry().rowWidth;
    // Setting a range may clamp the value and scroll; m_placing keeps that from changing the
    // current column.
    m_placing = true;
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - width));
    horizontalScrollBar()->setPageStep(width);
    // A single step is one cell along time and one row across.
    horizontalScrollBar()->setSingleStep(horizontal ? cell : row);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - height));
    verticalScrollBar()->setPageStep(height);
    verticalScrollBar()->setSingleStep(horizontal ? row : cell);
    m_placing = false;
}

void PlannerView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // The now marker comes second, so it lies over the bars.
    DrawTimeline(painter, m_layout, viewport()->rect(), scrollOffset(), m_selected);
    DrawNowMarker(painter, m_layout, viewport()->rect(), scrollOffset(), m_now);
}

void PlannerView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes the scroll ranges; the view then returns to the current column.
    updateScrollRanges();
    scrollToCurrentColumn();
}

void PlannerView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The header bands follow the font.
        m_layout.setData(&m_data, cellPixels(), font());
        updateScrollRanges();
        viewport()->update();
    }
}

void PlannerView::scrollContentsBy(int dx, int dy)
{
    const bool timeMoved = m_data.axis == TimeAxis::Horizontal ? dx != 0 : dy != 0;
    // Only scrolling along the time axis that the view did not start itself moves the current
    // column.
    if (timeMoved && !m_placing)
        takeCurrentColumnFromScrollBar();
    viewport()->update();
}

void PlannerView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to the scroll area.
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int index = itemAt(event->position().toPoint());
    // A press beside the bars clears the selection.
    if (index < 0)
        clearSelection();
    else
        selectItem(index);
}

void PlannerView::mouseReleaseEvent(QMouseEvent* event)
{
    // The press did the work; a release over the view is taken, not passed to the parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

// The second press of a double click arrives here only; the first one has selected the item.
void PlannerView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = itemAt(event->position().toPoint());
    if (index < 0)
        return;
    // Selects only when the first press picked another item, so itemSelected is not emitted twice.
    if (index != m_selected)
        selectItem(index);
    emit itemDoubleClicked(index);
}

void PlannerView::wheelEvent(QWheelEvent* event)
{
    // With wheel steps off, the scroll area scrolls as usual.
    if (!m_wheelSteps) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Some platforms turn Shift+wheel into a horizontal turn.
    const QPoint angle = event->angleDelta();
    // Uses the horizontal turn when there is no vertical one.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Accepted in every case, so the turn does not reach the parent.
    event->accept();
    if (wheelStep(delta, modifiers, event->globalPosition()))
        return;
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Fine-grained wheels and touchpads send parts of a notch.
        m_partialNotch = std::clamp(m_partialNotch + delta, -4 * kWheelNotch, 4 * kWheelNotch);
        for (; m_partialNotch >= kWheelNotch; m_partialNotch -= kWheelNotch)
            wheelStep(kWheelNotch, modifiers, event->globalPosition());
        for (; m_partialNotch <= -kWheelNotch; m_partialNotch += kWheelNotch)
            wheelStep(-kWheelNotch, modifiers, event->globalPosition());
        return;
    }
    // Pixels where the device gives them, else a cell per notch.
    const QPoint pixels = event->pixelDelta();
    // Without pixel deltas, a notch moves one cell: a delta of 60 with 48-pixel cells moves 24.
    // Turning up moves back in time.
    const int moved = !pixels.isNull() ? (pixels.y() != 0 ? pixels.y() : pixels.x())
                                       : static_cast<int>(1LL * delta * cellPixels() / kWheelNotch);
    scrollTimeBy(-moved);
}

void PlannerView::keyPressEvent(QKeyEvent* event)
{
    // Any modifier besides Keypad and Ctrl goes to the scroll area; Ctrl+Home and Ctrl+End act
    // like Home and End.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Home:
        showPeriodStart();
        break;
    case Qt::Key_End:
        showPeriodEnd();
        break;
    // Other keys are left to the scroll area and not accepted here.
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

QString PlannerView::toolTipText(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_data.items.size())
        return QString();
    const TimelineItem& item = m_data.items[static_cast<size_t>(index)];
    QStringList lines;
    // The caption only where the bar shows it.
    if (item.captionVisible && !item.caption.isEmpty())
        lines << PlainMarkupText(item.caption);
    // Body lines joined by line breaks, with the bold tags removed.
    if (!item.bodyText.isEmpty())
        lines << PlainMarkupText(item.bodyText.join(QLatin1Char('\n')));
    return lines.join(QLatin1Char('\n'));
}

bool PlannerView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = itemAt(help->pos());
        const QString text = toolTipText(index);
        // Empty text, e.g. over no item (index -1), hides any tooltip shown.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), itemRect(index));
        // The tooltip event is handled here and not passed on.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
