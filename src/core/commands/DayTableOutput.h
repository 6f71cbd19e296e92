#pragma once

#include "core/dispo/BuildDispo.h"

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
