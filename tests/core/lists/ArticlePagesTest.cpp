/*
 * Tests the loaders behind an article's list pages: LoadPurchaseOrders, LoadProductionOrders
 * (which also fills a TimelineData) and LoadVehicleTrips, together with their statement builders
 * and TripDateTimeText. Each test writes rows into a fresh SQLite suite file through a plain Qt
 * connection, then opens that file with OpenSuiteFile as the program does and runs a loader into
 * m_query. Columns are then read back from that query. m_feedback records the messages and beeps
 * raised meanwhile, so tests can demand none, or the exact warning, error and beep of a failed
 * statement.
 */
#include "SchemaScript.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/lists/PlannerColors.h"
#include "core/lists/ProductionOrders.h"
#include "core/lists/PurchaseOrders.h"
#include "core/lists/VehicleTrips.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A suite database with the given rows of article A (and of others), opened as the program opens it.
class ArticlePagesTest : public testing::Test
{
protected:
    // Resets the database type and prefix so a type set by one test, such as MySQL in
    // StatementsAsTheSuiteWritesThem, does not change how the next test's statements are written.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // With withSchema false the file gets only the unrelated table OTHER, so every loader's
    // statement meets missing tables.
    void open(const QStringList& inserts, bool withSchema = true)
    {
        const QString file = m_dir.path(QStringLiteral("pages.sqlite"));
        {
            // The Qt connection named "pages" lives in this inner scope, so db and q are destroyed
            // before removeDatabase. Qt keeps a connection that is still referenced and warns
            // instead of removing it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // Creates the suite tables in SQLite dialect with an empty table prefix.
            if (withSchema)
                ApplySchema(db, SqlDialect::SQLite, QString());
            else
                ASSERT_TRUE(q.exec(QStringLiteral("create table OTHER (X integer)")));
            // Any failing insert stops the test and shows the statement with SQLite's error.
            for (const QString& insert : inserts)
                ASSERT_TRUE(q.exec(insert)) << insert.toStdString() << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pages"));
        // The file is reopened only after the fixture connection is gone, through the same path
        // the program uses.
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
    }

    // A column of every row, as text.
    QStringList column(const char* field)
    {
        // Walks the query from first to eof and then rewinds to the first row, so later Field*
        // calls on m_query read row one.
        QStringList values;
        for (m_query.first(); !m_query.eof(); m_query.next())
            values << FieldStr(m_query, QLatin1String(field));
        m_query.first();
        return values;
    }

    TempFolder m_dir;
    // Tests rely on it collecting messages and beeps raised while the fixture exists, without
    // being passed to the loaders.
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("pagesTest")};
    // Declared after m_connection, so it is built after the connection and destroyed before it.
    Query m_query{&m_connection, QStringLiteral("qryPage")};
};

