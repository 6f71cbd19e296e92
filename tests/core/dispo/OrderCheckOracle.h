#pragma once

// What an order check must say, read from each position's own day table: BuildDispo for the position's
// article, branch and period, run alone.

#include "core/data/DatabaseConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayRules.h"
#include "core/dispo/OrderCheck.h"
#include "core/dispo/TDM.h"
#include "support/QtPrinters.h"

#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>

struct OracleTally
{
    int counted = 0;
    int notCounted = 0;
    int undated = 0;
    int shortPositions = 0;
    int competing = 0;
    int coveredOrders = 0;
    int uncoveredOrders = 0;
};

namespace oracle {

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

inline std::vector<StoredPosition> StoredPositions(const DatabaseConnection& connection, int auftrNr)
{
    QSqlQuery q(connection.database());
    EXPECT_TRUE(q.exec(QStringLiteral("select POSNR, UNTPOSNR, ARTNR, FILIALE, DATVON, DATBIS, ZEITVON, "
                                      "STATUSNR, AUFTRMENGE from MAUFPO where AUFTRNR = %1 and POSNR < 9000 "
                                      "order by POSNR, UNTPOSNR")
                           .arg(auftrNr)));
    std::vector<StoredPosition> list;
    while (q.next()) {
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
    return item.kind == DayItemKind::Position && item.iTClass_AuftrNr == auftrNr &&
           item.iTClass_StatusNr == p.status && item.dTClass_DatumVon == p.from &&
           item.dTClass_ZeitVon == HalfHourTimeMs(p.timeFrom, 0);
}

inline bool Loaded(const BuildDispoResult& single, int auftrNr, const StoredPosition& p, bool transports)
{
    return std::any_of(single.movements.positions.begin(), single.movements.positions.end(),
                       [&](const PositionRow& r) {
                           return r.AUFTRNR == auftrNr && r.POSNR == p.posNr && r.UNTPOSNR == p.untPosNr &&
                                  !(transports && r.isTransport());
                       });
}

} // namespace oracle

// Expects `got` to be exactly what the positions' own day tables say.
inline void ExpectAsOwnDayTables(DatabaseConnection& connection, int auftrNr, const MovementContext& setup,
                                 const QDate& today, const OrderCheckResult& got, OracleTally& tally)
{
    using namespace oracle;
    SCOPED_TRACE(testing::Message() << "order " << auftrNr);
    ASSERT_EQ(got.outcome, OrderCheckOutcome::Checked);
    const std::vector<StoredPosition> stored = StoredPositions(connection, auftrNr);
    ASSERT_EQ(got.positions.size(), stored.size());
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    const bool transports = setup.options.isOn(DispoOption::Transporte);
    bool allCovered = true;
    for (size_t i = 0; i < stored.size(); ++i) {
        const StoredPosition& p = stored[i];
        const CheckedPosition& g = got.positions[i];
        SCOPED_TRACE(testing::Message() << "position " << p.posNr << "/" << p.untPosNr << " "
                                        << p.artNr.toStdString() << " " << p.branch.toStdString());
        EXPECT_EQ(g.posNr, p.posNr);
        EXPECT_EQ(g.untPosNr, p.untPosNr);
        EXPECT_EQ(g.artNr, p.artNr.trimmed());
        EXPECT_EQ(g.quantity, p.quantity);
        allCovered = allCovered && g.covered();
        if (!p.from.isValid() || !p.to.isValid() || p.to < p.from) {
            ++tally.undated;
            EXPECT_EQ(g.days, 0);
            EXPECT_TRUE(g.covered());
            EXPECT_FALSE(g.counted);
            EXPECT_TRUE(g.competing.empty());
            continue;
        }
        MovementContext c = setup;
        c.artNr = p.artNr;
        c.branch = setup.bMultiLager ? p.branch : QString();
        c.from = p.from;
        c.to = p.to;
        TDM dm(&connection);
        const BuildDispoResult single = BuildDispo(dm, *engine, c, today);
        ASSERT_EQ(static_cast<size_t>(g.days), single.FDispo.size());
        const bool loaded = Loaded(single, auftrNr, p, transports);
        bool countedEveryDay = true;
        double lowest = 0;
        size_t worst = 0;
        int shortDays = 0;
        QDate firstShort;
        std::vector<bool> counts;
        for (size_t k = 0; k < single.FDispo.size(); ++k) {
            const TATDispo& day = single.FDispo[k];
            counts.push_back(loaded &&
                             std::any_of(day.Auftraege.begin(), day.Auftraege.end(),
                                         [&](const TATAuftr& a) { return IsItemOf(a, auftrNr, p); }));
            countedEveryDay = countedEveryDay && counts.back();
            const double free = counts.back() ? day.Dispo : day.Dispo - p.quantity;
            if (k == 0 || free < lowest) {
                lowest = free;
                worst = k;
            }
            if (free < 0 && shortDays++ == 0)
                firstShort = day.Datum;
        }
        EXPECT_EQ(g.counted, countedEveryDay);
        ++(countedEveryDay ? tally.counted : tally.notCounted);
        EXPECT_EQ(g.lowestFree, lowest);
        EXPECT_EQ(g.worstDay, single.FDispo[worst].Datum);
        EXPECT_EQ(g.shortDays, shortDays);
        EXPECT_EQ(g.firstShortDay, firstShort);
        EXPECT_EQ(g.missing, std::clamp(-lowest, 0.0, std::max(0.0, p.quantity)));
        tally.shortPositions += shortDays > 0;

        // The worst day's items that occupy the article, without the position's own one.
        std::vector<TATAuftr> rest;
        for (const TATAuftr& a : single.FDispo[worst].Auftraege) {
            if (a.kind != DayItemKind::Purchase && a.kind != DayItemKind::Production)
                rest.push_back(a);
        }
        for (const TATAuftr& a : g.competing) {
            const auto it = std::find(rest.begin(), rest.end(), a);
            ASSERT_NE(it, rest.end()) << "an item the day does not hold";
            rest.erase(it);
        }
        tally.competing += static_cast<int>(g.competing.size());
        if (counts[worst]) {
            ASSERT_EQ(rest.size(), 1u);
            EXPECT_TRUE(IsItemOf(rest.front(), auftrNr, p));
        } else {
            EXPECT_TRUE(rest.empty());
        }
    }
    EXPECT_EQ(got.covered(), allCovered);
    ++(allCovered ? tally.coveredOrders : tally.uncoveredOrders);
}
