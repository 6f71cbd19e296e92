#pragma once

#include "ui/print/PreviewSettings.h"

#include <QPageLayout>
#include <QPicture>
#include <QPoint>
#include <QSize>
#include <functional>
#include <vector>

class QPrinter;
class QTextDocument;

// The page-image printer of the print preview: one picture per page, drawn in printer pixels from
// the printable area's corner, and the paper it was laid out for.
struct MFPrinter
{
    std::vector<QPicture> pages;
    QSize paper; // printer pixels
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
    QPoint printableOffset; // where the printable area starts on the paper

    int pageCount() const { return static_cast<int>(pages.size()); }
};

// The pictures are recorded at this resolution; they are vectors, so it sets precision, not size.
constexpr int kPageImageDpi = 600;

// Called with 0 before the first page ("Formating") and with each page's number; false stops.
using PageEvent = std::function<bool(int pageNumber)>;

// Lays `source` out with Qt's text layout on pages of `pageLayout` (its margins are ignored: the HTML
// view's `margins` count from the paper's edge) and records every page into `out`. As a browser prints:
// words are not broken inside (a page too wide for the paper is drawn smaller) and a page ends between
// two table rows, not inside one. `printableOffset` is the printer's unprintable corner, in printer
// pixels. False when stopped.
bool RenderPageImages(const QTextDocument& source, const QPageLayout& pageLayout, const PrintMargins& margins,
                      const QPoint& printableOffset, MFPrinter& out, const PageEvent& pageEvent = {});

// Prints pages first..last (1-based; clipped to the pages there are) of `pages` on `printer`, each at
// its paper size. False when stopped or when the printer could not be started.
bool PrintPageImages(const MFPrinter& pages, QPrinter& printer, int firstPage, int lastPage,
                     const PageEvent& pageEvent = {});

// Sets the printer up for the page images: full page (the margins are the view's), its orientation.
void PreparePrinter(QPrinter& printer, QPageLayout::Orientation orientation);
// The page layout the preview lays its pages out on: the printer's paper and orientation.
QPageLayout PageLayoutOf(const QPrinter& printer);
// The printer's unprintable corner in page-image pixels.
QPoint PrintableOffsetOf(const QPrinter& printer);
