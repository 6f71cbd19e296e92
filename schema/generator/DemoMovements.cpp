/*
 * Generates the random part of the demo's movements, namely rental orders with their trips and
 * hire purchases, repairs, transfers, purchase orders and productions, as rows built through
 * DemoBuilder. addRandomMovements sorts m_articles into index pools and then calls each generator
 * a fixed number of times. Every choice is drawn from the shared m_random in call order, so
 * adding, removing or reordering a draw changes all data generated after it. Dates are offsets
 * from m_today through day().
 */
#include "DemoBuilder.h"
#include "DemoData.h"
#include "DemoTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Vehicle ids 3, 4 and 5 belong to the NORD, SUED and WEST branches. Any other branch alternates
// between 1 and 2 by the selector's parity; linkTrips passes the order number.
int VehicleOf(const QString& branch, int selector)
{
    if (branch == QLatin1String("NORD"))
        return 3;
    if (branch == QLatin1String("SUED"))
        return 4;
    if (branch == QLatin1String("WEST"))
        return 5;
    return 1 + selector % 2;
}

// A null QVariant stands for a missing time instead of the text.
QVariant MixedTime(const char* text, bool null)
{
    return null ? QVariant() : QVariant(Text(text));
}

} // namespace

// The pools hold indices into m_articles, and the showcase article is kept out of all of them. An
// article can be in rental and individual at once. made and parts are exclusive, and an article of
// another kind that is not made lands in neither.
void DemoBuilder::addRandomMovements()
{
    const QString showcase = QString::fromLatin1(kShowcaseArticle);
    std::vector<int> rental;
    std::vector<int> individual;
    std::vector<int> other;
    std::vector<int> made;
    std::vector<int> parts;
    for (int i = 0; i < static_cast<int>(m_articles.size()); ++i) {
        const DemoArticle& a = m_articles[static_cast<size_t>(i)];
        if (a.artnr == showcase)
            continue;
        if (a.kind == 1 && a.disposable() > 0)
            rental.push_back(i);
        else
            other.push_back(i);
        if (a.individual && a.disposable() > 0)
            individual.push_back(i);
        if (a.set || a.group == QLatin1String("Signalkabel") || a.group == QLatin1String("Stromkabel"))
            made.push_back(i);
        else if (a.kind == 1)
            parts.push_back(i);
    }

    for (int i = 0; i < 170; ++i)
        addRandomOrder(rental);
    for (int i = 0; i < 45; ++i)
        addRandomRepair(individual);
    for (int i = 0; i < 24; ++i)
        addRandomTransport(rental);
    for (int i = 0; i < 18; ++i)
        addRandomPurchaseOrder(rental, other);
    for (int i = 0; i < 16; ++i)
        addRandomProduction(made, parts);
}

