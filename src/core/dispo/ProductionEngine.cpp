// The day computation the program uses: each movement is prepared once and visits only the days it
// can count on; the half-hour peak adds each day item to the slots it is active in. Per day, the
// movements are booked in the same order as the suite's day-by-day walk, so every sum is added up in
// the same order and the day table is identical to the reference engine's, to the last bit.
#include "core/dispo/DayRules.h"

#include <algorithm>
#include <array>
#include <cmath>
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
        const std::vector<RowSpan> spans = positionSpans(request, movements);
        reserveItems(request, movements, spans, days);
        bookPositions(request, movements, spans, days);
        bookRepairs(request, movements, days);
        if (request.purchaseSums)
            bookPurchases(request, movements, days);
        if (request.productionSums)
            bookProductions(request, movements, days);

        DispoDays result;
        result.largestScaleSum = std::numeric_limits<double>::lowest();
        result.days.reserve(days.size());
        QDate d = request.from;
        for (int k = 0; k < n; ++k, d = NextDay(d)) {
            DayRunning& running = days[static_cast<size_t>(k)];
            const double peak =
                running.fractional ? halfHourPeak(running.items, d) : wholePiecesPeak(running.items, d);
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
        return {std::max<qint64>(0, request.from.daysTo(first)),
                std::min<qint64>(count - 1, request.from.daysTo(last))};
    }

    // The dates and times of each position row, read once.
    static std::vector<RowSpan> positionSpans(const DispoRequest& request, const DispoMovements& movements)
    {
        std::vector<RowSpan> spans;
        spans.reserve(movements.positions.size());
        for (const PositionRow& row : movements.positions) {
            spans.push_back(CountedSpanOfRow(row, request));
        }
        return spans;
    }

    // Room for each day's items, so that they are not copied again while the days fill up; no more
    // than the days a movement can count on, since the items are the bulk of a long period's memory.
    static void reserveItems(const DispoRequest& request, const DispoMovements& movements,
                             const std::vector<RowSpan>& spans, std::vector<DayRunning>& days)
    {
        std::vector<qint64> starts(days.size() + 1, 0);
        const auto add = [&](const QDate& first, const QDate& last) {
            const DayIndexes range = IndexesOf(request, std::min(first, last), std::max(first, last));
            if (range.first <= range.last) {
                ++starts[static_cast<size_t>(range.first)];
                --starts[static_cast<size_t>(range.last + 1)];
            }
        };
        for (const RowSpan& span : spans)
            add(span.DV, span.DB);
        for (const RepairRow& row : movements.repairs)
            add(row.ERFDAT, RepairEnd(row, request.today));
        if (request.purchaseSums) {
            for (const PurchaseRow& row : movements.purchases)
                add(row.LIEFERSOLLDAT, PurchaseEnd(row));
        }
        if (request.productionSums) {
            for (const ProductionRow& row : movements.productions)
                add(std::max(row.BEGINNSOLLDAT, row.FERTIGSOLLDAT.addDays(1)), request.to);
        }
        qint64 running = 0;
        for (size_t k = 0; k < days.size(); ++k) {
            running += starts[k];
            days[k].items.reserve(static_cast<size_t>(running) + 4);
        }
    }

    static void bookPositions(const DispoRequest& request, const DispoMovements& movements,
                              const std::vector<RowSpan>& spans, std::vector<DayRunning>& days)
    {
        for (size_t i = 0; i < movements.positions.size(); ++i) {
            const PositionRow& row = movements.positions[i];
            const RowSpan& span = spans[i];
            const bool transport = request.transports && row.isTransport();
            const double q = transport ? 0.0 : OccupyingQuantity(row, request.today);
            const TransportFacts facts =
                transport ? MakeTransportFacts(row, request.branch) : TransportFacts{};
            // A row can only count between its two dates (in whichever order they stand).
            const DayIndexes range =
                IndexesOf(request, std::min(span.DV, span.DB), std::max(span.DV, span.DB));
            QDate d = request.from.addDays(range.first);
            for (qint64 k = range.first; k <= range.last; ++k, d = NextDay(d)) {
                if (!CountsOnDay(PositionOfDay(d, request.from, request.to), span, d, request.timeFromMs,
                                 request.timeToMs))
                    continue;
                DayRunning& running = days[static_cast<size_t>(k)];
                if (transport) {
                    const TransportCount count = TransportExclusions(facts, span.DB, d);
                    if (!count.counts)
                        continue;
                    running.bookTransport(facts, span, d, count.arrival);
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
            DayIndexes range = IndexesOf(request, row.LIEFERSOLLDAT, PurchaseEnd(row));
            // From the planned start of a production order made from it, the purchase no longer counts.
            if (row.productionStart.isValid())
                range.last = std::min(range.last, request.from.daysTo(row.productionStart) - 1);
            if (range.first > range.last)
                continue;
            const TATAuftr item = PurchaseItem(row);
            const double open = row.AUFTRMENGE - row.BISHLIEFERMENGE;
            for (qint64 k = range.first; k <= range.last; ++k) {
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

    static QDate NextDay(const QDate& d) { return QDate::fromJulianDay(d.toJulianDay() + 1); }

    // Whole pieces add up exactly in any order, so such a day needs no slot-by-slot walk: whole-day
    // items go into one sum and the others into a difference array.
    static double wholePiecesPeak(const std::vector<TATAuftr>& items, const QDate& d)
    {
        double wholeDay = 0;
        std::array<double, kSlotCount + 1> steps{};
        for (const TATAuftr& item : items) {
            const double q = item.dbTClass_Verfuegbare_Gesammt_Menge;
            if (q == 0)
                continue;
            const SlotRange range = ActiveSlotRange(item, d);
            if (range.first == 0 && range.last == kSlotCount - 1) {
                wholeDay += q;
            } else if (range.first <= range.last) {
                steps[static_cast<size_t>(range.first)] += q;
                steps[static_cast<size_t>(range.last + 1)] -= q;
            }
        }
        double peak = 0;
        double partial = 0;
        for (int j = 0; j < kSlotCount; ++j) {
            partial += steps[static_cast<size_t>(j)];
            peak = std::max(peak, wholeDay + partial);
        }
        return peak;
    }

    // Fractions of pieces are summed slot by slot in the order of the day walk, as the reference does.
    static double halfHourPeak(const std::vector<TATAuftr>& items, const QDate& d)
    {
        std::array<double, kSlotCount> sums{};
        for (const TATAuftr& item : items) {
            const double q = item.dbTClass_Verfuegbare_Gesammt_Menge;
            if (q == 0)
                continue; // adds nothing to any slot
            const SlotRange range = ActiveSlotRange(item, d);
            if (range.first == 0 && range.last == kSlotCount - 1) {
                // Most items span the whole day; a loop of fixed length is much faster.
                for (double& sum : sums)
                    sum += q;
                continue;
            }
            for (int j = range.first; j <= range.last; ++j)
                sums[static_cast<size_t>(j)] += q;
        }
        return std::max(0.0, *std::max_element(sums.begin(), sums.end()));
    }
};

} // namespace

std::unique_ptr<DispoEngine> MakeProductionEngine()
{
    return std::make_unique<ProductionEngine>();
}
