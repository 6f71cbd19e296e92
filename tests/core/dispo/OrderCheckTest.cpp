// The order check reads the movements of all of an order's articles at once, over the union of its
// positions' periods, and computes each position over its own period: every figure must be the one the
// position's own day table gives.
#include "SchemaScript.h"
#include "core/app/CentralOptions.h"
#include "core/data/DatabaseType.h"
#include "core/data/SqliteTextComparison.h"
#include "core/dispo/OrderCheckOracle.h"
#include "core/dispo/OrderCheckTexts.h"
#include "core/dispo/SourcesOracle.h"
#include "core/dispo/StoredKeys.h"
#include "support/Dice.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlError>
#include <random>

namespace {

// Random dates are offsets from kFrom. kToday, nineteen days later, is the day every random check
// runs on, so periods fall before, around and after it.
const QDate kFrom(2026, 3, 1);
const QDate kToday(2026, 3, 20);
// The random orders under check are 5001 to 5012; RandomRows writes their rows after all the other
// movements.
constexpr int kFirstOrder = 5001;
constexpr int kOrders = 12;

// Look-alike numbers ("A-3" and "A-3 ", "Ä-1" and "ä-1") are one article to the program's connection, as
// to the servers: one master row, movements under both spellings. "O'Neil" loses its apostrophe in the
// literal and finds none of its own rows.
const QStringList kArticles{QStringLiteral("A-1"), QStringLiteral("A-3"), QStringLiteral("A-3 "),
                            QStringLiteral("Ä-1"), QStringLiteral("ä-1"), QStringLiteral("O'Neil"),
                            QStringLiteral("C-1")};
const char* const kBranches[] = {"ZENT", "NORD", "SUED"};
const int kStatuses[] = {1, 2, 3, 4, 6, 5};
// Start and end times include an empty text, a text that is no time, and a single-digit hour, so
// time handling sees more than HH:MM.
const char* const kTimes[] = {"", "08:00", "12:00", "23:45", "23:30", "0:14", "ab", "16:00"};

// Dice with the test's own draws: quantities as full-precision text, and quoted ISO dates around
// kFrom.
class OrderDice : public Dice
{
public:
    using Dice::Dice;
    QString quantity(int hi)
    {
        // Either a whole number from 0 to hi or a multiple of 0.5 up to hi; for hi 6, between(0,
        // 12) * 0.5 gives 0, 0.5 and so on up to 6.
        const double v = chance(70) ? between(0, hi) : between(0, 2 * hi) * 0.5;
        // Seventeen significant digits write the double so that SQLite reads back the same value.
        return QString::number(v, 'g', 17);
    }
    // day(-1) gives '2026-02-28'.
    QString day(int offset) { return QLatin1Char('\'') + kFrom.addDays(offset).toString(Qt::ISODate) + '\''; }
    // Sometimes NULL, otherwise a day from 40 before to 60 after kFrom, so some movements lack a
    // start, an end or both.
    QString date() { return chance(3) ? QStringLiteral("NULL") : day(between(-40, 60)); }
};

// SQL quoting: O'Neil becomes 'O''Neil'. The copy is needed because replace changes the string it
// is called on.
QString Quoted(const QString& s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// One MAUFPO insert for the given keys and ready-made date literals, with every other column drawn
// from the dice.
QString PositionRow(OrderDice& d, int auftrNr, int posNr, int untPosNr, const QString& article,
                    const QString& from, const QString& to)
{
    // The single-argument arg calls fill %1 to %10 in turn, the nine-string call fills the next
    // lowest, %11 to %19, and the last call fills %20.
    return QStringLiteral(
               "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, STATUSNR, "
               "KENNZMIETEVERKAUF, FILIALE, PRIO, SONDERSTATUS, DATVON, ZEITVON, DATBIS, ZEITBIS, "
               "AUFTRMENGE, FREMDMENGE, TransferMenge, RESERVEMENGE, AKTAUSGMENGE, "
               "BISHRUECKMENGE, KENNZ3) values (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, "
               "%13, %14, %15, %16, %17, %18, %19, %20, 0)")
        .arg(auftrNr)
        .arg(posNr)
        .arg(untPosNr)
        .arg(Quoted(article))
        .arg(d.chance(20) ? d.between(1, 3) : 0)
        .arg(d.pick(kStatuses))
        .arg(d.chance(80) ? 1 : d.between(2, 3))
        .arg(d.text(d.pick(kBranches)))
        .arg(d.between(0, 4))
        .arg(d.chance(10) ? 1 : 0)
        .arg(from, d.text(d.pick(kTimes)), to, d.text(d.pick(kTimes)), d.quantity(6), d.quantity(1),
             d.quantity(1), d.quantity(1), d.quantity(5))
        .arg(d.quantity(2));
}

// Other movements of every article, and orders whose positions repeat articles, lie in other branches,
// have periods of their own (one day, inverted, without dates) and kinds the options may leave out.
QStringList RandomRows(std::uint32_t seed)
{
    OrderDice d(seed);
    QStringList rows;
    int nr = 1;
    for (const QString& article : kArticles) {
        // Quoted once, so every row of this article uses the same literal.
        const QString a = Quoted(article);
        // With "or ignore", a look-alike spelling whose master row already exists under the suite
        // comparison is dropped instead of failing the insert check in writeDatabase.
        rows << QStringLiteral(
                    "insert or ignore into MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP) values (%1, 'T', "
                    "%2, 0)")
                    .arg(a, d.quantity(10));
        for (const char* branch : kBranches) {
            // Some branches get no stock row of their own.
            if (d.chance(80))
                rows
                    << QStringLiteral(
                           "insert or ignore into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL, "
                           "BESTANDNICHTDISP) values (%1, %2, '%3', '', %4, 0)")
                           .arg(nr++)
                           .arg(a, QLatin1String(branch), d.quantity(7));
        }
        // Each movement of another order takes its own number from nr, which also keys branch
        // stock rows, transports, repairs and purchases.
        for (int i = d.between(2, 10); i > 0; --i) {
            // Most orders have a head with the customer and event a planner knows them by.
            if (d.chance(70))
                rows << QStringLiteral("insert into MAUFKO (AUFTRNR, ADRKURZNAME, VERANSTNAME, VERANSTORT) "
                                       "values (%1, 'Kunde %1', 'Messe %1', 'Ort %1')")
                            .arg(nr);
            // POSNR 9001 puts some movements at or above the 9000 limit that the statements apply.
            rows << PositionRow(d, nr++, d.chance(90) ? 1 : 9001, 1, article, d.date(), d.date());
        }
        for (int i = d.between(0, 3); i > 0; --i) {
            const char* first = d.pick(kBranches);
            const char* second = d.pick(kBranches);
            // The head's order number is what the transports page shows; its id is only a key.
            if (d.chance(70))
                rows << QStringLiteral("insert into TRANSKO (ID, AUFTRNR) values (%1, %2)")
                            .arg(nr)
                            .arg(70000 + nr);
            // The transport's FILIALE is one of its two branches; without a head row it still
            // exists, just with no order number to show.
            rows << QStringLiteral(
                        "insert into TRANSPO (TRANSKO_ID, POSNR, ARTNR, TRANSPORT_ART, "
                        "BEARBEITUNGS_STATUS_NR, FILIALE, ERST_TRANSP_FILIALE, ZWEIT_TRANSP_FILIALE, "
                        "DATVON, ZEITVON, DATBIS, ZEITBIS, MENGE, AKTAUSGMENGE, LIEFERMENGE, "
                        "AKTAUSGMENGE_EMPFANG) values (%1, 1, %2, %3, %4, '%5', '%6', '%7', %8, "
                        "'08:00', %9, '16:00', %10, %11, %12, 0)")
                        .arg(nr++)
                        .arg(a)
                        .arg(d.between(1, 4))
                        .arg(d.between(1, 4))
                        .arg(QLatin1String(d.chance(50) ? first : second), QLatin1String(first),
                             QLatin1String(second), d.date(), d.date(), d.quantity(4), d.quantity(4),
                             d.quantity(4));
        }
        // Only some repairs get a finish date; otherwise FERTIGISTDAT stays NULL.
        for (int i = d.between(0, 3); i > 0; --i)
            rows << QStringLiteral(
                        "insert into REPAUF (REPNR, STATUSNR, ARTNR, LFDNR, FILIALE, ERFDAT, "
                        "FERTIGSOLLDAT, FERTIGISTDAT, KUNDKURZNAME) values (%1, %2, %3, %4, '%5', %6, "
                        "%7, %8, 'Kunde %1')")
                        .arg(nr++)
                        .arg(d.between(1, 3))
                        .arg(a)
                        .arg(d.between(0, 3))
                        .arg(QLatin1String(d.pick(kBranches)), d.date(), d.date(),
                             d.chance(40) ? d.date() : QStringLiteral("NULL"));
        // A purchase with status 2 and nothing delivered yet, due on a random day or NULL.
        if (d.chance(50))
            rows << QStringLiteral("insert into BESTPO (BESTNR, POSNR, UNTPOSNR, ID_STRING, ARTNR, STATUSNR, "
                                   "KENNZMIETEKAUF, AUFTRMENGE, BISHLIEFERMENGE, LIEFERSOLLDAT) values "
                                   "(%1, 1, 1, 'P%1', %2, 2, 1, %3, 0, %4)")
                        .arg(nr++)
                        .arg(a, d.quantity(5), d.date());
    }
    // Positions of one checked order cluster around one start day. kind 0 makes a one-day period,
    // 2 an inverted one, 3 a missing date, 4 the number 9001 and 5 a blank article; other kinds
    // give plain periods.
    for (int order = kFirstOrder; order < kFirstOrder + kOrders; ++order) {
        const int start = d.between(-30, 40);
        int untPosNr = 0;
        for (int i = d.between(1, 7); i > 0; --i) {
            const int kind = d.between(0, 9);
            const int length = kind == 0 ? 0 : d.between(1, 12);
            const int offset = d.chance(40) ? d.between(-12, 12) : 0;
            // For example, start 5, offset 0 and length 3 give '2026-03-06' to '2026-03-09'.
            QString from = d.day(start + offset);
            QString to = d.day(start + offset + length);
            if (kind == 2)
                std::swap(from, to); // ends before it starts
            if (kind == 3)
                (d.chance(50) ? from : to) = QStringLiteral("NULL");
            const int posNr = kind == 4 ? 9001 : d.between(1, 2);
            const QString article =
                kind == 5 ? QString() : kArticles[d.between(0, int(kArticles.size()) - 1)];
            // UNTPOSNR counts up within the order, so each position has its own key even when
            // POSNR repeats.
            rows << PositionRow(d, order, posNr, ++untPosNr, article, from, to);
        }
    }
    return rows;
}

// One option set for a whole random pass. name labels the trace, the two flags feed bMultiLager
// and bDispoCheckOhneVergangene, and on lists the options switched on.
struct CheckSetup
{
    const char* name;
    bool multiWarehouse;
    std::vector<DispoOption> on;
    bool withoutPast = false;
};

// Six setups varying the shown kinds, transports, sum rows, branches and the past, so that some
// positions are counted in the day table and others are checked on top of it.
const CheckSetup kSetups[] = {
    {"central defaults, one warehouse", false, {DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv}},
    {"everything, one warehouse",
     false,
     {DispoOption::Angebote, DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv,
      DispoOption::Abgeschl, DispoOption::MietVerkauf, DispoOption::SummenBestellungen,
      DispoOption::SummenFertigung}},
    {"each position's branch, with transports",
     true,
     {DispoOption::Auftr, DispoOption::Aktiv, DispoOption::Transporte, DispoOption::SummenBestellungen}},
    {"one warehouse, offers and orders, issued ones not shown",
     false,
     {DispoOption::Angebote, DispoOption::Auftr}},
    {"branches, offers and internal orders, issued ones not shown",
     true,
     {DispoOption::Angebote, DispoOption::Intern}},
    {"branches, orders only, without the past", true, {DispoOption::Auftr}, true},
};

// The context carries only the setup; the oracle adds article, branch and period for each
// position. mietVerkauf follows the MietVerkauf option so that both say the same.
MovementContext ContextOf(const CheckSetup& s)
{
    MovementContext c;
    c.bMultiLager = s.multiWarehouse;
    c.bDispoCheckOhneVergangene = s.withoutPast;
    for (const DispoOption o : s.on)
        c.options.set(o, true);
    c.mietVerkauf = c.options.isOn(DispoOption::MietVerkauf);
    return c;
}

// Setting options makes the check use exactly these instead of the built-in defaults; the fixed
// today lets the check and the oracle see the same day.
OrderCheckRequest RequestOf(const MovementContext& c)
{
    OrderCheckRequest r;
    r.today = kToday;
    r.bMultiLager = c.bMultiLager;
    r.bDispoCheckOhneVergangene = c.bDispoCheckOhneVergangene;
    r.options = c.options;
    return r;
}

class OrderCheckTest : public testing::Test
{
protected:
    // The database type is set outside any connection, so it is reset after every test.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // Writes the rows into a fresh SQLite file in the temporary folder and returns the path for
    // OpenSuiteFile.
    QString writeDatabase(const QString& name, const QStringList& rows)
    {
        const QString file = m_dir.path(name + QStringLiteral(".sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("write"));
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            // The indexes are built by the program's comparison, under which the look-alikes are equal.
            EXPECT_TRUE(UseSuiteTextComparison(db));
            QSqlQuery q(db);
            // The file is throwaway, so writes need not be synced.
            q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            ApplySchema(db, SqlDialect::SQLite, QString());
            for (const QString& row : rows)
                EXPECT_TRUE(q.exec(row)) << q.lastError().text().toStdString() << "\n" << row.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("write"));
        return file;
    }

    // Temporary folder holding every database file the tests write.
    TempFolder m_dir;
    // Collects the messages reported during a test; every test except the failed-statement one
    // expects it to stay empty.
    RecordingFeedback m_feedback;
};

// 10 seeds × 6 setups × 12 orders give 720 checked orders, each compared with the oracle.
TEST_F(OrderCheckTest, EveryPositionGetsTheFiguresOfItsOwnDayTable)
{
    OracleTally tally;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        // The same connection name is reused for each seed; the previous connection is destroyed
        // at the end of its pass.
        DatabaseConnection connection(QStringLiteral("orderCheckTest"));
        ASSERT_TRUE(
            OpenSuiteFile(connection, writeDatabase(QStringLiteral("orders%1").arg(seed), RandomRows(seed))));
        for (const CheckSetup& setup : kSetups) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << setup.name);
            const MovementContext c = ContextOf(setup);
            for (int order = kFirstOrder; order < kFirstOrder + kOrders; ++order) {
                const OrderCheckResult got = CheckOrder(connection, order, RequestOf(c));
                EXPECT_EQ(got.auftrNr, order);
                ExpectAsOwnDayTables(connection, order, c, kToday, got, tally);
            }
        }
    }
    // The data shows something only when each kind of case occurred.
    EXPECT_GT(tally.counted, 0);
    EXPECT_GT(tally.notCounted, 0);
    EXPECT_GT(tally.undated, 0);
    EXPECT_GT(tally.refused, 0);
    EXPECT_GT(tally.oneDate, 0);
    EXPECT_GT(tally.shortPositions, 0);
    EXPECT_GT(tally.competing, 0);
    EXPECT_GT(tally.named, 0);
    EXPECT_GT(tally.coveredOrders, 0);
    EXPECT_GT(tally.uncoveredOrders, 0);
    EXPECT_GT(tally.notFullyChecked, 0);
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

// Stock 4 of "LS-1"; order 7 books 3 on the 2nd–4th and offers 2 more on the 3rd–5th, has a position
// without a start and a packing chapter; order 8 has an issued piece still out since the 1st.
QStringList SmallOrderRows()
{
    return {
        QStringLiteral("insert into MART (ARTNR, TYP, BESTANDSOLL) values ('LS-1', 'T', 4)"),
        QStringLiteral(
            "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, KENNZMIETEVERKAUF, PRIO, "
            "DATVON, ZEITVON, DATBIS, ZEITBIS, AUFTRMENGE) values "
            "(7, 1, 1, 'LS-1', 2, 1, 2, '2026-03-02', '08:00', '2026-03-04', '18:00', 3)"),
        QStringLiteral(
            "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, KENNZMIETEVERKAUF, PRIO, "
            "DATVON, DATBIS, AUFTRMENGE) values (7, 1, 2, 'LS-1', 3, 1, 2, '2026-03-03', '2026-03-05', 2)"),
        QStringLiteral(
            "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, KENNZMIETEVERKAUF, PRIO, "
            "DATVON, DATBIS, AUFTRMENGE) values (7, 2, 1, 'LS-1', 2, 1, 2, NULL, '2026-03-05', 9)"),
        QStringLiteral(
            "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, KENNZMIETEVERKAUF, PRIO, "
            "DATVON, DATBIS, AUFTRMENGE) values (7, 9001, 1, 'LS-1', 2, 1, 2, '2026-03-03', "
            "'2026-03-05', 50)"),
        QStringLiteral(
            "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, KENNZMIETEVERKAUF, PRIO, "
            "DATVON, DATBIS, AUFTRMENGE, AKTAUSGMENGE) values (8, 1, 1, 'LS-1', 1, 1, 2, '2026-02-20', "
            "'2026-03-01', 1, 1)"),
    };
}

TEST_F(OrderCheckTest, FiguresVerdictAndOptionsOfASmallOrder)
{
    DatabaseConnection connection(QStringLiteral("smallOrder"));
    ASSERT_TRUE(OpenSuiteFile(connection, writeDatabase(QStringLiteral("small"), SmallOrderRows())));
    OrderCheckRequest request;
    // Today is the 3rd, so order 8's issued piece counts through the 3rd and not on the 4th, as
    // the figures below show.
    request.today = QDate(2026, 3, 3);
    // Offers not shown: the offer is checked as if booked on top of the table.
    request.options = BuiltInDispoOptions();
    request.options->set(DispoOption::Angebote, false);
    const OrderCheckResult hidden = CheckOrder(connection, 7, request);
    ASSERT_EQ(hidden.outcome, OrderCheckOutcome::Checked);
    ASSERT_EQ(hidden.positions.size(), 3u) << "the packing chapter is not checked";

    // The 2nd to the 4th give 0, 0 and 1 free. The strict minimum keeps the 2nd as worst day,
    // where order 8 is the only competitor.
    const CheckedPosition& booked = hidden.positions[0];
    EXPECT_TRUE(booked.counted);
    EXPECT_EQ(booked.days, 3);
    // 4 − 3 − the issued piece of order 8 (still out: until today, the 3rd).
    EXPECT_EQ(booked.lowestFree, 0);
    EXPECT_EQ(booked.worstDay, QDate(2026, 3, 2));
    EXPECT_TRUE(booked.covered());
    ASSERT_EQ(booked.competing.size(), 1u);
    EXPECT_EQ(booked.competing[0].number, 8);
    EXPECT_EQ(booked.competing[0].kind, CompetingKind::Issued);
    EXPECT_EQ(booked.competing[0].pieces, 1);

    // Not counted, so its 2 pieces come off each day: −2 on the 3rd, −1 on the 4th and 2 on the
    // 5th. It misses the 2 short on the worst day, capped by its own 2 pieces.
    const CheckedPosition& offer = hidden.positions[1];
    EXPECT_FALSE(offer.counted);
    EXPECT_EQ(offer.lowestFree, -2); // 4 − 3 (order 7) − 1 (order 8) − 2 on the 3rd
    EXPECT_EQ(offer.worstDay, QDate(2026, 3, 3));
    EXPECT_EQ(offer.firstShortDay, QDate(2026, 3, 3));
    EXPECT_EQ(offer.shortDays, 2); // and 4 − 3 − 2 on the 4th
    EXPECT_EQ(offer.missing, 2);
    // On the 3rd, both order 7's booked position and order 8 take pieces.
    EXPECT_EQ(offer.competing.size(), 2u);

    // Position 2/1 has no start: it gets no days, counts as covered, and still reports the one
    // date it has.
    const CheckedPosition& undated = hidden.positions[2];
    EXPECT_EQ(undated.days, 0);
    EXPECT_FALSE(undated.from.isValid());
    EXPECT_EQ(undated.to, QDate(2026, 3, 5)) << "the date it has";
    EXPECT_TRUE(undated.covered());
    // One short position is enough to leave the order uncovered.
    EXPECT_FALSE(hidden.covered());

    // No central options in the file: the built-in defaults, which show offers. The offer is in the table
    // now: the same figures, counted, and the first position competes with it on the 3rd.
    request.options.reset();
    const OrderCheckResult shown = CheckOrder(connection, 7, request);
    ASSERT_EQ(shown.outcome, OrderCheckOutcome::Checked);
    // The result reports the options it used, here the built-in ones.
    EXPECT_EQ(shown.options, BuiltInDispoOptions());
    EXPECT_TRUE(shown.positions[1].counted);
    EXPECT_EQ(shown.positions[1].lowestFree, -2);
    EXPECT_EQ(shown.positions[1].missing, 2);
    // With the offer counted, the booked position's worst day moves to the 3rd: 4 − 3 − 1 − 2 =
    // −2, so 2 of its 3 pieces are missing and the offer joins order 8 as a competitor.
    EXPECT_EQ(shown.positions[0].lowestFree, -2);
    EXPECT_EQ(shown.positions[0].worstDay, QDate(2026, 3, 3));
    EXPECT_EQ(shown.positions[0].missing, 2);
    EXPECT_EQ(shown.positions[0].competing.size(), 2u);
    EXPECT_FALSE(shown.covered());

    // A large enough stock covers the whole order.
    QStringList rows = SmallOrderRows();
    // Stock 6 leaves 6 − 3 − 1 − 2 = 0 on the 3rd.
    rows << QStringLiteral("update MART set BESTANDSOLL = 6");
    DatabaseConnection larger(QStringLiteral("largerStock"));
    ASSERT_TRUE(OpenSuiteFile(larger, writeDatabase(QStringLiteral("larger"), rows)));
    // request still holds no options, so the built-in defaults apply here too.
    EXPECT_TRUE(CheckOrder(larger, 7, request).covered());
    EXPECT_TRUE(m_feedback.messages.empty());
}

// "LS-1" has 2 pieces and is overbooked on the 3rd by order 9 (3 pieces); "O´Neil" has stock, "O'Neil"
// none of its own: its literal finds the other one.
QStringList VerdictRows()
{
    // The article text gets its apostrophes doubled; from and to go in as given, with their quotes
    // or as NULL.
    const auto position = [](int order, int untPosNr, const char* article, const char* from, const char* to,
                             double quantity) {
        return QStringLiteral(
                   "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, KENNZMIETEVERKAUF, "
                   "PRIO, DATVON, DATBIS, AUFTRMENGE) values (%1, 1, %2, '%3', 2, 1, 2, %4, %5, %6)")
            .arg(order)
            .arg(untPosNr)
            .arg(QString::fromUtf8(article).replace(QLatin1Char('\''), QLatin1String("''")),
                 QString::fromUtf8(from), QString::fromUtf8(to), QString::number(quantity));
    };
    return {
        QStringLiteral("insert into MART (ARTNR, TYP, BESTANDSOLL) values ('LS-1', 'T', 2)"),
        QStringLiteral("insert into MART (ARTNR, TYP, BESTANDSOLL) values ('O''Neil', 'T', 0)"),
        QString::fromUtf8("insert into MART (ARTNR, TYP, BESTANDSOLL) values ('O´Neil', 'T', 9)"),
        position(9, 1, "LS-1", "'2026-03-03'", "'2026-03-03'", 3),
        position(20, 1, "LS-1", "'2026-03-02'", "'2026-03-04'", 0),
        position(21, 1, "LS-1", "'2026-03-05'", "'2026-03-06'", 1),
        position(21, 2, "XX-9", "'2026-03-05'", "'2026-03-06'", 1),
        position(22, 1, "XX-9", "'2026-03-05'", "'2026-03-06'", 1),
        position(22, 2, "LS-1", "'2026-03-03'", "'2026-03-03'", 1),
        position(23, 1, "O'Neil", "'2026-03-05'", "'2026-03-06'", 1),
        position(24, 1, "ls-1", "'2026-03-07'", "'2026-03-08'", 2),
        position(25, 1, "XX-9", "NULL", "'2026-03-06'", 1),
        position(25, 2, "LS-1", "'2026-03-05'", "NULL", 5),
    };
}

// The verdict says whether an order can be served: only missing pieces make it "nicht lieferbar", and a
// position whose article the day table refuses is said, never checked on the figures of no article.
TEST_F(OrderCheckTest, VerdictAndRefusedArticles)
{
    DatabaseConnection connection(QStringLiteral("verdicts"));
    ASSERT_TRUE(OpenSuiteFile(connection, writeDatabase(QStringLiteral("verdicts"), VerdictRows())));
    OrderCheckRequest request;
    // Today is the 1st, before every period here.
    request.today = QDate(2026, 3, 1);
    // What each position must show: whether it is refused, whether it is short, and its dates.
    struct Position
    {
        bool refused;
        bool missesPieces;
        QDate from;
        QDate to;
    };
    const QDate d5(2026, 3, 5), d6(2026, 3, 6);
    // Order 20 takes 0 pieces. Orders 21 and 22 put XX-9, which has no MART row, beside LS-1.
    // Order 23 uses the apostrophe spelling, 24 lower case, and 25 gives each position one date.
    // In order 25 the article is judged before the dates, as in the oracle.
    const struct
    {
        const char* what;
        int order;
        OrderVerdict verdict;
        std::vector<Position> positions;
    } cases[] = {
        {"no pieces on an overbooked day",
         20,
         OrderVerdict::Deliverable,
         {{false, false, QDate(2026, 3, 2), QDate(2026, 3, 4)}}},
        {"an unknown article beside a covered one",
         21,
         OrderVerdict::NotFullyChecked,
         {{false, false, d5, d6}, {true, false, d5, d6}}},
        {"an unknown article beside a short one",
         22,
         OrderVerdict::NotDeliverable,
         {{true, false, d5, d6}, {false, true, QDate(2026, 3, 3), QDate(2026, 3, 3)}}},
        {"an apostrophe: the literal finds another article",
         23,
         OrderVerdict::NotFullyChecked,
         {{true, false, d5, d6}}},
        {"another case: the day table finds the article",
         24,
         OrderVerdict::Deliverable,
         {{false, false, QDate(2026, 3, 7), QDate(2026, 3, 8)}}},
        {"one date each: refused and undated",
         25,
         OrderVerdict::NotFullyChecked,
         {{true, false, QDate(), d6}, {false, false, d5, QDate()}}},
    };
    // Order 22's LS-1 position is short on the 3rd, 2 − 3 (order 9) − 1 = −2, so NotDeliverable
    // wins over the refused XX-9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OrderCheckResult got = CheckOrder(connection, c.order, request);
        ASSERT_EQ(got.outcome, OrderCheckOutcome::Checked);
        EXPECT_EQ(got.verdict(), c.verdict);
        EXPECT_EQ(got.covered(), c.verdict == OrderVerdict::Deliverable);
        ASSERT_EQ(got.positions.size(), c.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i) {
            const CheckedPosition& p = got.positions[i];
            SCOPED_TRACE(p.artNr.toStdString());
            EXPECT_EQ(p.refused, c.positions[i].refused);
            EXPECT_EQ(p.missesPieces(), c.positions[i].missesPieces);
            EXPECT_EQ(p.from, c.positions[i].from);
            EXPECT_EQ(p.to, c.positions[i].to);
            // Refused positions carry no day figures at all.
            if (p.refused) {
                EXPECT_EQ(p.days, 0) << "no figures of another article";
                EXPECT_TRUE(p.competing.empty());
            }
        }
    }
    // The 0-piece position sees the overbooking (1 short day) and misses nothing.
    const OrderCheckResult none = CheckOrder(connection, 20, request);
    // The day figure 2 − 3 = −1 on the 3rd counts as short, yet missing is capped by the 0 pieces
    // ordered.
    EXPECT_EQ(none.positions[0].shortDays, 1);
    EXPECT_EQ(none.positions[0].missing, 0);
    EXPECT_EQ(OrderVerdictText(none), QStringLiteral("Auftrag 20: lieferbar"));
    EXPECT_EQ(OrderVerdictText(CheckOrder(connection, 21, request)),
              QStringLiteral("Auftrag 21: nicht vollständig prüfbar"));
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(OrderCheckTest, UnknownOrderNoKindAndFailedStatementGiveNoAnswer)
{
    // rows drops REPAUF after the inserts; only the broken database below is written from it.
    QStringList rows = SmallOrderRows();
    rows << QStringLiteral("drop table REPAUF");
    DatabaseConnection connection(QStringLiteral("smallOrder2"));
    ASSERT_TRUE(OpenSuiteFile(connection, writeDatabase(QStringLiteral("small2"), SmallOrderRows())));
    OrderCheckRequest request;
    request.today = kToday;

    // The small data has no order 4711.
    const OrderCheckResult unknown = CheckOrder(connection, 4711, request);
    EXPECT_EQ(unknown.outcome, OrderCheckOutcome::UnknownOrder);
    EXPECT_FALSE(unknown.covered());
    EXPECT_EQ(UnknownOrderMessage(4711), QStringLiteral("Der Auftrag 4711 wurde nicht gefunden."));

    // With Abgeschl as the only option switched on, the check has no kind to run on.
    request.options = DispoOptions();
    request.options->set(DispoOption::Abgeschl, true);
    EXPECT_EQ(CheckOrder(connection, 7, request).outcome, OrderCheckOutcome::NoKindSelected);
    EXPECT_TRUE(m_feedback.messages.empty());

    DatabaseConnection broken(QStringLiteral("brokenOrder2"));
    ASSERT_TRUE(OpenSuiteFile(broken, writeDatabase(QStringLiteral("broken2"), rows)));
    // The built-in options again, so the repair statement runs and fails on the missing REPAUF
    // table.
    request.options.reset();
    const OrderCheckResult failed = CheckOrder(broken, 7, request);
    EXPECT_EQ(failed.outcome, OrderCheckOutcome::StatementFailed);
    EXPECT_TRUE(failed.positions.empty());
    EXPECT_FALSE(failed.covered());
    // The failure is reported through the feedback, and its message starts with the repair query's
    // prefix.
    ASSERT_FALSE(m_feedback.messages.empty());
    EXPECT_TRUE(m_feedback.messages.back().text.contains(QStringLiteral("Repa-Abfragefehler:")))
        << m_feedback.messages.back().text.toStdString();
}

// Where the missing pieces of a short position can come from: every other branch with the lowest figure of
// its own day table over the position's period widened by the lead time, whatever the other positions,
// look-alike numbers and transports between the branches.
TEST_F(OrderCheckTest, SourcesAreTheOtherBranchesOwnDayTables)
{
    // Besides the three branches that hold stock, the asked branches include "*" and an empty
    // name.
    const QStringList branches{QStringLiteral("*"), QStringLiteral("ZENT"), QStringLiteral("NORD"),
                               QStringLiteral("SUED"), QString()};
    SourcesTally tally;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        DatabaseConnection connection(QStringLiteral("sourcesTest"));
        ASSERT_TRUE(OpenSuiteFile(connection,
                                  writeDatabase(QStringLiteral("sources%1").arg(seed), RandomRows(seed))));
        for (const CheckSetup& setup : kSetups) {
            if (!setup.multiWarehouse && seed > 2)
                continue; // one warehouse: nothing to take from, everything to hire
            // seed % 3 of 1, 2 and 0 gives 2, 3 and 0 lead days: seed 1 gives 1·2 − 0 = 2, seed 2
            // gives 2·2 − 1 = 3, and seed 3 gives 0.
            const int lead = static_cast<int>(seed % 3) * 2 - (seed % 3 == 2 ? 1 : 0); // 0, 2, 3
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << setup.name << ", lead " << lead);
            const MovementContext c = ContextOf(setup);
            OrderCheckRequest request = RequestOf(c);
            request.sources = SourcesRequest{lead, branches, {}};
            for (int order = kFirstOrder; order < kFirstOrder + kOrders; ++order) {
                SCOPED_TRACE(order);
                const OrderCheckResult got = CheckOrder(connection, order, request);
                // Branch names are handed to the sources oracle unchanged.
                ExpectSourcesAsOwnDayTables(
                    connection, c, kToday, lead, branches, got, [](const QString& b) { return b; }, tally);
                // Asking for the sources changes nothing else.
                OrderCheckRequest without = request;
                without.sources.reset();
                const OrderCheckResult plain = CheckOrder(connection, order, without);
                ASSERT_EQ(plain.positions.size(), got.positions.size());
                for (size_t i = 0; i < got.positions.size(); ++i) {
                    EXPECT_EQ(plain.positions[i].lowestFree, got.positions[i].lowestFree);
                    EXPECT_EQ(plain.positions[i].missing, got.positions[i].missing);
                    // Without a sources request, no position carries sources.
                    EXPECT_FALSE(plain.positions[i].sources);
                }
            }
        }
    }
    EXPECT_GT(tally.withSources, 0);
    EXPECT_GT(tally.branchFigures, 0);
    EXPECT_GT(tally.givingBranches, 0);
    EXPECT_GT(tally.subHired, 0);
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

