#include "core/dispo/FreeArticles.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/FetchAhead.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/StoredKeys.h"

#include <QSet>
#include <cmath>

namespace {

constexpr qsizetype kArticlesPerStatement = 500;

QStringList SpellingsStatement(const std::vector<FreeArticle>& list, size_t from, size_t to)
{
    QStringList literals;
    for (size_t i = from; i < to; ++i)
        literals << SqlStringLiteral(list[i].artNr);
    return {QStringLiteral("SELECT ARTNR FROM ~MART WHERE ARTNR IN (") + literals.join(QLatin1Char(',')) +
            QLatin1Char(')')};
}

// Keeps the articles whose own day table the program can show: the number's literal finds the article
// itself, as the database compares it. A number stored with an apostrophe, or with blanks before it, is
// refused by the day table ("Der Artikel … wurde nicht gefunden.") or shows another article: the scan's
// figures for it are those of no article. False when a statement failed (reported).
bool KeepArticlesTheDayTableShows(DatabaseConnection& connection, std::vector<FreeArticle>& list)
{
    std::erase_if(list, [](const FreeArticle& a) { return !LiteralKeepsArticleNumber(a.artNr); });
    std::vector<QStringList> statements;
    for (size_t from = 0; from < list.size(); from += kArticlesPerStatement)
        statements.push_back(
            SpellingsStatement(list, from, std::min(list.size(), from + size_t(kArticlesPerStatement))));
    // The spellings the database returns are compared exactly: it has decided which rows match.
    QSet<QString> found;
    try {
        const FetchAhead ahead(&connection, statements);
        Query query(&connection, QStringLiteral("qryCheck"));
        for (const QStringList& statement : statements) {
            const bool read = OpenQuerySQL(query, statement, [&] { found.insert(FieldStr(query, 0)); });
            CloseQuery(&query);
            if (!read)
                return false;
        }
    } catch (const SilentAbort&) {
        return false;
    }
    std::erase_if(list, [&found](const FreeArticle& a) { return !found.contains(a.artNr); });
    return true;
}

} // namespace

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
    if (outcome != ScanOutcome::Done) {
        freeArticles.clear();
        return outcome;
    }
    if (!KeepArticlesTheDayTableShows(connection, freeArticles)) {
        freeArticles.clear();
        return connection.isConnected() ? ScanOutcome::ArticleListFailed : ScanOutcome::ServerGone;
    }
    return outcome;
}
