// The day computation on real SQLite files: each scenario writes a few suite rows, runs the whole
// computation (stock, loading, day table) with both engines and checks named figures of named days.
#include "SchemaScript.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayFields.h"
#include "core/dispo/TDM.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

const QDate kDay0(2026, 3, 1); // period start of every scenario
const QString kArticle = QStringLiteral("A-1");

// Turns a scenario's day offset into a date: Day(0) is kDay0 and Day(2) is two days later.
// Expect.day, the von/bis arguments and Scenario.lastDay and today all use these offsets.
QDate Day(int offset)
{
    return kDay0.addDays(offset);
}

// Renders a date as a quoted ISO literal for the SQL text, so Day(1) gives kDay0 plus one day
// between single quotes. An invalid date becomes the bare word NULL.
QString Lit(const QDate& d)
{
    return d.isValid() ? QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'')
                       : QStringLiteral("NULL");
}

// A null pointer becomes NULL. Any other text is put between single quotes as it stands; this is
// how position times and a production's purchase key reach the SQL.
QString Lit(const char* text)
{
    return text ? QLatin1Char('\'') + QString::fromUtf8(text) + QLatin1Char('\'') : QStringLiteral("NULL");
}

// Less common figures of an order position. Each defaults to zero, so a scenario names only the
// ones it needs with designated initializers such as {.reserve = 1, .fremd = 2}.
struct PosExtra
{
    double reserve = 0;
    double fremd = 0;
    double transfer = 0;
    double ausg = 0;
    double rueck = 0;
    int sonder = 0;
    int lfdnr = 0;
};

// Builds one MAUFPO insert for the test article at branch ZENT: position nr with the given status
// and priority, from day offset von at time zv to day offset bis at time zb, booking menge. Each
// arg() call fills the lowest placeholder still open, so the call order must follow %1 to %16; the
// four-argument call fills %7 to %10 at once.
QString Pos(int nr, int status, int prio, int von, const char* zv, int bis, const char* zb, double menge,
            PosExtra e = {})
{
    return QStringLiteral(
               "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, STATUSNR, KENNZMIETEVERKAUF, "
               "FILIALE, PRIO, SONDERSTATUS, DATVON, ZEITVON, DATBIS, ZEITBIS, AUFTRMENGE, FREMDMENGE, "
               "TransferMenge, RESERVEMENGE, AKTAUSGMENGE, AUSGFREMDMENGE, BISHRUECKMENGE, KENNZ3) values "
               "(%1, 1, 1, '%2', %3, %4, 1, 'ZENT', %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, 0, "
               "%16, 0)")
        .arg(nr)
        .arg(kArticle)
        .arg(e.lfdnr)
        .arg(status)
        .arg(prio)
        .arg(e.sonder)
        .arg(Lit(Day(von)), Lit(zv), Lit(Day(bis)), Lit(zb))
        .arg(menge)
        .arg(e.fremd)
        .arg(e.transfer)
        .arg(e.reserve)
        .arg(e.ausg)
        .arg(e.rueck);
}

// A transport position of kind `art` (1 send, 2 receive, 3 return send, 4 return receive) at branch P
// between E and Z.
QString Transport(int head, int art, int von, int bis, const char* zb, double menge, double sent,
                  double delivered, double issuedAtReceiver, const char* p, const char* e, const char* z)
{
    // %2 occurs twice, so art fills both POSNR and TRANSPORT_ART. The four-argument call fills %3
    // to %6 with the article, P, E and Z. Then sent, delivered and issuedAtReceiver land in
    // AKTAUSGMENGE, LIEFERMENGE and AKTAUSGMENGE_EMPFANG, and the start time is always 08:00.
    return QStringLiteral(
               "insert into TRANSPO (TRANSKO_ID, POSNR, ARTNR, TRANSPORT_ART, BEARBEITUNGS_STATUS_NR, "
               "FILIALE, ERST_TRANSP_FILIALE, ZWEIT_TRANSP_FILIALE, DATVON, ZEITVON, DATBIS, ZEITBIS, MENGE, "
               "AKTAUSGMENGE, LIEFERMENGE, AKTAUSGMENGE_EMPFANG) values "
               "(%1, %2, '%3', %2, 1, '%4', '%5', '%6', %7, '08:00', %8, %9, %10, %11, %12, %13)")
        .arg(head)
        .arg(art)
        .arg(kArticle, QLatin1String(p), QLatin1String(e), QLatin1String(z))
        .arg(Lit(Day(von)), Lit(Day(bis)), Lit(zb))
        .arg(menge)
        .arg(sent)
        .arg(delivered)
        .arg(issuedAtReceiver);
}

