/*
 * Checks the transport helpers. ShowTransportChain and ShowTransportChainOfRow fill a four-row
 * TransportChainPanel from a chain of send, receive, return send and return receive orders,
 * HighlightTransportChainRow marks one row, and the status, kind and list-cell helpers pick
 * colours and texts. TransportListStatement and the chain and status statements build SQL as lists
 * of lines, and the fixture TransportsTest runs them against a SQLite file built from the shared
 * schema with fixed heads in TRANSKO and positions in TRANSPO. Plain TESTs build chains in memory
 * through Order and Chain. Panel rows 0 to 3 hold send, receive, return send and return receive,
 * in that order.
 */
#include "core/lists/Transports.h"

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
#include <set>
#include <tuple>

namespace {

// Dates in May 2026, the month in which the fixture's transports fall.
QDate May(int day)
{
    return QDate(2026, 5, day);
}

// Times, both versand texts and the status are fixed, so panel rows built from two heads differ
// only by number, branch and date. Row 0 shows the head's versandArt and row 1 its versandText.
TransportOrderHead Order(int auftrNr, int zuAuftrNr, const char* from, const char* to, const QDate& datumVon,
                         const QDate& datumBis)
{
    TransportOrderHead o;
    o.auftrNr = auftrNr;
    o.zuAuftrNr = zuAuftrNr;
    o.vonFiliale = QLatin1String(from);
    o.anFiliale = QLatin1String(to);
    o.datumVon = datumVon;
    o.datumBis = datumBis;
    o.zeitVon = QStringLiteral("07:30");
    o.zeitBis = QStringLiteral("15:00");
    o.versandArt = QStringLiteral("Sprinter");
    o.versandText = QStringLiteral("Rampe 2");
    o.statusNr = 3;
    o.statusText = QStringLiteral("Versendet");
    return o;
}

// Sent from ZENT to NORD and, when `backFrom` is valid, sent back.
TransportChain Chain(const QDate& sendFrom, const QDate& sendTo, const QDate& backFrom = {},
                     const QDate& backTo = {})
{
    TransportChain c;
    // The main transport number equals the send order's own number, as in the fixture's heads.
    c.zuTranspAuftrNr = 501;
    c.send = Order(501, 502, "ZENT", "NORD", sendFrom, sendTo);
    // The receive status is kept apart from the send head; row 1 shows this pair, not the send
    // order's status.
    c.receiveStatus = {2, QStringLiteral("Gepackt")};
    if (backFrom.isValid()) {
        c.returnSend = Order(503, 504, "NORD", "ZENT", backFrom, backTo);
        // Return orders get status 1, so rows 2 and 3 show a status and colours that differ from
        // rows 0 and 1.
        c.returnSend->statusNr = 1;
        c.returnSend->statusText = QStringLiteral("Offen");
        c.returnReceiveStatus = {1, QStringLiteral("Offen")};
    }
    return c;
}

// Collects the four duration texts in row order: send, stay at the receiver, return send, total.
QStringList Durations(const TransportChainPanel& p)
{
    QStringList d;
    for (const TransportChainRow& row : p.rows)
        d << row.duration;
    return d;
}

TEST(Transports, ChainDurationsInCalendarDays)
{
    struct Case
    {
        const char* what;
        TransportChain chain;
        QStringList durations; // send, stay at the receiver, return send, total
    };
    // Durations are day differences between the dates. The send runs datumVon to datumBis (03.05
    // to 05.05 is 2), the stay runs from arrival to return start (05.05 to 12.05 is 7), then comes
    // the return send (1), and the total runs from send start to return end (10). Without a return
    // order only the send duration is filled.
    const Case cases[] = {
        {"sent 03.05., arriving 05.05., back 12.05. to 13.05.",
         Chain(May(3), May(5), May(12), May(13)),
         {"2", "7", "1", "10"}},
        {"29 February counted",
         Chain(QDate(2024, 2, 28), QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2024, 3, 1)),
         {"2", "0", "0", "2"}},
        {"sent back before the arrival: a negative stay",
         Chain(May(3), May(5), May(4), May(6)),
         {"2", "-1", "2", "3"}},
        {"a missing start date is day 0 of the suite's date system",
         Chain(QDate(), May(5)),
         {"46147", "", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Durations(ShowTransportChain(c.chain)), c.durations) << c.what;
    // TransportDays(a, b) counts the days from b to a, so a later first date gives a positive
    // number; the span includes 29 February 2024, hence 366.
    EXPECT_EQ(TransportDays(QDate(2024, 3, 1), QDate(2023, 3, 1)), 366);
    EXPECT_EQ(TransportDays(QDate(2023, 3, 1), QDate(2024, 3, 1)), -366);
}

TEST(Transports, ChainRowsTakeTheirValuesFromSendAndReturnOrders)
{
    // Rows 0 and 1 come from the send head: number, then zuAuftrNr; branch from, then to; start,
    // then end date and time; versandArt, then versandText. Rows 2 and 3 are filled the same way
    // from the return send head.
    const TransportChainPanel p = ShowTransportChain(Chain(May(3), May(5), May(12), May(13)));
    EXPECT_EQ(p.zuTranspAuftrNr, 501);
    struct Expected
    {
        const char* number;
        const char* branch;
        const char* date;
        const char* time;
        const char* last;
        const char* status;
        int background;
        int text;
    };
    // The status colours follow the status numbers: 3 on the send head, 2 on the receive status
    // and 1 on both return rows, matching StatusColoursAndKindTexts.
    const Expected rows[] = {
        {"501", "ZENT", "03.05.2026", "07:30", "Sprinter", "[Versendet]", kColorRed, kColorWhite},
        {"502", "NORD", "05.05.2026", "15:00", "Rampe 2", "[Gepackt]", 0xA9ADFE, kColorWhite},
        {"503", "NORD", "12.05.2026", "07:30", "Sprinter", "[Offen]", kColorYellow, 0xE10000},
        {"504", "ZENT", "13.05.2026", "15:00", "Rampe 2", "[Offen]", kColorYellow, 0xE10000},
    };
    for (size_t i = 0; i < 4; ++i) {
        const TransportChainRow& row = p.rows[i];
        const Expected& e = rows[i];
        EXPECT_EQ(row.number, QLatin1String(e.number)) << i;
        EXPECT_EQ(row.branch, QLatin1String(e.branch)) << i;
        EXPECT_EQ(row.date, QLatin1String(e.date)) << i;
        EXPECT_EQ(row.time, QLatin1String(e.time)) << i;
        EXPECT_EQ(row.last, QLatin1String(e.last)) << i;
        EXPECT_EQ(row.statusText, QLatin1String(e.status)) << i;
        // Every filled row shows its status box, whereas a cleared row's box is transparent.
        EXPECT_FALSE(row.statusTransparent) << i;
        EXPECT_EQ(row.statusBackground, e.background) << i;
        EXPECT_EQ(row.statusTextColor, e.text) << i;
    }
    EXPECT_EQ(p.receiveDurationCaption, QStringLiteral("Dauer:"));
    EXPECT_TRUE(p.receiveDurationVisible);
    // A missing date shows nothing.
    EXPECT_EQ(ShowTransportChain(Chain(QDate(), May(5))).rows[0].date, QString());
}

TEST(Transports, WithoutReturnTransportAndWhatClearingMeans)
{
    // A default-constructed panel is what a cleared panel looks like: empty fields and "[]" on a
    // transparent box, with black text and the duration caption "Dauer:" visible.
    const TransportChainPanel cleared;
    EXPECT_EQ(cleared.zuTranspAuftrNr, 0);
    EXPECT_EQ(cleared.receiveDurationCaption, QStringLiteral("Dauer:"));
    EXPECT_TRUE(cleared.receiveDurationVisible);
    for (const TransportChainRow& row : cleared.rows) {
        EXPECT_TRUE(row.number.isEmpty() && row.branch.isEmpty() && row.date.isEmpty() &&
                    row.time.isEmpty() && row.duration.isEmpty() && row.last.isEmpty());
        EXPECT_EQ(row.statusText, QStringLiteral("[]"));
        EXPECT_TRUE(row.statusTransparent);
        EXPECT_EQ(row.statusTextColor, kColorBlack);
    }

    // Without a return send the caption changes and receiveDurationVisible turns false. Rows 2 and
    // 3 stay cleared, while row 1 still shows the send head's zuAuftrNr.
    const TransportChainPanel oneWay = ShowTransportChain(Chain(May(3), May(5)));
    EXPECT_EQ(oneWay.zuTranspAuftrNr, 501);
    EXPECT_EQ(oneWay.receiveDurationCaption, QStringLiteral("Kein Rücktransport !"));
    EXPECT_FALSE(oneWay.receiveDurationVisible);
    EXPECT_EQ(oneWay.rows[0].duration, QStringLiteral("2"));
    EXPECT_EQ(oneWay.rows[1].number, QStringLiteral("502"));
    EXPECT_EQ(oneWay.rows[2].statusText, QStringLiteral("[]"));
    EXPECT_TRUE(oneWay.rows[3].statusTransparent);
    EXPECT_TRUE(oneWay.rows[3].number.isEmpty());

    // A chain without send order or without main transport number shows as cleared.
    TransportChain noSend = Chain(May(3), May(5), May(12), May(13));
    // Dropping the send head clears the whole panel, the return rows included, even though the
    // return send is still set.
    noSend.send.reset();
    EXPECT_EQ(ShowTransportChain(noSend).zuTranspAuftrNr, 0);
    EXPECT_TRUE(ShowTransportChain(noSend).rows[2].number.isEmpty());
    TransportChain unchained = Chain(May(3), May(5));
    // A zuTranspAuftrNr of 0 clears the panel as well.
    unchained.zuTranspAuftrNr = 0;
    EXPECT_TRUE(ShowTransportChain(unchained).rows[0].number.isEmpty());
}

TEST(Transports, HighlightingMarksOneRow)
{
    TransportChainPanel p = ShowTransportChain(Chain(May(3), May(5), May(12), May(13)));
    // Unmarked gradient ends: rows 0 and 1 share one value and rows 2 and 3 another.
    const std::array<int, 4> base{0x8CFFFF, 0x8CFFFF, 0xC6FFC6, 0xC6FFC6};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(p.rows[i].gradientEnd, base[i]) << i;
    struct Case
    {
        int kind;
        std::array<int, 4> gradients;
        std::array<int, 4> statusTexts;
    };
    // Kinds 1 to 4 mark row kind - 1 with a stronger gradient and a status text colour of its
    // pair, and kind 0 marks none. The cases run in order on the same panel, so each one also
    // shows the previous mark being removed.
    const Case cases[] = {
        {1, {0x00E8E8, 0x8CFFFF, 0xC6FFC6, 0xC6FFC6}, {kColorWhite, kColorBlack, kColorBlack, kColorBlack}},
        {2, {0x8CFFFF, 0x00E8E8, 0xC6FFC6, 0xC6FFC6}, {kColorBlack, kColorWhite, kColorBlack, kColorBlack}},
        {3, {0x8CFFFF, 0x8CFFFF, 0x71FF71, 0xC6FFC6}, {kColorBlack, kColorBlack, 0xE10000, kColorBlack}},
        {4, {0x8CFFFF, 0x8CFFFF, 0xC6FFC6, 0x71FF71}, {kColorBlack, kColorBlack, kColorBlack, 0xE10000}},
        {0, base, {kColorBlack, kColorBlack, kColorBlack, kColorBlack}},
    };
    for (const Case& c : cases) {
        HighlightTransportChainRow(p, c.kind);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(p.rows[i].gradientEnd, c.gradients[i]) << c.kind << "/" << i;
            EXPECT_EQ(p.rows[i].statusTextColor, c.statusTexts[i]) << c.kind << "/" << i;
        }
    }
    EXPECT_EQ(p.rows[0].number, QStringLiteral("501")); // the values stay
}

TEST(Transports, StatusColoursAndKindTexts)
{
    // Cases are (status, background, text). Codes 1, 2, 3, 4, 6, 8 and 9 have their own pair;
    // every other code shown here, the negative one included, falls back to kColorGray with black
    // text.
    const std::tuple<int, int, int> codes[] = {
        {1, kColorYellow, 0xE10000},  {2, 0xA9ADFE, kColorWhite},    {3, kColorRed, kColorWhite},
        {4, 0x5555FF, kColorWhite},   {6, 0xDDDDDD, 0xE10000},       {8, kColorGray, kColorWhite},
        {9, kColorGray, kColorWhite}, {0, kColorGray, kColorBlack},  {5, kColorGray, kColorBlack},
        {7, kColorGray, kColorBlack}, {10, kColorGray, kColorBlack}, {-1, kColorGray, kColorBlack},
    };
    for (const auto& [code, background, text] : codes) {
        EXPECT_EQ(GetTransportStatusColor(code), background) << code;
        EXPECT_EQ(GetTransportStatusFontColor(code), text) << code;
    }
    // Kind texts exist for 1 to 4 only; other kinds give an empty text.
    const std::pair<int, const char*> kinds[] = {
        {1, "Transport SendeAuftrag"},
        {2, "Transport EmpfangsAuftrag"},
        {3, "RückTransport SendeAuftrag"},
        {4, "RückTransport EmpfangsAuftrag"},
        {0, ""},
        {5, ""},
    };
    for (const auto& [kind, text] : kinds)
        EXPECT_EQ(TransportArtText(kind), QString::fromUtf8(text)) << kind;
}

TEST(Transports, ListCellRules)
{
    using K = TransportListColumnKind;
    struct Case
    {
        const char* what;
        TransportListRowFacts row;
        K column;
        bool selected;
        CellColors expected;
    };
    // The facts read as (kind, order status, position status). Unselected plain cells take their
    // colour from the kind, with kinds 1 and 3 in bold. The two status columns take the colour of
    // the order or position status instead, here 3 and 5. Selection overrides both: kinds 1 and 2
    // get one colour with black text, kinds 3, 4 and 7 another with white. Bold still follows the
    // kind.
    const Case cases[] = {
        {"send order: pale yellow, bold", {1, 1, 1}, K::Plain, false, {0xD2FFFF, kColorBlack, true}},
        {"receive order: pale yellow, not bold", {2, 1, 1}, K::Plain, false, {0xD2FFFF, kColorBlack, false}},
        {"return send order: pale green, bold", {3, 1, 1}, K::Plain, false, {0xE1FFE1, kColorBlack, true}},
        {"return receive order: pale green", {4, 1, 1}, K::Plain, false, {0xE1FFE1, kColorBlack, false}},
        {"unknown kind: the list's own colours", {0, 1, 1}, K::Plain, false, {scWindow, kColorBlack, false}},
        {"order status column", {2, 3, 1}, K::OrderStatusText, false, {kColorRed, kColorBlack, false}},
        {"position status column", {3, 3, 5}, K::PositionStatusText, false, {kColorGray, kColorBlack, true}},
        {"selected send order", {1, 3, 3}, K::OrderStatusText, true, {0x00E1E1, kColorBlack, true}},
        {"selected receive order", {2, 3, 3}, K::Plain, true, {0x00E1E1, kColorBlack, false}},
        {"selected return send order", {3, 1, 1}, K::PositionStatusText, true, {0x408000, kColorWhite, true}},
        {"selected return receive order", {4, 1, 1}, K::Plain, true, {0x408000, kColorWhite, false}},
        {"selected row of unknown kind", {7, 1, 1}, K::Plain, true, {0x408000, kColorWhite, false}},
    };
    for (const Case& c : cases) {
        const CellColors got = TransportListCellColors(c.row, c.column, c.selected);
        EXPECT_EQ(got.background, c.expected.background) << c.what;
        EXPECT_EQ(got.text, c.expected.text) << c.what;
        EXPECT_EQ(got.bold, c.expected.bold) << c.what;
    }
    // The column kind is found by name: the mixed-case name still maps to the order status column,
    // and the "_1" name, the position's copy of the column, maps to the position status.
    EXPECT_EQ(TransportListColumnKindOf(QStringLiteral("Bearbeitungs_Status_Text")), K::OrderStatusText);
    EXPECT_EQ(TransportListColumnKindOf(QStringLiteral("BEARBEITUNGS_STATUS_TEXT_1")), K::PositionStatusText);
    EXPECT_EQ(TransportListColumnKindOf(QStringLiteral("STATUSTEXT")), K::Plain);
}

TEST(Transports, StatementLines)
{
    // The statements are built under the MSSQL type; the expected lines show dates as dd.MM.yyyy
    // text.
    SetDatabaseTypeAndPrefix(dbtMSSQL, QString());
    // The article text is trimmed and its straight quote is replaced by ´ inside the literal. A
    // position is kept when its DATVON is on or before the end and its DATBIS on or after the
    // start, with a status of 1 to 4, and the branch may be either the first or the second
    // transport branch.
    const QStringList lines =
        TransportListStatement(QStringLiteral(" O'Neil "), QStringLiteral("ZENT"), May(3), May(17));
    EXPECT_EQ(lines,
              QStringList({
                  QStringLiteral("SELECT TRANSPO.TRANSPORT_ART, TRANSKO.AUFTRNR, TRANSKO.VON_FILIALE,"),
                  QStringLiteral("TRANSKO.AN_FILIALE, TRANSKO.BEARBEITUNGS_STATUS_TEXT,"),
                  QStringLiteral("TRANSPO.DATVON, TRANSPO.DATBIS, TRANSPO.ZEITVON, TRANSPO.ZEITBIS,"),
                  QStringLiteral("TRANSKO.STATUSTEXT, TRANSPO.POSNR, TRANSPO.ARTNR, "
                                 "TRANSPO.BEARBEITUNGS_STATUS_TEXT,"),
                  QStringLiteral("TRANSPO.MENGE, TRANSPO.LIEFERMENGE, TRANSPO.STATUSTEXT, "
                                 "TRANSPO.ERST_TRANSP_FILIALE,"),
                  QStringLiteral("TRANSPO.ZWEIT_TRANSP_FILIALE, TRANSKO.ZUTRANSPAUFTRNR, "),
                  QStringLiteral("TRANSKO.BEARBEITUNGS_STATUS_NR, TRANSPO.BEARBEITUNGS_STATUS_NR "),
                  QStringLiteral("FROM ~transpo TRANSPO"),
                  QStringLiteral("LEFT OUTER JOIN ~transko TRANSKO ON TRANSPO.TRANSKO_ID = TRANSKO.ID"),
                  QStringLiteral("WHERE "),
                  QStringLiteral("      (TRANSPO.ARTNR = 'O´Neil')"),
                  QStringLiteral("AND   (TRANSPO.BEARBEITUNGS_STATUS_NR IN (1,2,3,4) )"),
                  QStringLiteral("AND ("),
                  QStringLiteral("        (TRANSPO.DATVON <= '17.05.2026')"),
                  QStringLiteral("      AND"),
                  QStringLiteral("        (TRANSPO.DATBIS >= '03.05.2026')"),
                  QStringLiteral("     )"),
                  QStringLiteral("AND ("),
                  QStringLiteral("        (TRANSPO.ERST_TRANSP_FILIALE = 'ZENT')"),
                  QStringLiteral("      OR "),
                  QStringLiteral("        (TRANSPO.ZWEIT_TRANSP_FILIALE = 'ZENT')"),
                  QStringLiteral("     )"),
              }));
    // An empty branch is the empty text, not NULL.
    EXPECT_EQ(TransportListStatement(QStringLiteral("A"), QString(), May(3), May(17))[18],
              QStringLiteral("        (TRANSPO.ERST_TRANSP_FILIALE = '')"));
    // The chain statement selects heads by their main transport number and transport kind.
    EXPECT_EQ(
        TransportChainOrderStatement(1234567, 3),
        QStringList({QStringLiteral("SELECT "),
                     QStringLiteral("AUFTRNR, ZUAUFTRNR, VON_FILIALE, AN_FILIALE, DATUMVON, DATUMBIS, "),
                     QStringLiteral("ZEITVON, ZEITBIS, VERSANDART, VERSANDTEXT, BEARBEITUNGS_STATUS_TEXT, "
                                    "BEARBEITUNGS_STATUS_NR "),
                     QStringLiteral("FROM ~TRANSKO "), QStringLiteral("WHERE ZUTRANSPAUFTRNR = 1234567"),
                     QStringLiteral("  AND TRANSPORT_ART = 3")}));
    // The status statement reads text and number of a single head by its AUFTRNR.
    EXPECT_EQ(
        TransportOrderStatusStatement(70002),
        QStringList({QStringLiteral("SELECT BEARBEITUNGS_STATUS_TEXT, BEARBEITUNGS_STATUS_NR FROM ~TRANSKO "),
                     QStringLiteral("WHERE AUFTRNR = 70002")}));
    // Resets the type so later tests do not inherit MSSQL.
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

// Article A. Chain 501: send 501 (ZENT to NORD, 03.05.-05.05.), receive 502, return send 503 (12.05.-13.05.),
// return receive 504. Chain 601: send only, its receive order 602 has no head. Order 701 without main
// transport number, with empty branches. Chain 801: a receive order without send order. Positions of
// heads 6 and 9 have no head at all.
class TransportsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString file = m_dir.path(QStringLiteral("transports.sqlite"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("transportFixture"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            // Creates the tables from the shared schema in the SQLite dialect with no prefix.
            ApplySchema(db, SqlDialect::SQLite, QString());
            QSqlQuery q(db);
            // Heads 1 to 4 form chain 501 with kinds 1 to 4, head 5 is send order 601 without a
            // return, head 7 is order 701 with ZUTRANSPAUFTRNR 0 and empty branches, and head 8 is
            // a receive order of chain 801. No head has ID 6 or 9. Head 1's VERSANDART carries
            // surrounding spaces for the trimming check, and heads 3 and 4 store ZEITBIS as
            // "10-00".
            ASSERT_TRUE(q.exec(QStringLiteral(
                "insert into TRANSKO (ID, AUFTRNR, ZUAUFTRNR, ZUTRANSPAUFTRNR, TRANSPORT_ART, VON_FILIALE, "
                "AN_FILIALE, DATUMVON, DATUMBIS, ZEITVON, ZEITBIS, VERSANDART, VERSANDTEXT, "
                "BEARBEITUNGS_STATUS_NR, BEARBEITUNGS_STATUS_TEXT, STATUSTEXT) values "
                "(1, 501, 502, 501, 1, 'ZENT', 'NORD', '2026-05-03', '2026-05-05', '07:30', '15:00', "
                "' Sprinter ', 'Rampe 2', 3, 'Versendet', 'Ware unterwegs'),"
                "(2, 502, 0, 501, 2, 'ZENT', 'NORD', '2026-05-03', '2026-05-05', '07:30', '15:00', "
                "'Sprinter', NULL, 2, 'Gepackt', 'bereit'),"
                "(3, 503, 504, 501, 3, 'NORD', 'ZENT', '2026-05-12', '2026-05-13', '08:00', '10-00', "
                "'LKW', 'anrufen', 1, 'Offen', 'neu'),"
                "(4, 504, 0, 501, 4, 'NORD', 'ZENT', '2026-05-12', '2026-05-13', '08:00', '10-00', "
                "'LKW', NULL, 4, 'Teilgeliefert', 'teils'),"
                "(5, 601, 602, 601, 1, 'ZENT', 'WEST', '2026-05-06', '2026-05-07', NULL, NULL, "
                "NULL, NULL, 1, 'Offen', 'neu'),"
                "(7, 701, 0, 0, 1, '', '', '2026-05-04', '2026-05-04', NULL, NULL, NULL, NULL, 1, 'Offen', "
                "'neu'),"
                "(8, 802, 0, 801, 2, 'SUED', 'ZENT', '2026-05-04', '2026-05-05', NULL, NULL, NULL, NULL, 1, "
                "'Offen', 'neu')")));
            // All positions are article A except one B on head 1. Head 4's position has status 6,
            // outside the listed 1 to 4. Heads 6 and 9 do not exist, so the left join leaves the
            // head columns of their positions empty.
            ASSERT_TRUE(q.exec(QStringLiteral(
                "insert into TRANSPO (TRANSKO_ID, POSNR, ARTNR, TRANSPORT_ART, BEARBEITUNGS_STATUS_NR, "
                "BEARBEITUNGS_STATUS_TEXT, STATUSTEXT, ERST_TRANSP_FILIALE, ZWEIT_TRANSP_FILIALE, DATVON, "
                "DATBIS, MENGE, LIEFERMENGE) values "
                "(1, 1, 'A', 1, 1, 'Pos offen', 'Pos neu', 'ZENT', 'NORD', '2026-05-03', '2026-05-05', 6, 0),"
                "(1, 2, 'B', 1, 1, 'Pos offen', 'Pos neu', 'ZENT', 'NORD', '2026-05-03', '2026-05-05', 1, 0),"
                "(2, 1, 'A', 2, 2, 'Pos gepackt', 'Pos bereit', 'ZENT', 'NORD', '2026-05-03', '2026-05-05', "
                "6, 0),"
                "(3, 1, 'A', 3, 3, 'Pos vers', 'Pos unterwegs', 'ZENT', 'NORD', '2026-05-12', '2026-05-13', "
                "6, 6),"
                "(4, 1, 'A', 4, 6, 'Pos erl', 'Pos fertig', 'ZENT', 'NORD', '2026-05-12', '2026-05-13', 6, "
                "6),"
                "(6, 1, 'A', 1, 4, 'Pos teil', 'Pos teils', 'WEST', 'ZENT', '2026-05-06', '2026-05-07', 2, "
                "1),"
                "(7, 1, 'A', 1, 1, 'Pos offen', 'Pos neu', '', '', '2026-05-04', '2026-05-04', 1, 0),"
                "(8, 1, 'A', 2, 1, 'Pos offen', 'Pos neu', 'SUED', 'WEST', '2026-05-04', '2026-05-05', 1, 0),"
                "(9, 1, 'A', 1, 2, 'Pos gepackt', 'Pos bereit', 'ZENT', 'SUED', '2026-05-20', '2026-05-21', "
                "3, 0)")));
        }
        // Every handle of the side connection was closed in the scope above, so it can be removed
        // before the suite connection opens the same file.
        QSqlDatabase::removeDatabase(QStringLiteral("transportFixture"));
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
    }
    void TearDown() override
    {
        // Each feedback message becomes its own failure, carrying its text.
        for (const auto& m : m_feedback.messages)
            ADD_FAILURE() << m.text.toStdString();
        SetDatabaseTypeAndPrefix(dbtNone, QString());
    }

    // (order number, kind, position's first branch) of the listed positions.
    std::set<std::tuple<int, int, QString>> list(const QString& branch, const QDate& from, const QDate& to)
    {
        // The article is always "A"; only the branch and the period vary.
        EXPECT_TRUE(OpenQuerySQL(m_list, TransportListStatement(QStringLiteral("A"), branch, from, to)));
        std::set<std::tuple<int, int, QString>> rows;
        // Collects into a set, so cases compare without depending on row order. Positions without
        // a head appear with AUFTRNR 0.
        for (m_list.first(); !m_list.eof(); m_list.next())
            rows.insert({FieldInt(m_list, QStringLiteral("AUFTRNR")),
                         FieldInt(m_list, QStringLiteral("TRANSPORT_ART")),
                         FieldStr(m_list, QStringLiteral("ERST_TRANSP_FILIALE"))});
        // Rewinds, so callers that walk the list again start on its first row.
        m_list.first();
        return rows;
    }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("transportTest")};
    Query m_list{&m_connection, QStringLiteral("qryAufBearbPos")};
    Query m_chain{&m_connection, QStringLiteral("qryTransportKette")};
};

TEST_F(TransportsTest, ListsOpenPositionsOfTheArticleThatTouchPeriodAndBranch)
{
    const QString zent = QStringLiteral("ZENT");
    struct Case
    {
        const char* what;
        QString branch;
        QDate from;
        QDate to;
        std::set<std::tuple<int, int, QString>> rows;
    };
    // For May 1 to 31 at ZENT the list holds chain 501's three open positions, excluding 504's
    // position with status 6. It also holds head 6's position, whose first branch is WEST and
    // second is ZENT, and head 9's position through its first branch. Article B, 701's empty
    // branches and head 8's SUED/WEST are left out. The period May 5 to 12 touches 501 on its last
    // day and 503 on its first, and drops head 9, which lies at 20.05.
    const Case cases[] = {
        {"open positions of the first or second branch; closed status 6 and article B not",
         zent,
         May(1),
         May(31),
         {{501, 1, zent}, {502, 2, zent}, {503, 3, zent}, {0, 1, QStringLiteral("WEST")}, {0, 1, zent}}},
        {"touching the period at its ends",
         zent,
         May(5),
         May(12),
         {{501, 1, zent}, {502, 2, zent}, {503, 3, zent}, {0, 1, QStringLiteral("WEST")}}},
        {"a period between the transports", zent, May(8), May(11), {}},
        {"the empty branch matches empty branches only", QString(), May(1), May(31), {{701, 1, QString()}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list(c.branch, c.from, c.to), c.rows) << c.what;

    // The order's columns keep their names, the position's get "_1".
    list(zent, May(3), May(3));
    // Walks to order 501, as other rows of that day may come first.
    while (!m_list.eof() && FieldInt(m_list, QStringLiteral("AUFTRNR")) != 501)
        m_list.next();
    ASSERT_FALSE(m_list.eof());
    EXPECT_EQ(FieldStr(m_list, QStringLiteral("BEARBEITUNGS_STATUS_TEXT")), QStringLiteral("Versendet"));
    EXPECT_EQ(FieldStr(m_list, QStringLiteral("BEARBEITUNGS_STATUS_TEXT_1")), QStringLiteral("Pos offen"));
    EXPECT_EQ(FieldStr(m_list, QStringLiteral("STATUSTEXT")), QStringLiteral("Ware unterwegs"));
    EXPECT_EQ(FieldStr(m_list, QStringLiteral("STATUSTEXT_1")), QStringLiteral("Pos neu"));
    EXPECT_EQ(FieldInt(m_list, QStringLiteral("BEARBEITUNGS_STATUS_NR")), 3);
    EXPECT_EQ(FieldInt(m_list, QStringLiteral("BEARBEITUNGS_STATUS_NR_1")), 1);
    EXPECT_EQ(FieldInt(m_list, QStringLiteral("ZUTRANSPAUFTRNR")), 501);
}

TEST_F(TransportsTest, ChainIsReadFromTheOrderHeads)
{
    TransportChainPanel panel;
    // Loads chain 501 for kind 2, reading its heads through m_chain.
    ShowTransportChainOfRow(panel, m_chain, 501, 2);
    EXPECT_EQ(panel.zuTranspAuftrNr, 501);
    EXPECT_EQ(Durations(panel), QStringList({"2", "7", "1", "10"}));
    EXPECT_EQ(panel.rows[0].last, QStringLiteral("Sprinter")); // trimmed
    EXPECT_EQ(panel.rows[1].last, QStringLiteral("Rampe 2"));  // both from the send order
    EXPECT_EQ(panel.rows[3].last, QStringLiteral("anrufen"));
    EXPECT_EQ(panel.rows[1].statusText, QStringLiteral("[Gepackt]")); // the receive order's own status
    EXPECT_EQ(panel.rows[3].statusText, QStringLiteral("[Teilgeliefert]"));
    // The ZEITBIS text is shown as stored, not parsed.
    EXPECT_EQ(panel.rows[3].time, QStringLiteral("10-00"));
    EXPECT_EQ(panel.rows[2].gradientEnd, 0xC6FFC6); // a fresh chain marks no row

    // The same chain again: only the row of the kind is marked, nothing is read.
    panel.rows[0].last = QStringLiteral("kept");
    ShowTransportChainOfRow(panel, m_chain, 501, 3);
    EXPECT_EQ(panel.rows[0].last, QStringLiteral("kept"));
    EXPECT_EQ(panel.rows[2].gradientEnd, 0x71FF71);
    // Row 0 keeps black status text, since kind 3 marks row 2.
    EXPECT_EQ(panel.rows[0].statusTextColor, kColorBlack);

    // No return transport; the receive order has no head: status 0, grey box, black "[]".
    ShowTransportChainOfRow(panel, m_chain, 601, 1);
    EXPECT_EQ(panel.zuTranspAuftrNr, 601);
    EXPECT_EQ(panel.receiveDurationCaption, QStringLiteral("Kein Rücktransport !"));
    EXPECT_FALSE(panel.receiveDurationVisible);
    EXPECT_EQ(panel.rows[1].statusText, QStringLiteral("[]"));
    // An absent receive head still shows its status box, unlike a cleared row.
    EXPECT_FALSE(panel.rows[1].statusTransparent);
    EXPECT_EQ(panel.rows[1].statusBackground, kColorGray);
    EXPECT_EQ(panel.rows[1].statusTextColor, kColorBlack);
    EXPECT_TRUE(panel.rows[2].number.isEmpty());
    // Head 5's NULL ZEITVON shows as an empty time.
    EXPECT_EQ(panel.rows[0].time, QString());

    // The next chain with a return transport shows "Dauer:" again.
    ShowTransportChainOfRow(panel, m_chain, 501, 1);
    EXPECT_EQ(panel.receiveDurationCaption, QStringLiteral("Dauer:"));
    EXPECT_TRUE(panel.receiveDurationVisible);
    EXPECT_EQ(panel.rows[1].duration, QStringLiteral("7"));

    // Without main transport number, or without send order: cleared and forgotten.
    for (const int chain : {0, 801}) {
        // Loading 501 first makes sure the panel is filled before the chain that should clear it.
        ShowTransportChainOfRow(panel, m_chain, 501, 1);
        // Chain 801 has only a receive head, so there is no send order.
        ShowTransportChainOfRow(panel, m_chain, chain, 2);
        EXPECT_EQ(panel.zuTranspAuftrNr, 0) << chain;
        EXPECT_TRUE(panel.rows[0].number.isEmpty()) << chain;
        EXPECT_TRUE(panel.rows[0].statusTransparent) << chain;
    }
}

} // namespace
