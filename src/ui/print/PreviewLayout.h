#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

// The figures of the print preview, apart from any widget: the zoom list's factors, the page
// placement of `LayoutPages`, the zoom tool's steps and the grid lines.

enum ZoomChoice : int
{
    zcFitPage = 0,
    zcFitWidth = 1,
    zcIndividual = 2,
};

// The factor of a percentage entry of the zoom list; any other index gives 1.0.
double ZoomFactorOfIndex(int index);

struct PreviewLayoutInput
{
    int zoomIndex = zcFitPage; // -1 (no choice) counts as fit page
    double currentZoom = 1.0;  // kept by "Individuell"
    bool twoPages = false;
    QSize client; // client area of the scroll area
    double screenDpi = 96;
    QSize paper; // printer pixels
    double printerDpiX = 600;
    double printerDpiY = 600;
};

struct PreviewLayoutResult
{
    int zoomIndex = zcFitPage;
    bool fitPagePressed = false;
    bool fitWidthPressed = false;
    bool twoPages = false; // only fit page keeps two pages side by side
    double zoom = 1.0;
    QSize page; // each page area
    QSize container;
    QPoint firstPage;
    QPoint secondPage;
    bool scrollBars = false;
    QString zoomText; // "75%"
};

PreviewLayoutResult LayoutPagesFigures(const PreviewLayoutInput& in);

// One click of the zoom tool: in multiplies by 1.5 below 20, out divides by 1.5 above 0.1.
double ZoomToolStep(double zoom, bool zoomIn);

// The grid lines across a page side, in printer pixels: every inch (unitsPerInch 1) or every
// centimetre (2.54).
std::vector<double> GridLinePositions(int paperPixels, double printerDpi, double unitsPerInch);