// Lines not yet booked are answered as the order check answers the same lines written as one firm order:
// the same figures, the same competing pieces, the same sources. Lines of one article add up where they
// overlap, in their own branch only.
TEST_F(OrderCheckTest, LinesAnswerAsTheSameLinesWrittenAsAFirmOrder)
{
    // Only the three branches with stock are asked for sources.
    const QStringList branches{QStringLiteral("ZENT"), QStringLiteral("NORD"), QStringLiteral("SUED")};
    const char* const times[] = {"", "08:00", "12:30", "23:30"};
    int shortLines = 0, countedLines = 0, notCountedLines = 0;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        const QStringList rows = RandomRows(seed);
        DatabaseConnection connection(QStringLiteral("linesTest"));
        ASSERT_TRUE(OpenSuiteFile(connection, writeDatabase(QStringLiteral("lines%1").arg(seed), rows)));
        // Lines on the stored spellings (what the front ends hand over), often of one article and branch.
        OrderDice d(seed * 7919u);
        std::vector<CheckLine> lines;
        // The same lines are also written as order 9999 on top of the random rows, into a second
        // database.
        QStringList written = rows;
        for (int n = 1; n <= d.between(3, 12); ++n) {
            QString article = kArticles[d.between(0, int(kArticles.size()) - 1)];
            // No line carries an apostrophe article; C-1 is used instead.
            if (article.contains(QLatin1Char('\'')))
                article = QStringLiteral("C-1");
            CheckLine line;
            line.line = n;
            // The stored spelling when one is found, else the drawn text.
            line.artNr = StoredArticleNumber(connection, article).value_or(article);
            // Only ZENT or NORD, so lines often share their article and branch.
            line.branch = QLatin1String(kBranches[d.between(0, 1)]);
            line.from = kFrom.addDays(d.between(-10, 30));
            line.to = line.from.addDays(d.between(0, 8));
            line.timeFrom = QLatin1String(d.pick(times));
            line.timeTo = QLatin1String(d.pick(times));
            // Whole quantities, 0 included.
            line.quantity = d.between(0, 6);
            lines.push_back(line);
            // Position n of order 9999, with UNTPOSNR 0 and status 2; an empty time is stored as
            // NULL.
            written << QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, STATUSNR, "
                                      "KENNZMIETEVERKAUF, "
                                      "FILIALE, PRIO, SONDERSTATUS, DATVON, ZEITVON, DATBIS, ZEITBIS, "
                                      "AUFTRMENGE, FREMDMENGE, "
                                      "TransferMenge, RESERVEMENGE, AKTAUSGMENGE, BISHRUECKMENGE, KENNZ3) "
                                      "values (9999, %1, 0, "
                                      "%2, 0, 2, 1, '%3', 0, 0, '%4', %5, '%6', %7, %8, 0, 0, 0, 0, 0, 0)")
                           .arg(n)
                           .arg(Quoted(line.artNr), line.branch, line.from.toString(Qt::ISODate),
                                line.timeFrom.isEmpty() ? QStringLiteral("NULL") : Quoted(line.timeFrom),
                                line.to.toString(Qt::ISODate),
                                line.timeTo.isEmpty() ? QStringLiteral("NULL") : Quoted(line.timeTo))
                           .arg(line.quantity);
        }
        DatabaseConnection booked(QStringLiteral("linesBooked"));
        ASSERT_TRUE(OpenSuiteFile(booked, writeDatabase(QStringLiteral("booked%1").arg(seed), written)));
        for (const CheckSetup& setup : kSetups) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << setup.name);
            OrderCheckRequest request = RequestOf(ContextOf(setup));
            request.sources = SourcesRequest{1, branches, {}};
            // The lines are checked on the plain database and the written order on the booked one,
            // with one lead day for sources.
            const OrderCheckResult asLines = CheckLines(connection, lines, request);
            const OrderCheckResult asOrder = CheckOrder(booked, 9999, request);
            ASSERT_EQ(asLines.outcome, OrderCheckOutcome::Checked);
            ASSERT_EQ(asOrder.outcome, OrderCheckOutcome::Checked);
            EXPECT_EQ(asLines.verdict(), asOrder.verdict());
            ASSERT_EQ(asLines.positions.size(), asOrder.positions.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                const CheckedPosition& l = asLines.positions[i];
                const CheckedPosition& o = asOrder.positions[i];
                SCOPED_TRACE(testing::Message() << "line " << l.line << " " << l.artNr.toStdString() << " "
                                                << l.branch.toStdString());
                // Lines keep the numbers and order in which they were handed in.
                EXPECT_EQ(l.line, static_cast<int>(i + 1));
                EXPECT_EQ(l.refused, o.refused);
                EXPECT_EQ(l.counted, o.counted);
                EXPECT_EQ(l.days, o.days);
                EXPECT_EQ(l.lowestFree, o.lowestFree);
                EXPECT_EQ(l.worstDay, o.worstDay);
                EXPECT_EQ(l.firstShortDay, o.firstShortDay);
                EXPECT_EQ(l.shortDays, o.shortDays);
                EXPECT_EQ(l.missing, o.missing);
                // The same competing pieces, in whatever order the rows came (another line competes under
                // no order number; the written order has one).
                const auto competing = [](const CheckedPosition& p) {
                    std::vector<std::tuple<int, int, int, double>> list;
                    for (const CompetingMovement& c : p.competing)
                        list.emplace_back(static_cast<int>(c.kind), c.number == 9999 ? 0 : c.number, c.posNr,
                                          c.pieces);
                    std::sort(list.begin(), list.end());
                    return list;
                };
                EXPECT_EQ(competing(l), competing(o));
                // Sources are compared branch by branch in the order given, and then the sub-hire
                // figure.
                ASSERT_EQ(l.sources.has_value(), o.sources.has_value());
                if (l.sources) {
                    ASSERT_EQ(l.sources->branches.size(), o.sources->branches.size());
                    for (size_t k = 0; k < l.sources->branches.size(); ++k) {
                        EXPECT_EQ(l.sources->branches[k].branch, o.sources->branches[k].branch);
                        EXPECT_EQ(l.sources->branches[k].lowestFree, o.sources->branches[k].lowestFree);
                        EXPECT_EQ(l.sources->branches[k].lowestDay, o.sources->branches[k].lowestDay);
                    }
                    EXPECT_EQ(l.sources->subHire, o.sources->subHire);
                }
                // These totals prove that the seeds produced short, counted and not-counted lines.
                shortLines += l.missesPieces();
                countedLines += l.counted;
                // A dated line not counted in the table; only setups without firm orders shown
                // produce these.
                notCountedLines += l.days > 0 && !l.counted;
            }
        }
    }
    EXPECT_GT(shortLines, 0);
    EXPECT_GT(countedLines, 0);
    EXPECT_GT(notCountedLines, 0) << "no setup left the firm orders out";
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

