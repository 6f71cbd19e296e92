#pragma once

#include "core/dispo/DispoMovements.h"
#include "core/dispo/MovementStatements.h"

#include <functional>
#include <vector>

class Query;
class TDM;

// Reads the movements of the day computation into plain rows: positions (with transports), repairs,
// purchases (with the planned production start of each, from one further statement) and production.
// Each set is read row by row while it is fetched and keeps no rows, since nothing else reads them. A
// database error of a set is reported with its step's prefix and loading goes on without its rows; an
// error of the purchase or production set ends the loading (SilentAbort) with the rows read so far.
// Unreadable dates are reported once per row and replaced (start 01.01.1990, end 31.12.2099).
void LoadDispoMovements(TDM& dm, const MovementContext& context, DispoMovements& movements);

// The statements LoadDispoMovements may send for the context (also for a batch of articles), to be sent
// ahead (FetchAhead.h).
std::vector<QStringList> MovementSetStatements(const MovementContext& context);

// Opens the order list SQLAuftr for the context; `afterOrderList` runs once it is open (the order
// timeline is built from it). Only the order list page shows it, so the window opens it when that page
// is first shown after a computation, and the CLI never. Errors are reported with
// "Anzeige-Abfragefehler:".
void LoadOrderList(TDM& dm, const MovementContext& context, const std::function<void()>& afterOrderList);

// The readers of LoadDispoMovements for loaders that read the same sets for many articles at once: the
// eachRow function of OpenQuery that hands every row to `take` while it is the query's current row.
std::function<void()> EachPositionRow(const Query& query, std::function<void(PositionRow&&)> take);
std::function<void()> EachRepairRow(const Query& query, std::function<void(RepairRow&&)> take);
std::function<void()> EachPurchaseRow(const Query& query, std::function<void(PurchaseRow&&)> take);
std::function<void()> EachProductionRow(const Query& query, std::function<void(ProductionRow&&)> take);

// Looks up the planned production start of each purchase row (PurchaseProductionStatement of
// `context`); after a database error, reported, no purchase is counted and `purchases` is emptied.
void AttachProductionStarts(TDM& dm, const MovementContext& context, std::vector<PurchaseRow>& purchases);