TEST_F(ArticlePagesTest, PurchaseListShowsOpenPositionsWithTheOrderTheyWereBoughtFor)
{
    // Only the row with BESTNR 2 and the row 1/1/1 are open purchases of A with status 2 and less
    // delivered than ordered. Row 1/1/1 is linked through 'POS-1' to position 2/3 of order 500.
    open({
        QStringLiteral("insert into BESTKO values (1, 'Lieferant L', '2026-06-01'), (2, 'Partner P', NULL)"),
        // BESTNR, POSNR, UNTPOSNR, link, ARTNR, STATUSNR, KENNZMIETEKAUF, AUFTRMENGE, BISHLIEFERMENGE
        QStringLiteral("insert into BESTPO (BESTNR, POSNR, UNTPOSNR, AUFTRPOS_ID_STRING, ARTNR, STATUSNR, "
                       "KENNZMIETEKAUF, AUFTRMENGE, BISHLIEFERMENGE) values "
                       "(2, 1, 1, NULL, 'A', 2, 3, 5, 2), "      // open, bought for no order
                       "(1, 1, 1, 'POS-1', 'A', 2, 1, 10, 0), "  // open, for order 500
                       "(1, 1, 2, 'POS-1', 'A', 2, 2, 10, 10), " // delivered in full
                       "(1, 1, 3, NULL, 'A', 3, 1, 10, 0), "     // status 3
                       "(1, 1, 4, NULL, 'A', 1, 1, 10, 0), "     // status 1
                       "(1, 1, 5, NULL, 'B', 2, 1, 10, 0)"),     // another article
        QStringLiteral("insert into MAUFKO (AUFTRNR, ADRKURZNAME, VERANSTNAME, DATUMVON, DATUMBIS) values "
                       "(500, 'Kunde K', 'Fest F', '2026-06-09', '2026-06-12')"),
        QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ID_STRING, ARTNR) values "
                       "(500, 2, 3, 'POS-1', 'A')"),
    });
    ASSERT_TRUE(LoadPurchaseOrders(m_query, QStringLiteral("A")));
    // Sorted by BESTNR, so order 1 comes before order 2 although it was inserted later.
    EXPECT_EQ(column("BESTNR"), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column("ADRKURZNAME"),
              QStringList({QStringLiteral("Lieferant L"), QStringLiteral("Partner P")}));
    // The customer's short name comes through the linked order, after the supplier's ADRKURZNAME;
    // a purchase with no link shows empty order columns.
    EXPECT_EQ(column("ADRKURZNAME_1"), QStringList({QStringLiteral("Kunde K"), QString()}));
    EXPECT_EQ(column("AUFTRNR"), QStringList({QStringLiteral("500"), QString()}));
    EXPECT_EQ(column("POSNR"), QStringList({QStringLiteral("2"), QString()}));
    EXPECT_EQ(column("UNTPOSNR"), QStringList({QStringLiteral("3"), QString()}));
    // column() rewound the query, so this is the first row's DATUMBIS, the end of order 500.
    EXPECT_EQ(FieldDateTime(m_query, QStringLiteral("DATUMBIS")).date(), QDate(2026, 6, 12));
    EXPECT_TRUE(m_feedback.messages.empty());

    // An unlisted code such as 7 comes back as its digits.
    const std::pair<int, const char*> kinds[] = {{1, "Einkauf"}, {2, "Anmietung"}, {3, "Personal"}, {7, "7"}};
    for (const auto& [code, text] : kinds)
        EXPECT_EQ(PurchaseKindText(code), QString::fromUtf8(text)) << code;
}

