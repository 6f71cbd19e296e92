#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class Query;

// The page "Fahrzeuge": every stop of the vehicle trips that deliver or pick up a position of the
// article, where the position is an order (status 2) or an internal order (4).

// The statement of `qryFahrauftraege`: the delivery part and the pick-up part as one union, ordered by
// the position's start. MySQL/MariaDB order a union only by bare result column names, so there the
// order line names DATVON and ZEITVON without their table.
QStringList VehicleTripsStatement(const QString& artNr);

// Opens qryFahrauftraege for the article. A database error is reported ("Abfragefehler:") and gives
// false; the query is then closed.
bool LoadVehicleTrips(Query& qryFahrauftraege, const QString& artNr);

// The record kinds of a trip stop (`Satzart`) that have a picture of their own.
enum class TripRecordKind : int
{
    Loading = 0,  // start at the depot
    Delivery = 1, // at a customer's, goods brought
    PickUp = 2,   // at a customer's, goods taken back
    Return = 3,   // back at the depot
};

// A stop's record kind in words, for the picture's tool tip; other codes as "Satzart n".
QString TripRecordKindText(int satzart);

// A trip's start or end as the list shows it, "dd.MM.yyyy hh:mm", from a date-time value or its ISO text
// (with "T" or a blank between date and time); a text in no such form is shown as it is.
QString TripDateTimeText(const QVariant& value);
