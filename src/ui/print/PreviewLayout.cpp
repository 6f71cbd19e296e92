/*
 * Computes the print preview's geometry as plain figures, with no widget involved: the zoom
 * factor, each page's size on screen, the container size, the page positions and whether scroll
 * bars are needed. It also gives the zoom tool's steps and the grid line positions. Paper sizes in
 * printer pixels become inches and then screen pixels. The recurring 20 is the gap around a page,
 * which gives the 10-pixel fallback margins.
 */
#include "ui/print/PreviewLayout.h"

#include <QtMath>
#include <algorithm>

// Indexes 3 to 11 map to 25% through 400%. LayoutPagesFigures handles the ZoomChoice indexes 0 to
// 2 itself, so they never reach this function from there.
double ZoomFactorOfIndex(int index)
{
    switch (index) {
    case 3:
        return 0.25;
    case 4:
        return 0.5;
    case 5:
        return 0.75;
    case 6:
        return 1.0;
    case 7:
        return 1.25;
    case 8:
        return 1.5;
    case 9:
        return 2.0;
    case 10:
        return 3.0;
    case 11:
        return 4.0;
    default:
        return 1.0;
    }
}

PreviewLayoutResult LayoutPagesFigures(const PreviewLayoutInput& in)
{
    PreviewLayoutResult out;
    out.zoomIndex = in.zoomIndex < 0 ? zcFitPage : in.zoomIndex;
    out.fitPagePressed = out.zoomIndex == zcFitPage;
    out.fitWidthPressed = out.zoomIndex == zcFitWidth;
    out.twoPages = in.twoPages && out.zoomIndex == zcFitPage;

    // Example: a paper height of 6600 pixels at 600 dpi is 11 inches. Fit page on a client 1000
    // pixels high at 96 dpi then gives (1000 - 20) / 96 / 11 ≈ 0.928.
    const double paperInchesHigh = in.paper.height() / in.printerDpiY;
    const double paperInchesWide = in.paper.width() / in.printerDpiX;
    switch (out.zoomIndex) {
    case zcFitPage:
        out.zoom = (in.client.height() - 20) / in.screenDpi / paperInchesHigh;
        break;
    case zcFitWidth:
        out.zoom = (in.client.width() - 20) / in.screenDpi / paperInchesWide;
        break;
    case zcIndividual:
        out.zoom = in.currentZoom;
        break;
    default:
        out.zoom = ZoomFactorOfIndex(out.zoomIndex);
        break;
    }

    // With the numbers above, 96 × 0.928 × 11 ≈ 980 pixels high, which fills the client minus the
    // 20-pixel gap.
    out.page = QSize(qRound(in.screenDpi * out.zoom * paperInchesWide),
                     qRound(in.screenDpi * out.zoom * paperInchesHigh));
    int contentWidth = out.page.width() + 20;
    if (out.twoPages)
        contentWidth += out.page.width() + 20;
    // The container is never smaller than the client less one pixel, so small pages are centred in
    // it rather than the container shrinking to them.
    out.container = QSize(std::max(contentWidth, in.client.width() - 1),
                          std::max(out.page.height() + 20, in.client.height() - 1));

    // With room to spare the page is centred; otherwise it keeps a 10-pixel margin. For left,
    // contentWidth - 20 drops the trailing gap and leaves both pages plus the gap between them.
    const int top = out.page.height() + 20 < out.container.height()
                        ? (out.container.height() - out.page.height()) / 2
                        : 10;
    const int left =
        contentWidth < out.container.width() ? (out.container.width() - (contentWidth - 20)) / 2 : 10;
    out.firstPage = QPoint(left, top);
    out.secondPage = QPoint(left + out.page.width() + 20, top);
    // Both pages side by side must be reachable, not only the first.
    out.scrollBars = in.client.width() < contentWidth || in.client.height() < out.page.height() + 20;
    out.zoomText = QString::number(qRound(out.zoom * 100)) + QLatin1Char('%');
    return out;
}

// The step is refused rather than clamped: at 20 or above zooming in, or at 0.1 or below zooming
// out, the zoom stays as it is. One step can therefore overshoot the bound, for example 19 × 1.5 =
// 28.5.
double ZoomToolStep(double zoom, bool zoomIn)
{
    if (zoomIn)
        return zoom < 20 ? zoom * 1.5 : zoom;
    return zoom > 0.1 ? zoom / 1.5 : zoom;
}

std::vector<double> GridLinePositions(int paperPixels, double printerDpi, double unitsPerInch)
{
    std::vector<double> lines;
    if (printerDpi <= 0)
        return lines;
    const int count = qRound(paperPixels / printerDpi * unitsPerInch);
    for (int i = 1; i <= count; ++i)
        lines.push_back(i * printerDpi / unitsPerInch);
    return lines;
}
