#include "DemoBuilder.h"
#include "DemoData.h"
#include "DemoTexts.h"

// The showcase article LS-1000 ("KW-12 Topteil"): scripted movements of every kind within about
// three months around today, mostly in the branch ZENT, so that its day grid shows every colour.

namespace {

BranchStock Stock(const char* branch, QStringList places, double disposable, double nonDisposable,
                  double owned, double extraPlace, int firstPiece)
{
    BranchStock s;
    s.branch = Text(branch);
    s.places = std::move(places);
    s.disposable = disposable;
    s.nonDisposable = nonDisposable;
    s.owned = owned;
    s.extraPlace = extraPlace;
    s.firstPiece = firstPiece;
    return s;
}

QVariant Time(const char* text)
{
    return text ? QVariant(Text(text)) : QVariant();
}

} // namespace

void DemoBuilder::addShowcase()
{
    const int ls = articleIndex(QString::fromLatin1(kShowcaseArticle));
    DemoArticle& article = m_articles[static_cast<size_t>(ls)];
    article.individual = true;
    article.workshop = true;
    article.inactive = 0;
    // Two of the central pieces stay in NORD for good: owned and disposable stock differ there.
    article.stock = {
        Stock("ZENT", {QStringLiteral("Halle 1 / R01-1"), QStringLiteral("Zusatzlager ZENT")}, 24, 2, 26, 4,
              1),
        Stock("NORD", {QStringLiteral("Lager N / A1")}, 8, 0, 6, 0, 27),
        Stock("SUED", {QStringLiteral("Lager S / B3")}, 6, 0, 6, 0, 35),
        Stock("WEST", {QStringLiteral("Lager W / C2")}, 4, 0, 4, 0, 41),
    };

    const auto position = [&](int from, int to, int status, const QVariant& prio, double qty,
                              const char* timeFrom, const char* timeTo) {
        DemoPosition p;
        p.article = ls;
        p.from = day(from);
        p.to = day(to);
        p.status = status;
        p.prio = prio;
        p.qty = qty;
        p.timeFrom = Time(timeFrom);
        p.timeTo = Time(timeTo);
        if (status == 1 || status == 6) {
            p.issued = qty - p.outside;
            p.packed = qty;
        }
        if (status == 6)
            p.returned = p.issued;
        return p;
    };
    const auto order = [&](int customer, int eventName, std::vector<DemoPosition> positions,
                           const QVariant& mark = 0, const char* branch = "ZENT") {
        DemoOrder o;
        o.customer = customer;
        o.eventName = eventName;
        o.mark = mark;
        o.branch = Text(branch);
        o.positions = std::move(positions);
        return o;
    };
    const auto trip = [&](const DemoOrder& o, bool outbound, int vehicle, int status) {
        const DemoPosition& p = o.positions.front();
        DemoTrip t;
        t.date = outbound ? p.from : p.to.addDays(1);
        t.vehicle = vehicle;
        t.status = status;
        t.driver = 20 + vehicle % 4;
        t.branch = o.branch;
        t.target = (outbound ? QStringLiteral("Lieferung ") : QStringLiteral("Abholung ")) +
                   Text(kCustomers[o.customer].name);
        t.remark = outbound ? QStringLiteral("Ladung: KW-12 Topteile mit Hauben") : QString();
        t.stops = {
            {0, 0, -1, QStringLiteral("07:00"), outbound ? 2.4 : 0.0, outbound ? 9.5 : 0.0, 0, 0,
             QStringLiteral("Beladen Rampe 1")},
            {outbound ? 1 : 2, o.nr, o.customer, QStringLiteral("09:30"), 0, 0, outbound ? 0.0 : 2.4,
             outbound ? 0.0 : 9.5,
             outbound ? QStringLiteral("Anlieferung Bühneneingang") : QStringLiteral("Rückholung")},
            {3, 0, -1, QStringLiteral("15:00"), 0, 0, 0, 0, QStringLiteral("Entladen")},
        };
        return addTrip(t);
    };

    // Issued: overdue with three pieces still out, one piece (7) out, all returned, current.
    {
        DemoPosition overdue = position(-20, -6, 1, 2, 8, "08:00", "18:00");
        overdue.returned = 5;
        DemoPosition piece = position(-20, -6, 1, 2, 1, "08:00", "18:00");
        piece.lfdnr = 7;
        DemoOrder o = order(0, 0, {overdue, piece}, 1);
        addOrder(o);
    }
    {
        DemoOrder o = order(9, 1, {position(-15, -12, 1, 2, 4, "9", "17.30")});
        o.positions[0].returned = 4;
        addOrder(o);
    }
    {
        // Current event with two pieces hired in from a partner (delivered).
        DemoPosition p = position(-2, 3, 1, 1, 12, "8,30", "18-00");
        p.outside = 2;
        p.issued = 10;
        p.issuedOutside = 2;
        p.idString = m_random.idString();
        DemoPurchaseOrder hire;
        hire.supplier = 3;
        hire.due = day(-3);
        hire.lines.push_back({ls, 2, 3, 2, 2, QDate(), p.idString, QString(), 0, 0});
        addPurchaseOrder(hire);
        p.purchaseNr = hire.nr;
        p.purchaseChapter = hire.lines[0].chapter;
        p.purchasePos = hire.lines[0].pos;
        DemoOrder o = order(1, 8, {p});
        o.prime = 1;
        addOrder(o);
    }
    {
        DemoOrder o = order(4, 2, {position(-5, 1, 1, 2, 4, "10:00", "22:00")}, 0, "SUED");
        addOrder(o);
    }

    // Closed orders, loaded only when closed orders are shown.
    addOrder(order(2, 11, {position(-60, -55, 6, 2, 12, "08:00", "20:00")}));
    addOrder(order(12, 5, {position(-40, -38, 6, 3, 6, "", "")}));

    // Orders of every priority; a delivery and a pick-up trip; a transfer quantity.
    {
        DemoPosition p = position(1, 2, 2, 0, 6, "14-00", "");
        p.transfer = 2.0;
        DemoOrder o = order(3, 2, {p}, 0);
        o.prime = 1;
        o.nr = m_nextOrder++;
        const int delivery = trip(o, true, 1, 1);
        const int pickup = trip(o, false, 2, 0);
        o.positions[0].deliveryTrip = delivery;
        o.positions[0].pickupTrip = pickup;
        addOrder(o);
    }
    {
        DemoPosition p = position(4, 6, 2, 3, 12, "9", "23:45");
        p.reserve = 2;
        DemoOrder o = order(4, 6, {p}, 2);
        o.nr = m_nextOrder++;
        o.positions[0].pickupTrip = trip(o, false, 1, 0);
        addOrder(o);
    }
    // Two bookings on one day that meet at noon: the half-hour peak counts both.
    addOrder(order(5, 3, {position(5, 5, 2, 2, 5, "08:00", "12:00")}));
    addOrder(order(6, 5, {position(5, 5, 2, 4, 5, "12:00", "16:00")}, QVariant()));
    QString festivalPosition; // ID_STRING of the festival's main position, which pieces are bought for
    {
        // A festival: six pieces hired in (open), staff booked for it, an alternative position and a
        // packing chapter that is never read.
        DemoPosition main = position(10, 14, 2, 1, 20, "7 30", "24:00");
        main.outside = 6;
        main.idString = m_random.idString();
        festivalPosition = main.idString;
        DemoPosition alternative = position(10, 14, 2, 2, 4, "7 30", "24:00");
        alternative.chapter = 2;
        alternative.alternative = 1;
        DemoPosition packing = position(10, 14, 2, 2, 50, "", "");
        packing.chapter = 9001;
        DemoPurchaseOrder hire;
        hire.supplier = 3;
        hire.due = day(9);
        hire.lines.push_back({ls, 2, 2, 6, 0, QDate(), main.idString, QString(), 0, 0});
        hire.lines.push_back({ls, 3, 2, 2, 0, QDate(), main.idString, QString(), 0, 0});
        addPurchaseOrder(hire);
        main.purchaseNr = hire.nr;
        main.purchaseChapter = hire.lines[0].chapter;
        main.purchasePos = hire.lines[0].pos;
        addOrder(order(13, 13, {main, alternative, packing}, 3));
    }
    addOrder(order(7, 4, {position(7, 9, 3, 2, 8, "18:00", "02:00")}));
    addOrder(order(12, 14, {position(15, 16, 3, 3, 30, nullptr, nullptr)}));
    addOrder(order(8, 10, {position(-10, -8, 3, 5, 10, "08:00", "18:00")}));
    addOrder(order(10, 12, {position(3, 4, 4, 2, 2, "08:00", "17:00")}));
    {
        DemoOrder o = order(1, 8, {position(25, 30, 4, 1, 6, "06:00", "20:00")});
        o.nr = m_nextOrder++;
        o.positions[0].deliveryTrip = trip(o, true, 2, 0);
        addOrder(o);
    }
    {
        DemoPosition special = position(12, 13, 2, 2, 4, "10:00", "18:00");
        special.special = 1;
        addOrder(order(11, 15, {special}));
    }
    {
        // Sale and rental sale.
        DemoPosition sale = position(8, 8, 2, 2, 2, "", "");
        sale.kind = 2;
        DemoPosition rentalSale = position(18, 19, 2, 2, 3, "08:00", "18:00");
        rentalSale.kind = 3;
        addOrder(order(9, 1, {sale, rentalSale}));
    }
    {
        DemoPosition piece = position(20, 21, 2, 2, 1, "16:00", "23:00");
        piece.lfdnr = 12;
        addOrder(order(14, 11, {piece, position(20, 21, 2, 2, 4, "16:00", "23:00")}));
    }
    addOrder(order(2, 9, {position(2, 5, 2, 2, 6, "08:00", "18:00")}, 0, "NORD"));
    addOrder(order(7, 4, {position(30, 30, 2, 2, 3, "10:00", "14:00")}, 0, "WEST"));
    // Status codes the module does not load.
    addOrder(order(6, 5, {position(9, 9, 5, 2, 2, "08:00", "18:00")}));
    addOrder(order(0, 7, {position(22, 22, 0, 2, 2, "08:00", "18:00")}));
    // Further ahead and in the past.
    addOrder(order(3, 3, {position(35, 38, 2, 2, 14, "08:00", "18:00")}));
    addOrder(order(13, 13, {position(45, 47, 3, 2, 10, "08:00", "18:00")}));
    addOrder(order(1, 8, {position(50, 52, 2, 1, 8, "08:00", "18:00")}));
    addOrder(order(5, 6, {position(60, 62, 2, 2, 16, "08:00", "18:00")}));
    addOrder(order(10, 12, {position(65, 70, 4, 2, 5, "08:00", "18:00")}));
    addOrder(order(8, 10, {position(80, 85, 2, 6, 10, "08:00", "18:00")}));
    addOrder(order(4, 2, {position(-7, -4, 2, 2, 3, "08:00", "18:00")}));
    addOrder(order(10, 12, {position(-30, -25, 4, 2, 2, "08:00", "18:00")}));

    // Workshop: pieces in the workshop (one overdue), planned, waiting for parts, finished, a bulk
    // order (never read by the movement loading) and one already completed while still open.
    const auto repair = [&](int lfdnr, int status, int processing, int entered, int due, const char* branch) {
        DemoRepair r;
        r.article = ls;
        r.lfdnr = lfdnr;
        r.status = status;
        r.processing = processing;
        r.entered = day(entered);
        r.due = day(due);
        r.branch = Text(branch);
        r.fault = lfdnr % Count(kFaults);
        return r;
    };
    addRepair(repair(3, 1, 3, -10, -2, "ZENT"));
    addRepair(repair(7, 0, 0, 4, 9, "ZENT"));
    addRepair(repair(15, 2, 2, -3, 5, "ZENT"));
    {
        DemoRepair r = repair(21, 1, 5, -1, 12, "ZENT");
        r.external = true;
        r.customer = 2;
        addRepair(r);
    }
    addRepair(repair(30, 1, 1, -6, 2, "NORD"));
    addRepair(repair(9, 5, 4, -7, 1, "ZENT"));
    {
        DemoRepair r = repair(18, 6, 4, -40, -35, "ZENT");
        r.finished = day(-36);
        addRepair(r);
    }
    addRepair(repair(0, 1, 1, -2, 3, "ZENT"));
    {
        DemoRepair r = repair(5, 1, 4, -8, 3, "ZENT");
        r.finished = day(-1);
        addRepair(r);
    }

    // Transports with full chains, one underway, one partly received, one without return transport,
    // one without main transport number, and one long finished.
    const int sub = articleIndex(QStringLiteral("SUB-1000"));
    const auto chain = [&](const char* first, const char* second, double qty, int send, int back) {
        DemoChain c;
        c.first = Text(first);
        c.second = Text(second);
        c.lines.push_back({ls, qty});
        c.sendFrom = day(send);
        c.sendTo = day(send + 1);
        if (back > send) {
            c.returnFrom = day(back);
            c.returnTo = day(back + 1);
        }
        return c;
    };
    {
        DemoChain c = chain("ZENT", "NORD", 6, 2, 9);
        c.lines.push_back({sub, 2});
        addTransportChain(c);
    }
    {
        DemoChain c = chain("SUED", "ZENT", 4, -4, 5);
        c.partialReceive = 1;
        addTransportChain(c);
    }
    {
        DemoChain c = chain("ZENT", "NORD", 4, -1, 8);
        c.sendTo = day(1);
        c.arriveTime = QStringLiteral("10-00");
        addTransportChain(c);
    }
    addTransportChain(chain("ZENT", "WEST", 3, 12, 0));
    addTransportChain(chain("NORD", "ZENT", 2, 20, 40));
    addTransportChain(chain("ZENT", "SUED", 5, -50, -30));
    {
        DemoChain c = chain("ZENT", "SUED", 2, 15, 0);
        c.chained = false;
        c.stages = 1;
        addTransportChain(c);
    }

    // Purchases: open (one bought for the festival), partly delivered, fully delivered (no longer
    // open), closed, and one whose goods a production order takes over.
    DemoPurchaseOrder buy;
    buy.supplier = 0;
    buy.due = day(8);
    buy.lines.push_back({ls, 1, 2, 10, 0, QDate(), festivalPosition, QString(), 0, 0});
    buy.lines.push_back({ls, 1, 2, 6, 2, day(-5), QString(), QString(), 0, 0});
    buy.lines.push_back({ls, 1, 2, 12, 0, day(18), QString(), QString(), 0, 0});
    addPurchaseOrder(buy);
    DemoPurchaseOrder done;
    done.supplier = 0;
    done.due = day(-20);
    done.lines.push_back({ls, 1, 2, 4, 4, QDate(), QString(), QString(), 0, 0});
    done.lines.push_back({ls, 1, 3, 8, 8, day(-25), QString(), QString(), 0, 0});
    addPurchaseOrder(done);

    // Production (area 2 unless noted): in production, planned, released, from the purchase above,
    // finished (status 5) and another area; both of the last two are never read.
    const int part = articleIndex(QStringLiteral("AD-1004"));
    const auto production = [&](int status, int start, int finish, double packing, double planned,
                                double made) {
        DemoProduction p;
        p.article = ls;
        p.component = part;
        p.status = status;
        p.start = day(start);
        p.finish = day(finish);
        p.packing = packing;
        p.planned = planned;
        p.done = made;
        return p;
    };
    addProduction(production(1, -5, 3, 2, 3, 1));
    addProduction(production(2, 1, 6, 1, 4, 0));
    addProduction(production(3, 15, 20, 1, 6, 0));
    addProduction(production(4, 30, 33, 2, 2, 0));
    {
        DemoProduction p = production(3, 24, 27, 1, 12, 0);
        p.purchaseId = buy.lines[2].idString;
        addProduction(p);
    }
    addProduction(production(5, -20, -15, 1, 4, 4));
    {
        DemoProduction p = production(2, 10, 12, 1, 3, 0);
        p.area = 1;
        addProduction(p);
    }
}
