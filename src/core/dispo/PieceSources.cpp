/*
 * Finds where a position's missing pieces can come from: each other branch's lowest free figure
 * over the position's period widened by lead days, a suggestion that takes from the richest
 * branches first with the rest to hire, and incoming purchases and production. FindSources drives
 * it: BatchFor gathers per branch the asks it can serve into one context read in one batch, the
 * engine computes each ask's days and LowestOf turns them into pieces. Suggestions go in ask
 * order, reduced by earlier overlapping ones; ReadIncoming runs last.
 */
#include "core/dispo/PieceSources.h"

#include "core/data/DatabaseConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayRules.h"
#include "core/dispo/ShortageScan.h"
#include "core/dispo/TDM.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

bool IsRealBranch(const QString& branch)
{
    // Empty and "*" name no branch, so neither is queried as a source.
    return !branch.isEmpty() && branch != QLatin1String("*");
}

// The asks another branch can serve, with the union of their widened periods.
struct BranchBatch
{
    QString branch;
    std::vector<size_t> asks;
    MovementContext context;
};

BranchBatch BatchFor(const QString& branch, const MovementContext& base, const std::vector<SourceAsk>& asks,
                     int leadDays)
{
    BranchBatch b{branch, {}, base};
    b.context.branch = branch;
    b.context.lfdNr = 0;
    b.context.artNr.clear();
    b.context.articles.clear();
    // Asks of this very branch, without a real branch, or with missing or reversed dates are not
    // served from here.
    for (size_t i = 0; i < asks.size(); ++i) {
        const SourceAsk& ask = asks[i];
        // Both spelled as the branch table spells them: equal texts are the same branch.
        if (!IsRealBranch(ask.branch) || ask.branch == branch || !ask.from.isValid() || !ask.to.isValid() ||
            ask.from > ask.to)
            continue;
        // Each period widens by the lead days on both sides, e.g. 10.5.–12.5. with 2 days reads
        // 8.5.–14.5.; the context spans the union, and overdueBefore is the latest widened start.
        const QDate from = ask.from.addDays(-leadDays);
        const QDate to = ask.to.addDays(leadDays);
        if (b.asks.empty()) {
            b.context.from = from;
            b.context.to = to;
            b.context.overdueBefore = from;
        }
        b.asks.push_back(i);
        b.context.from = std::min(b.context.from, from);
        b.context.to = std::max(b.context.to, to);
        b.context.overdueBefore = std::max(b.context.overdueBefore, from);
        if (!b.context.articles.contains(ask.artNr))
            b.context.articles << ask.artNr;
    }
    return b;
}

BranchSource LowestOf(const QString& branch, const std::vector<TATDispo>& days)
{
    BranchSource s{branch, 0, {}, 0};
    for (size_t k = 0; k < days.size(); ++k) {
        const double dispo = days[k].Dispo;
        // The first day sets the start; after it a NaN figure takes over and, once taken, is never
        // replaced.
        if (k == 0 || (!std::isnan(s.lowestFree) && (std::isnan(dispo) || dispo < s.lowestFree))) {
            s.lowestFree = dispo;
            s.lowestDay = days[k].Datum;
        }
    }
    // A figure that is no number gives nothing.
    s.pieces = days.empty() || !(s.lowestFree > 0) ? 0.0 : s.lowestFree;
    return s;
}

// Purchases and production that count by the first short day, where their sum rows are off.
void NameIncoming(const DispoMovements& supplies, const DispoOptions& options, PieceSources& sources,
                  const QDate& firstShortDay)
{
    // Without a short day there is no day to count by, so nothing is named.
    if (!firstShortDay.isValid())
        return;
    if (!options.isOn(DispoOption::SummenBestellungen)) {
        for (const PurchaseRow& row : supplies.purchases) {
            // Open is ordered minus delivered, e.g. 10 ordered and 4 delivered leave 6.
            const double open = row.AUFTRMENGE - row.BISHLIEFERMENGE;
            if (open > 0 && PurchaseCounts(row, firstShortDay))
                sources.incoming.push_back({IncomingKind::Purchase, row.BESTNR, row.LIEFERSOLLDAT, open});
        }
    }
    if (!options.isOn(DispoOption::SummenFertigung)) {
        for (const ProductionRow& row : supplies.productions) {
            // Production counts in packing units, e.g. (5 planned − 2 made) × 4 = 12 pieces,
            // listed on the day after its planned date.
            const double open = (row.MENGESOLL - row.MENGEFERTIG) * row.VERP_EINHEIT;
            if (open > 0 && ProductionCounts(row, firstShortDay))
                sources.incoming.push_back(
                    {IncomingKind::Production, row.AUFTRNR, row.FERTIGSOLLDAT.addDays(1), open});
        }
    }
    // Stable, so on equal days purchases stay before production and each keeps its read order.
    std::stable_sort(sources.incoming.begin(), sources.incoming.end(),
                     [](const IncomingPieces& a, const IncomingPieces& b) { return a.day < b.day; });
}

bool ReadIncoming(TDM& dm, const MovementContext& base, const std::vector<SourceAsk>& asks,
                  std::vector<PieceSources>& sources)
{
    // With both sum rows on NameIncoming would name nothing, so no statement runs.
    if (base.options.isOn(DispoOption::SummenBestellungen) && base.options.isOn(DispoOption::SummenFertigung))
        return true;
    MovementContext c = base;
    c.articles.clear();
    for (const SourceAsk& ask : asks) {
        // Only articles of asks with a short day are read, each once.
        if (ask.firstShortDay.isValid() && !c.articles.contains(ask.artNr))
            c.articles << ask.artNr;
    }
    if (c.articles.isEmpty())
        return true;
    std::vector<BatchArticle> articles;
    if (!LoadArticleSupplies(dm, c, articles))
        return false;
    QHash<QString, size_t> byArtNr;
    for (size_t i = 0; i < articles.size(); ++i)
        byArtNr.insert(articles[i].artNr, i);
    for (size_t i = 0; i < asks.size(); ++i) {
        const auto it = byArtNr.constFind(asks[i].artNr);
        if (it != byArtNr.constEnd())
            NameIncoming(articles[*it].movements, base.options, sources[i], asks[i].firstShortDay);
    }
    return true;
}

} // namespace

