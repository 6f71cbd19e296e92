/*
 * Links the page images to a QPrinter: the full-page setup, the page layout the preview lays out
 * on, the printer's unprintable corner, and printing a range of pages.
 */
#include "ui/print/PrinterPages.h"

#include <QPrinter>

bool PrintPageImages(const MFPrinter& pages, QPrinter& printer, int firstPage, int lastPage,
                     const PageEvent& pageEvent)
{
    printer.setResolution(PageImageReplayDpi());
    return PaintPageImages(pages, printer, firstPage, lastPage, pageEvent);
}

void PreparePrinter(QPrinter& printer, QPageLayout::Orientation orientation)
{
    printer.setFullPage(true);
    printer.setPageOrientation(orientation);
}

QPageLayout PageLayoutOf(const QPrinter& printer)
{
    // Zero margins, because the view's own margins are applied during layout and counted from the
    // paper's edge.
    return QPageLayout(printer.pageLayout().pageSize(), printer.pageLayout().orientation(), QMarginsF());
}

QPoint PrintableOffsetOf(const QPrinter& printer)
{
    const QMarginsF minimum = printer.pageLayout().minimumMargins();
    const QPageLayout::Unit unit = printer.pageLayout().units();
    const QPageLayout probe(printer.pageLayout().pageSize(), printer.pageLayout().orientation(), minimum,
                            unit);
    // The printer's minimum margins, taken as the top-left of the paintable rect at the page-image
    // resolution, so the offset matches the recorded pictures.
    return probe.paintRectPixels(kPageImageDpi).topLeft();
}
