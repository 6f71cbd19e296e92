/*
 * Checks that the production disposition engine computes on MariaDB, reached through ODBC, the
 * same results as on SQLite. The first test runs one wide computation over the showcase article on
 * both copies of the demo data and compares stock, counts and every day's fields, with each day's
 * items compared after sorting. The second writes a few tables of its own to the server under a
 * prefix and to a SQLite file without one, and shows how each database matches differently spelled
 * purchase keys. Every computation sets the database type and prefix first and sets them back to
 * dbtNone afterwards.
 */
#include "DemoData.h"
#include "SchemaScript.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayFields.h"
#include "core/dispo/TDM.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// From 40 days before to 70 days after today for branch ZENT across stores, with every option
// listed in DispoOptionTable turned on and rent and sale both included.
MovementContext ShowcaseContext(const QDate& today)
{
    MovementContext c;
    c.artNr = QLatin1String(kShowcaseArticle);
    c.from = today.addDays(-40);
    c.to = today.addDays(70);
    c.branch = QStringLiteral("ZENT");
    c.bMultiLager = true;
    for (const DispoOptionInfo& info : DispoOptionTable())
        c.options.set(info.option, true);
    c.mietVerkauf = true;
    return c;
}

// The database type is set before the data module is built on the connection and is left set on
// return; the caller resets it.
BuildDispoResult Compute(DatabaseConnection& connection, TDatabaseType type, const QDate& today)
{
    SetDatabaseTypeAndPrefix(type, QString());
    TDM dm(&connection);
    return BuildDispo(dm, *MakeProductionEngine(), ShowcaseContext(today), today);
}

// Every statement of the computation, in MariaDB's dialect through the program's ODBC connection, gives
// the same day table as on SQLite for the same demo data.
TEST(EngineOnMariaDb, SameDayTableAsOnSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    const QDate today = env->today; // the day of the test server's demo data

    DemoOnBothDatabases databases(QStringLiteral("engine"));
    ASSERT_EQ(databases.open(*env), QString());
    DatabaseConnection& sqlite = databases.sqlite;
    DatabaseConnection& maria = databases.maria;

    // SQLite is computed first, then MariaDB; the type stays at dbtMySQL until the reset after
    // both.
    const BuildDispoResult expected = Compute(sqlite, dbtSQLite, today);
    const BuildDispoResult actual = Compute(maria, dbtMySQL, today);
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    // Any message recorded by either run stops the test before the figures are compared; the first
    // message is shown only then.
    ASSERT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
    EXPECT_EQ(actual.stock.disposable, expected.stock.disposable);
    EXPECT_EQ(actual.stock.groupWide, expected.stock.groupWide);
    EXPECT_EQ(actual.movements.positions.size(), expected.movements.positions.size());
    EXPECT_EQ(actual.movements.purchases.size(), expected.movements.purchases.size());
    // A fatal check, since the loop below indexes both day lists by the expected length.
    ASSERT_EQ(actual.FDispo.size(), expected.FDispo.size());
    // Rows come back in the database's own order, so the day items are compared as sets.
    const auto sorted = [](std::vector<TATAuftr> items) {
        std::sort(items.begin(), items.end(), [](const TATAuftr& a, const TATAuftr& b) {
            return std::tie(a.kind, a.iTClass_AuftrNr, a.dTClass_DatumVon, a.dTClass_ZeitVon,
                            a.dbTClass_Verfuegbare_Gesammt_Menge) <
                   std::tie(b.kind, b.iTClass_AuftrNr, b.dTClass_DatumVon, b.dTClass_ZeitVon,
                            b.dbTClass_Verfuegbare_Gesammt_Menge);
        });
        return items;
    };
    for (size_t i = 0; i < expected.FDispo.size(); ++i) {
        const TATDispo& e = expected.FDispo[i];
        const TATDispo& a = actual.FDispo[i];
        SCOPED_TRACE(e.Datum.toString(Qt::ISODate).toStdString());
        // Each entry of kDayFields names a member of the day record; it is compared on both sides
        // and reported by its name.
        for (const DayField& field : kDayFields)
            EXPECT_EQ(a.*field.member, e.*field.member) << field.name;
        EXPECT_EQ(a.StatusCl, e.StatusCl);
        EXPECT_TRUE(sorted(a.Auftraege) == sorted(e.Auftraege));
    }
}

