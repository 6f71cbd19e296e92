/*
 * Prints a timeline page by page in view pixels. It copies the data with rows narrowed to about
 * two text lines and lays the copy out with a pixel-sized font. It then lays it out a second time
 * with a cell width that lets a page hold whole days. Pages are counted along the time axis and
 * across the rows. The painter is scaled from view pixels (96 per inch) to printer dots, and each
 * page paints the timeline scrolled by whole pages, with a counter in a footer band below.
 */
#include "ui/lists/PlannerPrint.h"

#include "ui/lists/PlannerGeometry.h"
#include "ui/lists/PlannerPainter.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

// Gives tr() with the translation context PlannerPrint, without a QObject.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PlannerPrint)
};

// View pixels per inch; also the resolution taken when the printer reports none.
constexpr double kViewDpi = 96.0;

void SetError(QString* errorMessage, const QString& text)
{
    if (errorMessage)
        *errorMessage = text;
}

// Rounds up for positive b, e.g. CeilDiv(7, 3) = 3; every caller passes b of at least 1.
long long CeilDiv(long long a, long long b)
{
    return (a + b - 1) / b;
}

// On paper a day is at least an inch wide and a page holds whole days, so that a month of two-hour cells
// takes a few pages rather than dozens; never wider than on screen.
int PrintCellPixels(int cellMinutes, int viewCellPixels, long long alongRoom)
{
    constexpr int kMinDayPixels = 96;
    // Cell lengths that are out of range or do not divide a day evenly keep the view's width.
    if (cellMinutes <= 0 || cellMinutes > 24 * 60 || (24 * 60) % cellMinutes != 0)
        return viewCellPixels;
    const long long cellsPerDay = 24 * 60 / cellMinutes;
    const long long leastCell = std::max(1LL, CeilDiv(kMinDayPixels, cellsPerDay));
    // At least one day per page; when the room holds less than a day, the cell falls back to
    // leastCell and pages cut inside a day.
    const long long days = std::max(1LL, alongRoom / (leastCell * cellsPerDay));
    // Spreads the room over the whole days that fit: 360-minute cells and 1000 pixels give 4 cells
    // a day, leastCell 24, 10 days and cells of 25 pixels.
    const long long cell = std::max(leastCell, alongRoom / (days * cellsPerDay));
    return static_cast<int>(std::min<long long>(viewCellPixels, cell));
}

} // namespace

