/*
 * Checks that three list pages read the same rows from MariaDB as from SQLite when both hold the
 * same demo data. Rows runs one page's loader on one connection under one database type. It turns
 * each row into text with RowText, sorts the texts and collects the timeline bars. The test then
 * compares both databases' results page by page. The database type is set globally before each
 * load and reset to dbtNone afterwards, so loads must not overlap.
 */
#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/lists/ProductionOrders.h"
#include "core/lists/PurchaseOrders.h"
#include "core/lists/VehicleTrips.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct PageRows
{
    QStringList rows; // one text per row, sorted: rows of equal sort keys come in any order
    QStringList bars; // the production timeline's bars, in their order
};

// A row's fields as text the same on both databases: dates by their day, numbers as numbers.
QString RowText(const Query& q, const QStringList& fields)
{
    QStringList values;
    for (const QString& field : fields) {
        const QVariant value = FieldValue(q, FieldColumn(q, field));
        const QDateTime dateTime = FieldDateTime(q, field);
        // A field counts as a date when its value is a date or date-time, or a string that
        // FieldDateTime reads as a valid date-time. It is cut to minutes, so a date column and the
        // same day stored as text both give the same yyyy-MM-dd HH:mm text.
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime ||
            (value.typeId() == QMetaType::QString && dateTime.isValid()))
            values << dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        else if (value.isNull() || value.typeId() == QMetaType::QString)
            values << FieldStr(q, field);
        else
            values << QString::number(FieldFloat(q, field));
    }
    // Other values go through FieldFloat, so an integer 5 on one server and a double 5.0 on the
    // other both print as "5". Fields are joined with '|' in the order given.
    return values.join(QLatin1Char('|'));
}

using Load = std::function<bool(Query&, TimelineData&)>;

PageRows Rows(DatabaseConnection& connection, TDatabaseType type, const Load& load, const QStringList& fields)
{
    SetDatabaseTypeAndPrefix(type, QString());
    Query q(&connection, QStringLiteral("qryPage"));
    TimelineData timeline;
    PageRows result;
    // A failed load is recorded but not fatal: the loop below still reads whatever the query
    // holds.
    EXPECT_TRUE(load(q, timeline));
    for (q.first(); !q.eof(); q.next())
        result.rows << RowText(q, fields);
    // Sorted because the servers may order rows with equal sort keys differently.
    result.rows.sort();
    // Only loaders that fill the timeline give bars; for the others both lists stay empty and
    // compare equal. Each bar is its ISO start, its ISO end and its body lines joined by '/'.
    for (const TimelineItem& bar : timeline.items)
        result.bars << bar.start.toString(Qt::ISODate) + QLatin1Char(' ') + bar.end.toString(Qt::ISODate) +
                           QLatin1Char(' ') + bar.bodyText.join(QLatin1Char('/'));
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return result;
}

// The statements of "Bestellungen", "Fertigung" and "Fahrzeuge" list the same rows on MariaDB as on
// SQLite for the same demo data, and the production timeline has the same bars.
TEST(PagesOnMariaDb, PurchaseProductionAndVehicleTripsAsOnSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    // Created before any load, so every message shown on either database is recorded and checked
    // at the end.
    RecordingFeedback feedback;
    const QDate today = env->today; // the day of the test server's demo data
    DemoOnBothDatabases databases(QStringLiteral("pages"));
    ASSERT_EQ(databases.open(*env), QString());
    DatabaseConnection& sqlite = databases.sqlite;
    DatabaseConnection& maria = databases.maria;

    const QString a = QLatin1String(kShowcaseArticle);
    // Each page names its loader and the fields compared. The loaders capture a and today by
    // reference, and both live for the whole loop.
    const struct
    {
        const char* page;
        Load load;
        QStringList fields;
    } pages[] = {
        {"Bestellungen",
         [&](Query& q, TimelineData&) { return LoadPurchaseOrders(q, a); },
         {"BESTNR", "ADRKURZNAME", "LIEFERSOLLDAT", "AUFTRMENGE", "BISHLIEFERMENGE", "KENNZMIETEKAUF",
          "AUFTRNR", "POSNR", "UNTPOSNR", "ADRKURZNAME_1", "VERANSTNAME", "DATUMVON", "DATUMBIS"}},
        {"Fertigung",
         [&](Query& q, TimelineData& t) { return LoadProductionOrders(q, a, today, t); },
         {"AUFTRNR", "STATUSNR", "BEGINNSOLLDAT", "BEGINNSOLLZEIT", "FERTIGSOLLDAT", "FERTIGSOLLZEIT",
          "VERP_EINHEIT", "MENGESOLL", "MENGEFERTIG", "CHARGENNR"}},
        {"Fahrzeuge",
         [&](Query& q, TimelineData&) { return LoadVehicleTrips(q, a); },
         {"FahrauftragNr", "Sortierung", "Satzart", "KURZZEICHEN", "AmtlKennzch", "AuftrNr", "ZielDatum",
          "ZielOrt", "DATVON", "ZEITVON", "AUFTRMENGE", "Sortierung_1", "BearbeitungsStatus",
          "DatumZeitVon"}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        const PageRows onSqlite = Rows(sqlite, dbtSQLite, page.load, page.fields);
        // Keeps the comparison below from passing with both sides empty.
        EXPECT_FALSE(onSqlite.rows.isEmpty());
        const PageRows onMaria = Rows(maria, dbtMySQL, page.load, page.fields);
        EXPECT_EQ(onMaria.rows, onSqlite.rows);
        EXPECT_EQ(onMaria.bars, onSqlite.bars);
    }
    // The streamed front() is evaluated only when the expectation fails, that is, only when
    // messages is not empty.
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

} // namespace
