/*
 * Builds a small SQLite suite file holding order heads, positions and workshop orders for article
 * A, then checks that the day view lists, cuts, colours and totals what occupies one day. Each
 * fixture test calls load, which builds the statement with DayViewStatement, opens it into the
 * shared query m_list and turns the open list into a DayTimeline with MakeDayTimeline. The helpers
 * orders and bar then read that list or timeline. Feedback messages recorded during one load
 * become test failures at the next load, so no warning passes unseen. Two tests without the
 * fixture check the statement text under MSSQL settings and some small helpers.
 */
#include "core/lists/DayView.h"

#include "SchemaScript.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/lists/PlannerColors.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <map>

namespace {

// The "today" passed to the statement builder, one day after the day most tests view;
// StatementLines shows the overdue branch of the date filter comparing against it.
const QDate kToday(2026, 5, 4);

// Builds a moment in May 2026, the month all fixture data lies in, so expected bar ends read as
// day and clock time.
QDateTime At(int day, int hours, int minutes)
{
    return QDateTime(QDate(2026, 5, day), QTime(hours, minutes));
}

// Positions of article A (order heads 1..9 with customer K, event E at place O):
//   100 1.2  02.05. 08:00 - 06.05. 18:00  order 4 + reserve 1
//   101 1.1  03.05. 14:00 - 05.05. 10:00  order 2
//   102 1.1  issued 5 of 3 booked, 1 from outside issued, due 01.05. (still out)
//   103 1.1  offer 03.05.-03.05.
//   104 1.1  sale; 105 1.1 rental sale fully issued; 106 1.1 rental sale half issued
//   107 9000.1 a chapter never read
//   108 1.1  issued rental 5, 2 back, marked order (MIAuftrag 2), no times
// Workshop orders: 7 (status 1, received 01.05., due 02.05.), 8 (status 2, received 03.05.), 9 (status 1,
// received 06.05.), 10 (status 5, piece 3).
class DayViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // m_dir belongs to the fixture, and gtest builds a new fixture for each test, so every
        // test starts from a fresh file.
        const QString file = m_dir.path(QStringLiteral("day.sqlite"));
        {
            // The raw Qt connection lives only in this block because Qt's removeDatabase below
            // expects every QSqlDatabase copy of that connection name to be gone.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dayFixture"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            ApplySchema(db, SqlDialect::SQLite, QString());
            QSqlQuery q(db);
            // Writes one head per position order, 100 to 108, all with customer K, event E and
            // place O, which appear in the bar texts; only 108 gets MIAuftrag 2 and so shows as a
            // marked order.
            for (int order = 100; order <= 108; ++order)
                ASSERT_TRUE(
                    q.exec(QStringLiteral("insert into MAUFKO (AUFTRNR, ADRKURZNAME, VERANSTNAME, "
                                          "VERANSTORT, STATUSTEXT, FILIALE, MIAuftrag) values (%1, 'K', "
                                          "'E', 'O', 'KOPF', 'ZENT', %2)")
                               .arg(order)
                               .arg(order == 108 ? 2 : 0)));
            // Values follow the insert's column list, from AUFTRNR to FILIALE. For example, 102
            // has STATUSNR 1, AUFTRMENGE 3, AKTAUSGMENGE 5 and AUSGFREMDMENGE 1, and 108 leaves
            // ZEITVON and ZEITBIS NULL.
            const char* positions[] = {
                "(100, 1, 2, 'A', 2, 'AU', 1, 2, 0, '2026-05-02', '08:00', '2026-05-06', '18:00', 4, 0, 1, "
                "0, 0, 0, "
                "'NORD')",
                "(101, 1, 1, 'A', 2, 'AU', 1, 2, 0, '2026-05-03', '14:00', '2026-05-05', '10:00', 2, 0, 0, "
                "0, 0, 0, "
                "'NORD')",
                "(102, 1, 1, 'A', 1, 'AK', 1, 2, 0, '2026-04-28', '08:00', '2026-05-01', '18:00', 3, 0, 0, "
                "5, 1, 0, "
                "'NORD')",
                "(103, 1, 1, 'A', 3, 'AN', 1, 2, 0, '2026-05-03', '08:00', '2026-05-03', '12:00', 1, 0, 0, "
                "0, 0, 0, "
                "'NORD')",
                "(104, 1, 1, 'A', 2, 'AU', 2, 2, 0, '2026-05-03', '08:00', '2026-05-03', '12:00', 1, 0, 0, "
                "0, 0, 0, "
                "'NORD')",
                "(105, 1, 1, 'A', 2, 'AU', 3, 2, 0, '2026-05-03', '08:00', '2026-05-03', '12:00', 2, 0, 0, "
                "2, 0, 0, "
                "'NORD')",
                "(106, 1, 1, 'A', 2, 'AU', 3, 2, 0, '2026-05-03', '08:00', '2026-05-03', '12:00', 2, 0, 0, "
                "1, 0, 0, "
                "'NORD')",
                "(107, 9000, 1, 'A', 2, 'AU', 1, 2, 0, '2026-05-03', '08:00', '2026-05-03', '12:00', 1, 0, "
                "0, 0, 0, "
                "0, 'NORD')",
                "(108, 1, 1, 'A', 1, 'AK', 1, 2, 0, '2026-05-02', NULL, '2026-05-04', NULL, 5, 0, 0, 5, 0, "
                "2, "
                "'NORD')",
            };
            // Each row text is appended as the values part, and a failing insert prints that row
            // in its failure message.
            for (const char* values : positions)
                ASSERT_TRUE(
                    q.exec(QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, "
                                          "STATUSTEXT, KENNZMIETEVERKAUF, PRIO, SONDERSTATUS, DATVON, "
                                          "ZEITVON, DATBIS, ZEITBIS, AUFTRMENGE, FREMDMENGE, RESERVEMENGE, "
                                          "AKTAUSGMENGE, AUSGFREMDMENGE, BISHRUECKMENGE, FILIALE) values ") +
                           QLatin1String(values)))
                    << values;
            // Adds four workshop orders for article A. 9 is received after the viewed day and 10
            // has status 5, so neither is listed; 7 is due before the day and is drawn grey.
            ASSERT_TRUE(q.exec(QStringLiteral(
                "insert into REPAUF (REPNR, STATUSNR, STATUSTEXT, BEARBEITUNGSSTATUS, ARTNR, LFDNR, FILIALE, "
                "ERFDAT, "
                "FERTIGSOLLDAT, KUNDKURZNAME, FEHLERKURZ, REPORT) values "
                "(7, 1, 'WE', 3, 'A', 1, 'ZENT', '2026-05-01', '2026-05-02', 'W', 'defekt', 'Halle'), "
                "(8, 2, 'WE', 0, 'A', 2, 'ZENT', '2026-05-03', '2026-05-09', 'W', 'laut', 'Halle'), "
                "(9, 1, 'WE', 0, 'A', 0, 'ZENT', '2026-05-06', '2026-05-09', 'W', 'spaet', 'Halle'), "
                "(10, 5, 'WE', 4, 'A', 3, 'ZENT', '2026-05-01', '2026-05-02', 'W', 'alt', 'Halle')")));
        }
        // Drops the raw connection name before the suite's own connection opens the same file.
        QSqlDatabase::removeDatabase(QStringLiteral("dayFixture"));
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
    }
    // Resets the database type and prefix to none, so a setting left by one test does not reach
    // the next; StatementLines makes the same call at its end.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // The day list for `day`, opened as the day view opens it.
    DayTimeline load(const QDate& day, const DayViewOptions& options = {}, int viewWidth = 600)
    {
        // Reports messages recorded since the previous load as failures and then clears them, so
        // each load starts with an empty log.
        for (const auto& m : m_feedback.messages)
            ADD_FAILURE() << m.text.toStdString();
        m_feedback.messages.clear();
        // If building or opening throws, the messages recorded so far are reported before the
        // exception is rethrown, so the failure output shows them.
        try {
            EXPECT_TRUE(OpenQuerySQL(m_list, DayViewStatement(QStringLiteral("A"), day, kToday, options)));
            // The view width defaults to 600, the width RowWidthAndTexts uses for its first cases.
            return MakeDayTimeline(m_list, day, viewWidth);
        } catch (...) {
            for (const auto& m : m_feedback.messages)
                ADD_FAILURE() << m.text.toStdString();
            throw;
        }
    }

    // Collects AUFTRNR of every listed row in list order, then rewinds to the first row so callers
    // can walk the list again from the top.
    std::vector<int> orders()
    {
        std::vector<int> numbers;
        for (m_list.first(); !m_list.eof(); m_list.next())
            numbers.push_back(FieldInt(m_list, QStringLiteral("AUFTRNR")));
        m_list.first();
        return numbers;
    }

    // Finds the bar whose tag equals the order number. Workshop orders carry their own number as
    // tag, so 7 and 8 are found the same way.
    const TimelineItem& bar(const DayTimeline& t, int order)
    {
        for (const TimelineItem& item : t.timeline.items) {
            if (item.tag == order)
                return item;
        }
        // On a miss the test is marked failed and the first bar is returned, so the caller's later
        // checks still run.
        ADD_FAILURE() << "no bar for " << order;
        return t.timeline.items.front();
    }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
    // m_connection is declared before m_list because the query keeps a pointer to it. Members are
    // built in declaration order and destroyed in reverse, so the query goes first.
    DatabaseConnection m_connection{QStringLiteral("dayTest")};
    Query m_list{&m_connection, QStringLiteral("qryAufPo")};
};

