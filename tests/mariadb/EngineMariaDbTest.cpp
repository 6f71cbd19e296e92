#include "DemoData.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayFields.h"
#include "core/dispo/TDM.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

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
    const QDate today = QDate::currentDate(); // the test server's demo data is dated around today

    TempFolder dir;
    DemoDataOptions demo;
    demo.sqliteFile = dir.path(QStringLiteral("demo.sqlite"));
    demo.today = today;
    GenerateDemoData(demo);
    DatabaseConnection sqlite(QStringLiteral("engineSqlite"));
    ASSERT_TRUE(OpenSuiteFile(sqlite, demo.sqliteFile));

    ConnectionSettings mariaSettings;
    mariaSettings.strSQLServerName = env->host + QLatin1Char(',') + QString::number(env->port);
    mariaSettings.strDatabaseName = env->database;
    mariaSettings.sSQLUser = env->user;
    mariaSettings.sSQLPW = env->password;
    DatabaseConnection maria(QStringLiteral("engineMaria"));
    ASSERT_TRUE(maria.open(
        {QStringLiteral("QODBC"), MySqlDriverOdbcString(mariaSettings), {}, {}, -1, {}, {}, dbtMySQL}))
        << maria.lastError().toStdString();

    const BuildDispoResult expected = Compute(sqlite, dbtSQLite, today);
    const BuildDispoResult actual = Compute(maria, dbtMySQL, today);
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    ASSERT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
    EXPECT_EQ(actual.stock.disposable, expected.stock.disposable);
    EXPECT_EQ(actual.stock.groupWide, expected.stock.groupWide);
    EXPECT_EQ(actual.movements.positions.size(), expected.movements.positions.size());
    EXPECT_EQ(actual.movements.purchases.size(), expected.movements.purchases.size());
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
        for (const DayField& field : kDayFields)
            EXPECT_EQ(a.*field.member, e.*field.member) << field.name;
        EXPECT_EQ(a.StatusCl, e.StatusCl);
        EXPECT_TRUE(sorted(a.Auftraege) == sorted(e.Auftraege));
    }
}

} // namespace
