/*
 * Checks how MakePlannerDispoTimeLine turns the rows of an order list into timeline bars, along
 * with the helpers it builds on: TimelineQuantity, QuantityTag, FormatQuantity, CellsCovering and
 * NeighbourDisplayUnit. Fixture tests write their rows into a fresh SQLite file through a side
 * connection, then reopen that file through the suite's DatabaseConnection and select it into the
 * Query m_list in insertion order before calling Build. A row overrides only the columns its case
 * is about, and every other column takes its default from kColumns. Plain TEST cases call the
 * helpers directly with no database, and every fixture test must finish without any feedback
 * message.
 */
#include "core/lists/PlannerTimeline.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/Query.h"
#include "core/lists/TimelineQuantity.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Column → SQL literal; a row of the order list overrides only what a case is about.
using Row = std::map<QString, QString>;

// The order list's columns in the order the movement loading selects them, with a plain default row:
// order 1, status 2 prio 2, one piece from 03.05.2021 08:00 to 07.05.2021 18:00.
const std::pair<const char*, const char*> kColumns[] = {
    {"AUFTRNR integer", "1"},
    {"STATUSNR smallint", "2"},
    {"STATUSTEXT varchar(4)", "'Auft'"},
    {"KENNZMIETEVERKAUF smallint", "1"},
    {"FILIALE varchar(5)", "'ZENT'"},
    {"ARTNR varchar(20)", "'LED-01'"},
    {"LFDNR smallint", "0"},
    {"PRIO integer", "2"},
    {"SONDERSTATUS integer", "0"},
    {"DATVON datetime", "'2021-05-03'"},
    {"ZEITVON varchar(5)", "'08:00'"},
    {"DATBIS datetime", "'2021-05-07'"},
    {"FERTIGISTDAT datetime", "NULL"},
    {"ZEITBIS varchar(5)", "'18:00'"},
    {"AUFTRMENGE float", "1"},
    {"FREMDMENGE float", "0"},
    {"TransferMenge float", "0"},
    {"RESERVEMENGE float", "0"},
    {"AKTAUSGMENGE float", "0"},
    {"AUSGFREMDMENGE float", "0"},
    {"BISHRUECKMENGE float", "0"},
    {"KUNDE varchar(40)", "'Kunde'"},
    {"VERANSTORT varchar(30)", "'Halle'"},
    {"VERANSTNAME varchar(40)", "'Fest'"},
    {"VERSANDART varchar(40)", "'Abholung'"},
    {"POSNR smallint", "1"},
    {"UNTPOSNR smallint", "1"},
    {"HERKUNFT integer", "0"},
    {"PrimeAuftrag integer", "0"},
    {"MIAuftrag integer", "0"},
};

// The period every fixture build uses unless a case passes its own. 1 to 31 May is 30 days apart,
// so with the extra week the cells cover 37 days.
const QDate kFrom(2021, 5, 1);
const QDate kTo(2021, 5, 31);
// Passed as today so that the end of an overdue bar, 23:00 of this day, is a known value:
// 10.05.2021 23:00 in BarColoursAndEnds.
const QDate kToday(2021, 5, 10);

