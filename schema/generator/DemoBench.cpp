/*
 * Builds the benchmark article and its movements for one scale. The builder's shared random
 * generator is reseeded with a fixed value, so equal scales give equal rows. The article gets
 * stock in the four stock branches. The scale is then split across order positions, transport
 * stages, workshop orders, purchase lines and production orders, each handed to the builder's add
 * methods. All dates are offsets from the builder's today.
 */
#include "DemoBuilder.h"
#include "DemoData.h"
#include "DemoTexts.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kBenchSeed = 4711;

} // namespace

// BENCH-1 gets exactly scale movement rows spread over nine months before and after today, mixed
// like real data: order positions, transport positions, workshop orders, purchase positions and
// production orders.
void DemoBuilder::addBench(int scale)
{
    // Reseeding here makes the bench rows independent of how many numbers earlier parts of the
    // build drew.
    m_random = DemoRandom(kBenchSeed);
    DemoRandom& r = m_random;

    DemoArticle a;
    a.artnr = QString::fromLatin1(kBenchArticle);
    a.typ = QStringLiteral("Benchmark-Topteil");
    a.text = QStringLiteral("Artikel mit sehr vielen Bewegungen für Messungen");
    a.top = QStringLiteral("Beschallung");
    a.group = QStringLiteral("Lautsprecher");
    a.sub = QStringLiteral("Topteile");
    a.unit = QStringLiteral("Stk");
    a.maker = QStringLiteral("Klangwerk");
    a.goodsGroup = QStringLiteral("AUDIO");
    a.individual = true;
    a.dayPrice = 25;
    a.weight = 21.5;
    a.origin = QStringLiteral("Deutschland");
    // Pieces are numbered on across branches: ZENT 1..500, NORD 501..700, SUED 701..850, WEST
    // 851..1000.
    int piece = 1;
    for (const auto& [branch, amount] :
         {std::pair{"ZENT", 500}, std::pair{"NORD", 200}, std::pair{"SUED", 150}, std::pair{"WEST", 150}}) {
        BranchStock s;
        s.branch = Text(branch);
        s.places = {QStringLiteral("Bench %1").arg(s.branch)};
        s.disposable = amount;
        s.owned = amount;
        s.firstPiece = piece;
        piece += amount;
        a.stock.push_back(s);
    }
    const int bench = addArticle(std::move(a));

    // For scale 1000 this gives 100, 50, 100 and 50, leaving 700 positions; since positions take
    // whatever the others leave, the five counts always add up to scale.
    const int transports = scale / 10;
    const int repairs = scale / 20;
    const int purchases = scale / 10;
    const int productions = scale / 20;
    const int positions = scale - transports - repairs - purchases - productions;
    constexpr int kSpan = 270;

    // Orders hold up to ten positions and the last takes the remainder, so 700 positions make 70
    // orders.
    for (int left = positions; left > 0;) {
        DemoOrder o;
        o.customer = r.between(0, Count(kCustomers) - 1);
        o.eventName = r.between(0, Count(kEventNames) - 1);
        o.branch = kStockBranches[r.weighted({40, 20, 20, 20})];
        const int count = std::min(left, 10);
        for (int i = 0; i < count; ++i) {
            DemoPosition p;
            p.article = bench;
            p.from = day(r.between(-kSpan, kSpan));
            p.to = p.from.addDays(r.between(0, 9));
            // The status is drawn from a different weighted set depending on whether the position
            // ended before today, runs today or starts later.
            if (p.to < m_today)
                p.status = std::array{6, 1, 2, 3}[static_cast<size_t>(r.weighted({70, 15, 5, 10}))];
            else if (p.from <= m_today)
                p.status = std::array{1, 2, 4}[static_cast<size_t>(r.weighted({80, 15, 5}))];
            else
                p.status = std::array{2, 3, 4}[static_cast<size_t>(r.weighted({60, 25, 15}))];
            p.prio = r.between(0, 6);
            p.special = r.percent(5) ? 1 : 0;
            p.kind = r.percent(90) ? 1 : 3;
            p.qty = r.between(1, 20);
            p.timeFrom = Text(kMixedTimesFrom[r.between(0, Count(kMixedTimesFrom) - 1)]);
            p.timeTo = Text(kMixedTimesTo[r.between(0, Count(kMixedTimesTo) - 1)]);
            // The outside quantity never exceeds qty, so issued stays at zero or above.
            if (r.percent(10))
                p.outside = r.between(1, static_cast<int>(p.qty));
            // Only status 1 and 6 positions are issued; status 6 returns everything, other ended
            // ones a random part, running ones nothing.
            if (p.status == 1 || p.status == 6) {
                p.issued = p.qty - p.outside;
                p.returned = p.status == 6    ? p.issued
                             : p.to < m_today ? r.between(0, static_cast<int>(p.issued))
                                              : 0;
            }
            o.positions.push_back(p);
        }
        addOrder(o);
        left -= count;
    }

    for (int left = transports; left > 0;) {
        DemoChain c;
        c.first = kStockBranches[r.between(0, 3)];
        // Adding 1 to 3 modulo 4 always picks a branch other than the first.
        c.second = kStockBranches[(kStockBranches.indexOf(c.first) + r.between(1, 3)) % 4];
        c.lines.push_back({bench, double(r.between(1, 30))});
        c.sendFrom = day(r.between(-kSpan, kSpan));
        c.sendTo = c.sendFrom.addDays(r.between(0, 2));
        c.returnFrom = c.sendTo.addDays(r.between(2, 20));
        c.returnTo = c.returnFrom.addDays(r.between(0, 2));
        // Each chain counts up to four stages and the last takes the rest, so 10 stages become
        // chains of 4, 4 and 2.
        c.stages = std::min(left, 4);
        addTransportChain(c);
        left -= c.stages;
    }

    for (int i = 0; i < repairs; ++i) {
        DemoRepair repair;
        repair.article = bench;
        repair.lfdnr = r.between(1, 1000);
        repair.branch = kStockBranches[r.between(0, 3)];
        repair.status = std::array{0, 1, 2, 6}[static_cast<size_t>(r.weighted({20, 50, 20, 10}))];
        repair.processing = r.between(0, 6);
        repair.entered = day(r.between(-kSpan, kSpan));
        repair.due = repair.entered.addDays(r.between(1, 30));
        // Only status 6 repairs are finished, on their due date.
        if (repair.status == 6)
            repair.finished = repair.due;
        repair.fault = r.between(0, Count(kFaults) - 1);
        addRepair(repair);
    }

    for (int left = purchases; left > 0;) {
        DemoPurchaseOrder order;
        order.supplier = r.between(0, Count(kSuppliers) - 1);
        order.due = day(r.between(-kSpan, kSpan));
        const int count = std::min(left, 5);
        for (int i = 0; i < count; ++i) {
            PurchaseLine line;
            line.article = bench;
            line.kind = 1 + r.weighted({80, 15, 5});
            line.status = r.percent(85) ? 2 : 3;
            line.qty = r.between(1, 40);
            // Status 3 lines are fully delivered; of the others, one in five gets a random partial
            // delivery.
            line.delivered = line.status == 3 ? line.qty
                             : r.percent(20)  ? r.between(0, static_cast<int>(line.qty))
                                              : 0;
            order.lines.push_back(line);
        }
        addPurchaseOrder(order);
        left -= count;
    }

    for (int i = 0; i < productions; ++i) {
        DemoProduction p;
        p.article = bench;
        p.status = r.between(1, 6);
        p.area = r.percent(90) ? 2 : 1;
        p.start = day(r.between(-kSpan, kSpan));
        p.finish = p.start.addDays(r.between(1, 14));
        p.packing = r.pick({1.0, 2.0, 6.0});
        p.planned = r.between(1, 20);
        // Status 5 and 6 productions have the whole planned amount done.
        p.done = p.status >= 5 ? p.planned : r.between(0, static_cast<int>(p.planned));
        addProduction(p);
    }
}