// FERTIGISTDAT is written as NULL when ist is absent; when given, it is a day offset like erf and
// soll.
QString Repair(int nr, int status, int lfdnr, int erf, int soll, std::optional<int> ist = {})
{
    return QStringLiteral("insert into REPAUF (REPNR, STATUSNR, ARTNR, LFDNR, FILIALE, ERFDAT, "
                          "FERTIGSOLLDAT, FERTIGISTDAT) "
                          "values (%1, %2, '%3', %4, 'ZENT', %5, %6, %7)")
        .arg(nr)
        .arg(status)
        .arg(kArticle)
        .arg(lfdnr)
        .arg(Lit(Day(erf)), Lit(Day(soll)), ist ? Lit(Day(*ist)) : QStringLiteral("NULL"));
}

// The id goes into ID_STRING, the key a production row names in BESTPO_ID_STRING. The due day is
// the offset liefer, and the status is always 2.
QString Purchase(int nr, const char* id, int liefer, double menge, double geliefert)
{
    return QStringLiteral(
               "insert into BESTPO (BESTNR, POSNR, UNTPOSNR, ID_STRING, ARTNR, STATUSNR, KENNZMIETEKAUF, "
               "AUFTRMENGE, BISHLIEFERMENGE, LIEFERSOLLDAT) values (%1, 1, 1, '%2', '%3', 2, 1, %4, %5, %6)")
        .arg(nr)
        .arg(QLatin1String(id), kArticle)
        .arg(menge)
        .arg(geliefert)
        .arg(Lit(Day(liefer)));
}

QString Production(int nr, int beginn, int fertig, double soll, double gefertigt, double verp,
                   const char* bestpoId = nullptr)
{
    // The placeholders run VERP_EINHEIT, MENGESOLL, MENGEFERTIG while the parameters run soll,
    // gefertigt, verp, so the arg() calls follow the placeholders, not the signature. A null
    // bestpoId leaves BESTPO_ID_STRING NULL.
    return QStringLiteral(
               "insert into FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, BEGINNSOLLDAT, "
               "FERTIGSOLLDAT, VERP_EINHEIT, MENGESOLL, MENGEFERTIG, BESTPO_ID_STRING) values "
               "(%1, 1, '%2', 2, %3, %4, %5, %6, %7, %8)")
        .arg(nr)
        .arg(kArticle)
        .arg(Lit(Day(beginn)), Lit(Day(fertig)))
        .arg(verp)
        .arg(soll)
        .arg(gefertigt)
        .arg(Lit(bestpoId));
}

// One checked figure. The value is compared with EXPECT_EQ, so it must match exactly, doubles
// included.
struct Expect
{
    int day;           // offset from the period start
    const char* field; // a numeric day field, "StatusCl" or "items"
    double value;
};

// Each scenario gets its own database file and one day computation per engine, and both engines
// must meet the same expectations.
struct Scenario
{
    const char* name;
    // Written as BESTANDSOLL of the article and of both branch stock rows, ZENT and NORD.
    double stock;
    int lastDay; // period: day 0 .. lastDay
    int today;   // offset of today
    // SQL statements made by Pos, Transport, Repair, Purchase and Production; writeDatabase adds
    // the article and stock rows itself.
    QStringList rows;
    std::vector<Expect> expects;
    // Runs after the default options are set and before both engines. It can switch options, pick
    // a branch or choose a single piece.
    std::function<void(MovementContext&)> adjust = {};
};

// The names "StatusCl" and "items" are handled first. Any other name is looked up in kDayFields
// and read through its pointer to member. An unknown name records a failure and yields 0, so the
// scenario still runs to its end.
double FieldOf(const TATDispo& day, const char* field)
{
    if (qstrcmp(field, "StatusCl") == 0)
        return day.StatusCl;
    if (qstrcmp(field, "items") == 0)
        return static_cast<double>(day.Auftraege.size());
    for (const DayField& f : kDayFields) {
        if (qstrcmp(f.name, field) == 0)
            return day.*f.member;
    }
    ADD_FAILURE() << "unknown field " << field;
    return 0;
}

