// The day computation the program uses: each movement is prepared once and visits only the days it
// can count on; the half-hour peak adds each day item to the slots it is active in. Per day, the
// movements are booked in the same order as the suite's day-by-day walk, so every sum is added up in
// the same order and the day table is identical to the reference engine's, to the last bit.
#include "core/dispo/DayRules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

class ProductionEngine : public DispoEngine
{
public:
    DispoDays computeDays(const DispoRequest& request, const DispoMovements& movements, double stock,
                          const DayProgress& progress) const override
    {
        const int n = static_cast<int>(request.from.daysTo(request.to)) + 1;
        std::vector<DayRunning> days(static_cast<size_t>(std::max(n, 0)));
        bookPositions(request, movements, days);
        bookRepairs(request, movements, days);
        if (request.purchaseSums)
            bookPurchases(request, movements, days);
        if (request.productionSums)
            bookProductions(request, movements, days);

        DispoDays result;
        result.largestScaleSum = std::numeric_limits<double>::lowest();
        result.days.reserve(days.size());
        for (int k = 0; k < n; ++k) {
            const QDate d = request.from.addDays(k);
            DayRunning& running = days[static_cast<size_t>(k)];
            const double peak = halfHourPeak(running.items, d);
            result.largestScaleSum = std::max(result.largestScaleSum, running.scaleSum);
            result.days.push_back(MakeDayRecord(d, stock, peak, std::move(running)));
            if (progress)
                progress(k, n);
        }
        return result;
    }

private:
    // The days of [first, last] that lie in the period, as indexes; empty when they do not meet.
    struct DayIndexes
    {
        qint64 first;
        qint64 last;
    };
    static DayIndexes IndexesOf(const DispoRequest& request, const QDate& first, const QDate& last)
    {
        const qint64 count = request.from.daysTo(request.to) + 1;
        return {std::max<qint64>(0, request.from.daysTo(first)), std::min<qint64>(count - 1, request.from.daysTo(last))};
    }

    static void bookPositions(const DispoRequest& request, const DispoMovements& movements,
                              std::vector<DayRunning>& days)
    {
        for (const PositionRow& row : movements.positions) {
            const bool transport = request.transports && row.isTransport();
            const double issued = transport ? TransportIssued(row, request.branch) : row.AKTAUSGMENGE;
            const double returned = transport ? 0.0 : row.BISHRUECKMENGE;
            const RowSpan span = SpanOfRow(row, request, issued, returned);
            const double q = transport ? 0.0 : OccupyingQuantity(row, request.today);
            // A row can only count between its two dates (in whichever order they stand).
            const DayIndexes range = IndexesOf(request, std::min(span.DV, span.DB), std::max(span.DV, span.DB));
            for (qint64 k = range.first; k <= range.last; ++k) {
                const QDate d = request.from.addDays(k);
                if (!CountsOnDay(PositionOfDay(d, request.from, request.to), span, d, request.timeFromMs,
                                 request.timeToMs))
                    continue;
                DayRunning& running = days[static_cast<size_t>(k)];
                if (transport) {
                    const TransportCount count = TransportExclusions(row, request.branch, span.DB, d);
                    if (!count.counts)
                        continue;
                    running.bookTransport(row, request.branch, span, d, count.arrival);
                    running.items.push_back(PositionItem(row, span, 0.0, true));
                    continue;
                }
                running.bookPosition(row, q);
                running.items.push_back(PositionItem(row, span, q, false));
            }
        }
    }

    static void bookRepairs(const DispoRequest& request, const DispoMovements& movements,
                            std::vector<DayRunning>& days)
    {
        for (const RepairRow& row : movements.repairs) {
            const QDate end = RepairEnd(row, request.today);
            const DayIndexes range = IndexesOf(request, row.ERFDAT, end);
            if (range.first > range.last)
                continue;
            const TATAuftr item = RepairItem(row, end, request);
            for (qint64 k = range.first; k <= range.last; ++k) {
                DayRunning& running = days[static_cast<size_t>(k)];
                running.Repar += 1;
                running.scaleSum += 1;
                running.items.push_back(item);
            }
        }
    }

    static void bookPurchases(const DispoRequest& request, const DispoMovements& movements,
                              std::vector<DayRunning>& days)
    {
        for (const PurchaseRow& row : movements.purchases) {
            const DayIndexes range = IndexesOf(request, row.LIEFERSOLLDAT, PurchaseEnd(row));
            if (range.first > range.last)
                continue;
            const TATAuftr item = PurchaseItem(row);
            const double open = row.AUFTRMENGE - row.BISHLIEFERMENGE;
            for (qint64 k = range.first; k <= range.last; ++k) {
                if (!PurchaseCounts(row, request.from.addDays(k)))
                    continue;
                DayRunning& running = days[static_cast<size_t>(k)];
                running.MengeBestellt += open;
                running.items.push_back(item);
            }
        }
    }

    static void bookProductions(const DispoRequest& request, const DispoMovements& movements,
                                std::vector<DayRunning>& days)
    {
        for (const ProductionRow& row : movements.productions) {
            const QDate first = std::max(row.BEGINNSOLLDAT, row.FERTIGSOLLDAT.addDays(1));
            const DayIndexes range = IndexesOf(request, first, request.to);
            if (range.first > range.last)
                continue;
            const TATAuftr item = ProductionItem(row);
            const double amount = (row.MENGESOLL - row.MENGEFERTIG) * row.VERP_EINHEIT;
            for (qint64 k = range.first; k <= range.last; ++k) {
                DayRunning& running = days[static_cast<size_t>(k)];
                running.productionSum += amount;
                running.items.push_back(item);
            }
        }
    }

    static double halfHourPeak(const std::vector<TATAuftr>& items, const QDate& d)
    {
        std::array<double, kSlotCount> sums{};
        for (const TATAuftr& item : items) {
            const double q = item.dbTClass_Verfuegbare_Gesammt_Menge;
            if (q == 0)
                continue; // adds nothing to any slot
            for (int j = 0; j < kSlotCount; ++j) {
                if (ActiveInSlot(item, d, j))
                    sums[static_cast<size_t>(j)] += q;
            }
        }
        return std::max(0.0, *std::max_element(sums.begin(), sums.end()));
    }
};

} // namespace

std::unique_ptr<DispoEngine> MakeProductionEngine()
{
    return std::make_unique<ProductionEngine>();
}
