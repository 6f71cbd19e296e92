#pragma once

#include "core/dispo/ShortageScan.h"

#include <optional>
#include <vector>

// Which articles are free for a whole period: the shortage scan's day tables, kept for the articles whose
// lowest Dispo reaches a minimum.

struct FreeArticle
{
    QString artNr;
    QString typeText;
    double lowestDispo = 0;
    QDate lowestDay; // the first day with the lowest figure
};

// The lowest Dispo of the days and the first day it occurs; nothing for a table without days. A figure
// that is no number counts as the lowest, so that such an article is never taken for free.
std::optional<FreeArticle> LowestDispoDay(const QString& artNr, const QString& typeText,
                                          const std::vector<TATDispo>& days);

// Scans like the shortage list and keeps the articles whose lowest Dispo is at least `minimum`, in the
// database's ARTNR order; none unless the scan was done.
ScanOutcome FreeArticles(DatabaseConnection& connection, const ShortageScanRequest& request, int minimum,
                         std::vector<FreeArticle>& freeArticles);