// Shared set-up for the scenario tests: writeDatabase turns a Scenario into a SQLite file, and run
// computes and checks every scenario of a list.
class DayTableScenarios : public testing::Test
{
protected:
    // Every test runs with the database type SQLite and no prefix, and TearDown sets the type back
    // to none so later tests do not inherit it.
    void SetUp() override { SetDatabaseTypeAndPrefix(dbtSQLite, QString()); }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    QString writeDatabase(const Scenario& s, int index)
    {
        // One file per index, so no scenario sees the rows of another. The connection name is
        // fixed, so it must be removed again before the next scenario adds it.
        const QString file = m_dir.path(QStringLiteral("s%1.sqlite").arg(index));
        {
            // The inner block ends the lifetime of db and q before removeDatabase is called; Qt
            // warns when a connection is removed while a QSqlDatabase or query still uses it.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("scenario"));
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            // A throw-away file: no need to wait for the disk after every statement.
            q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            q.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
            // The schema must exist before any row is inserted.
            ApplySchema(db, SqlDialect::SQLite, QString());
            // A copy, since the scenario is const and the article and stock rows are appended.
            QStringList rows = s.rows;
            // Every scenario gets the article row and one stock row per branch, ZENT and NORD,
            // each with the scenario's stock, so transports can be seen from either branch.
            rows << QStringLiteral("insert into MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP) values "
                                   "('%1', 'Box', %2, 1)")
                        .arg(kArticle)
                        .arg(s.stock)
                 << QStringLiteral(
                        "insert into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL) values "
                        "(1, '%1', 'ZENT', '', %2), (2, '%1', 'NORD', '', %2)")
                        .arg(kArticle)
                        .arg(s.stock);
            // Each statement must succeed; a failure shows the scenario, SQLite's error text and
            // the statement.
            for (const QString& row : rows)
                EXPECT_TRUE(q.exec(row)) << s.name << ": " << q.lastError().text().toStdString() << "\n"
                                         << row.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("scenario"));
        return file;
    }

    // For each scenario, run writes its file, opens it and sets the period Day(0) to Day(lastDay)
    // with four default options. It then applies adjust, runs each engine on its own TDM, and
    // checks the day count and every expectation.
    void run(const std::vector<Scenario>& scenarios)
    {
        int index = 0;
        for (const Scenario& s : scenarios) {
            // Every failure below carries the scenario's name.
            SCOPED_TRACE(s.name);
            DatabaseConnection connection(QStringLiteral("scenarioTest"));
            // A file that does not open stops the whole run, leaving the later scenarios
            // unchecked.
            ASSERT_TRUE(OpenSuiteFile(connection, writeDatabase(s, index++)));
            MovementContext c;
            c.artNr = kArticle;
            c.from = Day(0);
            c.to = Day(s.lastDay);
            // The default kinds; a scenario that needs others changes them in adjust.
            for (DispoOption o :
                 {DispoOption::Angebote, DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv})
                c.options.set(o, true);
            if (s.adjust)
                s.adjust(c);
            // Each engine gets a new TDM on the same connection, so both read the same rows.
            for (const auto& engine : {MakeReferenceEngine(), MakeProductionEngine()}) {
                TDM dm(&connection);
                const BuildDispoResult r = BuildDispo(dm, *engine, c, Day(s.today));
                // Day 0 through lastDay inclusive, so lastDay 2 gives three days. The ASSERT keeps
                // the expectations below from indexing past the table.
                ASSERT_EQ(r.FDispo.size(), static_cast<size_t>(s.lastDay + 1));
                for (const Expect& e : s.expects)
                    EXPECT_EQ(FieldOf(r.FDispo[static_cast<size_t>(e.day)], e.field), e.value)
                        << "day " << e.day << " field " << e.field;
            }
        }
        // Checked once after all scenarios. gtest builds the message only when the expectation
        // fails, so front() is never reached on an empty list.
        EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
    }