void DemoBuilder::addRandomOrder(const std::vector<int>& rental)
{
    DemoRandom& r = m_random;
    DemoOrder order;
    order.customer = r.between(0, Count(kCustomers) - 1);
    order.eventName = r.between(0, Count(kEventNames) - 1);
    order.branch = kStockBranches[r.weighted({40, 20, 20, 20})];
    const int markKind = r.weighted({85, 6, 5, 2, 2});
    // Indices 0 to 3 are stored as the mark itself; index 4 (weight 2) stores NULL.
    order.mark = markKind == 4 ? QVariant() : QVariant(markKind == 3 ? 3 : markKind);
    order.prime = r.percent(10) ? 1 : 0;

    // The length is counted inclusively. For start 10 and length 3, from is day(10) and to is
    // day(12). The order's status is then drawn from a separate set for orders that are over,
    // running or still to come.
    const int start = r.between(-120, 120);
    const int length = r.pick({1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 8, 14});
    const QDate from = day(start);
    const QDate to = from.addDays(length - 1);
    int status;
    if (to < m_today)
        status = std::array{6, 1, 2, 3, 0, 5}[static_cast<size_t>(r.weighted({68, 15, 5, 8, 2, 2}))];
    else if (from <= m_today)
        status = std::array{1, 2, 4}[static_cast<size_t>(r.weighted({80, 15, 5}))];
    else
        status = std::array{2, 3, 4, 7, 100}[static_cast<size_t>(r.weighted({55, 25, 15, 3, 2}))];

    const int timeIndex = r.between(0, 1000);
    const int positions = r.pick({1, 2, 2, 3, 3, 4, 4, 5, 6, 8});
    for (int i = 0; i < positions; ++i) {
        DemoPosition p;
        p.article = r.pick(rental);
        DemoArticle& article = m_articles[static_cast<size_t>(p.article)];
        // A position leaves the order's branch only in about 10% of cases, and only if the article
        // has stock there. A branch without stock still works, with an assumed 2 pieces available.
        p.branch =
            r.percent(90) || !article.stockIn(order.branch) ? QString() : kStockBranches[r.between(0, 3)];
        const QString branch = p.branch.isEmpty() ? order.branch : p.branch;
        const BranchStock* stock = article.stockIn(branch);
        const int available = stock ? stock->pieces() : 2;
        p.status = r.percent(92) ? status : r.pick({2, 3, 4});
        // Status 1 is not allowed for an order that has not started yet, so it drops to 2.
        if (p.status == 1 && from > m_today)
            p.status = 2;
        p.chapter = i < 3 ? 1 : 2;
        if (i == positions - 1 && positions > 2 && r.percent(15))
            p.chapter = 9001; // packing and freight chapter, never read by the module
        p.kind = std::array{1, 3, 2}[static_cast<size_t>(r.weighted({88, 7, 5}))];
        const int prio = r.weighted({5, 15, 50, 15, 5, 5, 5, 1});
        p.prio = prio == 7 ? QVariant() : QVariant(prio);
        const int special = r.weighted({88, 6, 6});
        p.special = special == 2 ? QVariant() : QVariant(special);
        p.from = from;
        p.to = to;
        // Shifting the start index per position varies the times within one order. A timeIndex
        // divisible by 17 (for from) or 19 (for to) makes every position's time NULL.
        p.timeFrom =
            MixedTime(kMixedTimesFrom[(timeIndex + i) % Count(kMixedTimesFrom)], timeIndex % 17 == 0);
        p.timeTo = MixedTime(kMixedTimesTo[(timeIndex + 2 * i) % Count(kMixedTimesTo)], timeIndex % 19 == 0);

        if (article.individual && (p.status == 1 || r.percent(30))) {
            p.lfdnr = randomPiece(p.article, branch);
            p.qty = 1;
        } else {
            // The quantity is up to a third of the stock, and at least 1. With 10 pieces it is 1
            // to 3.
            p.qty = r.between(1, std::max(1, available / 3));
        }
        if (p.qty >= 2 && r.percent(10))
            p.outside = r.between(1, static_cast<int>(p.qty) / 2);
        if (p.status == 1) {
            // Never issue more than the branch has left, so its stored current stock stays plausible.
            double issuedHere = 0;
            for (const DemoPosition& earlier : order.positions)
                if (earlier.status == 1 && earlier.article == p.article &&
                    (earlier.branch.isEmpty() ? order.branch : earlier.branch) == branch)
                    issuedHere += earlier.qty - earlier.outside;
            // Left = pieces − issued out − in workshop − what earlier positions of this order
            // already issued there. For example, 10 − 4 − 1 − 3 = 2, so a quantity of 5 is cut to
            // 2. Without stock, left is 0, and the status falls back to 6 if the order is past and
            // 2 otherwise.
            const double left =
                stock ? stock->pieces() - stock->issuedOut - stock->inWorkshop - issuedHere : 0;
            if (left < 1) {
                p.status = to < m_today ? 6 : 2;
            } else if (p.qty - p.outside > left) {
                p.qty = left;
                p.outside = 0;
            }
        }
        const int transfer = r.weighted({90, 5, 3, 2});
        // Transfer is 0.0 (weight 90), 1 or 2 (weight 5), NULL (weight 3) or −1.0 (weight 2).
        p.transfer = transfer == 0   ? QVariant(0.0)
                     : transfer == 1 ? QVariant(double(r.between(1, 2)))
                     : transfer == 2 ? QVariant()
                                     : QVariant(-1.0);
        if (r.percent(8))
            p.reserve = r.between(1, 2);
        if (r.percent(3))
            p.alternative = 1;

        if (p.status == 1) {
            p.issued = p.qty - p.outside;
            p.issuedOutside = p.outside;
            // A finished issued position has returned less than it issued, for example 0 to 2 of
            // 3. Status 6 below counts everything as returned.
            if (to < m_today)
                p.returned = r.between(0, std::max(0, static_cast<int>(p.issued) - 1));
            else if (r.percent(10))
                p.returned = r.between(0, static_cast<int>(p.issued));
            p.packed = p.qty;
        } else if (p.status == 6) {
            p.issued = p.qty - p.outside;
            p.issuedOutside = p.outside;
            p.returned = p.issued;
            p.returnedOutside = p.outside;
            p.packed = p.qty;
        } else if (p.status == 2 && r.percent(50)) {
            p.packed = p.qty;
        }
        p.idString = r.idString();
        order.positions.push_back(p);
    }

    // Outside quantities are hired in from partners.
    DemoPurchaseOrder hire;
    hire.supplier = 3;
    hire.due = from.addDays(-1);
    std::vector<DemoPosition*> hired;
    // The pointers stay valid because order.positions is not changed again until after they are
    // used. hired[i] pairs with hire.lines[i] because both are pushed together.
    for (DemoPosition& p : order.positions) {
        if (p.outside > 0 && p.status != 6 && r.percent(60)) {
            PurchaseLine line;
            line.article = p.article;
            line.kind = 2;
            line.status = from < m_today ? 3 : 2;
            line.qty = p.outside;
            line.delivered = line.status == 3 ? p.outside : 0;
            line.orderPosition = p.idString;
            hire.lines.push_back(line);
            hired.push_back(&p);
        }
    }
    if (!hire.lines.empty()) {
        addPurchaseOrder(hire);
        // Copies the purchase number, chapter and position that addPurchaseOrder leaves in hire
        // back into the order positions that hire in.
        for (size_t i = 0; i < hired.size(); ++i) {
            hired[i]->purchaseNr = hire.nr;
            hired[i]->purchaseChapter = hire.lines[i].chapter;
            hired[i]->purchasePos = hire.lines[i].pos;
        }
    }
    // The number must be set before linkTrips, which uses it for the vehicle and the customer
    // stop.
    order.nr = m_nextOrder++;
    linkTrips(order);
    addOrder(order);
}

