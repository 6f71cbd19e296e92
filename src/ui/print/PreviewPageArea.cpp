/*
 * Draws one recorded page of the preview into a widget and passes the widget's mouse events on as
 * signals for the form to act on. The free painter function scales the page picture from printer
 * pixels to the widget's size, then lays an optional grid over it in widget pixels. The widget
 * keeps only a non-owning pointer to the page set, a page index and a grid unit, and repaints
 * whenever they are set.
 */
#include "ui/print/PreviewPageArea.h"

#include "print/MFPrinter.h"
#include "ui/print/PreviewLayout.h"

#include <QMouseEvent>
#include <QPainter>

void PaintPreviewPage(QPainter& painter, const QRect& area, const MFPrinter& pages, int page,
                      double unitsPerInch)
{
    // An index out of range, such as the second page past the last, or empty paper draws nothing;
    // this also keeps the scale divisions below from dividing by zero.
    if (page < 0 || page >= pages.pageCount() || pages.paper.isEmpty())
        return;
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const double scaleX = area.width() / double(pages.paper.width());
    const double scaleY = area.height() / double(pages.paper.height());
    // The inner save limits the scale and the offset to the picture. The grid after it is drawn in
    // area pixels, with the scale applied by hand.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scaleX, scaleY);
    // The picture was recorded from the printable area's corner, so shifting it by that offset
    // puts it where it lands on paper.
    painter.translate(pages.printableOffset);
    painter.drawPicture(0, 0, pages.pages[static_cast<size_t>(page)]);
    painter.restore();
    if (unitsPerInch > 0) {
        painter.setPen(QColor(0xC0, 0xC0, 0xC0)); // silver
        for (double x : GridLinePositions(pages.paper.width(), pages.pixelsPerInchX, unitsPerInch))
            painter.drawLine(QPointF(x * scaleX, 0), QPointF(x * scaleX, area.height()));
        for (double y : GridLinePositions(pages.paper.height(), pages.pixelsPerInchY, unitsPerInch))
            painter.drawLine(QPointF(0, y * scaleY), QPointF(area.width(), y * scaleY));
    }
    painter.restore();
}

PreviewPageArea::PreviewPageArea(const char* name, QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    // Each paint fills the whole rect first, so the background needs no clearing beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPageArea::setPage(const MFPrinter* pages, int page, double gridUnitsPerInch)
{
    m_pages = pages;
    m_page = page;
    m_grid = gridUnitsPerInch;
    update();
}

void PreviewPageArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The area of a missing page stays empty, as the paper around it.
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (m_pages)
        PaintPreviewPage(painter, rect(), *m_pages, m_page, m_grid);
}

void PreviewPageArea::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event);
}

void PreviewPageArea::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event);
}

void PreviewPageArea::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event);
}