TEST_F(ArticlePagesTest, ProductionListShowsOpenOrdersForArea2ByFinish)
{
    // Only orders 11, 12 and 17 are article A, area 2 and status below 5; 13 and 14 fail the
    // status, 15 the area and 16 the article.
    open({QStringLiteral(
        "insert into FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, BEGINNSOLLDAT, "
        "FERTIGSOLLDAT) "
        "values (11, 1, 'A', 2, '2026-06-01', '2026-06-09'), (12, 4, 'A', 2, '2026-06-01', '2026-06-03'), "
        "(13, 5, 'A', 2, '2026-06-01', '2026-06-02'), (14, 6, 'A', 2, '2026-06-01', '2026-06-02'), "
        "(15, 2, 'A', 1, '2026-06-01', '2026-06-02'), (16, 2, 'B', 2, '2026-06-01', '2026-06-02'), "
        "(17, 2, 'A', 2, '2026-06-01', '2026-06-05')")});
    TimelineData timeline;
    ASSERT_TRUE(LoadProductionOrders(m_query, QStringLiteral("A"), QDate(2026, 6, 1), timeline));
    // Ordered by planned finish: 12 (03.06.), 17 (05.06.), 11 (09.06.).
    EXPECT_EQ(column("AUFTRNR"),
              QStringList({QStringLiteral("12"), QStringLiteral("17"), QStringLiteral("11")}));
    // One timeline row per listed order.
    EXPECT_EQ(timeline.rowCount, 3);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// Orders from 01.06. to 03.06. and from 02.06. to 10.06., and one that begins earlier but finishes
// after the first.
TEST_F(ArticlePagesTest, ProductionTimelineStartsWithTheOrderThatFinishesFirst)
{
    open({QStringLiteral("insert into FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                         "BEGINNSOLLDAT, FERTIGSOLLDAT, MENGESOLL, VERP_EINHEIT) values "
                         "(21, 1, 'A', 2, '2026-06-01', '2026-06-03', 2, 6), "
                         "(22, 2, 'A', 2, '2026-06-02', '2026-06-10', 1.5, 1), "
                         "(23, 3, 'A', 2, '2026-05-20', '2026-06-05', NULL, NULL)")});
    TimelineData t;
    ASSERT_TRUE(LoadProductionOrders(m_query, QStringLiteral("A"), QDate(2026, 1, 1), t));
    // The period starts at 01.06., the begin of order 21, which finishes first. It does not start
    // at order 23's earlier begin 20.05. or at the passed 01.01.
    EXPECT_EQ(t.periodStart, QDate(2026, 6, 1));
    EXPECT_EQ(t.cellMinutes, 960);
    // From 01.06. to the last finish on 10.06. is 9 days, plus 100 days gives 109. That is 109 ×
    // 24 h / 16 h = 163.5, which comes out as 164 cells.
    EXPECT_EQ(t.cellCount, 164); // 109 days of 16-hour cells
    EXPECT_EQ(t.rowCount, 3);
    ASSERT_EQ(t.items.size(), 3u);

    struct Bar
    {
        int order;
        QDate start;
        QDate end;
        int colour;
        QStringList text;
    };
    // Items follow finish order 21, 23, 22, each on its own row. A bar ends at midnight after its
    // finish day. The quantity is MENGESOLL × VERP_EINHEIT with a decimal comma: 2 × 6 = 12, 1.5 ×
    // 1 = 1,5, and NULLs give 0. In these rows statuses 1, 2 and 3 get three different colours.
    const Bar bars[] = {
        {21, {2026, 6, 1}, {2026, 6, 4}, 0x5555FF, {"Menge: 12", "   01.06.2026-03.06.2026   #21"}},
        {23,
         {2026, 5, 20},
         {2026, 6, 6},
         kProductionDefaultBarColour,
         {"Menge: 0", "   20.05.2026-05.06.2026   #23"}},
        {22, {2026, 6, 2}, {2026, 6, 11}, kColorYellow, {"Menge: 1,5", "   02.06.2026-10.06.2026   #22"}},
    };
    for (size_t i = 0; i < std::size(bars); ++i) {
        const TimelineItem& item = t.items[i];
        const Bar& b = bars[i];
        SCOPED_TRACE(b.order);
        EXPECT_EQ(item.row, static_cast<int>(i));
        EXPECT_EQ(item.tag, b.order);
        EXPECT_EQ(item.start, b.start.startOfDay());
        EXPECT_EQ(item.end, b.end.startOfDay());
        EXPECT_EQ(item.background, b.colour);
        // The text colour is derived from the background by GetContrastFontColor.
        EXPECT_EQ(item.textColor, GetContrastFontColor(b.colour));
        EXPECT_EQ(item.bodyText, b.text);
        EXPECT_FALSE(item.captionVisible);
        EXPECT_EQ(item.imageIndex, -1);
        EXPECT_TRUE(item.readOnly);
    }
}

