#pragma once

#include "print/PreviewSettings.h"

#include <QPageLayout>
#include <QPicture>
#include <QPoint>
#include <QSize>
#include <functional>
#include <vector>

class QPagedPaintDevice;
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

// Paints pages first..last (1-based; clipped to the pages there are) of `pages` on a paged device (a
// printer, a PDF writer) whose resolution is the page images' replay resolution (PageImageReplayDpi()),
// each page from the paper's corner. False when stopped or when the device could not be painted on.
bool PaintPageImages(const MFPrinter& pages, QPagedPaintDevice& device, int firstPage, int lastPage,
                     const PageEvent& pageEvent = {});

// The page images replay their fonts for the resolution they were recorded at; a device of another
// resolution would get them many times too large.
int PageImageReplayDpi();
