#pragma once

#include "core/dispo/DayTable.h"
#include "core/dispo/DispoMovements.h"

#include <functional>
#include <memory>

// What one computation of the day table is asked for, besides the movements.
struct DispoRequest
{
    QString artNr;
    int lfdNr = 0;
    QDate from;
    QDate to;
    int timeFromMs = 0;              // period start time (0.0)
    int timeToMs = kPeriodEndTimeMs; // period end time (0.9993)
    QString branch;                  // S: the selected branch ("" when not multi-warehouse)
    QString repaZeitVon = QStringLiteral("00:00:00");
    QString repaZeitBis = QStringLiteral("23:59:00");
    QDate today;                 // the current date of the whole computation
    bool transports = false;     // "Transportaufträge MultiLager"
    bool purchaseSums = false;   // "Summenzeilen: Bestellungen"
    bool productionSums = false; // "Summenzeilen: Fertigung"
};

struct DispoDays
{
    std::vector<TATDispo> days; // one per day from `from` to `to`
    double largestScaleSum = 0; // the largest day scale sum (the scale reference grows to it)
};

// Called once per computed day with the day index k (0-based) and the number of days n.
using DayProgress = std::function<void(int k, int n)>;

// Computes the day table from loaded movements. Two implementations give identical tables: the
// reference walks every row for every day as the suite's module does; the production engine visits
// each movement only on the days it touches.
class DispoEngine
{
public:
    virtual ~DispoEngine() = default;
    virtual DispoDays computeDays(const DispoRequest& request, const DispoMovements& movements,
                                  double disposableStock, const DayProgress& progress = {}) const = 0;
};

std::unique_ptr<DispoEngine> MakeReferenceEngine();
std::unique_ptr<DispoEngine> MakeProductionEngine();