// A year of production orders: the last one ends inside the cells (16-hour cells once counted as days
// ended the timeline after two thirds of the span).
TEST_F(ArticlePagesTest, ProductionTimelineReachesTheLastOrder)
{
    open({QStringLiteral("insert into FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                         "BEGINNSOLLDAT, FERTIGSOLLDAT, MENGESOLL, VERP_EINHEIT) values "
                         "(31, 1, 'A', 2, '2026-01-05', '2026-01-09', 1, 1), "
                         "(32, 2, 'A', 2, '2026-12-20', '2027-01-04', 1, 1)")});
    TimelineData t;
    ASSERT_TRUE(LoadProductionOrders(m_query, QStringLiteral("A"), QDate(2026, 1, 1), t));
    ASSERT_EQ(t.items.size(), 2u);
    const QDateTime end = t.items[1].end;
    EXPECT_EQ(end.date(), QDate(2027, 1, 5));
    const QDateTime lastCellEnd =
        QDateTime(t.periodStart, QTime(0, 0)).addSecs(static_cast<qint64>(t.cellCount) * t.cellMinutes * 60);
    EXPECT_GT(lastCellEnd, end);
    // The period starts at order 31's begin 05.01.2026. The last finish is 04.01.2027, and 100
    // days later is 14.04.2027.
    EXPECT_EQ(lastCellEnd.date(), QDate(2027, 4, 14)); // the last finish and 100 days more
}

TEST_F(ArticlePagesTest, NoProductionOrdersGiveAnEmptyTimelineFromToday)
{
    open({});
    TimelineData t;
    // Stale items must be cleared even when nothing is found.
    t.items.resize(2); // of the article shown before
    // With no orders the period starts at the passed day, and the cell size stays 960 minutes.
    ASSERT_TRUE(LoadProductionOrders(m_query, QStringLiteral("A"), QDate(2026, 6, 15), t));
    EXPECT_TRUE(t.items.empty());
    EXPECT_EQ(t.rowCount, 0);
    EXPECT_EQ(t.periodStart, QDate(2026, 6, 15));
    EXPECT_EQ(t.cellMinutes, 960);
}