void DemoBuilder::linkTrips(DemoOrder& order)
{
    if (order.positions.empty())
        return;
    const DemoPosition& first = order.positions.front();
    // Only orders whose first position is status 2 or 4 and starts between 3 days ago and 45 days
    // ahead get trips.
    if ((first.status != 2 && first.status != 4) || first.from < day(-3) || first.from > day(45))
        return;
    DemoRandom& r = m_random;
    // Both choices are drawn before any trip is built, keeping the draw order fixed.
    const bool delivery = r.percent(35);
    const bool pickup = r.percent(25);
    const auto trip = [&](bool outbound) {
        DemoTrip t;
        t.branch = order.branch;
        t.date = outbound ? first.from.addDays(-r.between(0, 1)) : first.to.addDays(r.between(0, 1));
        t.vehicle = VehicleOf(order.branch, order.nr);
        t.status = t.date < m_today ? 3 : r.between(0, 2);
        // The driver numbers 20 to 23 match the driver staff rows added with PERSNR 20 + i.
        t.driver = 20 + r.between(0, 3);
        t.target =
            QStringLiteral("%1 %2").arg(outbound ? QStringLiteral("Lieferung") : QStringLiteral("Abholung"),
                                        Text(kCustomers[order.customer].town));
        t.remark = r.percent(30) ? QStringLiteral("Hebebühne mitnehmen") : QString();
        // Load ranges from 0.2 to 6.0 and volume from 0.5 to 30.0. An outbound trip loads at the
        // depot and delivers to the customer; a pickup takes the goods back at the customer.
        const double load = r.between(2, 60) / 10.0;
        const double volume = r.between(5, 300) / 10.0;
        t.stops.push_back({0, 0, -1, QStringLiteral("07:00"), outbound ? load : 0.0, outbound ? volume : 0.0,
                           0, 0, QStringLiteral("Beladen")});
        t.stops.push_back({outbound ? 1 : 2, order.nr, order.customer, QStringLiteral("10:30"), 0, 0,
                           outbound ? 0.0 : load, outbound ? 0.0 : volume,
                           outbound ? QStringLiteral("Anlieferung") : QStringLiteral("Rückholung")});
        if (r.percent(30)) {
            const int other = r.between(0, Count(kCustomers) - 1);
            t.stops.push_back({2, 0, other, QStringLiteral("13:00"), 0, 0, load / 2, volume / 2,
                               QStringLiteral("Leergut abholen")});
        }
        t.stops.push_back({3, 0, -1, QStringLiteral("17:00"), 0, 0, 0, 0, QStringLiteral("Entladen")});
        return addTrip(t);
    };
    // Every position gets the same trip numbers, and 0 means no trip.
    const int deliveryTrip = delivery ? trip(true) : 0;
    const int pickupTrip = pickup ? trip(false) : 0;
    for (DemoPosition& p : order.positions) {
        p.deliveryTrip = deliveryTrip;
        p.pickupTrip = pickupTrip;
    }
}

