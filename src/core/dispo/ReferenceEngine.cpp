// The day computation as the suite's module performs it: every day walks every loaded row from the
// first, and the half-hour peak sums every day item for every slot. Kept to check the production
// engine against; it is far too slow for long periods with many movements.
#include "core/dispo/DayRules.h"

#include <algorithm>
#include <limits>

namespace {

// Implements the same DispoEngine interface as the production engine, so the two can be swapped
// and their day tables compared; every day starts from a fresh DayRunning, and nothing is carried
// from one day to the next.
class ReferenceEngine : public DispoEngine
{
public:
    // The table runs from request.from to request.to, both included: for the 1st to the 3rd of a
    // month, n is 3 and progress is called with k = 0, 1, 2. An inverted period yields no days,
    // and largestScaleSum stays at the lowest double.
    DispoDays computeDays(const DispoRequest& request, const DispoMovements& movements, double stock,
                          const DayProgress& progress) const override
    {
        DispoDays result;
        // Starting at the lowest double rather than 0 lets a negative scale sum still be taken as
        // the largest.
        result.largestScaleSum = std::numeric_limits<double>::lowest();
        const int n = static_cast<int>(request.from.daysTo(request.to)) + 1;
        int k = 0;
        for (QDate d = request.from; d <= request.to; d = d.addDays(1), ++k) {
            DayRunning running;
            // CalcDispoDay fills running with the day's sums and items and returns the day's peak,
            // which MakeDayRecord combines with the stock.
            const double peak = CalcDispoDay(request, movements, d, running);
            result.largestScaleSum = std::max(result.largestScaleSum, running.scaleSum);
            result.days.push_back(MakeDayRecord(d, stock, peak, std::move(running)));
            if (progress)
                progress(k, n);
        }
        return result;
    }

private:
    // One day: positions and transports, workshop orders, purchases, production, then the peak.
    static double CalcDispoDay(const DispoRequest& request, const DispoMovements& movements, const QDate& d,
                               DayRunning& running)
    {
        // These calls fix the order in which items are appended and sums added on each day, and so
        // the rounding of every sum.
        calcPositions(request, movements, d, running);
        calcRepairs(request, movements, d, running);
        if (request.purchaseSums)
            calcPurchases(movements, d, running);
        if (request.productionSums)
            calcProductions(movements, d, running);
        // The peak is always taken slot by slot, even when every quantity is a whole number.
        return halfHourPeak(running.items, d);
    }

    static void calcPositions(const DispoRequest& request, const DispoMovements& movements, const QDate& d,
                              DayRunning& running)
    {
        const DayPosition position = PositionOfDay(d, request.from, request.to);
        for (const PositionRow& row : movements.positions) {
            const bool transport = request.transports && row.isTransport();
            // The span is rebuilt for every row on every day, so the work grows with days times
            // rows.
            const RowSpan span = CountedSpanOfRow(row, request);
            if (!CountsOnDay(position, span, d, request.timeFromMs, request.timeToMs))
                continue;
            // A transport adds quantity 0 to the items; its effect goes through bookTransport, and
            // TransportExclusions can drop the row on this day.
            if (transport) {
                const TransportFacts facts = MakeTransportFacts(row, request.branch);
                const TransportCount count = TransportExclusions(facts, span.DB, d);
                if (!count.counts)
                    continue;
                running.bookTransport(facts, span, d, count.arrival);
                running.items.push_back(PositionItem(row, span, 0.0, true));
                continue;
            }
            const double q = OccupyingQuantity(row, request.today);
            running.bookPosition(row, q);
            running.items.push_back(PositionItem(row, span, q, false));
        }
    }

    static void calcRepairs(const DispoRequest& request, const DispoMovements& movements, const QDate& d,
                            DayRunning& running)
    {
        for (const RepairRow& row : movements.repairs) {
            const QDate end = RepairEnd(row, request.today);
            // Both ends are included: a repair entered on the 3rd and ending on the 5th counts on
            // the 3rd, 4th and 5th, adding 1 to Repar and scaleSum on each of them.
            if (row.ERFDAT <= d && d <= end) {
                running.Repar += 1;
                running.scaleSum += 1;
                running.items.push_back(RepairItem(row, end, request));
            }
        }
    }

    static void calcPurchases(const DispoMovements& movements, const QDate& d, DayRunning& running)
    {
        for (const PurchaseRow& row : movements.purchases) {
            if (PurchaseCounts(row, d)) {
                // Only the quantity still open is added: with 10 ordered and 4 delivered, it adds
                // 6.
                running.MengeBestellt += row.AUFTRMENGE - row.BISHLIEFERMENGE;
                running.items.push_back(PurchaseItem(row));
            }
        }
    }

    static void calcProductions(const DispoMovements& movements, const QDate& d, DayRunning& running)
    {
        for (const ProductionRow& row : movements.productions) {
            if (ProductionCounts(row, d)) {
                // The quantity still to make is scaled by VERP_EINHEIT: with 10 planned, 4
                // finished and VERP_EINHEIT 2, it adds 12.
                running.productionSum += (row.MENGESOLL - row.MENGEFERTIG) * row.VERP_EINHEIT;
                running.items.push_back(ProductionItem(row));
            }
        }
    }

    // Each slot sums every item active in it, in item order. Because the peak starts at 0, a day
    // whose slot sums are all negative reports 0.
    static double halfHourPeak(const std::vector<TATAuftr>& items, const QDate& d)
    {
        double peak = 0;
        for (int j = 0; j < kSlotCount; ++j) {
            double sum = 0;
            for (const TATAuftr& item : items) {
                if (ActiveInSlot(item, d, j))
                    sum += item.dbTClass_Verfuegbare_Gesammt_Menge;
            }
            peak = std::max(peak, sum);
        }
        return peak;
    }
};

} // namespace

std::unique_ptr<DispoEngine> MakeReferenceEngine()
{
    return std::make_unique<ReferenceEngine>();
}
