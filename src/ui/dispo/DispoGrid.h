#pragma once

#include "core/app/Today.h"
#include "core/dispo/DayTable.h"
#include "core/dispo/GridResolution.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QPoint>
#include <vector>

struct DispoGridOptions
{
    bool purchaseSums = false;      // chkSummenBestellungen
    bool productionSums = false;    // chkSummenFertigung
    bool nonDisposableLine = false; // chkLinieNichtDisponierbare
    bool multiWarehouse = false;
};

// The day grid `grfDispo`: one column per day record under four calendar rows; the bar row takes the
// height the other rows leave. Cells are painted by the functions of DispoGridPainter.
class DispoGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int kDefaultRowHeight = 18;
    static constexpr int kMinColumnWidth = 20;

    explicit DispoGrid(QWidget* parent = nullptr);

    // The grid reads `days` while painting; the caller keeps it alive and unchanged until the next call.
    // Lays the grid out.
    void setDayTable(const std::vector<TATDispo>* days, const StockFigures& stock, double scaleReference,
                     const QDate& periodStart, const DispoGridOptions& options);
    // The period a calling module handed over (invalid dates: none); its days are written bold.
    void setHandedOverDates(const QDate& dAutoDatVon, const QDate& dAutoDatBis);
    QDate handedOverFrom() const { return m_autoDatVon; }
    QDate handedOverTo() const { return m_autoDatBis; }
    void setToday(const QDate& today);
    // One line the grid shows below its header while it has no day table (how to choose an article, or
    // why the last one was not shown).
    void setEmptyText(const QString& text);
    QString emptyText() const { return m_emptyText; }
    // The number of days that share the grid's width; columns never get narrower than kMinColumnWidth
    // (then the grid scrolls). Laid out again on every resize, so the period fills the grid exactly.
    void setVisibleDays(int days);
    int visibleDays() const { return m_visibleDays; }

    // Row count and bar row height from the options and the client height, then the resolution.
    void LayoutDispoGrid();
    GridResolution resolution() const { return m_resolution; }

    int rowCount() const { return m_rowCount; }
    int columnCount() const;
    int rowHeight(int row) const;
    int leftColumn() const;
    // In viewport coordinates; empty when the cell is scrolled out of sight.
    QRect cellRect(int row, int column) const;
    // -1 beside the cells or on a grid line.
    int columnAt(int x) const;
    int rowAt(int y) const;
    // The busiest half hour of the day under a bar cell, the full figure under a figure cell.
    QString toolTipAt(const QPoint& viewportPos) const;
    // The day a column stands for: its record's date, or the period start + column without a table.
    QDate dayOfColumn(int column) const;

    int currentColumn() const { return m_currentColumn; }
    // Clamped to the columns and scrolled into view.
    void setCurrentColumn(int column);
    // One wheel notch (+120 one column left, -120 one right) moves the current column and repaints at
    // once; any other delta does nothing. Returns whether the column moved.
    bool wheelStep(int delta);
    // A new computation forgets where the mouse was pressed (x := 0).
    void forgetPressPosition() { m_pressPos.setX(0); }

signals:
    void resolutionChanged(const QString& labelText);
    void dayDoubleClicked(int column);
    void currentColumnChanged(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool hasDays() const { return m_days && !m_days->empty(); }
    int rowTop(int row) const;
    // Left edge of a column in the content (before scrolling); one past the last column is its end.
    long long contentLeft(int column) const;
    int columnLeft(int column) const;
    int columnWidth(int column) const;
    int fullyVisibleColumns() const;
    void updateScrollRange();
    void ensureColumnVisible(int column);
    int fixedColour() const;
    void paintGridLines(QPainter& painter, int lastColumn) const;
    void paintEmptyText(QPainter& painter) const;

    const std::vector<TATDispo>* m_days = nullptr;
    StockFigures m_stock;
    double m_scaleReference = 0;
    QDate m_periodStart = Today();
    DispoGridOptions m_options;
    QDate m_autoDatVon;
    QDate m_autoDatBis;
    QDate m_today = Today();
    QString m_emptyText;

    int m_rowCount = 8;
    int m_rowHeight = kDefaultRowHeight;
    int m_barRowHeight = 0;
    int m_visibleDays = 31;
    GridResolution m_resolution;
    int m_currentColumn = 0;
    QPoint m_pressPos;
};
