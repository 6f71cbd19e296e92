#pragma once

#include "core/dispo/DispoEngine.h"
#include "core/dispo/MovementStatements.h"

class TDM;

enum class BuildOutcome
{
    Built,
    PeriodInvalid,  // start after end: nothing computed, the previous table stays
    NoKindSelected, // the hint was shown; the caller switches orders, internal and active orders on
};

struct BuildDispoResult
{
    BuildOutcome outcome = BuildOutcome::Built;
    std::vector<TATDispo> FDispo; // one record per day; empty when the stock could not be read
    StockFigures stock;
    double scaleReference = 0; // f_GRAFIK_MENGE_DISPONIERBARER_UND_NICHT_DISPONIERBARER_ARTIKEL
    DispoMovements movements;
};

// Reads the stock, loads the movements and computes the day table with `engine`, reporting progress
// and the status text "Dispo [<article>/<running number>]: <percent>% fertig" through the feedback in
// force. `today` is the current date of the whole computation. The order list is not part of it
// (LoadOrderList).
BuildDispoResult BuildDispo(TDM& dm, const DispoEngine& engine, const MovementContext& context,
                            const QDate& today, int timeFromMs = 0, int timeToMs = kPeriodEndTimeMs);

// Every statement BuildDispo may send for the context (stock and movement sets), to be sent ahead.
std::vector<QStringList> DispoStatements(const MovementContext& context);

// The request the engine gets for a movement context.
// Whether any kind of order is shown (offers, orders, internal, active orders or rental sale): without
// one there is nothing to compute.
bool AnyKindSelected(const MovementContext& c);

DispoRequest EngineRequest(const MovementContext& context, const QDate& today, int timeFromMs, int timeToMs);