bool PrintTimeline(const TimelineData& data, QPrinter* printer, int cellPixels, const QFont& font,
                   QString* errorMessage)
{
    // A null printer fails before any layout work.
    if (!printer) {
        SetError(errorMessage, Text::tr("Kein Drucker gewählt: die Grafik wurde nicht gedruckt."));
        return false;
    }
    // Sizes in view pixels, also for the text, so that the page shows what the screen shows.
    QFont pageFont = font;
    // A pixel size keeps the text in view pixels, so the painter's scale enlarges it like
    // everything else; a point size would be scaled again by the printer's resolution.
    pageFont.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    // Rows as high as two lines of text, where the screen's are higher.
    TimelineData paper = data;
    const int lineHeight = QFontMetrics(pageFont).height();
    // Never wider than on screen; with a line height of 16 the rows are 38 pixels, and never less
    // than 20.
    paper.rowWidth = std::min(data.rowWidth, std::max(2 * lineHeight + 6, 20));
    TimelineLayout layout;
    // Lays out the local copy, so the caller's data stay as they are.
    layout.setData(&paper, cellPixels, pageFont);

    const int dpi = printer->resolution() > 0 ? printer->resolution() : static_cast<int>(kViewDpi);
    const double scale = dpi / kViewDpi;
    const QSize paperPixels = printer->pageLayout().paintRectPixels(dpi).size();
    // The paintable page converted to view pixels: 4800 dots at 600 dpi (scale 6.25) give 768.
    const QSize page(static_cast<int>(paperPixels.width() / scale),
                     static_cast<int>(paperPixels.height() / scale));
    const int footer = lineHeight + 6;
    // The footer takes one text line plus 6 pixels at the bottom; the rest, at least 1 pixel, is
    // for the timeline.
    const QRect area(0, 0, page.width(), std::max(1, page.height() - footer));

    {
        const TimelineGeometry& view = layout.geometry();
        // Room along the time axis after the header band, measured in the first layout.
        const long long room =
            view.along(QPoint(area.width(), area.height())) - view.along(layout.itemsOrigin());
        layout.setData(&paper, PrintCellPixels(paper.cellMinutes, view.cellPixels, room), pageFont);
    }
    const TimelineGeometry& g = layout.geometry();
    const QPoint origin = layout.itemsOrigin();
    const long long alongRoom = g.along(QPoint(area.width(), area.height())) - g.along(origin);
    const long long acrossRoom = g.across(QPoint(area.width(), area.height())) - g.across(origin);
    // At least one cell and one row per page, even when the headers fill the page.
    const long long cellsPerPage = std::max(1LL, alongRoom / g.cellPixels);
    const long long rowsPerPage = std::max(1LL, acrossRoom / g.rowWidth);
    const long long timePages = std::max(1LL, CeilDiv(g.cellCount, cellsPerPage));
    const long long rowPages = std::max(1LL, CeilDiv(g.rowCount, rowsPerPage));
    const long long pages = timePages * rowPages;
    // Checked before the painter opens the printer, so a refused printout starts no output.
    if (pages > kMaxTimelinePrintPages) {
        SetError(errorMessage, Text::tr("Die Grafik ist zu groß zum Drucken (%1 Seiten).").arg(pages));
        return false;
    }

    QPainter painter;
    if (!painter.begin(printer)) {
        // Names the output file when one is set, else the printer.
        const QString target =
            printer->outputFileName().isEmpty()
                ? Text::tr("Der Drucker ist nicht bereit.")
                : Text::tr("Die Datei „%1“ kann nicht geschrieben werden.").arg(printer->outputFileName());
        SetError(errorMessage, Text::tr("Die Grafik konnte nicht gedruckt werden. ") + target);
        return false;
    }
    // Scales after begin(), from view pixels to printer dots.
    painter.scale(scale, scale);
    painter.setFont(pageFont);
    long long number = 0;
    for (long long rowPage = 0; rowPage < rowPages; ++rowPage) {
        for (long long timePage = 0; timePage < timePages; ++timePage) {
            // Every page after the first needs a new sheet; a failure there stops with the pages
            // already printed.
            if (number > 0 && !printer->newPage()) {
                SetError(errorMessage, Text::tr("Die Grafik konnte nicht vollständig gedruckt werden."));
                return false;
            }
            ++number;
            // The last page along the time axis may hold fewer cells: 50 cells at 20 a page leave
            // 10 on the third.
            const long long cells = std::min(cellsPerPage, g.cellCount - timePage * cellsPerPage);
            const long long rows = std::min(rowsPerPage, g.rowCount - rowPage * rowsPerPage);
            // The page's painted extent runs from the header edge to the end of its cells and
            // rows. Intersected with the area, it limits DrawTimeline to this page's part.
            const QRect extent = g.oriented(0, g.along(origin) + std::max(0LL, cells) * g.cellPixels, 0,
                                            g.across(origin) + rows * g.rowWidth);
            // Shifts the content by the cells and rows of the earlier pages, so each page starts
            // at a whole cell and a whole row.
            const QRect scroll =
                g.oriented(timePage * cellsPerPage * g.cellPixels, 0, rowPage * rowsPerPage * g.rowWidth, 0);
            // -1: no item is drawn selected on paper.
            DrawTimeline(painter, layout, extent.intersected(area), scroll.topLeft(), -1);
            painter.setPen(Qt::black);
            // Right-aligned at the bottom of the footer band, under the timeline area.
            painter.drawText(QRect(0, area.bottom() + 1, page.width(), footer),
                             Qt::AlignRight | Qt::AlignBottom,
                             Text::tr("Seite %1 von %2").arg(number).arg(pages));
        }
    }
    painter.end();
    return true;
}
