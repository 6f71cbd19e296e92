/*
 * Compares the order list and the day list built in MariaDB's dialect with the same lists on
 * SQLite over shared demo data. Each helper sets the database type, runs its list, reads every row
 * into a key of order number, kind, status and position, and resets the type to none, so each call
 * stands alone. The test runs the order list for three option variants of the showcase article and
 * checks chosen rows, then runs the day list for today with and without pre-orders.
 */
#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/dispo/LoadDispoMovements.h"
#include "core/dispo/TDM.h"
#include "core/lists/DayView.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

using RowKey = std::tuple<int, int, int, int>; // AUFTRNR, HERKUNFT or KENNZMIETEVERKAUF, STATUSNR, POSNR

// One option variant of the order list: a label for the trace and the two options that differ
// between runs.
struct Variant
{
    const char* what;
    bool workshopWithoutPreOrders;
    bool rentalSale;
};

// Every option is on except Abgeschl. The variant sets the workshop and rental-sale options, and
// mietVerkauf follows the rental-sale option. The repair times span the whole day.
MovementContext ShowcaseContext(const QDate& today, const Variant& v)
{
    MovementContext c;
    c.artNr = QLatin1String(kShowcaseArticle);
    c.from = today.addDays(-5);
    c.to = today.addDays(30);
    for (const DispoOptionInfo& info : DispoOptionTable())
        c.options.set(info.option, true);
    c.options.set(DispoOption::Abgeschl, false);
    c.options.set(DispoOption::WerkstattOhneVorAuftr, v.workshopWithoutPreOrders);
    c.options.set(DispoOption::MietVerkauf, v.rentalSale);
    c.mietVerkauf = v.rentalSale;
    c.sRepaZeitVon = QStringLiteral("00:00:00");
    c.sRepaZeitBis = QStringLiteral("23:59:00");
    return c;
}

// Rows go into a set, so row order and duplicate rows do not affect the comparison. kindField
// names the second key column, which is HERKUNFT in the order list and KENNZMIETEVERKAUF in the
// day list.
std::set<RowKey> Rows(Query& q, const char* kindField)
{
    std::set<RowKey> rows;
    for (q.first(); !q.eof(); q.next())
        rows.insert({FieldInt(q, QStringLiteral("AUFTRNR")), FieldInt(q, QLatin1String(kindField)),
                     FieldInt(q, QStringLiteral("STATUSNR")), FieldInt(q, QStringLiteral("POSNR"))});
    return rows;
}

std::set<RowKey> OrderList(DatabaseConnection& connection, TDatabaseType type, const MovementContext& c)
{
    SetDatabaseTypeAndPrefix(type, QString());
    TDM dm(&connection);
    // The empty callback ignores any progress.
    LoadOrderList(dm, c, [] {});
    const std::set<RowKey> rows = Rows(*dm.SQLAuftr, "HERKUNFT");
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return rows;
}

std::set<RowKey> DayList(DatabaseConnection& connection, TDatabaseType type, const QDate& day,
                         const QDate& today, const DayViewOptions& options)
{
    SetDatabaseTypeAndPrefix(type, QString());
    Query q(&connection, QStringLiteral("qryAufPo"));
    // A failed open is recorded, but the rows read so far are still returned and compared.
    EXPECT_TRUE(OpenQuerySQL(q, DayViewStatement(QLatin1String(kShowcaseArticle), day, today, options)));
    const std::set<RowKey> rows = Rows(q, "KENNZMIETEVERKAUF");
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return rows;
}

// The order list and the day list in MariaDB's dialect list the same rows as on SQLite for the same demo
// data: issued positions that ended before the period, workshop orders with and without pre-orders,
// rental sales by their option.
TEST(ListsOnMariaDb, OrderListAndDayListAsOnSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    const QDate today = env->today; // the day of the test server's demo data
    DemoOnBothDatabases databases(QStringLiteral("lists"));
    ASSERT_EQ(databases.open(*env), QString());
    DatabaseConnection& sqlite = databases.sqlite;
    DatabaseConnection& maria = databases.maria;

    const Variant variants[] = {
        {"workshop orders of status 0 to 2, rental sales", false, true},
        {"workshop orders of status 1 only", true, true},
        {"no rental sales", false, false},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        const MovementContext c = ShowcaseContext(today, v);
        const std::set<RowKey> rows = OrderList(sqlite, dbtSQLite, c);
        EXPECT_EQ(OrderList(maria, dbtMySQL, c), rows);
        // any tells whether at least one order-list row meets the predicate.
        const auto any = [&rows](auto predicate) { return std::any_of(rows.begin(), rows.end(), predicate); };
        // The showcase's issued order 10172 ended days before the period and is still out.
        EXPECT_TRUE(rows.count({10172, 0, 1, 1}));
        // Every variant must list a row of kind 1 with status 1.
        EXPECT_TRUE(any([](const RowKey& r) { return std::get<1>(r) == 1 && std::get<2>(r) == 1; }));
        // Rows of kind 1 with another status appear exactly when WerkstattOhneVorAuftr is off.
        // This matches the labels "status 0 to 2" and "status 1 only".
        EXPECT_EQ(any([](const RowKey& r) { return std::get<1>(r) == 1 && std::get<2>(r) != 1; }),
                  !v.workshopWithoutPreOrders);
        EXPECT_EQ(rows.count({10188, 0, 2, 1}) == 1, v.rentalSale); // the rental sale
    }

    for (const bool withoutPreOrders : {false, true}) {
        const DayViewOptions options{true, true, withoutPreOrders};
        // The day shown and today are the same day here. The day list must not be empty, so the
        // comparison below is not empty against empty.
        const std::set<RowKey> rows = DayList(sqlite, dbtSQLite, today, today, options);
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(DayList(maria, dbtMySQL, today, today, options), rows) << withoutPreOrders;
    }
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

} // namespace
