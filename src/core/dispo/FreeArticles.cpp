#include "core/dispo/FreeArticles.h"

#include <cmath>

std::optional<FreeArticle> LowestDispoDay(const QString& artNr, const QString& typeText,
                                          const std::vector<TATDispo>& days)
{
    if (days.empty())
        return std::nullopt;
    FreeArticle lowest{artNr, typeText, days.front().Dispo, days.front().Datum};
    for (const TATDispo& day : days) {
        if (std::isnan(lowest.lowestDispo))
            break;
        if (std::isnan(day.Dispo) || day.Dispo < lowest.lowestDispo) {
            lowest.lowestDispo = day.Dispo;
            lowest.lowestDay = day.Datum;
        }
    }
    return lowest;
}

ScanOutcome FreeArticles(DatabaseConnection& connection, const ShortageScanRequest& request, int minimum,
                         std::vector<FreeArticle>& freeArticles)
{
    freeArticles.clear();
    const ScanOutcome outcome =
        ScanShortages(connection, request, [&](const ArticleShortage& s, const DispoDays& days) {
            std::optional<FreeArticle> lowest = LowestDispoDay(s.artNr, s.typeText, days.days);
            if (lowest && lowest->lowestDispo >= minimum)
                freeArticles.push_back(std::move(*lowest));
        });
    if (outcome != ScanOutcome::Done)
        freeArticles.clear();
    return outcome;
}
