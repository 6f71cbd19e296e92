/*
 * The header of a day table and its three renderings: JSON, semicolon CSV (days only) and German
 * text.
 */
#pragma once

#include "core/dispo/BuildDispo.h"

#include <QString>

struct DayTableHeader
{
    QString article;
    int lfdnr = 0;
    QString branch;
    QDate from;
    QDate to;
    QDate today;
};

QString DayTableJson(const DayTableHeader& header, const BuildDispoResult& result);
QString DayTableCsv(const BuildDispoResult& result);
QString DayTableText(const DayTableHeader& header, const BuildDispoResult& result);
