#pragma once

#include "core/dispo/BuildDispo.h"

#include <QHash>
#include <QString>
#include <cstdio>

struct DayTableHeader
{
    QString article;
    int lfdnr = 0;
    QString branch;
    QDate from;
    QDate to;
    QDate today;
};

// Writes the day table in `format` (json, csv or table) to `out` one day at a time: a long period's
// output never stands in memory as a whole, only the day table does. In JSON a quantity that is not
// finite is the string "inf", "-inf" or "nan" (JSON has no such numbers). False when `out` could not
// take everything.
// One day item as the day table's JSON writes it: kind, number, status, times and quantity.
void WriteJsonItem(QByteArray& out, const TATAuftr& item);

bool WriteDayTable(std::FILE* out, const QString& format, const DayTableHeader& header,
                   const BuildDispoResult& result);

// Customer, event and venue of an order (a workshop order: customer, fault text and place of repair), as
// its head names them.
struct MovementParty
{
    QString customer;
    QString event;
    QString venue;
};

struct MovementParties
{
    QHash<int, MovementParty> orders;  // by AUFTRNR
    QHash<int, MovementParty> repairs; // by REPNR
};

// The same, the JSON items of orders and workshop orders naming their customer, event and venue (empty
// where the head names none).
bool WriteDayTable(std::FILE* out, const QString& format, const DayTableHeader& header,
                   const BuildDispoResult& result, const MovementParties& parties);
