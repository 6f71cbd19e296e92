#pragma once

#include "core/lists/PlannerTimeline.h"
#include "ui/lists/PlannerGeometry.h"

#include <QAbstractScrollArea>
#include <optional>

class QPrinter;

// The timeline view of the order timeline, the day view and the production timeline: rows with
// headers, a time header, and bars placed by their date-times, painted by the functions of
// PlannerPainter. Only the rows and cells in sight are painted. The caller sets the object name.
class PlannerView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int kDefaultCellPixels = 48;         // horizontal time axis
    static constexpr int kDefaultVerticalCellPixels = 24; // vertical time axis

    explicit PlannerView(QWidget* parent = nullptr);

    // Replaces everything and repaints once: no item selected, current column 0, scrolled to the start.
    void setContent(TimelineData data);
    const TimelineData& content() const { return m_data; }

    // Pixels per cell along the time axis; 0 takes the default of the content's axis.
    void setCellPixels(int pixels);
    int cellPixels() const;
    // Change the content's time scale or row width; the items are placed anew. A new cell length keeps
    // the time the cells cover and the time at the start of the view.
    void setCellMinutes(int minutes);
    int cellMinutes() const { return m_data.cellMinutes; }
    void setRowWidth(int pixels);
    int rowWidth() const { return m_data.rowWidth; }

    int columnCount() const { return m_layout.geometry().cellCount; }
    // The first visible cell along the time axis. Setting it clamps it to the cells and scrolls there
    // as far as the scroll range allows; scrolling by hand sets it to the first cell in sight.
    int currentColumn() const { return m_currentColumn; }
    void setCurrentColumn(int column);
    // Makes the cell holding the start of `day` the current column.
    void setCurrentDay(const QDate& day);
    // The time at a viewport point's place along the time axis, to the minute; visibleStart at the
    // start of the items area.
    QDateTime timeAt(const QPoint& viewportPos) const;
    QDateTime visibleStart() const { return timeAt(itemsArea().topLeft()); }
    // One wheel notch of the order timeline (delta +120 up, -120 down): plain, the view one cell back /
    // on through time while it can scroll that way; Ctrl, the row width -1 while above 10 / +1; Shift,
    // the cell length 30 minutes shorter while above 30 / 30 minutes longer, keeping the time under
    // `globalPos` when that lies over the bars, else the time at the start of the view (Ctrl wins over
    // Shift). Any other delta does nothing and gives false; a notch counts as handled even when a limit
    // stops it.
    bool wheelStep(int delta, Qt::KeyboardModifiers modifiers,
                   std::optional<QPointF> globalPos = std::nullopt);
    // Off: the wheel scrolls as in any scroll area (the day view). On by default; then a turn that is
    // not one notch scrolls through time, or adds up to whole notches with Ctrl or Shift.
    void setWheelStepsEnabled(bool enabled) { m_wheelSteps = enabled; }
    bool wheelStepsEnabled() const { return m_wheelSteps; }

    // The present moment, marked across the rows where it lies in the cells; invalid: no mark.
    void setNow(const QDateTime& now);
    QDateTime now() const { return m_now; }
    // Brings the present moment into sight, a little after the view's start; false when it lies outside
    // the cells.
    bool showNow();
    // The view at the period's first cell, or with the period's last day ending at the view's end (the
    // cells run a week past it).
    void showPeriodStart();
    void showPeriodEnd();

    // -1 when none.
    int selectedItem() const { return m_selected; }
    // Selects and emits itemSelected; an index outside the items clears the selection instead.
    void selectItem(int index);
    void clearSelection();

    // The topmost item under a viewport point (the last in the list where bars overlap); -1 when none.
    int itemAt(const QPoint& viewportPos) const;
    // An item's bar in viewport coordinates, cut to the items area; empty when out of sight.
    QRect itemRect(int index) const;
    // The part of the viewport beside the header bands, where the bars are (for sizing rows to fit).
    QRect itemsArea() const;

    // The whole timeline over as many pages as needed (see PrintTimeline); false with a German message
    // when the printer or file cannot be opened.
    bool print(QPrinter* printer, QString* errorMessage = nullptr) const;

signals:
    void itemSelected(int index);
    void itemDoubleClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QScrollBar* timeBar() const;
    QScrollBar* rowBar() const;
    QPoint scrollOffset() const;
    void geometryChanged();
    void updateScrollRanges();
    void scrollToCurrentColumn();
    void takeCurrentColumnFromScrollBar();
    void changeCellMinutes(int minutes, long long anchor);
    void scrollTimeBy(int pixels);
    void scrollTimeTo(long long pixel);
    long long anchorAlongTime(const std::optional<QPointF>& globalPos) const;
    QString toolTipText(int index) const;

    TimelineData m_data;
    TimelineLayout m_layout;
    int m_cellPixels = 0;
    int m_currentColumn = 0;
    int m_selected = -1;
    // What the cells cover, kept when the cell length changes.
    long long m_coveredMinutes = 0;
    bool m_wheelSteps = true;
    int m_partialNotch = 0; // of turns with Ctrl or Shift
    QDateTime m_now;
    // Set while the view scrolls itself, so that the current column is not taken from the scroll bar.
    bool m_placing = false;
};