// A production order takes over the purchase position whose key it names, found as the database
// compares keys: MariaDB ignores case and trailing blanks, SQLite the case of ASCII letters only (a
// leading blank counts on both).
TEST(EngineOnMariaDb, PurchaseKeysMatchAsTheDatabaseCompares)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    // These tables stay apart from the demo tables the other tests read at the same time.
    const QString prefix = QStringLiteral("keytest_");
    const QDate day0(2026, 3, 1);
    // Builds the insert statements for prefix p: article KEY-1 with a target stock of 10, and for
    // each purchase one BESTPO row and one production order numbered nr+100 that runs from its
    // start day for five days and names its purchase by productionKey.
    const auto rows = [&day0](const QString& p) {
        const auto day = [&day0](int offset) { return day0.addDays(offset).toString(Qt::ISODate); };
        QStringList r{QStringLiteral("insert into %1MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP) values "
                                     "('KEY-1', 'Box', 10, 0)")
                          .arg(p)};
        // Purchases of 5, 3 and 2 pieces due on day 1; productions start on days 10, 20 and 30.
        const std::tuple<int, const char*, double, const char*, int> purchases[] = {
            {1, "key-1a", 5, "KEY-1A", 10},
            {2, "KEY-1B", 3, "KEY-1B   ", 20},
            {3, "KEY-1C", 2, " KEY-1C", 30}};
        // The production keys differ from the purchase ids only in case ("key-1a" vs "KEY-1A"), by
        // trailing blanks ("KEY-1B   ") and by a leading blank (" KEY-1C").
        for (const auto& [nr, id, quantity, productionKey, start] : purchases) {
            r << QStringLiteral("insert into %1BESTPO (BESTNR, POSNR, UNTPOSNR, ID_STRING, ARTNR, STATUSNR, "
                                "KENNZMIETEKAUF, AUFTRMENGE, BISHLIEFERMENGE, LIEFERSOLLDAT) values "
                                "(%2, 1, 1, '%3', 'KEY-1', 2, 1, %4, 0, '%5')")
                     .arg(p)
                     .arg(nr)
                     .arg(QLatin1String(id))
                     .arg(quantity)
                     .arg(day(1))
              << QStringLiteral("insert into %1FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                                "BEGINNSOLLDAT, FERTIGSOLLDAT, BESTPO_ID_STRING) values "
                                "(%2, 1, 'X-9', 2, '%3', '%4', '%5')")
                     .arg(p)
                     .arg(nr + 100)
                     .arg(day(start), day(start + 5), QLatin1String(productionKey));
        }
        return r;
    };
    // Applies the schema in the given dialect and runs every insert, reporting each failing
    // statement with the server's error.
    const auto fill = [&rows](QSqlDatabase db, SqlDialect dialect, const QString& p) {
        ApplySchema(db, dialect, p);
        QSqlQuery q(db);
        for (const QString& row : rows(p))
            EXPECT_TRUE(q.exec(row)) << q.lastError().text().toStdString() << "\n" << row.toStdString();
    };

    // Writing needs the admin connection; a non-empty return is its error.
    const QString adminError =
        WriteAsMariaDbAdmin(*env, [&](QSqlDatabase& admin) { fill(admin, SqlDialect::MySql, prefix); });
    ASSERT_TRUE(adminError.isEmpty()) << adminError.toStdString();
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("keys.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("keytestFile"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        fill(db, SqlDialect::SQLite, QString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("keytestFile"));

    DatabaseConnection maria(QStringLiteral("keytestMaria"));
    ASSERT_TRUE(OpenMariaDbThroughOdbc(maria, *env)) << maria.lastError().toStdString();
    DatabaseConnection sqlite(QStringLiteral("keytestSqlite"));
    ASSERT_TRUE(OpenSuiteFile(sqlite, file));

    MovementContext c;
    c.artNr = QStringLiteral("KEY-1");
    c.from = day0;
    c.to = day0.addDays(40);
    for (DispoOption o : {DispoOption::Auftr, DispoOption::Aktiv, DispoOption::SummenBestellungen})
        c.options.set(o, true);
    // Reads the ordered quantity on days 5, 15, 25 and 35, each between the production starts on
    // days 10, 20 and 30; at() fails on a day list shorter than 36.
    const auto ordered = [&c, &day0](DatabaseConnection& connection, TDatabaseType type, const QString& p) {
        SetDatabaseTypeAndPrefix(type, p);
        TDM dm(&connection);
        const BuildDispoResult r = BuildDispo(dm, *MakeProductionEngine(), c, day0);
        SetDatabaseTypeAndPrefix(dbtNone, QString());
        std::vector<double> figures;
        for (const int day : {5, 15, 25, 35})
            figures.push_back(r.FDispo.at(static_cast<size_t>(day)).MengeBestellt);
        return figures;
    };
    // On day 5 all 5+3+2 = 10 are ordered; from day 10 the production takes over key-1a, leaving
    // 5; from day 20 "KEY-1B   " matches despite its blanks, leaving 2; " KEY-1C" matches nothing,
    // so 2 stays.
    EXPECT_EQ(ordered(maria, dbtMySQL, prefix), (std::vector<double>{10, 5, 2, 2}));
    // SQLite's own NOCASE counts the trailing blanks of "KEY-1B   ".
    EXPECT_EQ(ordered(sqlite, dbtSQLite, QString()), (std::vector<double>{10, 5, 5, 5}));
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

} // namespace