void DemoBuilder::addRandomRepair(const std::vector<int>& individual)
{
    DemoRandom& r = m_random;
    DemoRepair repair;
    repair.article = r.pick(individual);
    const DemoArticle& article = m_articles[static_cast<size_t>(repair.article)];
    repair.branch =
        article.stock[static_cast<size_t>(r.between(0, static_cast<int>(article.stock.size()) - 1))].branch;
    // In about 8% of repairs, the piece number is 0 instead of a real piece.
    repair.lfdnr = r.percent(8) ? 0 : randomPiece(repair.article, repair.branch);
    repair.status =
        std::array{0, 1, 2, 3, 4, 5, 6, 7}[static_cast<size_t>(r.weighted({15, 35, 15, 8, 7, 5, 10, 5}))];
    const BranchStock* stock = article.stockIn(repair.branch);
    // Status 1 needs a free piece in that branch; otherwise the repair becomes status 2.
    if (repair.status == 1 && stock->pieces() - stock->issuedOut - stock->inWorkshop < 1)
        repair.status = 2;
    // Statuses 0 and 2 keep their own number, and statuses 4 and up map to 4. Only statuses 1 and
    // 3 draw from the list.
    repair.processing = repair.status == 0   ? 0
                        : repair.status == 2 ? 2
                        : repair.status >= 4 ? 4
                                             : r.pick({1, 2, 3, 5, 6});
    // Closed repairs (status 6 or 7) start 10 to 120 days ago, and their finish date is capped at
    // today.
    const bool closed = repair.status >= 6;
    repair.entered = day(closed ? r.between(-120, -10) : r.between(-60, 5));
    repair.due = repair.entered.addDays(r.between(2, 30));
    if (closed)
        repair.finished = std::min(m_today, repair.entered.addDays(r.between(1, 20)));
    else if (r.percent(5))
        repair.finished = repair.entered.addDays(1);
    repair.fault = r.between(0, Count(kFaults) - 1);
    repair.customer = r.percent(20) ? r.between(0, Count(kCustomers) - 1) : -1;
    repair.external = r.percent(20);
    addRepair(repair);
}