    TempFolder m_dir;
    // Collects the messages reported during a test: run expects none, and the no-kind test expects
    // exactly one.
    RecordingFeedback m_feedback;
};

// Turns multiple warehouses on, selects the branch the day table is seen from, and switches
// transports on or off.
void MultiWarehouseAt(MovementContext& c, const char* branch, bool transports)
{
    c.bMultiLager = true;
    c.branch = QLatin1String(branch);
    c.options.set(DispoOption::Transporte, transports);
}

TEST_F(DayTableScenarios, OrdersPeakStatusAndQuantities)
{
    // First scenario, with stock 8: order 1 runs from day 0 08:00 to day 1 12:00, and order 2 runs
    // on day 1 from 12:00 to 16:00, 5 each. Both hold the noon slot of day 1, so Menge is 10 and
    // Dispo is 8 - 10 = -2; day 0 holds only order 1, so Menge is 5. Later, booking 4 with reserve
    // 1 and outside 2 occupies 4 + 1 - 2 = 3, and 5 issued with 1 returned occupies 5 - 1 = 4.
    run({
        {"two orders meeting at noon",
         8,
         2,
         0,
         {Pos(1, 2, 2, 0, "08:00", 1, "12:00", 5), Pos(2, 2, 2, 1, "12:00", 1, "16:00", 5)},
         {{1, "Menge", 10},
          {1, "Dispo", -2},
          {1, "StatusCl", 0xB7B7FF},
          {1, "AuftragNormal", 10},
          {0, "Menge", 5}}},
        {"11:30 end still meets 12:00 start",
         8,
         2,
         0,
         {Pos(1, 2, 2, 1, "08:00", 1, "11:30", 5), Pos(2, 2, 2, 1, "12:00", 1, "16:00", 5)},
         {{1, "Menge", 10}}},
        {"11:00 end does not",
         8,
         2,
         0,
         {Pos(1, 2, 2, 1, "08:00", 1, "11:00", 5), Pos(2, 2, 2, 1, "12:00", 1, "16:00", 5)},
         {{1, "Menge", 5}, {1, "Dispo", 3}, {1, "StatusCl", 0x8CFB86}}},
        {"a whole day in every slot",
         5,
         2,
         0,
         {Pos(1, 3, 1, 0, "09:00", 2, "09:00", 5)},
         {{1, "Menge", 5}, {1, "AngebotHoch", 5}, {1, "Dispo", 0}, {1, "StatusCl", 0x93FFFF}}},
        {"last day: 23:45 start does not count, 23:30 does",
         10,
         2,
         0,
         {Pos(1, 2, 3, 2, "23:45", 3, "08:00", 4), Pos(2, 4, 2, 2, "23:30", 3, "08:00", 3),
          Pos(3, 2, 3, 1, "23:45", 2, "08:00", 2)},
         {{2, "items", 2},
          {2, "AuftragNiedrig", 2},
          {2, "InternNormal", 3},
          {2, "Menge", 3},
          {1, "AuftragNiedrig", 2}}},
        {"booking 4, reserve 1, outside 2",
         10,
         0,
         0,
         {Pos(1, 2, 2, 0, "08:00", 0, "18:00", 4, {.reserve = 1, .fremd = 2})},
         {{0, "Menge", 3}, {0, "dbFremd", 2}}},
        {"more issued than booked occupies issued minus returned",
         10,
         0,
         0,
         {Pos(1, 1, 2, 0, "08:00", 0, "18:00", 4, {.reserve = 1, .fremd = 2, .ausg = 5, .rueck = 1})},
         {{0, "Menge", 4}, {0, "AktivNormal", 4}}},
        {"special status books apart",
         10,
         0,
         0,
         {Pos(1, 2, 2, 0, "08:00", 0, "18:00", 3, {.sonder = 1})},
         {{0, "Sonderstatus", 3}, {0, "AuftragNormal", 0}, {0, "Menge", 3}}},
    });
}

