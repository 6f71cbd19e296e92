#pragma once

// What the sources of a short position must say, read from each other branch's own day table: BuildDispo
// for the position's article in that branch over the period widened by the lead time, run alone.

#include "core/data/DatabaseConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/OrderCheck.h"
#include "core/dispo/TDM.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

struct SourcesTally
{
    int withSources = 0;
    int branchFigures = 0;
    int givingBranches = 0; // branches with pieces to spare
    int subHired = 0;       // positions where the branches do not cover everything
};

// `branches` are the user's branches as the branch table spells them; `home` gives a position's branch
// as that table spells it.
template <typename HomeOf>
void ExpectSourcesAsOwnDayTables(DatabaseConnection& connection, const MovementContext& setup,
                                 const QDate& today, int leadDays, const QStringList& branches,
                                 const OrderCheckResult& got, HomeOf homeOf, SourcesTally& tally)
{
    ASSERT_EQ(got.outcome, OrderCheckOutcome::Checked);
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    for (const CheckedPosition& p : got.positions) {
        SCOPED_TRACE(testing::Message() << "position " << p.posNr << "/" << p.untPosNr << " "
                                        << p.artNr.toStdString() << " " << p.branch.toStdString());
        const bool asked = p.missesPieces() && p.days > 0;
        ASSERT_EQ(p.sources.has_value(), asked);
        if (!asked)
            continue;
        ++tally.withSources;
        const PieceSources& s = *p.sources;
        EXPECT_EQ(s.from, p.from.addDays(-leadDays));
        EXPECT_EQ(s.to, p.to.addDays(leadDays));
        const QString home = homeOf(p.branch);
        QStringList expected;
        if (setup.bMultiLager && !home.isEmpty() && home != QLatin1String("*")) {
            for (const QString& b : branches) {
                if (!b.isEmpty() && b != QLatin1String("*") && b != home && !expected.contains(b))
                    expected << b;
            }
        }
        QStringList listed;
        for (const BranchSource& b : s.branches)
            listed << b.branch;
        EXPECT_EQ(listed, expected);
        double offered = 0;
        for (const BranchSource& b : s.branches) {
            SCOPED_TRACE(b.branch.toStdString());
            MovementContext c = setup;
            c.artNr = p.artNr;
            c.lfdNr = 0;
            c.branch = b.branch;
            c.from = s.from;
            c.to = s.to;
            TDM dm(&connection);
            const BuildDispoResult own = BuildDispo(dm, *engine, c, today);
            ASSERT_FALSE(own.FDispo.empty());
            size_t lowest = 0;
            for (size_t k = 1; k < own.FDispo.size(); ++k) {
                if (own.FDispo[k].Dispo < own.FDispo[lowest].Dispo)
                    lowest = k;
            }
            EXPECT_EQ(b.lowestFree, own.FDispo[lowest].Dispo);
            EXPECT_EQ(b.lowestDay, own.FDispo[lowest].Datum);
            EXPECT_EQ(b.pieces, std::max(0.0, own.FDispo[lowest].Dispo));
            ++tally.branchFigures;
            tally.givingBranches += b.pieces > 0;
            offered += b.pieces;
        }
        // The suggestion takes no more than a branch has, and with the rest covers what is missing.
        double suggested = 0;
        for (const SuggestedSource& g : s.suggestion) {
            const auto it = std::find_if(s.branches.begin(), s.branches.end(),
                                         [&](const BranchSource& b) { return b.branch == g.branch; });
            ASSERT_NE(it, s.branches.end());
            EXPECT_GT(g.pieces, 0);
            EXPECT_LE(g.pieces, it->pieces);
            suggested += g.pieces;
        }
        EXPECT_DOUBLE_EQ(suggested + s.subHire, p.missing);
        EXPECT_LE(suggested, offered);
        tally.subHired += s.subHire > 0;
    }
}