// Position P1 (order, from 05.06.) is delivered by trip 1 and picked up by trip 2; P2 (internal order,
// from 01.06.) is picked up by trip 1; P3 is issued, P4 an offer, P5 has no trips, P6 is another article.
TEST_F(ArticlePagesTest, VehicleTripsListTheStopsOfEveryTripOfOpenPositions)
{
    // The statement joins trips by MAUFPO's delivery and pick-up IDs against
    // FzgDispoFahrauftrag.ID, then lists every stop of that trip. P1 (delivery 1, pick-up 2) gets
    // trip 501's three stops and trip 502's two. P2 (pick-up 1) gets trip 501's three stops. P5
    // gets none, and statuses 1 and 3 are left out here.
    open({
        QStringLiteral("insert into Fahrzeuge values (1, 'HB-X 1', 10)"),
        QStringLiteral("insert into PERS (PERSNR, KURZZEICHEN) values (10, 'Sprinter')"),
        QStringLiteral("insert into FzgDispoFahrauftrag (ID, FahrauftragNr, Sortierung, BearbeitungsStatus, "
                       "DatumZeitVon, Fahrzeuge_ID) values (1, 501, 7, 1, '2026-06-05 07:00:00', 1), "
                       "(2, 502, 8, 0, '2026-06-09 07:00:00', 1)"),
        QStringLiteral("insert into FzgDispoFahrauftragPos (ID, FahrauftragNr, Sortierung, Satzart) values "
                       "(1, 501, 10, 0), (2, 501, 20, 1), (3, 501, 30, 3), (4, 502, 10, 2), (5, 502, 20, 3)"),
        QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, DATVON, ZEITVON, "
                       "AUFTRMENGE, FahrauftragPosLieferung_ID, FahrauftragPosAbholung_ID) values "
                       "(1, 1, 1, 'A', 2, '2026-06-05', '08:00', 4, 1, 2), "
                       "(2, 1, 1, 'A', 4, '2026-06-01', '08:00', 2, 0, 1), "
                       "(3, 1, 1, 'A', 1, '2026-06-01', '08:00', 1, 1, 2), "
                       "(4, 1, 1, 'A', 3, '2026-06-01', '08:00', 1, 1, 2), "
                       "(5, 1, 1, 'A', 2, '2026-06-01', '08:00', 1, NULL, 0), "
                       "(6, 1, 1, 'B', 2, '2026-06-01', '08:00', 1, 1, 2)"),
    });
    ASSERT_TRUE(LoadVehicleTrips(m_query, QStringLiteral("A")));
    QStringList rows;
    for (m_query.first(); !m_query.eof(); m_query.next())
        rows << QStringLiteral("%1 %2/%3 %4")
                    .arg(FieldStr(m_query, QStringLiteral("AUFTRMENGE")),
                         FieldStr(m_query, QStringLiteral("FahrauftragNr")),
                         FieldStr(m_query, QStringLiteral("Sortierung")),
                         FieldStr(m_query, QStringLiteral("Satzart")));
    // By the position's start: P2's pick-up trip, then P1's delivery and pick-up trips (in any order).
    EXPECT_EQ(column("AUFTRMENGE"), QStringList({"2", "2", "2", "4", "4", "4", "4", "4"}));
    // Stops within a position may come in any order, so these rows are compared sorted.
    rows.sort();
    EXPECT_EQ(rows, QStringList({"2 501/10 0", "2 501/20 1", "2 501/30 3", "4 501/10 0", "4 501/20 1",
                                 "4 501/30 3", "4 502/10 2", "4 502/20 3"}));
    m_query.first();
    // The first row is one of P2's stops on trip 501. Its vehicle 1 points to PERS 10 through
    // Fahrzeuge.ID_ID.
    EXPECT_EQ(FieldStr(m_query, QStringLiteral("KURZZEICHEN")), QStringLiteral("Sprinter"));
    EXPECT_EQ(FieldStr(m_query, QStringLiteral("AmtlKennzch")), QStringLiteral("HB-X 1"));
    EXPECT_EQ(FieldInt(m_query, QStringLiteral("Sortierung_1")), 7); // the trip's own
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(ArticlePagesTest, StatementsAsTheSuiteWritesThem)
{
    open({});
    // The article is trimmed, and its apostrophe becomes ´ before it is quoted.
    const QString a = QStringLiteral("'O´Neil'");
    // Skips the first six lines (the select part) and checks only the filter and sort lines.
    EXPECT_EQ(
        PurchaseOrdersStatement(QStringLiteral(" O'Neil ")).mid(6),
        QStringList({QStringLiteral("where BESTPO.ARTNR=") + a,
                     QStringLiteral("and BESTPO.AUFTRMENGE > BESTPO.BISHLIEFERMENGE and BESTPO.STATUSNR = 2"),
                     QStringLiteral("ORDER BY BESTPO.BESTNR")}));
    EXPECT_EQ(ProductionOrdersStatement(QStringLiteral("O'Neil")).mid(2),
              QStringList({QStringLiteral("from ~FERAGKOP"), QStringLiteral("where FERTIGARTNR=") + a,
                           QStringLiteral("and FERTIGZUBEREICH=2"), QStringLiteral("and STATUSNR < 5"),
                           QStringLiteral("order by FERTIGSOLLDAT")}));

    const QStringList trips = VehicleTripsStatement(QStringLiteral("O'Neil"));
    // Eighteen parts: two halves of eight lines around "union" at index 8, with equal select lines
    // (0 and 9) and equal joins (2 and 11). The first half joins on the delivery ID. The second
    // half needs a pick-up ID above 0.
    ASSERT_EQ(trips.size(), 18);
    EXPECT_EQ(trips[0], trips[9]);
    EXPECT_TRUE(
        trips[0].startsWith(QStringLiteral("select\r\nFahrzeuge.AmtlKennzch, Pers.KURZZEICHEN,\r\n")));
    EXPECT_TRUE(
        trips[0].endsWith(QStringLiteral("FzgDispoFahrauftrag.Fahrer_PersNr\r\nfrom ~MAUFPO MAUFPO\r\n")));
    EXPECT_EQ(trips[1], QStringLiteral("left outer join ~FzgDispoFahrauftrag FzgDispoFahrauftrag on "
                                       "FzgDispoFahrauftrag.ID = MAUFPO.FahrauftragPosLieferung_ID\r\n"));
    EXPECT_EQ(trips[2], trips[11]);
    EXPECT_EQ(trips[4], QStringLiteral("left outer join ~Pers Pers on Pers.PERSNR=Fahrzeuge.ID_ID"));
    EXPECT_EQ(trips[5], QStringLiteral("where MAUFPO.ARTNR=") + a);
    EXPECT_EQ(trips[8], QStringLiteral("union"));
    EXPECT_EQ(trips[16], QStringLiteral("and ( MAUFPO.FahrauftragPosAbholung_ID  > 0)"));
    EXPECT_EQ(trips[17], QStringLiteral("order by MAUFPO.DATVON, MAUFPO.ZEITVON"));
    // Under MySQL with an empty prefix the final sort names its columns without the MAUFPO
    // qualifier.
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    EXPECT_EQ(VehicleTripsStatement(QStringLiteral("A")).last(), QStringLiteral("order by DATVON, ZEITVON"));
}

