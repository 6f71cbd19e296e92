/*
 * Checks on a MariaDB test server that the shortage scan, which reads the catalogue in batches,
 * gives each article the same day table as a computation of that article alone. It also checks
 * that look-alike article numbers in one batch keep their own rows through both the native and the
 * ODBC driver. Both tests start from the environment read by MariaDbFromEnvironment and pass it
 * through VMDISPO_REQUIRE_MARIADB. The first test sets the process-wide database type before any
 * computation and puts it back to dbtNone before it checks the recorded messages, so later tests
 * do not inherit it.
 */
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayFields.h"
#include "core/dispo/ShortageScan.h"
#include "core/dispo/TDM.h"
#include "support/DemoOnBothDatabases.h"
#include "support/LookAlikeArticles.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Takes the list by value and returns it sorted, so the caller's list stays as it is. Two order
// lists that hold the same items in another order come out equal.
std::vector<TATAuftr> Sorted(std::vector<TATAuftr> items)
{
    // std::tie compares the five keys one after another. For example, two items of the same kind
    // and order number are ordered by start date, then by start time, and only then by quantity.
    std::sort(items.begin(), items.end(), [](const TATAuftr& a, const TATAuftr& b) {
        return std::tie(a.kind, a.iTClass_AuftrNr, a.dTClass_DatumVon, a.dTClass_ZeitVon,
                        a.dbTClass_Verfuegbare_Gesammt_Menge) <
               std::tie(b.kind, b.iTClass_AuftrNr, b.dTClass_DatumVon, b.dTClass_ZeitVon,
                        b.dbTClass_Verfuegbare_Gesammt_Menge);
    });
    return items;
}

// The demo catalogue scanned in batches on MariaDB (IN-lists through ODBC, MariaDB's comparison of
// article numbers) gives every article the day figures of its own computation on MariaDB.
TEST(ShortageScanOnMariaDb, EveryArticleAsComputedAlone)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    const QDate today = env->today; // the day of the test server's demo data
    DemoOnBothDatabases databases(QStringLiteral("scan"));
    ASSERT_EQ(databases.open(*env), QString());
    // The scan and BuildDispo both read this global type to build their SQL, so it must be set
    // before either of them runs.
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());

    int shortArticles = 0;
    // The whole scan with its checks runs twice, once for branch ZENT and once for "*". Every
    // article must match in both runs.
    for (const char* branch : {"ZENT", "*"}) {
        SCOPED_TRACE(branch);
        ShortageScanRequest request;
        MovementContext& c = request.context;
        c.from = today.addDays(-40);
        c.to = today.addDays(70);
        c.branch = QLatin1String(branch);
        c.bMultiLager = true;
        // Every option in the table is switched on, so every kind of movement the engine knows
        // enters both the batched and the single computation.
        for (const DispoOptionInfo& info : DispoOptionTable())
            c.options.set(info.option, true);
        c.mietVerkauf = true;
        request.today = today;
        // The catalogue is split into batches of this many articles. With more than 100 articles,
        // as checked below, at least two batches run, so the boundary between batches is part of
        // the test.
        request.batchSize = 97;
        const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
        int articles = 0;
        // The callback runs once per scanned article with its shortage and its batched day table.
        // It recomputes that article alone and compares the two.
        ASSERT_EQ(ScanShortages(databases.maria, request,
                                [&](const ArticleShortage& s, const DispoDays& days) {
                                    ++articles;
                                    // isShort() is a bool, so each short article adds 1 and every
                                    // other article adds 0. The count runs over both branch runs.
                                    shortArticles += s.isShort();
                                    // The single computation copies the scan's context and narrows
                                    // it to the one article. It runs through a fresh TDM on the
                                    // same MariaDB connection, so the only difference from the
                                    // scan is the batching.
                                    MovementContext alone = c;
                                    alone.artNr = s.artNr;
                                    TDM dm(&databases.maria);
                                    const BuildDispoResult single = BuildDispo(dm, *engine, alone, today);
                                    // A failing ASSERT inside the lambda only leaves the lambda.
                                    // The scan goes on with the next article, and its failures are
                                    // added to this one.
                                    ASSERT_EQ(days.days.size(), single.FDispo.size())
                                        << s.artNr.toStdString();
                                    for (size_t k = 0; k < days.days.size(); ++k) {
                                        const TATDispo& got = days.days[k];
                                        const TATDispo& want = single.FDispo[k];
                                        // kDayFields pairs each compared member pointer with its
                                        // name. That lets the message name the day figure that
                                        // differs.
                                        for (const DayField& f : kDayFields)
                                            ASSERT_EQ(got.*f.member, want.*f.member)
                                                << s.artNr.toStdString() << " day " << k << " " << f.name;
                                        ASSERT_EQ(got.StatusCl, want.StatusCl);
                                        // The order lists are compared after Sorted, because the
                                        // batched and the single computation may list the same
                                        // orders in another sequence.
                                        ASSERT_EQ(Sorted(got.Auftraege), Sorted(want.Auftraege));
                                    }
                                }),
                  ScanOutcome::Done);
        EXPECT_GT(articles, 100);
    }
    EXPECT_GT(shortArticles, 0) << "no article of the demo data ran short: the test shows little";
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    // gtest builds the text after << only when the expectation fails, so front() is read only when
    // the list holds at least one message.
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

// Look-alike numbers in one batch on MariaDB, whose utf8mb4_general_ci takes "Ä" for "A", "ß" for "s" and
// ignores trailing blanks: every article gets the rows the server gives its own statement, through both
// drivers.
TEST(ShortageScanOnMariaDb, LookAlikesInOneBatchGetTheirOwnDayTables)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    // These tables stay apart from the demo tables the other tests read at the same time.
    const QString prefix = QStringLiteral("lookalike_");
    // Writes the look-alike tables with administrator rights under the prefix. It returns the
    // error text, which is empty when every write worked.
    const QString adminError = WriteAsMariaDbAdmin(
        *env, [&](QSqlDatabase& admin) { look_alike::Write(admin, SqlDialect::MySql, prefix); });
    ASSERT_TRUE(adminError.isEmpty()) << adminError.toStdString();
    // The same tables are read first through the native client and then through ODBC. Each driver
    // gets its own connection, and that connection ends with the loop pass.
    for (const bool odbc : {false, true}) {
        SCOPED_TRACE(odbc ? "ODBC" : "native client");
        DatabaseConnection maria(QStringLiteral("lookalikeMaria"));
        ASSERT_TRUE(odbc ? OpenMariaDbThroughOdbc(maria, *env) : OpenMariaDbNatively(maria, *env))
            << maria.lastError().toStdString();
        // ExpectEveryArticleAsAlone does its own per-article checks. The count it returns must
        // reach five, otherwise the message below reports that the check showed little.
        EXPECT_GE(look_alike::ExpectEveryArticleAsAlone(maria, dbtMySQL, prefix), 5)
            << "the server took no look-alike for the same: the test shows little";
    }
}

} // namespace