TEST_F(DayViewTest, ListsWhatOccupiesTheDay)
{
    struct Case
    {
        const char* what;
        DayViewOptions options;
        std::vector<int> orders;
    };
    // Ordered by start date, then number; the workshop orders' numbers in the order number's place.
    const Case cases[] = {
        {"orders, internal and issued; no sale, no fully issued rental sale, no chapter 9000",
         {},
         {102, 100, 108, 101, 106}},
        {"with offers", {true, false, false}, {102, 100, 108, 101, 103, 106}},
        {"with workshop orders of status 0 to 2", {false, true, false}, {102, 7, 100, 108, 8, 101, 106}},
        {"only status 1 without pre-orders", {false, true, true}, {102, 7, 100, 108, 101, 106}},
    };
    // Every case reloads 03.05., and the expected order follows DATVON, then number. Workshop 8,
    // received 03.05., lands before position 101 of the same date, and 7, received 01.05., sits
    // between 102 and 100. Case one drops 103 (STATUSNR 3), 104, 105 and chapter 9000; the third
    // option keeps 7 but drops 8.
    for (const Case& c : cases) {
        load(QDate(2026, 5, 3), c.options);
        EXPECT_EQ(orders(), c.orders) << c.what;
    }
    // Each load reports the previous one's messages, so this catches messages left by the last
    // load in the loop.
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(DayViewTest, BarsStartAndEndAsTheDayCuts)
{
    // 03.05. 14:00 - 05.05. 10:00 on each of its days.
    const std::tuple<int, QDateTime, QDateTime> days[] = {
        {3, At(3, 14, 0), At(3, 23, 59)},
        {4, At(4, 0, 0), At(4, 23, 59)},
        {5, At(5, 0, 0), At(5, 10, 0)},
    };
    // 101 runs from 03.05. 14:00 to 05.05. 10:00. On its first day the bar keeps its start and
    // ends at 23:59, on the day between it covers 00:00 to 23:59, and on its last day it starts at
    // 00:00 and keeps its end.
    for (const auto& [day, start, end] : days) {
        const DayTimeline t = load(QDate(2026, 5, day));
        const TimelineItem& b = bar(t, 101);
        EXPECT_EQ(b.start, start) << day;
        EXPECT_EQ(b.end, end) << day;
        // Every cut bar has its caption hidden and its text bold.
        EXPECT_FALSE(b.captionVisible);
        EXPECT_TRUE(b.bold);
    }

    // Options {false, true, false} add workshop orders. The timeline then runs vertically in
    // 60-minute cells, and its first row header is 102, the earliest start.
    const DayTimeline t = load(QDate(2026, 5, 3), {false, true, false});
    EXPECT_EQ(t.timeline.axis, TimeAxis::Vertical);
    EXPECT_EQ(t.timeline.cellMinutes, 60);
    EXPECT_EQ(t.timeline.rowHeaders.front(), QStringLiteral("102"));
    // Issued and due before the day: the whole day, grey with white text.
    const TimelineItem& overdue = bar(t, 102);
    // 102 ended on 01.05. but still has status 1, so the overdue branch of the statement lists it
    // and its bar fills the viewed day.
    EXPECT_EQ(overdue.start, At(3, 0, 0));
    EXPECT_EQ(overdue.end, At(3, 23, 59));
    EXPECT_EQ(overdue.background, 0xB5B5B5);
    EXPECT_EQ(overdue.textColor, kColorWhite);
    // Workshop orders: aqua over the whole day, grey when in the workshop and due before the day.
    EXPECT_EQ(bar(t, 8).background, kColorAqua);
    EXPECT_EQ(bar(t, 8).start, At(3, 0, 0));
    EXPECT_EQ(bar(t, 8).end, At(3, 23, 59));
    // 7 is due 02.05., before the viewed day, so it is grey like 102 rather than aqua.
    EXPECT_EQ(bar(t, 7).background, 0xB5B5B5);
    // A marked order without times: black with its mark, placed over the day instead of ending the load.
    const TimelineItem& marked = bar(t, 108);
    EXPECT_EQ(marked.background, kColorBlack);
    EXPECT_EQ(marked.imageIndex, kImageMarkedOrder2);
    EXPECT_EQ(marked.start, At(3, 0, 0));
    EXPECT_EQ(marked.end, At(3, 23, 59));
    // On 04.05. only 102, 100, 101 and 108 remain, because 106 ended on 03.05. and workshop orders
    // are off by default.
    EXPECT_EQ(load(QDate(2026, 5, 4)).timeline.items.size(), 4u);    // 102, 100, 101, 108
    EXPECT_EQ(bar(load(QDate(2026, 5, 2)), 108).start, At(2, 0, 0)); // no start time on its first day
    EXPECT_EQ(bar(load(QDate(2026, 5, 4)), 108).end, At(4, 23, 59)); // no end time on its last day

    EXPECT_EQ(bar(t, 106).background, 0xFFFFD7); // rental sale
    EXPECT_EQ(bar(t, 100).chapter, 1);
    EXPECT_EQ(bar(t, 100).position, 2);
    // The body starts with the dates and times, then shows chapter.position and a quantity in
    // bold, then customer and event, with the place on a second line. For 100 the quantity is 5,
    // where AUFTRMENGE is 4 and RESERVEMENGE is 1.
    EXPECT_EQ(bar(t, 100).bodyText,
              QStringList({QStringLiteral("02.05./08:00-06.05./18:00<B>[1.2]     Menge: 5  </B> K E"),
                           QStringLiteral("O")}));
    // 102's text shows its booked 3, while its share of the quantity total below is 4.
    EXPECT_EQ(bar(t, 102).bodyText.front(),
              QStringLiteral("28.04./08:00-01.05./18:00<B>[1.1]     Menge: 3  </B> K E"));
}

TEST_F(DayViewTest, Totals)
{
    // This is the same list as case three of ListsWhatOccupiesTheDay: seven rows, 102, 7, 100,
    // 108, 8, 101 and 106.
    const DayTimeline t = load(QDate(2026, 5, 3), {false, true, false});
    EXPECT_EQ(t.totals.count, 7);
    // 102: 5 issued of 3 booked, 1 of them from outside -> 4; 7, 8: 1 each; 100: 5; 108: 5 issued; 101: 2;
    // 106: 2.
    EXPECT_EQ(t.totals.quantity, 4 + 1 + 5 + 5 + 1 + 2 + 2);
    // Issued rental positions only, never workshop orders: 102 (5 - 0), 108 (5 - 2).
    EXPECT_EQ(t.totals.issued, 5 + 3);
    // Day numbers print with a decimal comma, and whole values print without a fraction part.
    EXPECT_EQ(DayNumberText(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(DayNumberText(12345), QStringLiteral("12345"));

    // 01.04. lies before every position's start and workshop orders are off, so nothing is listed
    // and all three totals stay 0.
    const DayTimeline empty = load(QDate(2026, 4, 1));
    EXPECT_TRUE(empty.timeline.items.empty());
    EXPECT_EQ(empty.totals.count, 0);
    EXPECT_EQ(empty.totals.quantity, 0);
    EXPECT_EQ(empty.totals.issued, 0);
}

TEST_F(DayViewTest, InfoBoxLinesAndColours)
{
    load(QDate(2026, 5, 3));
    // Moves forward to position 100; the loop header does the moving, so the body is empty.
    for (m_list.first(); FieldInt(m_list, QStringLiteral("AUFTRNR")) != 100; m_list.next()) {
    }
    std::cerr << m_list.fieldNames().join(",").toStdString() << "\n";
    // For 100 the box gives a title, a blank line, then fixed-width labels with their values;
    // quantities print with one decimal and a comma.
    const DayInfoBox box = DayViewInfoBox(m_list, QDate(2026, 5, 3));
    EXPECT_EQ(box.lines,
              QStringList({QStringLiteral("Auftrag"), QString(), QStringLiteral("Auftr.Nr.   : 100"),
                           QStringLiteral("Von         : 02.05.2026 um 08:00"),
                           QStringLiteral("Bis         : 06.05.2026 um 18:00"),
                           QStringLiteral("Kunde       : K"), QStringLiteral("VA-Ort      : O"),
                           QStringLiteral("VA-Name     : E"), QStringLiteral("Filiale     : NORD"),
                           QStringLiteral("Auftr.menge : 4,0"), QStringLiteral("Effekt.Menge: 4,0"),
                           QStringLiteral("Fremd-Menge : 0,0"), QStringLiteral("Rückg.Menge : 0,0")}));
    // An order with STATUSNR 2 gets a yellow box with black text.
    EXPECT_EQ(box.background, kColorYellow);
    EXPECT_EQ(box.text, kColorBlack);

    m_list.first(); // 102: issued, due before the day
    // For the overdue case the title changes to "Aktiver Auftrag", with white text on a grey other
    // than its bar's.
    const DayInfoBox overdue = DayViewInfoBox(m_list, QDate(2026, 5, 3));
    EXPECT_EQ(overdue.lines.front(), QStringLiteral("Aktiver Auftrag"));
    EXPECT_EQ(overdue.background, 0x8B8B8B);
    EXPECT_EQ(overdue.text, kColorWhite);
}

TEST(DayView, RowWidthAndTexts)
{
    // Each tuple is view width, row count and expected row width. At width 600, three rows give 60
    // and forty rows give 34, while zero rows and a view of 100 both give 60.
    const std::tuple<int, int, int> widths[] = {
        {600, 3, 60}, {600, 10, 55}, {600, 40, 34}, {600, 0, 60}, {100, 1, 60},
    };
    for (const auto& [view, rows, width] : widths)
        EXPECT_EQ(DayRowWidth(view, rows), width) << view << "/" << rows;
    // Known processing codes map to texts, and an unknown code such as 9 comes back as its number.
    EXPECT_EQ(WorkshopProcessingText(0), QStringLiteral("Angelegt"));
    EXPECT_EQ(WorkshopProcessingText(5), QStringLiteral("DGUV steht aus"));
    EXPECT_EQ(WorkshopProcessingText(6), QStringLiteral("UVV steht aus"));
    EXPECT_EQ(WorkshopProcessingText(9), QStringLiteral("9"));
}

TEST(DayView, StatementLines)
{
    // Under MSSQL the dates in the statement appear as '03.05.2026'.
    SetDatabaseTypeAndPrefix(dbtMSSQL, QString());
    // Without options the statement has 17 lines. The day must lie between DATVON and DATBIS,
    // unless the position still has STATUSNR 1 and ended no later than today (04.05.). Only
    // statuses 1, 2 and 4 count.
    const QStringList plain = DayViewStatement(QStringLiteral("A"), QDate(2026, 5, 3), kToday, {});
    EXPECT_EQ(plain.size(), 17);
    EXPECT_EQ(plain[11], QStringLiteral("AND P.DATVON <='03.05.2026'"));
    EXPECT_EQ(plain[12], QStringLiteral("AND (P.DATBIS >='03.05.2026' OR (P.DATBIS <= '04.05.2026' AND "
                                        "P.STATUSNR = 1))"));
    EXPECT_EQ(plain[13], QStringLiteral("AND P.STATUSNR in (1,2,4)"));
    EXPECT_EQ(plain.back(), QStringLiteral("ORDER BY DATVON,AUFTRNR"));

    // All options add status 3 and a union with the workshop table, 32 lines in all. There ERFDAT
    // and FERTIGSOLLDAT are renamed DATVON and DATBIS, and the times cover the whole day.
    const QStringList all =
        DayViewStatement(QStringLiteral("A"), QDate(2026, 5, 3), kToday, {true, true, true});
    EXPECT_EQ(all.size(), 32);
    EXPECT_EQ(all[13], QStringLiteral("AND P.STATUSNR in (1,2,3,4)"));
    EXPECT_EQ(all[16], QStringLiteral("union"));
    EXPECT_EQ(all[19],
              QStringLiteral("ERFDAT as DATVON, FERTIGSOLLDAT as DATBIS,'00:00:00' as ZEITVON, '23:59:00' "
                             "as ZEITBIS,"));
    EXPECT_EQ(all[28], QStringLiteral("WHERE (ARTNR = 'A')  "));
    EXPECT_EQ(all[29], QStringLiteral("AND ( STATUSNR = 1 )"));
    EXPECT_EQ(all[30], QStringLiteral("AND ( ERFDAT <= '03.05.2026')"));
    // The third option narrows the workshop filter from STATUSNR < 3 to STATUSNR = 1.
    EXPECT_EQ(DayViewStatement(QStringLiteral("A"), QDate(2026, 5, 3), kToday, {false, true, false})[29],
              QStringLiteral("AND ( STATUSNR < 3 )"));
    // The separate workshop list takes orders received up to the day, with status below 6 and
    // LFDNR above 0.
    EXPECT_EQ(
        WorkshopListStatement(QStringLiteral("A"), QDate(2026, 5, 3)),
        QStringList({QStringLiteral("select * from ~REPAUF where ARTNR='A' and ErfDat <= '03.05.2026' and "
                                    "StatusNr < 6"),
                     QStringLiteral("and LFDNR > 0")}));
    // Resets the type, as TearDown does for the fixture tests.
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

} // namespace
