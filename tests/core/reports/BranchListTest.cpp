/*
 * Checks how FillBranchList builds the branch choice from a small SQLite suite database, and
 * checks that BranchOffered accepts exactly what that list shows. The first test runs one table of
 * inputs through a single shared query and compares the entries, the selected index, the enabled
 * flag and the tooltip. The second test crosses users 0 to 3 with the right on and off. For each
 * pair it compares BranchOffered against the list's own entries for a set of candidate codes. The
 * file-level comment above it states the same rule.
 */
#include "core/reports/BranchList.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/Query.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace {

// Tooltip expected whenever the list can be changed; kFixedTip goes with every case below whose
// list is disabled.
const QString kAllTip = QStringLiteral(
    "Anzeige bezieht sich auf Lager/Filiale. Klicken, um anderes Lager auszuwählen. * = Alle!");
const QString kFixedTip = QStringLiteral("Anzeige bezieht sich auf Lager/Filiale");

TEST(FillBranchList, Cases)
{
    TempFolder dir;
    RecordingFeedback feedback;
    WriteSuiteDatabase(dir.path(QStringLiteral("suite.sqlite")));
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    DatabaseConnection connection(QStringLiteral("branchTest"));
    ASSERT_TRUE(OpenSuiteFile(connection, dir.path(QStringLiteral("suite.sqlite"))));
    Query query(&connection, QStringLiteral("qry1"));

    // TRANS and the closed ALT are never offered; nor is WEST, whose NULL status fails "STATUSNR <> 1".
    const QStringList all{QStringLiteral("NORD"), QStringLiteral("SUED"), QStringLiteral("ZENT"),
                          QStringLiteral("*"), QString()};
    // One input with the complete expected result; what is streamed with each failed expectation
    // so the case can be told apart.
    struct Case
    {
        const char* what;
        BranchListInput input;
        QStringList entries;
        int selected;
        bool enabled;
        QString toolTip;
    };
    // selected is the index of the home branch in entries: SUED is 1 in all, ZENT is 2, and a home
    // branch the list lacks gives -1. With the third input field false (single warehouse) the
    // selection is always 0, and the list is disabled unless the fifth field forces the choice.
    const Case cases[] = {
        {"assigned branches, in the order returned, no *",
         {2, "NORD", true, true},
         {"SUED", "NORD", ""},
         1,
         true,
         kAllTip},
        {"id without branches: all active ones", {3, "SUED", true, false}, all, 1, false, kFixedTip},
        {"no id", {0, "ZENT", true, true}, all, 2, true, kAllTip},
        {"home branch not offered: no selection", {3, "ALT", true, true}, all, -1, true, kAllTip},
        {"home branch in another case, as the suite's databases compare",
         {3, "sued", true, true},
         all,
         1,
         true,
         kAllTip},
        {"single warehouse: first entry", {3, "SUED", false, true}, all, 0, false, kFixedTip},
        {"choice always offered", {3, "", false, false, true}, all, 0, true, kAllTip},
    };
    // The same query object serves every case, so each call must leave it reusable.
    for (const Case& c : cases) {
        const BranchList list = FillBranchList(query, c.input);
        EXPECT_EQ(list.entries, c.entries) << c.what;
        EXPECT_EQ(list.selected, c.selected) << c.what;
        EXPECT_EQ(list.enabled, c.enabled) << c.what;
        EXPECT_EQ(list.toolTip, c.toolTip) << c.what;
        // A query left open would carry its result into the next call.
        EXPECT_FALSE(query.isOpen()) << c.what;
    }
    // No case may report a warning or error through the feedback recorder.
    EXPECT_TRUE(feedback.messages.empty());
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

// The command line and the service refuse a branch by the window's list: a branch is offered exactly when
// the list holds it, and "all branches" is on every list (as its empty entry).
TEST(BranchOffered, WhatTheListOffers)
{
    TempFolder dir;
    RecordingFeedback feedback;
    WriteSuiteDatabase(dir.path(QStringLiteral("suite.sqlite")));
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    DatabaseConnection connection(QStringLiteral("branchOffered"));
    ASSERT_TRUE(OpenSuiteFile(connection, dir.path(QStringLiteral("suite.sqlite"))));
    Query query(&connection, QStringLiteral("qry1"));

    // Besides real codes: a lowercase code, a prefix of a code, a lone quote and the empty entry.
    // These show that the match is exact and case-sensitive here, although the home-branch
    // selection above ignores case.
    const QStringList candidates{"ZENT", "NORD", "SUED", "WEST", "TRANS", "ALT", "nord", "ZEN", "'", "*", ""};
    for (const int userId : {0, 1, 2, 3}) {
        for (const bool right : {false, true}) {
            const BranchListInput input{userId, QStringLiteral("ZENT"), true, right};
            const QStringList list = FillBranchList(query, input).entries;
            for (const QString& branch : candidates) {
                SCOPED_TRACE(testing::Message()
                             << "user " << userId << ", branch '" << branch.toStdString() << "'");
                // "*" counts as offered for every input, even when the list holds no "*" entry.
                EXPECT_EQ(BranchOffered(query, input, branch),
                          branch == QLatin1String("*") || list.contains(branch, Qt::CaseSensitive));
                EXPECT_FALSE(query.isOpen());
            }
        }
    }
    // The user with assigned branches: only those, a closed one included; nothing else but all branches.
    const BranchListInput anna{2, QStringLiteral("NORD"), true, false};
    EXPECT_TRUE(BranchOffered(query, anna, QStringLiteral("SUED")));
    // ZENT is active but not assigned to this user, so it is refused.
    EXPECT_FALSE(BranchOffered(query, anna, QStringLiteral("ZENT")));
    EXPECT_TRUE(BranchOffered(query, anna, QString()));
    EXPECT_TRUE(feedback.messages.empty());
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

} // namespace