// Formats to minute precision, so tests compare start and end as text such as "03.05.2021 08:00"
// and ignore seconds.
QString Stamp(const QDateTime& value)
{
    return value.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

class PlannerTimeline : public testing::Test
{
protected:
    // The statements need a database type, and SQLite matches the file that OpenList writes. The
    // prefix is empty.
    void SetUp() override { SetDatabaseTypeAndPrefix(dbtSQLite, QString()); }
    void TearDown() override
    {
        // Any message the code under test reported through the feedback fails the test, so every
        // expected path must run silently.
        EXPECT_TRUE(m_feedback.messages.empty());
        // Resets the type so the SQLite setting does not carry over into later tests.
        SetDatabaseTypeAndPrefix(dbtNone, QString());
    }

    // Writes the rows into a fresh database file and opens the order list over them, in row order.
    void OpenList(const std::vector<Row>& rows)
    {
        // Each test's TempFolder holds its own file, so no rows from one test reach another.
        const QString file = m_dir.path(QStringLiteral("orders.sqlite"));
        // SEQ numbers the rows in insert order, and the list orders by it, so items come out in
        // the order of the rows vector.
        QStringList definitions{QStringLiteral("SEQ integer primary key")};
        QStringList names;
        for (const auto& [definition, fallback] : kColumns) {
            definitions << QString::fromLatin1(definition);
            // The column name is the text before the first space of its definition: "AUFTRNR
            // integer" gives AUFTRNR.
            names << QString::fromLatin1(definition).section(QLatin1Char(' '), 0, 0);
        }
        {
            // Uses a separately named side connection. The inner scope destroys db and q before
            // removeDatabase, so no handle is left open on the connection when it is removed.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("timelineFixture"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(
                QStringLiteral("create table AUFTRLISTE (%1)").arg(definitions.join(QStringLiteral(", ")))))
                << q.lastError().text().toStdString();
            // Each row becomes one insert that names every column of kColumns.
            for (const Row& row : rows) {
                QStringList values;
                for (const QString& name : names) {
                    const auto found = row.find(name);
                    // values grows by one per column, so values.size() is the index of the current
                    // column in kColumns, and that default fills in whatever the row does not set.
                    // Values are SQL literals, so text needs its own quotes and NULL is written
                    // bare.
                    values << (found != row.end() ? found->second
                                                  : QString::fromLatin1(kColumns[values.size()].second));
                }
                ASSERT_TRUE(
                    q.exec(QStringLiteral("insert into AUFTRLISTE (%1) values (%2)")
                               .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")))))
                    << q.lastError().text().toStdString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("timelineFixture"));

        // The code under test reads through the suite connection, not the side one, which is
        // already gone.
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
        // Selects every kColumns column in its declared order, the order the movement loading
        // expects, sorted by SEQ.
        ASSERT_TRUE(
            OpenQuerySQL(m_list, {QStringLiteral("select L.") + names.join(QStringLiteral(", L.")),
                                  QStringLiteral("from ~AUFTRLISTE L"), QStringLiteral("order by L.SEQ")}));
    }

    // The defaults are today kToday, display unit index 3 (120-minute cells, as RowsKeysAndCells
    // shows), an empty current timeline and a position width of 60, over kFrom to kTo.
    TimelineData Build(const QDate& today = kToday, int displayUnitIndex = 3,
                       const TimelineData& current = {}, int positionWidth = 60)
    {
        return MakePlannerDispoTimeLine(m_list, current, kFrom, kTo, displayUnitIndex, positionWidth, today);
    }

    RecordingFeedback m_feedback;
    TempFolder m_dir;
    DatabaseConnection m_connection{QStringLiteral("timelineTest")};
    Query m_list{&m_connection, QStringLiteral("SQLAuftr")};
};

TEST_F(PlannerTimeline, ExampleMovement)
{
    // A single row with AUFTRMENGE 5 and AKTAUSGMENGE 2. Booked exceeds issued, so the bar
    // quantity is 5, and the caption lists both nonzero quantities.
    OpenList({{{"AUFTRNR", "815"},
               {"STATUSTEXT", "'X'"},
               {"AUFTRMENGE", "5"},
               {"AKTAUSGMENGE", "2"},
               {"KUNDE", "'Bühnenbau Kröger'"},
               {"VERANSTNAME", "'Sommerfest'"},
               {"VERANSTORT", "'Stadthalle'"}}});
    const TimelineData data = Build();
    ASSERT_EQ(data.items.size(), 1u);
    const TimelineItem& item = data.items[0];
    // Caption layout: the quantity in bold, two spaces, the labelled nonzero quantities,
    // STATUSTEXT, then start date/ZEITVON-end date/ZEITBIS, and finally AUFTRNR in bold brackets.
    EXPECT_EQ(item.caption,
              QStringLiteral("<B>5</B>  Auftr:5 Ausg:2 X 03.05.2021/08:00-07.05.2021/18:00<B>[815]</B>"));
    // The body text is KUNDE, then ": ", VERANSTNAME, " in " and VERANSTORT.
    EXPECT_EQ(item.bodyText, QStringList{QStringLiteral("Bühnenbau Kröger: Sommerfest in Stadthalle")});
    EXPECT_EQ(item.quantityTag, 5);
    EXPECT_EQ(item.orderNumber, 815);
    // Keys number the items from "1" within each build, independent of AUFTRNR, and row is the
    // item's index in the list.
    EXPECT_EQ(item.key, QStringLiteral("1"));
    EXPECT_EQ(item.row, 0);
    EXPECT_EQ(Stamp(item.start), QStringLiteral("03.05.2021 08:00"));
    EXPECT_EQ(Stamp(item.end), QStringLiteral("07.05.2021 18:00"));
    // The defaults STATUSNR 2, PRIO 2, HERKUNFT 0 and MIAuftrag 0, with a due date inside the
    // period, pick these colours. BarColoursAndEnds varies those inputs.
    EXPECT_EQ(item.background, 0x00FFFF);
    EXPECT_EQ(item.textColor, 0x000000);
    EXPECT_EQ(item.captionTextColor, 0x000000);
    EXPECT_EQ(item.borderColor, 0x000000);
    EXPECT_EQ(item.selectedCaptionBackground, 0xF7E0C9);
    // -1 means no image, because MIAuftrag is neither 1 nor 2.
    EXPECT_EQ(item.imageIndex, -1);
    // This bar comes out fixed in row, position, size and time, read-only, allowed to overlap and
    // rectangular.
    EXPECT_TRUE(item.fixedRow && item.fixedPosition && item.fixedSize && item.fixedTime && item.readOnly &&
                item.overlapAllowed && item.rectangular);
}

TEST_F(PlannerTimeline, MissingTimesUseDefaultsButCaptionShowsStoredText)
{
    struct Case
    {
        const char* zeitVon;
        const char* zeitBis;
        const char* datVon;
        const char* start;
        const char* end;
        const char* captionDates;
    };
    // Each case gives ZEITVON, ZEITBIS and DATVON as SQL literals, then the expected start, end
    // and caption date part. A NULL or empty ZEITVON gives 08:00 and a NULL ZEITBIS gives 18:00,
    // yet the caption shows the stored text, with NULL as empty. "9,30" is read as 09:30, while
    // "830" is not read and falls back to 18:00 but is still shown as stored. A DATVON with a time
    // part still starts on its date at ZEITVON.
    const Case cases[] = {
        {"NULL", "'18:00'", "'2021-05-03'", "03.05.2021 08:00", "07.05.2021 18:00",
         "03.05.2021/-07.05.2021/18:00"},
        {"''", "NULL", "'2021-05-03'", "03.05.2021 08:00", "07.05.2021 18:00", "03.05.2021/-07.05.2021/"},
        {"'9,30'", "'830'", "'2021-05-03'", "03.05.2021 09:30", "07.05.2021 18:00",
         "03.05.2021/9,30-07.05.2021/830"},
        {"'07:15'", "'16:45'", "'2021-05-03 00:00:00'", "03.05.2021 07:15", "07.05.2021 16:45",
         "03.05.2021/07:15-07.05.2021/16:45"},
    };
    std::vector<Row> rows;
    // AUFTRNR runs 1, 2, ... so the rows can be told apart; it appears in the caption's bracket,
    // which .arg(i + 1) checks.
    for (const Case& c : cases)
        rows.push_back({{"AUFTRNR", QString::number(rows.size() + 1)},
                        {"ZEITVON", c.zeitVon},
                        {"ZEITBIS", c.zeitBis},
                        {"DATVON", c.datVon}});
    OpenList(rows);
    const TimelineData data = Build();
    ASSERT_EQ(data.items.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const TimelineItem& item = data.items[i];
        EXPECT_EQ(Stamp(item.start), QString::fromLatin1(c.start)) << c.zeitVon;
        EXPECT_EQ(Stamp(item.end), QString::fromLatin1(c.end)) << c.zeitBis;
        EXPECT_EQ(item.caption, QStringLiteral("<B>1</B>  Auftr:1 Auft %1<B>[%2]</B>")
                                    .arg(QString::fromLatin1(c.captionDates))
                                    .arg(i + 1))
            << c.zeitVon;
    }
}

TEST_F(PlannerTimeline, BarColoursAndEnds)
{
    struct Case
    {
        const char* what;
        int status, prio, herkunft, mark;
        const char* datBis;
        int background, text, image;
        bool overdue; // ends at 23:00 of today, or of the period start when that is later
    };
    // Rows take STATUSNR, PRIO, HERKUNFT and MIAuftrag from the case and DATBIS as a date, while
    // DATVON stays 03.05.2021 08:00. Only status 1 with a DATBIS before kFrom is overdue. Status 2
    // before the period, or status 1 due exactly on kFrom, keeps DATBIS at 18:00. Overdue colours
    // win over prio and mark. A mark of 1 or 2 gives image 274 or 275 with the case's colours, and
    // other mark values give no image.
    const Case cases[] = {
        // Black text on the light overdue colours: white on silver could hardly be read.
        {"issued, due before the period: silver whatever prio and mark", 1, 3, 0, 1, "2021-04-30", 0xC0C0C0,
         0x000000, -1, true},
        {"issued workshop row due before the period", 1, 2, 1, 2, "2021-04-30", 0xD0B4B0, 0x000000, -1, true},
        {"issued, due on the period start", 1, 2, 0, 0, "2021-05-01", 0x5555FF, 0xFFFFFF, -1, false},
        {"order due before the period", 2, 2, 0, 0, "2021-04-30", 0x00FFFF, 0x000000, -1, false},
        {"issued workshop row in the period", 1, 3, 1, 0, "2021-05-07", 0xFFFF00, 0x000000, -1, false},
        {"workshop row of status 2", 2, 2, 1, 0, "2021-05-07", 0x00FFFF, 0x000000, -1, false},
        {"mark 1 beats aqua", 1, 2, 1, 1, "2021-05-07", 0x000000, 0xFFFFFF, 274, false},
        {"mark 2", 4, 1, 0, 2, "2021-05-07", 0x000000, 0xFFFFFF, 275, false},
        {"no mark for other values", 4, 3, 0, 3, "2021-05-07", 0xFF2424, 0xFFFFFF, -1, false},
        {"offer, prio 4", 3, 4, 0, 0, "2021-05-07", 0xFFFFFF, 0x000000, -1, false},
        {"status 102 acts as 2", 102, 3, 0, 0, "2021-05-07", 0x0080FF, 0xFFFFFF, -1, false},
        {"status 5", 5, 2, 0, 0, "2021-05-07", 0x808080, 0x000000, -1, false},
    };
    std::vector<Row> rows;
    for (const Case& c : cases)
        rows.push_back({{"STATUSNR", QString::number(c.status)},
                        {"PRIO", QString::number(c.prio)},
                        {"HERKUNFT", QString::number(c.herkunft)},
                        {"MIAuftrag", QString::number(c.mark)},
                        {"DATBIS", QStringLiteral("'%1'").arg(QString::fromLatin1(c.datBis))}});
    OpenList(rows);

    // Runs twice. With today 10.05 the overdue end is 10.05.2021 23:00. With today 20.04, which
    // lies before kFrom, the end moves to the period start, 01.05.2021 23:00.
    const std::pair<QDate, const char*> todays[] = {{kToday, "10.05.2021 23:00"},
                                                    {QDate(2021, 4, 20), "01.05.2021 23:00"}};
    for (const auto& [today, overdueEnd] : todays) {
        const TimelineData data = Build(today);
        ASSERT_EQ(data.items.size(), std::size(cases));
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            const TimelineItem& item = data.items[i];
            EXPECT_EQ(item.background, c.background) << c.what;
            EXPECT_EQ(item.textColor, c.text) << c.what;
            // The caption text takes the same colour as the bar text in every case.
            EXPECT_EQ(item.captionTextColor, c.text) << c.what;
            EXPECT_EQ(item.imageIndex, c.image) << c.what;
            // Bars that are not overdue end on DATBIS at the default ZEITBIS, 18:00: "2021-04-30"
            // gives "30.04.2021 18:00".
            const QString end = c.overdue ? QString::fromLatin1(overdueEnd)
                                          : QDate::fromString(QString::fromLatin1(c.datBis), Qt::ISODate)
                                                    .toString(QStringLiteral("dd.MM.yyyy")) +
                                                QStringLiteral(" 18:00");
            EXPECT_EQ(Stamp(item.end), end)
                << c.what << ", today " << today.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(Stamp(item.start), QStringLiteral("03.05.2021 08:00")) << c.what;
        }
    }
}

TEST_F(PlannerTimeline, QuantityInCaptionAndTag)
{
    struct Case
    {
        Row quantities;
        const char* captionStart;
        int tag;
    };
    // With KENNZMIETEVERKAUF 1 the quantity is AUFTRMENGE + RESERVEMENGE - FREMDMENGE unless
    // AKTAUSGMENGE is larger: 3 booked and 4 issued gives 4, and 10 + 2 - 1 gives 11. With 3 it is
    // the part not yet issued, 5 - 2 = 3. The caption always shows Auftr and shows the other
    // quantities only when nonzero, with a decimal comma. The tag rounds halves to even, so 2.5
    // gives 2 and 3.5 gives 4. NULLs count as 0.
    const Case cases[] = {
        {{{"AUFTRMENGE", "3"}, {"AKTAUSGMENGE", "4"}}, "<B>4</B>  Auftr:3 Ausg:4", 4},
        {{{"AUFTRMENGE", "5"}, {"AKTAUSGMENGE", "2"}, {"KENNZMIETEVERKAUF", "3"}},
         "<B>3</B>  Auftr:5 Ausg:2",
         3},
        {{{"AUFTRMENGE", "2.5"}}, "<B>2,5</B>  Auftr:2,5", 2},
        {{{"AUFTRMENGE", "2"}, {"RESERVEMENGE", "1.5"}}, "<B>3,5</B>  Auftr:2 Rsrv:1,5", 4},
        {{{"AUFTRMENGE", "10"},
          {"FREMDMENGE", "1"},
          {"RESERVEMENGE", "2"},
          {"AKTAUSGMENGE", "3"},
          {"AUSGFREMDMENGE", "0.5"},
          {"BISHRUECKMENGE", "1.25"}},
         "<B>11</B>  Auftr:10 Frmd:1 Rsrv:2 Ausg:3 AusgFrmd:0,5 BishZur:1,25",
         11},
        {{{"AUFTRMENGE", "NULL"}, {"KENNZMIETEVERKAUF", "NULL"}, {"AKTAUSGMENGE", "NULL"}},
         "<B>0</B>  Auftr:0",
         0},
    };
    std::vector<Row> rows;
    for (const Case& c : cases) {
        Row row = c.quantities;
        // A distinct AUFTRNR per row yields the bracket number i + 1 that is checked below.
        row[QStringLiteral("AUFTRNR")] = QString::number(rows.size() + 1);
        rows.push_back(row);
    }
    OpenList(rows);
    const TimelineData data = Build();
    ASSERT_EQ(data.items.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(data.items[i].caption,
                  QString::fromUtf8(c.captionStart) +
                      QStringLiteral(" Auft 03.05.2021/08:00-07.05.2021/18:00<B>[%1]</B>").arg(i + 1));
        EXPECT_EQ(data.items[i].quantityTag, c.tag) << c.captionStart;
    }
}

TEST_F(PlannerTimeline, RowsKeysAndCells)
{
    // Three rows, two of them sharing AUFTRNR 42, and each still gets its own item and row. A NULL
    // KUNDE leaves the body text starting with ": ".
    OpenList({{{"AUFTRNR", "42"}, {"KUNDE", "NULL"}},
              {{"AUFTRNR", "7"}, {"HERKUNFT", "1"}},
              {{"AUFTRNR", "42"}, {"POSNR", "2"}}});
    // Moves the list to its end first, so the build must rewind it to read every row.
    while (!m_list.eof())
        m_list.next();

    // A previous timeline with 90-minute cells and one item. Index 3 replaces the length with 120,
    // and the items are rebuilt rather than appended, giving 3 and not 4.
    TimelineData previous;
    previous.cellMinutes = 90;
    previous.items.push_back(TimelineItem{});
    const TimelineData first = Build(kToday, 3, previous);
    EXPECT_EQ(first.periodStart, kFrom);
    EXPECT_EQ(first.cellMinutes, 120);
    // 37 days of 120-minute cells: 37 * 24 / 2 = 444.
    EXPECT_EQ(first.cellCount, 37 * 12);
    // One more row than there are items; an empty list gives 1, as EmptyListGivesOneEmptyRow
    // shows.
    EXPECT_EQ(first.rowCount, 4);
    // rowWidth is the positionWidth passed to Build.
    EXPECT_EQ(first.rowWidth, 60);
    ASSERT_EQ(first.items.size(), 3u);
    const std::pair<int, const char*> expected[] = {{42, "1"}, {7, "2"}, {42, "3"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(first.items[i].row, int(i));
        EXPECT_EQ(first.items[i].orderNumber, expected[i].first);
        EXPECT_EQ(first.items[i].key, QString::fromLatin1(expected[i].second));
    }
    EXPECT_EQ(first.items[0].bodyText, QStringList{QStringLiteral(": Fest in Halle")});
    // The list is left on its first row for the order list beside the timeline.
    ASSERT_FALSE(m_list.eof());
    EXPECT_EQ(FieldInt(m_list, QStringLiteral("AUFTRNR")), 42);
    EXPECT_EQ(FieldInt(m_list, QStringLiteral("POSNR")), 1);

    // Indexes below 1 keep the cell length the view has; keys restart.
    for (const int index : {0, -1}) {
        // With index 0 or -1 the length comes from first (120) and the width from the argument
        // (45), and keys start again at "1".
        const TimelineData again = Build(kToday, index, first, 45);
        EXPECT_EQ(again.cellMinutes, 120) << index;
        EXPECT_EQ(again.rowWidth, 45) << index;
        ASSERT_EQ(again.items.size(), 3u) << index;
        EXPECT_EQ(again.items[0].key, QStringLiteral("1")) << index;
    }
    // Index 9 selects 960-minute cells.
    EXPECT_EQ(Build(kToday, 9).cellMinutes, 960);
}

TEST_F(PlannerTimeline, CellsCoverThePeriodPlusAWeekAtTheirLength)
{
    OpenList({});
    struct Case
    {
        QDate to;
        int unitIndex;
        int minutes;
        int cells;
    };
    // Cells span from kFrom to the given end plus seven days, rounded up to whole cells, with none
    // when that span is not positive. For kTo that is 30 + 7 = 37 days, and at 480 minutes 37 * 3
    // = 111 cells. An end seven days before kFrom gives 0.
    const Case cases[] = {
        {kFrom, 8, 480, 21},                // a week of eight-hour cells
        {kTo, 8, 480, 111},                 // 37 days
        {QDate(2021, 12, 31), 8, 480, 753}, // 251 days
        {QDate(2021, 4, 28), 8, 480, 12},   // an end before the start leaves four days
        {kTo, 3, 120, 444},
        {kTo, 0, 480, 111}, // index 0 keeps the current length, here 480
        {kTo, 9, 960, 56},  // 37 days are 55.5 cells of 16 hours
        {kTo, 6, 210, 254}, // 253.7 cells of 3.5 hours
        {QDate(2021, 4, 24), 3, 120, 0},
    };
    TimelineData current;
    // The length that index 0 keeps.
    current.cellMinutes = 480;
    for (const Case& c : cases) {
        const TimelineData data =
            MakePlannerDispoTimeLine(m_list, current, kFrom, c.to, c.unitIndex, 60, kToday);
        EXPECT_EQ(data.cellMinutes, c.minutes) << c.to.toString(Qt::ISODate).toStdString() << c.unitIndex;
        EXPECT_EQ(data.cellCount, c.cells) << c.to.toString(Qt::ISODate).toStdString() << c.unitIndex;
    }
}

// Two-hour cells counted as days ended an 18-month period after 46 days.
TEST_F(PlannerTimeline, LastOrderOfEighteenMonthsLiesInsideTheCells)
{
    // The span from 2025-01-01 to 2026-06-30 is 545 days; the extra week makes 552, ending on
    // 2026-07-07. Every display unit must produce cells that reach that day without a whole spare
    // cell.
    const QDate from(2025, 1, 1);
    const QDate to(2026, 6, 30);
    OpenList({{{"AUFTRNR", "1"}, {"DATVON", "'2025-01-02'"}, {"DATBIS", "'2025-01-05'"}},
              {{"AUFTRNR", "2"}, {"DATVON", "'2026-06-27'"}, {"DATBIS", "'2026-06-30'"}}});
    // Covers every index from 0 to kDisplayUnitCount - 1, and index 0 keeps the current 30
    // minutes.
    for (int index = 0; index < kDisplayUnitCount; ++index) {
        TimelineData current;
        current.cellMinutes = 30;
        const TimelineData data = MakePlannerDispoTimeLine(m_list, current, from, to, index, 60, kToday);
        ASSERT_EQ(data.items.size(), 2u);
        // The end of the last cell is the period start at midnight plus cellMinutes * cellCount
        // minutes, computed in 64-bit seconds.
        const QDateTime cellsEnd =
            QDateTime(from, QTime(0, 0)).addSecs(60LL * data.cellMinutes * data.cellCount);
        EXPECT_EQ(Stamp(data.items[1].end), QStringLiteral("30.06.2026 18:00"));
        // Together with the next check, this requires cellsEnd to be at least the period end plus
        // a week and less than one cell beyond it, so the count must be the rounded-up one.
        EXPECT_GE(cellsEnd, QDateTime(QDate(2026, 7, 7), QTime(0, 0))) << data.cellMinutes;
        EXPECT_LT(cellsEnd, QDateTime(QDate(2026, 7, 7), QTime(0, 0)).addSecs(60LL * data.cellMinutes))
            << data.cellMinutes;
    }
}

TEST(PlannerDisplayUnits, NeighboursInTheListOfLengths)
{
    // Cases are (minutes, step, expected). A length in the list moves one place and is clamped at
    // the ends: 30 stays on -1 and 960 stays on +1. A length between entries, such as 45, goes to
    // the next entry in the step's direction. 1440, above the list, goes down to 960 and stays on
    // +1. 10 and -5, below the list, go up to 30, while 10 stays on -1. Step 0 returns the input.
    const std::tuple<int, int, int> cases[] = {
        {120, -1, 90}, {120, 1, 150},  {30, -1, 30}, {30, 1, 60},   {960, 1, 960},   {960, -1, 480},
        {240, 1, 480}, {480, -1, 240}, {45, -1, 30}, {45, 1, 60},   {1440, -1, 960}, {1440, 1, 1440},
        {10, -1, 10},  {10, 1, 30},    {-5, 1, 30},  {210, 0, 210},
    };
    for (const auto& [minutes, step, expected] : cases)
        EXPECT_EQ(NeighbourDisplayUnit(minutes, step), expected) << minutes << " " << step;
}

TEST(PlannerDisplayUnits, CellsCoveringWholeDays)
{
    // Cases are (days, minutes, cells): cells of that length covering the days, rounded up. One
    // day of 210-minute cells is 1440 / 210 = 6.86, so 7. Days of 0 or less give 0, minutes of 0
    // or less count as one minute (1440 cells per day), and a result beyond int is clamped to its
    // maximum.
    const std::tuple<long long, int, int> cases[] = {
        {1, 30, 48},  {1, 90, 16},    {1, 210, 7},
        {2, 960, 3},  {0, 120, 0},    {-3, 120, 0},
        {1, 0, 1440}, {1, -30, 1440}, {1LL << 40, 1, std::numeric_limits<int>::max()},
    };
    for (const auto& [days, minutes, cells] : cases)
        EXPECT_EQ(CellsCovering(days, minutes), cells) << days << " " << minutes;
}

TEST_F(PlannerTimeline, EmptyListGivesOneEmptyRow)
{
    OpenList({});
    // The old rowCount and items must not survive: the result has one empty row and no items, yet
    // full cells for the period.
    TimelineData previous;
    previous.rowCount = 5;
    previous.items.resize(4);
    const TimelineData data = Build(kToday, 3, previous);
    EXPECT_EQ(data.rowCount, 1);
    EXPECT_TRUE(data.items.empty());
    EXPECT_EQ(data.cellCount, 37 * 12);
    // The empty list stays at eof.
    EXPECT_TRUE(m_list.eof());
}

TEST(PlannerQuantity, TimelineQuantity)
{
    struct Case
    {
        const char* what;
        double auftr, reserve, fremd, ausg;
        int kennz;
        double expected;
    };
    // With KENNZ 3 the quantity is booked + reserve - outside - issued, e.g. 5 + 2 - 1 - 2 = 4.
    // With other values it is booked + reserve - outside, e.g. 5 + 2 - 1 = 6. When more is issued
    // than booked, the issued count is the result either way, so 3 booked and 4 issued gives 4. 2
    // booked with 3 from outside and nothing issued gives 0.
    const Case cases[] = {
        {"more issued than booked", 3, 0, 0, 4, 0, 4},
        {"more issued than booked, rental sale", 3, 0, 0, 4, 3, 4},
        {"rental sale: the part not yet issued", 5, 0, 0, 2, 3, 3},
        {"rental sale with reserve and outside supply", 5, 2, 1, 2, 3, 4},
        {"rental: booked plus reserve minus outside", 5, 2, 1, 2, 1, 6},
        {"issued equals booked", 4, 0, 0, 4, 0, 4},
        {"nothing", 0, 0, 0, 0, 0, 0},
        {"outside supply exceeds booking: the issued 0", 2, 0, 3, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TimelineQuantity(c.auftr, c.reserve, c.fremd, c.ausg, c.kennz), c.expected)
            << c.what;
}

TEST(PlannerQuantity, TagRoundsHalvesToEven)
{
    // Halves go to the even neighbour for both signs (2.5 gives 2, -1.5 gives -2); other values
    // round to the nearest int.
    const std::pair<double, int> cases[] = {{2.5, 2},  {3.5, 4},  {0.5, 0},   {1.5, 2}, {-2.5, -2},
                                            {2.49, 2}, {2.51, 3}, {-1.5, -2}, {7.0, 7}, {0.0, 0}};
    for (const auto& [quantity, tag] : cases)
        EXPECT_EQ(QuantityTag(quantity), tag) << quantity;
}

TEST(PlannerQuantity, TagOfAQuantityBeyondIntIsTheNearestInt)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Out-of-range and infinite quantities clamp to the int bounds, and NaN gives 0.
    const std::pair<double, int> cases[] = {
        {1e300, kMax},
        {2147483647.5, kMax},
        {-1e300, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [quantity, tag] : cases)
        EXPECT_EQ(QuantityTag(quantity), tag) << quantity;
}

TEST(PlannerQuantity, FormatWithUpToThreeDecimals)
{
    // Values are rounded to three decimals, trailing zeros are dropped and a comma is the
    // separator. -0.0001 rounds to "0" without a sign, and 0.9999 carries to "1".
    const std::pair<double, const char*> cases[] = {
        {5, "5"},         {0, "0"},           {2.5, "2,5"},         {3.10, "3,1"},
        {0.125, "0,125"}, {1.23456, "1,235"}, {12345.5, "12345,5"}, {-2.75, "-2,75"},
        {-0.0001, "0"},   {0.9999, "1"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatQuantity(value), QString::fromLatin1(text)) << value;
}

} // namespace