void DemoBuilder::addRandomTransport(const std::vector<int>& rental)
{
    DemoRandom& r = m_random;
    DemoChain chain;
    const int article = r.pick(rental);
    const DemoArticle& a = m_articles[static_cast<size_t>(article)];
    const BranchStock& from =
        a.stock[static_cast<size_t>(r.between(0, static_cast<int>(a.stock.size()) - 1))];
    chain.first = from.branch;
    // Redraws until the second branch differs from the first.
    do
        chain.second = kStockBranches[r.between(0, 3)];
    while (chain.second == chain.first);
    chain.lines.push_back({article, double(r.between(1, std::max(1, from.pieces() / 3)))});
    if (r.percent(40)) {
        const int extra = r.pick(rental);
        // The extra line is skipped when it repeats the first article or has no stock in the
        // sending branch.
        if (extra != article && m_articles[static_cast<size_t>(extra)].stockIn(chain.first))
            chain.lines.push_back({extra, double(r.between(1, 4))});
    }
    chain.sendFrom = day(r.between(-60, 90));
    chain.sendTo = chain.sendFrom.addDays(r.between(0, 2));
    // About 20% of chains have no return leg, leaving both return dates unset.
    if (r.percent(80)) {
        chain.returnFrom = chain.sendTo.addDays(r.between(2, 20));
        chain.returnTo = chain.returnFrom.addDays(r.between(0, 2));
    }
    chain.chained = r.percent(95);
    chain.partialReceive = r.percent(15) ? 1 : 0;
    chain.sendTime = r.pick({QStringLiteral("07:30"), QStringLiteral("6,00"), QStringLiteral("14:00")});
    chain.arriveTime = r.pick({QStringLiteral("15:00"), QStringLiteral("10-00"), QStringLiteral("")});
    addTransportChain(chain);
}

void DemoBuilder::addRandomPurchaseOrder(const std::vector<int>& rental, const std::vector<int>& other)
{
    DemoRandom& r = m_random;
    DemoPurchaseOrder order;
    order.supplier = r.between(0, Count(kSuppliers) - 1);
    order.due = day(r.between(-30, 60));
    const int lines = r.between(1, 4);
    for (int i = 0; i < lines; ++i) {
        PurchaseLine line;
        const int kind = r.weighted({70, 15, 15});
        line.kind = kind + 1;
        // Kind 1 takes a rental article 70% of the time and another article otherwise; kind 2
        // always takes rental, and kind 3 always takes other.
        line.article =
            kind == 0 ? (r.percent(70) ? r.pick(rental) : r.pick(other)) : r.pick(kind == 1 ? rental : other);
        line.status = std::array{2, 1, 3, 4}[static_cast<size_t>(r.weighted({70, 10, 15, 5}))];
        line.qty = r.between(1, 20);
        const int delivery = r.weighted({70, 20, 10});
        // Status 3 or delivery index 2 delivers everything; index 1 delivers half rounded down, so
        // 7 gives 3.
        line.delivered = line.status == 3 || delivery == 2 ? line.qty
                         : delivery == 1                   ? std::floor(line.qty / 2)
                                                           : 0;
        if (r.percent(20))
            line.due = order.due.addDays(r.between(1, 10));
        order.lines.push_back(line);
    }
    addPurchaseOrder(order);
}

void DemoBuilder::addRandomProduction(const std::vector<int>& made, const std::vector<int>& parts)
{
    DemoRandom& r = m_random;
    DemoProduction p;
    p.article = r.pick(made);
    // −1 means no component, in about 20% of productions.
    p.component = r.percent(80) ? r.pick(parts) : -1;
    p.status = std::array{1, 2, 3, 4, 5, 6}[static_cast<size_t>(r.weighted({25, 20, 20, 15, 10, 10}))];
    p.area = r.percent(85) ? 2 : 1;
    p.start = day(p.status >= 5 ? r.between(-60, -10) : r.between(-30, 60));
    p.finish = p.start.addDays(r.between(1, 10));
    p.packing = r.pick({1.0, 1.0, 1.0, 6.0, 10.0});
    p.planned = r.between(1, 10);
    // Statuses 5 and 6 are complete, status 1 is partly done (planned 1 gives 0), and the rest
    // have nothing done yet.
    p.done = p.status >= 5 ? p.planned : p.status == 1 ? r.between(0, static_cast<int>(p.planned) - 1) : 0;
    if (r.percent(20))
        p.finishTime = QVariant();
    addProduction(p);
}
