#pragma once

#include "core/dispo/DispoEngine.h"
#include "core/dispo/MovementStatements.h"

#include <functional>
#include <optional>
#include <vector>

class DatabaseConnection;
class TDM;

// Which articles run short in a period: the day table of every active article, computed by the same
// rules as the single article's (BuildDispo with the production engine), but with the movements of a
// whole batch of articles read by one statement per set and split by article in memory.

struct ShortageScanRequest
{
    MovementContext context; // period, branch and options; the article fields are set batch by batch
    QDate today;             // the current date of the whole computation
    QStringList group;       // top group[, group[, sub group]] as the article search takes them; empty: all
    int batchSize = 500;     // articles per batch: bounds the movements and day tables held at once
    // Smaller batches where the list is short, down to this many: a window reports its progress while a
    // batch is read, at the cost of a statement set (one exchange) per batch.
    int minBatches = 1;
    // Asked before every article: true stops the scan there. None: the scan runs to its end.
    std::function<bool()> isCancelled;
};

struct ArticleShortage
{
    QString artNr;
    QString typeText;
    QDate firstShortDay; // the first day with Dispo < 0; invalid when there is none
    int shortDays = 0;
    double lowestDispo = 0;
    double firstShortMissing = 0; // the pieces missing on the first short day

    bool isShort() const { return shortDays > 0; }
};

enum class ScanOutcome
{
    Done,              // every article was computed (a failed movement statement was reported on the way)
    PeriodInvalid,     // start after end: nothing computed
    NoKindSelected,    // none of offers, orders, internal, active orders and rental sale: nothing computed
    ArticleListFailed, // the article list could not be read (reported)
    ServerGone,        // the connection to the server was lost on the way (reported once): no answer
    Cancelled,         // stopped on request: what was computed is no answer
};

// Called once per article, in the database's ARTNR order, with its summary and day table.
using ScannedArticle = std::function<void(const ArticleShortage&, const DispoDays&)>;

// Runs the scan. A failed statement is reported through the feedback and the scan goes on as the single
// computation does: without the rows of that set (for the batch), and without the batch when its stock
// could not be read. A lost server ends it.
ScanOutcome ScanShortages(DatabaseConnection& connection, const ShortageScanRequest& request,
                          const ScannedArticle& eachArticle);

// The articles that run short, by first short day and then in the database's ARTNR order; none unless the
// scan was done.
ScanOutcome ShortArticles(DatabaseConnection& connection, const ShortageScanRequest& request,
                          std::vector<ArticleShortage>& shortArticles);

// The movements and disposable stock of every article of `context.articles`, read as one batch of the scan
// (failed statements reported as there), for loaders that compute their own periods from them. The stock
// is missing where it could not be read. False when the connection to the server was lost on the way.
struct BatchArticle
{
    QString artNr;
    DispoMovements movements;
    std::optional<double> stock;
};
bool LoadArticleBatch(TDM& dm, const MovementContext& context, std::vector<BatchArticle>& articles);

// The open purchases and production orders of every article of `context.articles`, read with one statement
// each whatever the display options say (the stock is left out). False when the server was lost.
bool LoadArticleSupplies(TDM& dm, const MovementContext& context, std::vector<BatchArticle>& articles);

// The rows of a batch read for several periods that the statements of one period `c` would have read:
// their conditions on dates and statuses, applied in memory.
DispoMovements MovementsOfPeriod(const DispoMovements& all, const MovementContext& c);

ArticleShortage SummarizeDays(const QString& artNr, const QString& typeText,
                              const std::vector<TATDispo>& days);
