#include "print/MFPrinter.h"

#include "print/TableRowBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <memory>

namespace {

constexpr double kCmPerInch = 2.54;

int CmToPixels(double cm)
{
    return qRound(cm / kCmPerInch * kPageImageDpi);
}

// A paint device of the page-image resolution: the text layout measures fonts and lengths for it.
QImage LayoutDevice()
{
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kPageImageDpi / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return device;
}

// A page wider than the paper is printed smaller, as a browser prints it, rather than with words broken
// inside; only a word too long for that is broken where it must be.
constexpr double kSmallestScale = 0.6;

// Lays `doc` out on pages of `page`, or of a larger page where its words need it, and says how much
// smaller that is to be drawn. The words stay whole from then on.
double FitOnPages(QTextDocument& doc, const QSizeF& page)
{
    QTextOption wrap = doc.defaultTextOption();
    wrap.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(wrap);
    double scale = 1;
    // Widening a table widens its percent columns too; the second pass settles it.
    for (int pass = 0; pass < 3; ++pass) {
        doc.setPageSize(page / scale);
        const double used = doc.size().width();
        if (used <= page.width() / scale + 1)
            break;
        scale = page.width() / used;
    }
    if (scale >= kSmallestScale)
        return scale;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(wrap);
    doc.setPageSize(page);
    return 1;
}

} // namespace

bool RenderPageImages(const QTextDocument& source, const QPageLayout& pageLayout, const PrintMargins& margins,
                      const QPoint& printableOffset, MFPrinter& out, const PageEvent& pageEvent)
{
    out = MFPrinter{};
    out.paper = pageLayout.fullRectPixels(kPageImageDpi).size();
    out.pixelsPerInchX = kPageImageDpi;
    out.pixelsPerInchY = kPageImageDpi;
    out.printableOffset = printableOffset;
    if (pageEvent && !pageEvent(0))
        return false;

    std::unique_ptr<QTextDocument> doc(source.clone());
    QImage device = LayoutDevice();
    doc->documentLayout()->setPaintDevice(&device);
    doc->setDocumentMargin(0);
    const QRect content(
        CmToPixels(margins.left), CmToPixels(margins.top),
        std::max(1, out.paper.width() - CmToPixels(margins.left) - CmToPixels(margins.right)),
        std::max(1, out.paper.height() - CmToPixels(margins.top) - CmToPixels(margins.bottom)));
    const double scale = FitOnPages(*doc, content.size());
    const QSizeF page = doc->pageSize();
    KeepTableRowsOnOnePage(*doc);
    const int pageCount = doc->pageCount();

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int index = 0; index < pageCount; ++index) {
        QPicture picture;
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(content.topLeft() - printableOffset);
            painter.setClipRect(QRect(QPoint(0, 0), content.size()));
            painter.scale(scale, scale);
            painter.translate(0, -index * page.height());
            context.clip = QRectF(QPointF(0, index * page.height()), page);
            doc->documentLayout()->draw(&painter, context);
        }
        out.pages.push_back(picture);
        if (pageEvent && !pageEvent(index + 1))
            return false;
    }
    return true;
}

int PageImageReplayDpi()
{
    return QPicture().logicalDpiY();
}

bool PaintPageImages(const MFPrinter& pages, QPagedPaintDevice& device, int firstPage, int lastPage,
                     const PageEvent& pageEvent)
{
    if (pageEvent && !pageEvent(0))
        return false;
    firstPage = std::max(firstPage, 1);
    lastPage = std::min(lastPage, pages.pageCount());
    if (firstPage > lastPage)
        return true;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scaleX = device.logicalDpiX() / double(pages.pixelsPerInchX);
    const double scaleY = device.logicalDpiY() / double(pages.pixelsPerInchY);
    for (int page = firstPage; page <= lastPage; ++page) {
        if (page > firstPage)
            device.newPage();
        painter.save();
        painter.scale(scaleX, scaleY);
        painter.translate(pages.printableOffset);
        painter.drawPicture(0, 0, pages.pages[static_cast<size_t>(page - 1)]);
        painter.restore();
        if (pageEvent && !pageEvent(page)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}
