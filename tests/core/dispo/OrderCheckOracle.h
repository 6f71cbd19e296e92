/*
 * Recomputes, for each stored position of an order, what the order check must report.
 * StoredPositions reads the order's MAUFPO rows. ExpectAsOwnDayTables then runs BuildDispo alone
 * for each position's article, branch and period, derives the expected figures from that single
 * day table, and compares them with the CheckedPosition at the same index. The helpers in
 * namespace oracle pick out the position's own day item, test whether BuildDispo loaded the
 * position's row, and read customers and transport order numbers straight from the head tables.
 * Positions are compared by index, so the check must list them in POSNR, UNTPOSNR order, without
 * blank articles and without numbers from 9000 upward.
 */
#pragma once

// What an order check must say, read from each position's own day table: BuildDispo for the position's
// article, branch and period, run alone.

#include "core/data/DatabaseConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayRules.h"
#include "core/dispo/OrderCheck.h"
#include "core/dispo/StoredKeys.h"
#include "core/dispo/TDM.h"
#include "support/QtPrinters.h"

#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>

// Counters that ExpectAsOwnDayTables adds to on every call. Nothing resets them, so one instance
// can span many orders and seeds, and a test can then require that each kind of case occurred.
struct OracleTally
{
    // counted and notCounted split the dated, accepted positions by whether their own item was in
    // the day table on every day of the period.
    int counted = 0;
    int notCounted = 0;
    int undated = 0;
    int shortPositions = 0;
    int competing = 0;
    int refused = 0;
    // Positions with exactly one valid date, whichever of the two it is.
    int oneDate = 0;
    int named = 0; // competing movements with a customer or a transport's order number
    // coveredOrders, uncoveredOrders and notFullyChecked split the orders by the verdict the
    // oracle derives.
    int coveredOrders = 0;
    int uncoveredOrders = 0;
    int notFullyChecked = 0;
};

namespace oracle {

// One MAUFPO row as stored. artNr keeps its blanks, and timeFrom is the raw text, converted only
// when matching day items.
struct StoredPosition
{
    int posNr;
    int untPosNr;
    QString artNr;
    QString branch;
    QDate from;
    QDate to;
    QString timeFrom;
    int status;
    double quantity;
};

// Reads the positions as the check must list them: POSNR below 9000, ordered by POSNR and then
// UNTPOSNR. A failed query fails the test and leaves the list empty, because next() then finds no
// row.
inline std::vector<StoredPosition> StoredPositions(const DatabaseConnection& connection, int auftrNr)
{
    QSqlQuery q(connection.database());
    EXPECT_TRUE(q.exec(QStringLiteral("select POSNR, UNTPOSNR, ARTNR, FILIALE, DATVON, DATBIS, ZEITVON, "
                                      "STATUSNR, AUFTRMENGE from MAUFPO where AUFTRNR = %1 and POSNR < 9000 "
                                      "order by POSNR, UNTPOSNR")
                           .arg(auftrNr)));
    std::vector<StoredPosition> list;
    while (q.next()) {
        // A blank article number is no position for the check, so such a row gets no index in the
        // comparison.
        if (q.value(2).toString().trimmed().isEmpty())
            continue;
        list.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toDate(), q.value(5).toDate(), q.value(6).toString(), q.value(7).toInt(),
                        q.value(8).toDouble()});
    }
    return list;
}

// The day item the position leaves in its own day table, told from the others by what the items carry.
inline bool IsItemOf(const TATAuftr& item, int auftrNr, const StoredPosition& p)
{
    // The position number is not compared. Two positions of one order with equal status, start
    // date and start time therefore match the same item, and the searches below take the first one
    // found.
    return item.kind == DayItemKind::Position && item.iTClass_AuftrNr == auftrNr &&
           item.iTClass_StatusNr == p.status && item.dTClass_DatumVon == p.from &&
           item.dTClass_ZeitVon == HalfHourTimeMs(p.timeFrom, 0);
}

// True when BuildDispo loaded this position's own row. With Transporte on, a row reporting
// isTransport is not taken as the position even when its numbers match. The day counts treat an
// item as the position's own only when this holds.
inline bool Loaded(const BuildDispoResult& single, int auftrNr, const StoredPosition& p, bool transports)
{
    return std::any_of(single.movements.positions.begin(), single.movements.positions.end(),
                       [&](const PositionRow& r) {
                           return r.AUFTRNR == auftrNr && r.POSNR == p.posNr && r.UNTPOSNR == p.untPosNr &&
                                  !(transports && r.isTransport());
                       });
}

// What the heads of the competing movements say, read directly.
inline int TransportOrderNumber(const DatabaseConnection& connection, int headId)
{
    QSqlQuery q(connection.database());
    EXPECT_TRUE(q.exec(QStringLiteral("select AUFTRNR from TRANSKO where ID = %1").arg(headId)));
    return q.next() ? q.value(0).toInt() : 0;
}

