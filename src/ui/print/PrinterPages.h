#pragma once

#include "print/MFPrinter.h"

class QPrinter;

// The print preview's page images on a real printer.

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
