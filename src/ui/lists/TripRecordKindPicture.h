#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// The pictures of a trip stop's record kind (`Satzart`) in the vehicle trip list: an amber depot for the
// start at the depot, a green arrow to the right for a delivery, a blue arrow to the left for a pick-up,
// a grey depot for the return; any other kind a small grey ring.
void DrawTripRecordKind(QPainter& painter, const QRect& square, int satzart);

// The picture alone on a transparent image of `size` × `size` pixels.
QImage TripRecordKindImage(int satzart, int size = 14);