// Workshop movements are named through REPAUF by REPNR, all others through MAUFKO by AUFTRNR. A
// missing head row gives an empty name.
inline QString Customer(const DatabaseConnection& connection, const CompetingMovement& c)
{
    QSqlQuery q(connection.database());
    EXPECT_TRUE(
        q.exec(c.kind == CompetingKind::Workshop
                   ? QStringLiteral("select KUNDKURZNAME from REPAUF where REPNR = %1").arg(c.number)
                   : QStringLiteral("select ADRKURZNAME from MAUFKO where AUFTRNR = %1").arg(c.number)));
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

// The day table refuses the article, or would show another one in its place.
inline bool Refused(DatabaseConnection& connection, const QString& artNr)
{
    return artNr.contains(QLatin1Char('\'')) || !StoredArticleNumber(connection, artNr.trimmed());
}

} // namespace oracle

// Expects `got` to be exactly what the positions' own day tables say.
inline void ExpectAsOwnDayTables(DatabaseConnection& connection, int auftrNr, const MovementContext& setup,
                                 const QDate& today, const OrderCheckResult& got, OracleTally& tally)
{
    using namespace oracle;
    // Every failure below names the order, and inside the loop also the position.
    SCOPED_TRACE(testing::Message() << "order " << auftrNr);
    // An ASSERT only returns from this function, so a wrong outcome stops this order and the
    // caller goes on with the next.
    ASSERT_EQ(got.outcome, OrderCheckOutcome::Checked);
    const std::vector<StoredPosition> stored = StoredPositions(connection, auftrNr);
    // Positions are paired by index, so the counts must agree before anything is compared.
    ASSERT_EQ(got.positions.size(), stored.size());
    // One engine serves the BuildDispo runs of all positions of this order.
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    const bool transports = setup.options.isOn(DispoOption::Transporte);
    bool anyMissing = false;
    bool anyRefused = false;
    for (size_t i = 0; i < stored.size(); ++i) {
        const StoredPosition& p = stored[i];
        const CheckedPosition& g = got.positions[i];
        SCOPED_TRACE(testing::Message() << "position " << p.posNr << "/" << p.untPosNr << " "
                                        << p.artNr.toStdString() << " " << p.branch.toStdString());
        EXPECT_EQ(g.posNr, p.posNr);
        EXPECT_EQ(g.untPosNr, p.untPosNr);
        EXPECT_EQ(g.artNr, p.artNr.trimmed());
        EXPECT_EQ(g.quantity, p.quantity);
        EXPECT_EQ(g.from, p.from);
        EXPECT_EQ(g.to, p.to);
        // The bool comparison is true when exactly one date is valid: a start without an end
        // counts, two NULL dates do not.
        tally.oneDate += p.from.isValid() != p.to.isValid();
        // Read from the check's own result before the refused branch continues, so the verdict
        // below weighs every position.
        anyMissing = anyMissing || g.missesPieces();
        // A refused article gets no figures at all: no days, no competing movements, not counted,
        // not covered and not short.
        if (Refused(connection, p.artNr)) {
            ++tally.refused;
            anyRefused = true;
            EXPECT_TRUE(g.refused);
            EXPECT_FALSE(g.covered());
            EXPECT_FALSE(g.missesPieces());
            EXPECT_EQ(g.days, 0);
            EXPECT_FALSE(g.counted);
            EXPECT_TRUE(g.competing.empty());
            continue;
        }
        EXPECT_FALSE(g.refused);
        // A period with no day to check, for example from the 10th to the 8th, has zero days and
        // counts as covered.
        if (!p.from.isValid() || !p.to.isValid() || p.to < p.from) {
            ++tally.undated;
            EXPECT_EQ(g.days, 0);
            EXPECT_TRUE(g.covered());
            EXPECT_FALSE(g.counted);
            EXPECT_TRUE(g.competing.empty());
            continue;
        }
        // The day table the position would get if opened alone: its article and period, and its
        // own branch only with several warehouses, otherwise no branch.
        MovementContext c = setup;
        c.artNr = p.artNr;
        c.branch = setup.bMultiLager ? p.branch : QString();
        c.from = p.from;
        c.to = p.to;
        TDM dm(&connection);
        const BuildDispoResult single = BuildDispo(dm, *engine, c, today);
        // days is the number of day rows over the period; the 2nd to the 4th gives 3.
        ASSERT_EQ(static_cast<size_t>(g.days), single.FDispo.size());
        const bool loaded = Loaded(single, auftrNr, p, transports);
        bool countedEveryDay = true;
        double lowest = 0;
        size_t worst = 0;
        int shortDays = 0;
        QDate firstShort;
        std::vector<bool> counts;
        // If the position's own item is in the day, day.Dispo already includes its pieces;
        // otherwise its quantity is taken off as if booked on top. For example, Dispo 1 with an
        // uncounted quantity of 3 gives free −2.
        for (size_t k = 0; k < single.FDispo.size(); ++k) {
            const TATDispo& day = single.FDispo[k];
            counts.push_back(loaded &&
                             std::any_of(day.Auftraege.begin(), day.Auftraege.end(),
                                         [&](const TATAuftr& a) { return IsItemOf(a, auftrNr, p); }));
            countedEveryDay = countedEveryDay && counts.back();
            const double free = counts.back() ? day.Dispo : day.Dispo - p.quantity;
            // The strict < keeps the earliest of equally low days as the worst day.
            if (k == 0 || free < lowest) {
                lowest = free;
                worst = k;
            }
            // The post-increment yields 0 only on the first short day, so firstShort keeps that
            // date.
            if (free < 0 && shortDays++ == 0)
                firstShort = day.Datum;
        }
        EXPECT_EQ(g.counted, countedEveryDay);
        ++(countedEveryDay ? tally.counted : tally.notCounted);
        EXPECT_EQ(g.lowestFree, lowest);
        EXPECT_EQ(g.worstDay, single.FDispo[worst].Datum);
        EXPECT_EQ(g.shortDays, shortDays);
        EXPECT_EQ(g.firstShortDay, firstShort);
        // Missing pieces never exceed the position's own quantity: lowest −5 with quantity 3 gives
        // 3, lowest 2 gives 0, and a negative quantity caps the result at 0.
        const double missing = std::clamp(-lowest, 0.0, std::max(0.0, p.quantity));
        EXPECT_EQ(g.missing, missing);
        EXPECT_EQ(g.missesPieces(), missing > 0);
        tally.shortPositions += missing > 0;

        // The worst day's items that take pieces, without the position's own one: each with its pieces,
        // the transports' together the day's transport quantity, and named by its head.
        const TATDispo& worstDay = single.FDispo[worst];
        std::vector<TATAuftr> rest;
        for (const TATAuftr& a : worstDay.Auftraege) {
            // Purchases and production add pieces, so they are never competing movements.
            if (a.kind != DayItemKind::Purchase && a.kind != DayItemKind::Production)
                rest.push_back(a);
        }
        double transportPieces = 0;
        for (const CompetingMovement& m : g.competing) {
            // Each competing movement must match a distinct remaining item; erasing the match
            // stops one item from backing two movements.
            const auto it = std::find(rest.begin(), rest.end(), m.item);
            ASSERT_NE(it, rest.end()) << "an item the day does not hold";
            rest.erase(it);
            switch (m.item.kind) {
            case DayItemKind::Transport:
                EXPECT_EQ(m.kind, CompetingKind::Transport);
                // Transport pieces are summed here and checked against the day's Transport figure
                // after the loop.
                transportPieces += m.pieces;
                EXPECT_EQ(m.number, TransportOrderNumber(connection, m.item.iTClass_AuftrNr));
                // Only transports with a head row count as named.
                tally.named += m.number != 0;
                break;
            case DayItemKind::Repair:
                EXPECT_EQ(m.kind, CompetingKind::Workshop);
                // Each repair is expected to take exactly one piece and to be named by its own
                // number and customer.
                EXPECT_EQ(m.pieces, 1);
                EXPECT_EQ(m.number, m.item.iTClass_AuftrNr);
                EXPECT_EQ(m.customer, Customer(connection, m));
                break;
            default:
                // Every other kind takes the item's dbTClass_Verfuegbare_Gesammt_Menge and is
                // named by its order's head.
                EXPECT_EQ(m.pieces, m.item.dbTClass_Verfuegbare_Gesammt_Menge);
                EXPECT_EQ(m.number, m.item.iTClass_AuftrNr);
                EXPECT_EQ(m.customer, Customer(connection, m));
                tally.named += !m.customer.isEmpty();
                break;
            }
        }
        // EXPECT_DOUBLE_EQ tolerates rounding in a sum of half pieces.
        EXPECT_DOUBLE_EQ(transportPieces, worstDay.Transport);
        tally.competing += static_cast<int>(g.competing.size());
        // Left: the position's own item, and transports that bring pieces.
        const auto own = std::find_if(rest.begin(), rest.end(),
                                      [&](const TATAuftr& a) { return IsItemOf(a, auftrNr, p); });
        // The position's own item is expected on the worst day only when the position was counted
        // on that day.
        if (counts[worst]) {
            ASSERT_NE(own, rest.end());
            rest.erase(own);
        }
        // Anything else left over would be a piece-taking movement that the check failed to
        // report.
        for (const TATAuftr& a : rest)
            EXPECT_EQ(a.kind, DayItemKind::Transport) << "a movement left out that takes pieces";
    }
    // Missing pieces outweigh refused articles: one short position makes the order NotDeliverable
    // even beside a refused one.
    const OrderVerdict verdict = anyMissing   ? OrderVerdict::NotDeliverable
                                 : anyRefused ? OrderVerdict::NotFullyChecked
                                              : OrderVerdict::Deliverable;
    EXPECT_EQ(got.verdict(), verdict);
    EXPECT_EQ(got.covered(), verdict == OrderVerdict::Deliverable);
    // Each order adds to exactly one of the three verdict counters.
    ++(verdict == OrderVerdict::Deliverable      ? tally.coveredOrders
       : verdict == OrderVerdict::NotDeliverable ? tally.uncoveredOrders
                                                 : tally.notFullyChecked);
}