// With today at day 6, an issued position that ended on day 3 with 3 issued and 1 returned still
// occupies 3 - 1 = 2 up to day 6, and nothing on day 7.
TEST_F(DayTableScenarios, IssuedOverdueWorkshopPurchasesAndProduction)
{
    // The production and purchase scenarios pass this as adjust to switch both sum options on.
    const auto withSums = [](MovementContext& c) {
        c.options.set(DispoOption::SummenBestellungen, true);
        c.options.set(DispoOption::SummenFertigung, true);
    };
    // In the purchase scenario, day 1 shows (5 - 1) + 3 = 7 from P-1 and P-2. From day 40, when
    // the production naming P-2 begins, 4 remain, and day 92 is the first day after the counted
    // days 1 to 91. In the NOCASE scenario, "P-1" matches "p-1" but "P-2  " does not match P-2, so
    // day 40 drops only the 5 of p-1 and keeps 3.
    run({
        {"issued position ended three days ago, 2 of 3 still out",
         10,
         9,
         6,
         {Pos(1, 1, 2, 0, "08:00", 3, "18:00", 3, {.ausg = 3, .rueck = 1})},
         {{0, "AktivNormal", 2},
          {5, "AktivNormal", 2},
          {6, "AktivNormal", 2},
          {6, "Menge", 2},
          {7, "AktivNormal", 0}}},
        {"all returned: not extended",
         10,
         9,
         6,
         {Pos(1, 1, 2, 0, "08:00", 3, "18:00", 3, {.ausg = 3, .rueck = 3})},
         {{3, "items", 1}, {4, "items", 0}}},
        {"workshop order past its planned completion lasts until today",
         10,
         9,
         5,
         {Repair(1, 1, 7, 1, 3), Repair(2, 1, 0, 1, 3), Repair(3, 3, 8, 1, 3), Repair(4, 0, 9, 2, 8, 4)},
         {{0, "Repar", 0},
          {1, "Repar", 1},
          {4, "Repar", 2},
          {4, "Menge", 2},
          {5, "Repar", 1},
          {6, "Repar", 0}}},
        {"production adds from the day after its planned completion",
         10,
         12,
         0,
         {Production(1, 2, 9, 6, 2, 2)},
         {{9, "MengeInFertigung", 0},
          {10, "MengeInFertigung", 8},
          {10, "MengeGefertigtSoll", 8},
          {10, "Dispo", 10}},
         withSums},
        {"purchase counts 91 days until production made from it begins",
         10,
         120,
         0,
         {Purchase(1, "P-1", 1, 5, 1), Purchase(2, "P-2", 1, 3, 0), Production(9, 40, 60, 1, 0, 1, "P-2")},
         {{0, "MengeBestellt", 0},
          {1, "MengeBestellt", 7},
          {39, "MengeBestellt", 7},
          {40, "MengeBestellt", 4},
          {91, "MengeBestellt", 4},
          {92, "MengeBestellt", 0},
          {61, "MengeInFertigung", 1}},
         withSums},
        {"purchase keys compare as SQLite's NOCASE, without the case of ASCII letters but with trailing "
         "blanks: only the production naming \"P-1\" takes its purchase over",
         10,
         120,
         0,
         {Purchase(1, "p-1", 1, 5, 0), Purchase(2, "P-2", 1, 3, 0), Production(9, 40, 60, 1, 0, 1, "P-1"),
          Production(8, 40, 60, 1, 0, 1, "P-2  ")},
         {{39, "MengeBestellt", 8}, {40, "MengeBestellt", 3}, {91, "MengeBestellt", 3}},
         withSums},
        {"an individual piece has the stock 1",
         10,
         0,
         0,
         {Pos(1, 2, 2, 0, "08:00", 0, "18:00", 1, {.lfdnr = 7}),
          Pos(2, 2, 2, 0, "08:00", 0, "18:00", 1, {.lfdnr = 8})},
         {{0, "Dispo", 0}, {0, "StatusCl", 0x93FFFF}, {0, "items", 1}},
         [](MovementContext& c) { c.lfdNr = 7; }},
    });
}