// Two lines of one article add up where they overlap, and a branch's spare pieces are suggested once.
TEST_F(OrderCheckTest, LinesOfOneArticleAddUpAndShareTheOtherBranches)
{
    const QStringList rows{
        QStringLiteral("insert into MART (ARTNR, TYP, BESTANDSOLL) values ('LS-1', 'T', 9)"),
        QStringLiteral("insert into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL) values "
                       "(1, 'LS-1', 'ZENT', '', 4)"),
        QStringLiteral("insert into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL) values "
                       "(2, 'LS-1', 'NORD', '', 3)"),
        QStringLiteral("insert into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL) values "
                       "(3, 'LS-1', 'SUED', '', 2)"),
        // NORD lends 1 piece the day before the period: with a lead day it has 2 to spare, not 3.
        QStringLiteral(
            "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, KENNZMIETEVERKAUF, PRIO, "
            "FILIALE, DATVON, DATBIS, AUFTRMENGE) values (7, 1, 1, 'LS-1', 2, 1, 2, 'NORD', "
            "'2026-03-01', '2026-03-01', 1)"),
        QStringLiteral(
            "insert into BESTPO (BESTNR, POSNR, UNTPOSNR, ID_STRING, ARTNR, STATUSNR, KENNZMIETEKAUF, "
            "AUFTRMENGE, BISHLIEFERMENGE, LIEFERSOLLDAT) values (77, 1, 1, 'P77', 'LS-1', 2, 1, 5, 1, "
            "'2026-03-02')"),
    };
    DatabaseConnection connection(QStringLiteral("addUp"));
    ASSERT_TRUE(OpenSuiteFile(connection, writeDatabase(QStringLiteral("addUp"), rows)));
    OrderCheckRequest request;
    // Today lies before every period.
    request.today = QDate(2026, 2, 20);
    request.bMultiLager = true;
    // Built-in options with the purchase sum row off, so the purchase is named as incoming.
    request.options = BuiltInDispoOptions();
    request.options->set(DispoOption::SummenBestellungen, false);
    // One lead day, with the three stock branches asked.
    request.sources =
        SourcesRequest{1, {QStringLiteral("ZENT"), QStringLiteral("NORD"), QStringLiteral("SUED")}, {}};
    // Lines of LS-1 in ZENT, without times.
    const auto line = [](int n, int fromDay, int toDay, double quantity) {
        return CheckLine{n,
                         QStringLiteral("LS-1"),
                         0,
                         QStringLiteral("ZENT"),
                         QDate(2026, 3, fromDay),
                         QDate(2026, 3, toDay),
                         QString(),
                         QString(),
                         quantity};
    };
    // 3 + 3 on the 3rd and 4th of 4 in ZENT: each line misses 2 there; the third line does not meet them.
    const OrderCheckResult got =
        CheckLines(connection, {line(1, 2, 4, 3), line(2, 3, 6, 3), line(3, 10, 11, 4)}, request);
    ASSERT_EQ(got.outcome, OrderCheckOutcome::Checked);
    ASSERT_EQ(got.positions.size(), 3u);
    EXPECT_EQ(got.verdict(), OrderVerdict::NotDeliverable);
    EXPECT_EQ(got.positions[0].lowestFree, -2);
    EXPECT_EQ(got.positions[0].firstShortDay, QDate(2026, 3, 3));
    EXPECT_EQ(got.positions[0].missing, 2);
    EXPECT_EQ(got.positions[1].missing, 2);
    // The third line's 4 pieces on the 10th and 11th leave 4 − 4 = 0, so it is covered and gets no
    // sources.
    EXPECT_TRUE(got.positions[2].covered());
    EXPECT_FALSE(got.positions[2].sources);
    ASSERT_TRUE(got.positions[0].sources && got.positions[1].sources);
    const PieceSources& first = *got.positions[0].sources;
    ASSERT_EQ(first.branches.size(), 2u);
    EXPECT_EQ(first.branches[0].branch, QStringLiteral("NORD"));
    EXPECT_EQ(first.branches[0].pieces, 2);
    EXPECT_EQ(first.branches[1].branch, QStringLiteral("SUED"));
    EXPECT_EQ(first.branches[1].pieces, 2);
    // NORD's 2 spare pieces already cover the 2 missing, so NORD is the only suggestion.
    ASSERT_EQ(first.suggestion.size(), 1u);
    EXPECT_EQ(first.suggestion[0].branch, QStringLiteral("NORD"));
    EXPECT_EQ(first.subHire, 0);
    // The second line's period meets the first's: NORD's two pieces are taken, SUED gives its two.
    const PieceSources& second = *got.positions[1].sources;
    ASSERT_EQ(second.suggestion.size(), 1u);
    EXPECT_EQ(second.suggestion[0].branch, QStringLiteral("SUED"));
    EXPECT_EQ(second.suggestion[0].pieces, 2);
    EXPECT_EQ(second.subHire, 0);
    // The purchase arrives before the first short day and its sum row is off: named with its open pieces.
    ASSERT_EQ(first.incoming.size(), 1u);
    EXPECT_EQ(first.incoming[0].kind, IncomingKind::Purchase);
    EXPECT_EQ(first.incoming[0].number, 77);
    EXPECT_EQ(first.incoming[0].day, QDate(2026, 3, 2));
    // Five ordered and 1 delivered leave 4 open.
    EXPECT_EQ(first.incoming[0].pieces, 4);
    // With its sum row on, the grid shows it already.
    request.options->set(DispoOption::SummenBestellungen, true);
    const OrderCheckResult shown = CheckLines(connection, {line(1, 2, 4, 3), line(2, 3, 6, 3)}, request);
    ASSERT_TRUE(shown.positions[0].sources);
    EXPECT_TRUE(shown.positions[0].sources->incoming.empty());
    // Without firm orders shown, each line is checked alone on top of the table, as the order would be.
    request.options->set(DispoOption::Auftr, false);
    const OrderCheckResult alone = CheckLines(connection, {line(1, 2, 4, 3), line(2, 3, 6, 3)}, request);
    // ZENT then shows 4 on each day, and the first line gives 4 − 3 = 1.
    EXPECT_EQ(alone.positions[0].lowestFree, 1);
    EXPECT_FALSE(alone.positions[0].counted);
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

} // namespace
