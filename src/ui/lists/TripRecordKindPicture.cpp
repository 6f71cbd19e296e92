/*
 * Draws the small picture for a trip stop's record kind, either into any square a caller gives or
 * onto a fresh transparent image. The picture is a square centred in the given rectangle with one
 * pixel of margin on each side. Known kinds get a filled depot or arrow outlined in black; any
 * other kind gets a grey ring.
 */
#include "ui/lists/TripRecordKindPicture.h"

#include "core/lists/VehicleTrips.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace {

const QColor kLoadingColour(0xE0, 0x90, 0x10);
const QColor kDeliveryColour(0x20, 0xA0, 0x30);
const QColor kPickUpColour(0x20, 0x60, 0xD0);
const QColor kReturnColour(0x70, 0x70, 0x70);
const QColor kOtherColour(0x90, 0x90, 0x90);

// A house: the depot.
QPolygonF Depot(const QRectF& r)
{
    // The roof's eaves sit at 45% of the height; with a side of 12 and a top of 1, that is at y =
    // 6.4.
    const double roof = r.top() + r.height() * 0.45;
    return QPolygonF({{r.center().x(), r.top()},
                      {r.right(), roof},
                      {r.right(), r.bottom()},
                      {r.left(), r.bottom()},
                      {r.left(), roof}});
}

QPolygonF Arrow(const QRectF& r, bool right)
{
    const double tip = right ? r.right() : r.left();
    const double back = right ? r.left() : r.right();
    // The arrow is a triangle with its point at the middle of one side and its base on the other.
    return QPolygonF({{back, r.top()}, {tip, r.center().y()}, {back, r.bottom()}});
}

} // namespace

void DrawTripRecordKind(QPainter& painter, const QRect& square, int satzart)
{
    // Squares smaller than 3 × 3 pixels get no picture.
    if (square.width() < 3 || square.height() < 3)
        return;
    // One pixel of margin is left on each side; for example, a 14 × 14 square gives a side of 12,
    // centred in the square.
    const double side = std::min(square.width(), square.height()) - 2;
    QRectF r(0, 0, side, side);
    r.moveCenter(QRectF(square).center());
    // `save` and `restore` keep the caller's pen, brush and render hints intact.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    switch (static_cast<TripRecordKind>(satzart)) {
    case TripRecordKind::Loading:
        painter.setBrush(kLoadingColour);
        painter.drawPolygon(Depot(r));
        break;
    case TripRecordKind::Delivery:
        painter.setBrush(kDeliveryColour);
        painter.drawPolygon(Arrow(r, true));
        break;
    case TripRecordKind::PickUp:
        painter.setBrush(kPickUpColour);
        painter.drawPolygon(Arrow(r, false));
        break;
    case TripRecordKind::Return:
        painter.setBrush(kReturnColour);
        painter.drawPolygon(Depot(r));
        break;
    default:
        // The ring's pen is a fifth of the side wide, and at least 1. With a side of 12, the pen
        // is 2.4 wide and the ring's rectangle shrinks by 2.4 on each edge to 7.2 × 7.2.
        painter.setPen(QPen(kOtherColour, std::max(1.0, side / 5)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(r.adjusted(side / 5, side / 5, -side / 5, -side / 5));
        break;
    }
    painter.restore();
}

QImage TripRecordKindImage(int satzart, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image starts fully transparent, so only the drawn picture covers what lies beneath it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawTripRecordKind(painter, image.rect(), satzart);
    return image;
}
