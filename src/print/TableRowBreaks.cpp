#include "print/TableRowBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Marks the lines of the blank that lengthens a row: they hold no text of the page.
constexpr int kRowFill = QTextFormat::UserProperty + 1;

// Where the lines of a cell or a row lie, in document coordinates.
struct Lines
{
    double top = 0;
    double bottom = 0;

    static void add(std::optional<Lines>& lines, double top, double bottom)
    {
        if (!lines)
            lines = Lines{top, bottom};
        lines->top = std::min(lines->top, top);
        lines->bottom = std::max(lines->bottom, bottom);
    }
};

std::optional<Lines> LinesOfCell(const QTextDocument& document, const QTextTableCell& cell)
{
    std::optional<Lines> lines;
    for (QTextBlock block = document.findBlock(cell.firstPosition());
         block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
        if (block.blockFormat().boolProperty(kRowFill))
            continue;
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        Lines::add(lines, rect.top(), rect.bottom());
    }
    return lines;
}

// The cells that begin in `row`, left to right.
std::vector<QTextTableCell> CellsOfRow(const QTextTable& table, int row)
{
    std::vector<QTextTableCell> cells;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() == row && cell.column() == column)
            cells.push_back(cell);
    }
    return cells;
}

std::optional<Lines> LinesOfRow(const QTextDocument& document, const QTextTable& table, int row)
{
    std::optional<Lines> lines;
    for (const QTextTableCell& cell : CellsOfRow(table, row)) {
        if (const std::optional<Lines> cellLines = LinesOfCell(document, cell))
            Lines::add(lines, cellLines->top, cellLines->bottom);
    }
    return lines;
}

bool HasRowSpans(const QTextTable& table, int row)
{
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() != row || cell.rowSpan() != 1)
            return true;
    }
    return false;
}

struct Page
{
    double height;
    int of(double y) const { return static_cast<int>(std::floor(y / height)); }
    double endOf(double y) const { return (of(y) + 1) * height; }
};

// The height the header rows take again at the top of every further page.
double HeaderHeight(const QTextDocument& document, const QTextTable& table, int headerRows)
{
    if (headerRows <= 0)
        return 0;
    const std::optional<Lines> first = LinesOfRow(document, table, 0);
    const std::optional<Lines> last = LinesOfRow(document, table, headerRows - 1);
    return first && last ? last->bottom - first->top : 0;
}

// A row below the table's first body row whose lines a page end cuts, while the row before it ends
// on the same page and the row would fit on a page of its own. Rows in `left` are not offered again.
std::optional<std::pair<QTextTable*, int>> CutRow(const QTextDocument& document, const Page& page,
                                                  const std::set<std::pair<QTextTable*, int>>& left)
{
    for (QTextTable* table : TablesOf(document)) {
        const int headerRows = std::max(0, table->format().headerRowCount());
        const double roomOnAPage = page.height - HeaderHeight(document, *table, headerRows);
        for (int row = headerRows + 1; row < table->rows(); ++row) {
            if (left.count({table, row}) != 0 || HasRowSpans(*table, row))
                continue;
            const std::optional<Lines> lines = LinesOfRow(document, *table, row);
            const std::optional<Lines> before = LinesOfRow(document, *table, row - 1);
            if (lines && before && lines->bottom > page.endOf(lines->top) &&
                lines->bottom - lines->top < roomOnAPage && page.of(before->bottom) == page.of(lines->top))
                return std::make_pair(table, row);
        }
    }
    return std::nullopt;
}

QTextBlockFormat NoHeight()
{
    QTextBlockFormat format;
    format.setLineHeight(0, QTextBlockFormat::FixedHeight);
    format.setProperty(kRowFill, true);
    return format;
}

// An empty frame as high as its bottom margin. Qt lays a frame in a table cell out as high as its
// content, whatever height it is given; a margin it keeps.
QTextFrame* InsertBlank(QTextCursor& cursor, double margin)
{
    QTextFrameFormat blank;
    blank.setBottomMargin(margin);
    QTextFrame* frame = cursor.insertFrame(blank);
    cursor.setBlockFormat(NoHeight());
    return frame;
}

// Layout units per unit of a frame's margin, which Qt may take as it is or scale by the layout
// device's resolution.
double LayoutUnitsPerMarginUnit(QPaintDevice* device)
{
    constexpr double kProbeMargin = 1000;
    QTextDocument probe;
    probe.documentLayout()->setPaintDevice(device);
    QTextCursor cursor(&probe);
    const double height =
        probe.documentLayout()->frameBoundingRect(InsertBlank(cursor, kProbeMargin)).height();
    return height > 0 ? height / kProbeMargin : 1;
}

// Lengthens the row to `end` with a blank below its tallest cell's lines. The blank's lines take no
// height, so they fit whatever room is left on the page.
void LengthenRow(const QTextDocument& document, const QTextTable& table, int row, double end,
                 double unitsPerMarginUnit)
{
    std::optional<QTextTableCell> tallest;
    double bottom = 0;
    for (const QTextTableCell& cell : CellsOfRow(table, row)) {
        const std::optional<Lines> lines = LinesOfCell(document, cell);
        if (lines && (!tallest || lines->bottom > bottom)) {
            tallest = cell;
            bottom = lines->bottom;
        }
    }
    if (!tallest || end <= bottom)
        return;
    QTextCursor cursor = tallest->lastCursorPosition();
    cursor.beginEditBlock(); // one new layout for the whole change
    const QTextFrame* blank = InsertBlank(cursor, (end - bottom) / unitsPerMarginUnit);
    // Qt puts a block after every frame; this one is the cell's last.
    QTextCursor after(blank->lastCursorPosition());
    if (after.movePosition(QTextCursor::NextBlock) && table.cellAt(after.position()) == *tallest)
        after.setBlockFormat(NoHeight());
    cursor.endEditBlock();
}

} // namespace

std::vector<QTextTable*> TablesOf(const QTextDocument& document)
{
    std::vector<QTextTable*> tables;
    QList<QTextFrame*> frames{document.rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame* frame = frames.takeFirst();
        frames += frame->childFrames();
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    }
    return tables;
}

void KeepTableRowsOnOnePage(QTextDocument& document)
{
    const Page page{document.pageSize().height()};
    if (page.height <= 0)
        return;
    const double unitsPerMarginUnit = LayoutUnitsPerMarginUnit(document.documentLayout()->paintDevice());
    std::set<std::pair<QTextTable*, int>> moved;
    while (const auto cut = CutRow(document, page, moved)) {
        const auto [table, row] = *cut;
        moved.insert(*cut);
        const Lines lines = *LinesOfRow(document, *table, row);
        const Lines before = *LinesOfRow(document, *table, row - 1);
        // The row before ends half the space between two rows above the page's end: its cell borders
        // stay on the page, while the row itself starts below the end and Qt moves it on, whole.
        const double gap = std::max(0.0, lines.top - before.bottom);
        LengthenRow(document, *table, row - 1, page.endOf(lines.top) - gap / 2, unitsPerMarginUnit);
    }
}
