#pragma once

#include "core/dispo/DayTable.h"
#include "core/dispo/GridResolution.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>

class QPainter;
class QRect;

// The cells of the day grid, painted on any QPainter; the grid widget only places them. Cell
// rectangles exclude the grid lines.

// A 0xBBGGRR colour as QColor.
QColor DispoColor(int colour);

// "Mo" … "So" (in the language chosen), as the grid and the timeline head their days.
QString ShortWeekdayName(const QDate& day);

struct HeaderContext
{
    QDate today;
    QDate dAutoDatVon; // handed over by a calling module; invalid when none
    QDate dAutoDatBis;
    int fixedColour = 0xF0F0F0;
};

struct DayCellContext
{
    StockFigures stock;
    GridResolution resolution;
    bool multiWarehouse = false;
    bool nonDisposableLine = false; // chkLinieNichtDisponierbare
    int fixedColour = 0xF0F0F0;
};

// Rows 0-3: month, calendar week, weekday, day of the month. Row 3 does not clear the column below;
// the caller does that with ClearColumnBelowHeader.
void DrawDispoHeaderCell(QPainter& painter, const QRect& cell, int row, int column, const QDate& day,
                         const HeaderContext& context);

// A white rectangle with a grey frame over the column below a day-of-month cell, from 19 pixels below
// the row under the cell to `gridBottom`, the first pixel row below the grid.
void ClearColumnBelowHeader(QPainter& painter, const QRect& headerCell, int gridBottom);

// Rows 4 and below. The bar row paints no background of its own.
void DrawDispoDayCell(QPainter& painter, const QRect& cell, RowKind kind, const TATDispo& day,
                      const DayCellContext& context);

// One bar category: its blocks stacked upwards from `currentBottom`, the first pixel row below the
// next block (the cell's bottom + 1 at the start), which is moved above them. Only the part inside the
// cell is painted.
void DrawDispoBlocks(QPainter& painter, const QRect& cell, int& currentBottom, int colour, double quantity,
                     const GridResolution& resolution);

// Texts shrink down to this pixel size before a shorter form is taken.
inline constexpr int kMinFontPixels = 7;
// The frame of the current column (0xBBGGRR).
inline constexpr int kCurrentColumnColour = 0xD77800;

struct FittedText
{
    QFont font;
    QString text;
};

// The first of `forms` that fits `width` pixels, in `font` or a smaller size down to kMinFontPixels;
// each form is tried at every size before the next, shorter one. The last form when none fits.
FittedText FitCellText(const QFont& font, int width, const QStringList& forms);

// A two-pixel frame just inside `column` (the column's cells with the grid lines around them), so the
// current day stands out without covering a figure.
void DrawCurrentColumnFrame(QPainter& painter, const QRect& column);

// Vertical centre of a stock line for a stock: whole blocks of the stock above the cell's bottom, held
// inside the bar cell so that all three pixel rows of a thick line stay in it.
int StockLineY(const QRect& cell, double stock, const GridResolution& resolution);

// One cell painted alone at (0, 0) on a white image of its size.
QImage RenderDispoHeaderCell(const QSize& size, int row, int column, const QDate& day,
                             const HeaderContext& context, const QFont& font = QFont());
QImage RenderDispoDayCell(const QSize& size, RowKind kind, const TATDispo& day, const DayCellContext& context,
                          const QFont& font = QFont());