// Seen from ZENT, a send of 5 from ZENT to NORD over days 0 to 3 takes 5 on days 0 to 2, so Dispo
// is 10 - 5 = 5, and nothing on its last day. A receive at NORD of 5 with 2 delivered adds 5 - 2 =
// 3, giving 13.
TEST_F(DayTableScenarios, TransportsSeenFromTheSelectedBranch)
{
    // Period the 3rd to the 6th of a month: day offsets 0..3.
    run({
        {"send order from the first branch counts until the day before its end",
         10,
         3,
         0,
         {Transport(1, 1, 0, 3, "18:00", 5, 0, 0, 0, "ZENT", "ZENT", "NORD")},
         {{0, "Transport", 5},
          {2, "Transport", 5},
          {2, "Dispo", 5},
          {2, "Transport_TRANS_FILIALE", 5},
          {3, "Transport", 0},
          {3, "Dispo", 10}},
         [](MovementContext& c) { MultiWarehouseAt(c, "ZENT", true); }},
        {"the same send order never counts at the second branch",
         10,
         3,
         0,
         {Transport(1, 1, 0, 3, "18:00", 5, 0, 0, 0, "ZENT", "ZENT", "NORD")},
         {{0, "Transport", 0}, {1, "items", 0}, {1, "Dispo", 10}},
         [](MovementContext& c) { MultiWarehouseAt(c, "NORD", true); }},
        {"receive order at the branch adds the undelivered rest",
         10,
         3,
         0,
         {Transport(2, 2, 0, 3, "18:00", 5, 0, 2, 0, "NORD", "ZENT", "NORD")},
         {{0, "Dispo", 13}, {2, "Dispo", 13}, {2, "Transport_FILIALE_ANKUNFT", 3}, {3, "Dispo", 10}},
         [](MovementContext& c) { MultiWarehouseAt(c, "NORD", true); }},
        {"return receive order at the first branch: -q - L",
         10,
         3,
         0,
         {Transport(3, 4, 0, 3, "18:00", 4, 4, 1, 0, "ZENT", "ZENT", "NORD")},
         {{0, "Dispo", 13}, {2, "Dispo", 13}, {3, "Dispo", 10}, {3, "items", 0}},
         [](MovementContext& c) { MultiWarehouseAt(c, "ZENT", true); }},
        {"a negative transport quantity lowers the availability by its size",
         10,
         3,
         0,
         {Transport(4, 1, 0, 3, "18:00", 2, 5, 0, 0, "ZENT", "ZENT", "NORD")},
         {{1, "Transport", -3}, {1, "Dispo", 7}},
         [](MovementContext& c) { MultiWarehouseAt(c, "ZENT", true); }},
        {"transports off: nothing of them",
         10,
         3,
         0,
         {Transport(1, 1, 0, 3, "18:00", 5, 0, 0, 0, "ZENT", "ZENT", "NORD")},
         {{1, "Transport", 0}, {1, "items", 0}, {1, "Dispo", 10}},
         [](MovementContext& c) { MultiWarehouseAt(c, "ZENT", false); }},
    });
}

// With no option set, the computation reports NoKindSelected and exactly one message. A period
// whose start lies after its end reports PeriodInvalid.
TEST_F(DayTableScenarios, NoKindSelectedKeepsEverythingAndSaysSo)
{
    TempFolder dir;
    DatabaseConnection connection(QStringLiteral("noKind"));
    // An empty scenario with stock 1: only the article and stock rows are written.
    ASSERT_TRUE(OpenSuiteFile(connection, writeDatabase({"empty", 1, 0, 0, {}, {}}, 99)));
    TDM dm(&connection);
    // Unlike run, no DispoOption is set here; that is the case under test.
    MovementContext c;
    c.artNr = kArticle;
    c.from = Day(0);
    c.to = Day(3);
    const BuildDispoResult r = BuildDispo(dm, *MakeProductionEngine(), c, Day(0));
    EXPECT_EQ(r.outcome, BuildOutcome::NoKindSelected);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(
        m_feedback.messages[0].text,
        QStringLiteral(
            "Hinweis: In den Optionen wurde keine Auftragsart (\"Anzeigen...\") angewählt.\r\n\r\nEs werden "
            "nun die Standard-Optionen eingestellt!"));
    // Cleared so the second call starts with no recorded message.
    m_feedback.messages.clear();

    // Day(4) lies after the end, Day(3).
    c.from = Day(4);
    EXPECT_EQ(BuildDispo(dm, *MakeProductionEngine(), c, Day(0)).outcome, BuildOutcome::PeriodInvalid);
}

} // namespace