std::vector<SuggestedSource> SuggestSources(const std::vector<BranchSource>& branches, double missing,
                                            double& subHire)
{
    // Branches with nothing to give are left out; the stable sort puts the most pieces first and
    // keeps the given order among equals.
    std::vector<const BranchSource*> order;
    for (const BranchSource& b : branches) {
        if (b.pieces > 0)
            order.push_back(&b);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const BranchSource* a, const BranchSource* b) { return a->pieces > b->pieces; });
    std::vector<SuggestedSource> suggestion;
    double left = std::isnan(missing) ? 0.0 : std::max(0.0, missing);
    for (const BranchSource* b : order) {
        if (left <= 0)
            break;
        // Greedy: 7 missing from A 5 and B 3 takes 5 and 2, hiring 0; 10 missing takes 5 and 3,
        // hiring 2. A negative missing takes nothing.
        const double take = std::min(left, b->pieces);
        suggestion.push_back({b->branch, take});
        left -= take;
    }
    // A NaN missing gives no suggestion and NaN to hire.
    subHire = std::isnan(missing) ? missing : left;
    return suggestion;
}

SourcesOutcome FindSources(DatabaseConnection& connection, const MovementContext& base, const QDate& today,
                           const SourcesRequest& request, const std::vector<SourceAsk>& asks,
                           std::vector<PieceSources>& sources)
{
    // The lead is clamped, so a negative one narrows no period.
    const int lead = std::clamp(request.leadDays, 0, kMostLeadDays);
    sources.assign(asks.size(), PieceSources{});
    for (size_t i = 0; i < asks.size(); ++i) {
        if (asks[i].from.isValid() && asks[i].to.isValid()) {
            sources[i].from = asks[i].from.addDays(-lead);
            sources[i].to = asks[i].to.addDays(lead);
        }
    }
    TDM dm(&connection);
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    // Only multi-warehouse installations query other branches; otherwise each ask has no branches,
    // so its suggestion is empty and what it misses is left to hire.
    if (base.bMultiLager) {
        QStringList seen;
        for (const QString& branch : request.branches) {
            if (!IsRealBranch(branch) || seen.contains(branch))
                continue;
            seen << branch;
            BranchBatch batch = BatchFor(branch, base, asks, lead);
            if (batch.asks.empty())
                continue;
            std::vector<BatchArticle> articles;
            // A failed batch read ends the whole search with ServerGone.
            if (!LoadArticleBatch(dm, batch.context, articles))
                return SourcesOutcome::ServerGone;
            QHash<QString, size_t> byArtNr;
            for (size_t i = 0; i < articles.size(); ++i)
                byArtNr.insert(articles[i].artNr, i);
            const QList<int> statuses = StatusCodes(base.options);
            // Rows not yet booked join their article when they are of this branch and of a status
            // the options load (an empty list takes every status), so they take pieces there too.
            for (const auto& [artNr, row] : request.notBooked) {
                const auto it = byArtNr.constFind(artNr);
                if (it != byArtNr.constEnd() && row.FILIALE == branch &&
                    (statuses.isEmpty() || statuses.contains(row.STATUSNR)))
                    articles[*it].movements.positions.push_back(row);
            }
            for (const size_t index : batch.asks) {
                const SourceAsk& ask = asks[index];
                const BatchArticle& article = articles[byArtNr.value(ask.artNr)];
                std::vector<TATDispo> days;
                if (article.stock) {
                    // Each ask is computed over its own widened period, not the batch's union,
                    // with overdueBefore cleared.
                    MovementContext c = batch.context;
                    c.articles.clear();
                    c.artNr = ask.artNr;
                    c.from = sources[index].from;
                    c.to = sources[index].to;
                    c.overdueBefore = QDate();
                    days = engine
                               ->computeDays(EngineRequest(c, today, 0, kPeriodEndTimeMs),
                                             MovementsOfPeriod(article.movements, c), *article.stock)
                               .days;
                }
                // Without stock the days stay empty and the branch gives 0 pieces.
                sources[index].branches.push_back(LowestOf(branch, days));
            }
        }
    }
    // Pieces suggested for one position are not offered again to a later one of the same article whose
    // period meets it: a branch gives each piece once.
    for (size_t i = 0; i < asks.size(); ++i) {
        std::vector<BranchSource> left = sources[i].branches;
        // Only earlier asks count: if ask 0 took 5 of A's 8 and ask 1 of the same article overlaps
        // it, ask 1 sees A with 3.
        for (size_t k = 0; k < i; ++k) {
            if (asks[k].artNr != asks[i].artNr || sources[k].from > sources[i].to ||
                sources[k].to < sources[i].from)
                continue;
            for (const SuggestedSource& taken : sources[k].suggestion) {
                for (BranchSource& b : left) {
                    if (b.branch == taken.branch)
                        b.pieces = std::max(0.0, b.pieces - taken.pieces);
                }
            }
        }
        sources[i].suggestion = SuggestSources(left, asks[i].missing, sources[i].subHire);
    }
    // Incoming is read after all branches; its failure also ends in ServerGone.
    if (!ReadIncoming(dm, base, asks, sources))
        return SourcesOutcome::ServerGone;
    return SourcesOutcome::Found;
}