// The query layer shows the database's message with the statement; the page adds its beep and box.
TEST_F(ArticlePagesTest, DatabaseErrorIsReportedAsAQueryError)
{
    // Only table OTHER exists, so each loader's statement fails on a missing table.
    open({}, false);
    TimelineData timeline;
    timeline.items.resize(1);
    // Each loader is wrapped in a lambda so the same failure checks run for all three, with the
    // messages and beep count cleared before each.
    const std::pair<const char*, std::function<bool()>> loads[] = {
        {"purchases", [&] { return LoadPurchaseOrders(m_query, QStringLiteral("A")); }},
        {"production",
         [&] { return LoadProductionOrders(m_query, QStringLiteral("A"), QDate(2026, 6, 1), timeline); }},
        {"vehicle trips", [&] { return LoadVehicleTrips(m_query, QStringLiteral("A")); }},
    };
    for (const auto& [what, load] : loads) {
        SCOPED_TRACE(what);
        m_feedback.messages.clear();
        m_feedback.beeps = 0;
        EXPECT_FALSE(load());
        // A failed load leaves the query closed. It gives one warning, then one error holding
        // SQLite's text, and one beep.
        EXPECT_FALSE(m_query.isOpen());
        ASSERT_EQ(m_feedback.messages.size(), 2u);
        EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(m_feedback.messages[1].kind, MsgKind::Error);
        EXPECT_TRUE(m_feedback.messages[1].text.startsWith(QStringLiteral("Abfragefehler:\r\n\r\n")));
        EXPECT_TRUE(
            m_feedback.messages[1].text.contains(QStringLiteral("no such table"), Qt::CaseInsensitive))
            << m_feedback.messages[1].text.toStdString();
        EXPECT_EQ(m_feedback.beeps, 1);
    }
    // The failing production load also emptied the timeline's stale item.
    EXPECT_TRUE(timeline.items.empty());
}

TEST(TripDateTimeText, ShowsDayAndTimeHoweverTheDatabaseSendsThem)
{
    // Date-times come as QDateTime or as text with a space or "T" and milliseconds, shown to the
    // minute. Dates alone show no time, a null value shows nothing, and other text is shown
    // trimmed.
    const std::pair<QVariant, const char*> cases[] = {
        {QDateTime(QDate(2026, 6, 15), QTime(7, 30)), "15.06.2026 07:30"},
        {QStringLiteral("2026-06-15 07:30:00"), "15.06.2026 07:30"},
        {QStringLiteral("2026-06-15T07:30:00.000"), "15.06.2026 07:30"},
        {QStringLiteral("2026-06-15"), "15.06.2026"},
        {QDate(2026, 6, 15), "15.06.2026"},
        {QVariant(), ""},
        {QStringLiteral(" später "), "später"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TripDateTimeText(value), QString::fromUtf8(text)) << value.toString().toStdString();
}

} // namespace
