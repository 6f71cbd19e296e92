// The shortage scan reads many articles' movements at once and splits them by article: for every
// article its day table must be exactly the one the single-article computation gives.
#include "core/dispo/ShortageScan.h"

#include "SchemaScript.h"
#include "core/data/DatabaseConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/TDM.h"
#include "support/Dice.h"
#include "support/LookAlikeArticles.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

// Every scan, single computation and random date shares this period from 2026-03-01 to 2026-04-15,
// with today inside it.
const QDate kFrom(2026, 3, 1);
const QDate kTo(2026, 4, 15);
const QDate kToday(2026, 3, 20);

// Look-alikes: by case ("ART1", "art1"; "Ä-1", "ä-1"), by blanks around them (the literal trims " ART1"
// to "ART1"; a trailing blank counts on SQLite) and by accents ("A-1", "Ä-1"). Where the file's columns
// ignore ASCII case, "art1" has no article of its own (the key is taken) and its rows belong to "ART1".
// "O'Neil" has its apostrophe replaced in the literal, so it finds none of its own rows.
const QStringList kArticles{QStringLiteral("A-1"),   QStringLiteral("A-2"),    QStringLiteral("A-3"),
                            QStringLiteral("A-3 "),  QStringLiteral("Ä-1"),    QStringLiteral("ä-1"),
                            QStringLiteral("ART1"),  QStringLiteral("art1"),   QStringLiteral(" ART1"),
                            QStringLiteral("ART1 "), QStringLiteral("O'Neil"), QStringLiteral("C-1"),
                            QStringLiteral("C-2")};
const char* const kBranches[] = {"ZENT", "NORD", "SUED"};
const int kStatuses[] = {1, 2, 3, 4, 6, 5};
// An empty text, an unreadable one and values at or past the day's end, next to ordinary times.
const char* const kTimes[] = {"",      "08:00", "12:00", "11:30", "23:45",
                              "23:30", "0:14",  "ab",    "24:00", "16:00"};

// The generators consume draws like every other helper, so the order of calls in RandomRows fixes
// what each seed writes.
class ScanDice : public Dice
{
public:
    using Dice::Dice;
    // Whole and half pieces, and now and then a tenth, whose sums depend on their order.
    QString quantity(int hi)
    {
        const int kind = between(0, 9);
        // 6 of 10 values are whole numbers, 3 are halves and 1 is in tenths, all from 0 to hi.
        const double v = kind < 6   ? between(0, hi)
                         : kind < 9 ? between(0, 2 * hi) * 0.5
                                    : between(0, 10 * hi) * 0.1;
        // 17 significant digits carry the double through the SQL text unchanged: three tenths are
        // written as 0.30000000000000004.
        return QString::number(v, 'g', 17);
    }
    QString date()
    {
        // 3 of 100 dates are SQL NULL; the rest are quoted ISO dates from 2026-01-20 to
        // 2026-04-30, across both ends of the period.
        if (chance(3))
            return QStringLiteral("NULL");
        return QLatin1Char('\'') + kFrom.addDays(between(-40, 60)).toString(Qt::ISODate) + QLatin1Char('\'');
    }
};

QString Quoted(const QString& s)
{
    // Doubles each apostrophe for a SQL string literal: O'Neil becomes 'O''Neil'.
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// For each article in kArticles order, writes its MART row and branch stock, then up to 14
// positions, 4 transports, 3 repairs, 3 purchases, some with a linked production, and 2
// productions; nr numbers every keyed row across all tables, so no two collide.
QStringList RandomRows(std::uint32_t seed)
{
    ScanDice d(seed);
    QStringList rows;
    int nr = 1;
    for (const QString& article : kArticles) {
        const QString a = Quoted(article);
        // "insert or ignore" drops the second of two articles whose keys clash, such as "art1"
        // where ARTNR ignores case, while its movement rows are still written under its own text.
        rows << QStringLiteral("insert or ignore into MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP, "
                               "INAKTIV, OBERGRUPPE) "
                               "values (%1, %2, %3, %4, %5, %6)")
                    .arg(a, Quoted(QStringLiteral("Typ ") + article.trimmed()), d.quantity(12), d.quantity(3),
                         d.chance(10) ? QStringLiteral("1") : QStringLiteral("NULL"),
                         d.chance(50) ? QStringLiteral("'Licht'") : QStringLiteral("'Ton'"));
        for (const char* branch : kBranches) {
            // 80 of 100 branches get a stock row for the article.
            if (d.chance(80))
                rows
                    << QStringLiteral(
                           "insert or ignore into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL, "
                           "BESTANDNICHTDISP) values (%1, %2, '%3', '', %4, 0)")
                           .arg(nr++)
                           .arg(a, QLatin1String(branch), d.quantity(8));
        }
        for (int i = d.between(0, 14); i > 0; --i) {
            // Placeholders are filled lowest first: the single-argument calls fill %1..%9, the
            // nine-string call %10..%18 and the last quantity %19, which is BISHRUECKMENGE;
            // AUSGFREMDMENGE and KENNZ3 stay 0 and POSNR is 1 or 9001.
            rows << QStringLiteral(
                        "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, STATUSNR, "
                        "KENNZMIETEVERKAUF, "
                        "FILIALE, PRIO, SONDERSTATUS, DATVON, ZEITVON, DATBIS, ZEITBIS, AUFTRMENGE, "
                        "FREMDMENGE, "
                        "TransferMenge, RESERVEMENGE, AKTAUSGMENGE, AUSGFREMDMENGE, BISHRUECKMENGE, KENNZ3) "
                        "values (%1, %2, 1, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, "
                        "%17, "
                        "%18, 0, %19, 0)")
                        .arg(nr++)
                        .arg(d.between(1, 2) == 1 ? 1 : 9001)
                        .arg(a)
                        .arg(d.chance(20) ? d.between(1, 3) : 0)
                        .arg(d.pick(kStatuses))
                        .arg(d.between(1, 3))
                        .arg(d.text(d.pick(kBranches)))
                        .arg(d.between(0, 4))
                        .arg(d.chance(10) ? 1 : 0)
                        .arg(d.date(), d.text(d.pick(kTimes)), d.date(), d.text(d.pick(kTimes)),
                             d.quantity(6), d.quantity(2), d.quantity(2), d.quantity(2), d.quantity(6))
                        .arg(d.quantity(3));
        }
        for (int i = d.between(0, 4); i > 0; --i) {
            // Both branches are drawn independently and may coincide; FILIALE is one of the two,
            // chosen 50 to 50.
            const char* first = d.pick(kBranches);
            const char* second = d.pick(kBranches);
            // %1..%4 take the four single arguments, the nine strings %5..%13 (FILIALE to
            // AKTAUSGMENGE), the last two quantities LIEFERMENGE and AKTAUSGMENGE_EMPFANG.
            rows << QStringLiteral(
                        "insert into TRANSPO (TRANSKO_ID, POSNR, ARTNR, TRANSPORT_ART, "
                        "BEARBEITUNGS_STATUS_NR, FILIALE, ERST_TRANSP_FILIALE, ZWEIT_TRANSP_FILIALE, "
                        "DATVON, ZEITVON, DATBIS, ZEITBIS, MENGE, AKTAUSGMENGE, LIEFERMENGE, "
                        "AKTAUSGMENGE_EMPFANG) values (%1, 1, %2, %3, %4, '%5', '%6', '%7', %8, %9, "
                        "%10, %11, %12, %13, %14, %15)")
                        .arg(nr++)
                        .arg(a)
                        .arg(d.between(1, 4))
                        .arg(d.between(1, 5))
                        .arg(QLatin1String(d.chance(50) ? first : second), QLatin1String(first),
                             QLatin1String(second), d.date(), d.text(d.pick(kTimes)), d.date(),
                             d.text(d.pick(kTimes)), d.quantity(5), d.quantity(5))
                        .arg(d.quantity(5), d.quantity(5));
        }
        for (int i = d.between(0, 3); i > 0; --i) {
            // FERTIGISTDAT stays NULL in 60 of 100 repairs.
            rows << QStringLiteral("insert into REPAUF (REPNR, STATUSNR, ARTNR, LFDNR, FILIALE, ERFDAT, "
                                   "FERTIGSOLLDAT, FERTIGISTDAT) values (%1, %2, %3, %4, '%5', %6, %7, %8)")
                        .arg(nr++)
                        .arg(d.between(1, 3))
                        .arg(a)
                        .arg(d.between(0, 3))
                        .arg(QLatin1String(d.pick(kBranches)), d.date(), d.date(),
                             d.chance(40) ? d.date() : QStringLiteral("NULL"));
        }
        for (int i = d.between(0, 3); i > 0; --i) {
            // The number is kept so the linked production can carry the same ID string, 'P' plus
            // the number, in BESTPO_ID_STRING; that production takes the next nr.
            const int bestNr = nr++;
            const QString id = QStringLiteral("'P%1'").arg(bestNr);
            rows << QStringLiteral("insert into BESTPO (BESTNR, POSNR, UNTPOSNR, ID_STRING, ARTNR, STATUSNR, "
                                   "KENNZMIETEKAUF, AUFTRMENGE, BISHLIEFERMENGE, LIEFERSOLLDAT) values "
                                   "(%1, 1, 1, %2, %3, %4, %5, %6, %7, %8)")
                        .arg(bestNr)
                        .arg(id, a)
                        .arg(d.chance(80) ? 2 : 1)
                        .arg(d.chance(80) ? 1 : 2)
                        .arg(d.quantity(6), d.quantity(2), d.date());
            // 40 of 100 purchases get a production pointing at them; its FERTIGARTNR is 'X', not
            // the article.
            if (d.chance(40))
                rows << QStringLiteral(
                            "insert into FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                            "BEGINNSOLLDAT, BESTPO_ID_STRING) values (%1, 1, 'X', 2, %2, %3)")
                            .arg(nr++)
                            .arg(d.date(), id);
        }
        for (int i = d.between(0, 2); i > 0; --i) {
            // Here FERTIGARTNR is the article itself; FERTIGZUBEREICH is 2 in 85 of 100 rows, else
            // 1.
            rows << QStringLiteral(
                        "insert into FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                        "BEGINNSOLLDAT, FERTIGSOLLDAT, VERP_EINHEIT, MENGESOLL, MENGEFERTIG) values "
                        "(%1, %2, %3, %4, %5, %6, %7, %8, %9)")
                        .arg(nr++)
                        .arg(d.between(1, 5))
                        .arg(a)
                        .arg(d.chance(85) ? 2 : 1)
                        .arg(d.date(), d.date(), d.quantity(3), d.quantity(8), d.quantity(3));
        }
    }
    return rows;
}

// One option set to scan with; branch is copied into the context as text and withoutPast into
// bDispoCheckOhneVergangene.
struct ScanSetup
{
    const char* name;
    bool multiWarehouse;
    const char* branch;
    std::vector<DispoOption> on;
    bool withoutPast = false;
};

// Each of the five setups runs against every seeded file.
const std::vector<ScanSetup> kSetups = {
    {"central defaults, one warehouse",
     false,
     "",
     {DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv}},
    {"everything, one warehouse",
     false,
     "",
     {DispoOption::Angebote, DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv,
      DispoOption::Abgeschl, DispoOption::MietVerkauf, DispoOption::SummenBestellungen,
      DispoOption::SummenFertigung}},
    {"branch ZENT with transports",
     true,
     "ZENT",
     {DispoOption::Auftr, DispoOption::Aktiv, DispoOption::Transporte, DispoOption::SummenBestellungen}},
    {"branch NORD, offers only, without the past", true, "NORD", {DispoOption::Angebote}, true},
    {"all branches of a multi-warehouse installation",
     true,
     "*",
     {DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv, DispoOption::Transporte,
      DispoOption::SummenFertigung}},
};

// The context carries no article; the comparison below sets c.artNr to each stored number.
MovementContext ContextOf(const ScanSetup& s)
{
    MovementContext c;
    c.from = kFrom;
    c.to = kTo;
    c.bMultiLager = s.multiWarehouse;
    c.branch = QLatin1String(s.branch);
    c.bDispoCheckOhneVergangene = s.withoutPast;
    for (const DispoOption o : s.on)
        c.options.set(o, true);
    // Copies the option into its own flag; it must follow the loop because it reads the options
    // just set.
    c.mietVerkauf = c.options.isOn(DispoOption::MietVerkauf);
    return c;
}

class ShortageScanTest : public testing::Test
{
protected:
    // Resets the database type and prefix after each test, so a test that opened a connection does
    // not hand its type to the next.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // With `exact`, the tables as another tool may have written them: every text column compares exactly.
    QString writeDatabase(std::uint32_t seed, bool exact = false)
    {
        // The "x" keeps the exact and the case-ignoring file of one seed apart.
        const QString file = m_dir.path(QStringLiteral("scan%1%2.sqlite").arg(seed).arg(exact ? "x" : ""));
        {
            // The handle lives in an inner scope so it is gone before removeDatabase, which Qt
            // warns about while a handle is still held.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("scan"));
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            // Unsynchronised writes speed up the many inserts into a throwaway file.
            q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            for (QString statement : SqlStatements(SchemaScript(SqlDialect::SQLite))) {
                // Without COLLATE NOCASE those text columns use SQLite's default binary
                // comparison.
                if (exact)
                    statement.remove(QStringLiteral(" COLLATE NOCASE"), Qt::CaseInsensitive);
                EXPECT_TRUE(q.exec(statement)) << statement.toStdString();
            }
            // Each failing insert reports the SQLite error and its statement.
            for (const QString& row : RandomRows(seed))
                EXPECT_TRUE(q.exec(row)) << q.lastError().text().toStdString() << "\n" << row.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("scan"));
        return file;
    }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
};

TEST_F(ShortageScanTest, EveryArticleGetsTheSingleArticleDayTable)
{
    int shortSeen = 0;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        // Odd seeds write case-ignoring columns, even seeds exact ones.
        const bool exact = seed % 2 == 0;
        DatabaseConnection connection(QStringLiteral("scanTest"));
        ASSERT_TRUE(OpenSuiteFile(connection, writeDatabase(seed, exact)));
        for (const ScanSetup& setup : kSetups) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << (exact ? ", exact columns, " : ", ") << setup.name);
            ShortageScanRequest request;
            request.context = ContextOf(setup);
            request.today = kToday;
            // Batch sizes cycle through 3, 4, 5 and 2 for seeds 1, 2, 3 and 4.
            request.batchSize = 2 + static_cast<int>(seed % 4); // batches that split the look-alike articles
            std::vector<std::pair<QString, std::vector<TATDispo>>> scanned;
            ASSERT_EQ(ScanShortages(connection, request,
                                    [&](const ArticleShortage& s, const DispoDays& days) {
                                        // Keeps the callback order, which the loop below expects
                                        // to be the ARTNR order of the active articles.
                                        scanned.emplace_back(s.artNr, days.days);
                                        // RandomRows writes TYP as "Typ " plus the trimmed number,
                                        // so it matches the trimmed artNr reported here.
                                        EXPECT_EQ(s.typeText, QStringLiteral("Typ ") + s.artNr);
                                        // Counts one for each short article, across all seeds and
                                        // setups.
                                        shortSeen += s.isShort();
                                    }),
                      ScanOutcome::Done);
            const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
            // The single computation is asked with the number exactly as stored ("A-3 " too).
            QSqlQuery active(QStringLiteral("select ARTNR from MART where INAKTIV is null order by ARTNR"),
                             connection.database());
            size_t activeCount = 0;
            while (active.next()) {
                const QString artNr = active.value(0).toString();
                const size_t i = activeCount++;
                // Stops before indexing past the scanned list when the scan reported fewer
                // articles.
                ASSERT_LT(i, scanned.size()) << artNr.toStdString();
                // The stored " ART1" is reported as "ART1".
                EXPECT_EQ(scanned[i].first, artNr.trimmed());
                MovementContext c = request.context;
                c.artNr = artNr;
                TDM dm(&connection);
                // The single computation reads through its own TDM on the same connection, with
                // the scan's context and this one stored number.
                const BuildDispoResult single = BuildDispo(dm, *engine, c, kToday);
                const std::vector<TATDispo>& days = scanned[i].second;
                ASSERT_EQ(days.size(), single.FDispo.size()) << artNr.toStdString();
                for (size_t k = 0; k < days.size(); ++k)
                    ASSERT_EQ(days[k], single.FDispo[k]) << artNr.toStdString() << " day " << k;
            }
            // Equal counts, together with the per-article checks above, show that the scan
            // reported no article beyond the active ones.
            EXPECT_EQ(scanned.size(), activeCount) << "inactive articles are not scanned";
        }
    }
    // Guards against a vacuous pass: somewhere across all seeds and setups an article must run
    // short.
    EXPECT_GT(shortSeen, 0) << "the random data never ran short: the test shows nothing";
    // googletest builds the streamed message only when the check fails, so front() is read only
    // when a message exists.
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

// Look-alike numbers requested in one batch (as an order check asks for its positions' articles): on a
// file whose columns ignore ASCII case and on one whose columns compare exactly.
TEST_F(ShortageScanTest, LookAlikesInOneBatchGetTheirOwnDayTables)
{
    // The same checks run on a file with case-ignoring columns and on one with exact columns.
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "exact columns" : "columns COLLATE NOCASE");
        const QString file =
            m_dir.path(exact ? QStringLiteral("alike-exact.sqlite") : QStringLiteral("alike.sqlite"));
        {
            // Inner scope as in writeDatabase, so the handle is gone before removeDatabase.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alike"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            look_alike::Write(db, SqlDialect::SQLite, QString(), exact);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("alike"));
        DatabaseConnection connection(QStringLiteral("alikeTest"));
        ASSERT_TRUE(OpenSuiteFile(connection, file));
        // More articles than one compound SELECT of SQLite may number.
        const int shared = look_alike::ExpectEveryArticleAsAlone(connection, dbtSQLite, QString(), 1200);
        // Where ASCII case is ignored, "A-1" takes the rows of "a-1" and the other way round, and the
        // literals of "A-1 " and " A-1" ask for "A-1".
        EXPECT_EQ(shared, exact ? 0 : 4);
    }
}

TEST_F(ShortageScanTest, SummaryFiguresAndOrderOfTheShortList)
{
    // One day of a table at an offset from kFrom with the given dispo.
    const auto day = [](int offset, double dispo) {
        TATDispo d;
        d.Datum = kFrom.addDays(offset);
        d.Dispo = dispo;
        return d;
    };
    const ArticleShortage never =
        SummarizeDays(QStringLiteral("X"), QString(), {day(0, 3), day(1, 0), day(2, 1)});
    // A dispo of 0 is not short; only negative days count, so the lowest value 0 still leaves no
    // first short day.
    EXPECT_FALSE(never.isShort());
    EXPECT_FALSE(never.firstShortDay.isValid());
    EXPECT_EQ(never.lowestDispo, 0);
    // Short days need not be consecutive: -1.5 on day 1 and -0.5 on day 3 give two short days, the
    // first on day 1, lowest -1.5.
    const ArticleShortage twice =
        SummarizeDays(QStringLiteral("X"), QString(), {day(0, 2), day(1, -1.5), day(2, 4), day(3, -0.5)});
    EXPECT_EQ(twice.shortDays, 2);
    EXPECT_EQ(twice.firstShortDay, kFrom.addDays(1));
    EXPECT_EQ(twice.lowestDispo, -1.5);

    // The list: short articles only, by first short day, ties in ARTNR order.
    const QString file = m_dir.path(QStringLiteral("order.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("order"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        ApplySchema(db, SqlDialect::SQLite, QString());
        QSqlQuery q(db);
        const struct
        {
            const char* artNr;
            int start;
        } bookings[] = {{"D", 5}, {"A", 9}, {"C", 5}, {"B", -1}, {"E", 2}};
        int nr = 1;
        for (const auto& b : bookings) {
            ASSERT_TRUE(q.exec(QStringLiteral("insert into MART (ARTNR, TYP, BESTANDSOLL, OBERGRUPPE) values "
                                              "('%1', 'T', 2, '%2')")
                                   .arg(QLatin1String(b.artNr),
                                        b.start == 2 ? QStringLiteral("Ton") : QStringLiteral("Licht"))));
            // B gets its article row but no booking, so it never runs short.
            if (b.start < 0)
                continue;
            ASSERT_TRUE(
                q.exec(QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, "
                                      "STATUSNR, KENNZMIETEVERKAUF, PRIO, DATVON, DATBIS, AUFTRMENGE) "
                                      "values (%1, 1, 1, '%2', 0, 2, 1, 2, '%3', '%4', 3)")
                           .arg(nr++)
                           .arg(QLatin1String(b.artNr), kFrom.addDays(b.start).toString(Qt::ISODate),
                                kFrom.addDays(b.start + 2).toString(Qt::ISODate))));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("order"));
    DatabaseConnection connection(QStringLiteral("orderTest"));
    ASSERT_TRUE(OpenSuiteFile(connection, file));
    ShortageScanRequest request;
    // Uses the first setup, central defaults with one warehouse.
    request.context = ContextOf(kSetups[0]);
    request.today = kToday;
    // Expected order: E from day 2, C and D both from day 5 in ARTNR order, then A from day 9;
    // "licht" finds the Licht group whatever its case, "*" lists like an empty group, and "Keine"
    // and the two-part "Licht/Spots" match none.
    const struct
    {
        const char* group;
        QStringList expected;
    } cases[] = {{"", {"E", "C", "D", "A"}},
                 {"licht", {"C", "D", "A"}},
                 {"*", {"E", "C", "D", "A"}},
                 {"Keine", {}},
                 {"Licht/Spots", {}}};
    for (const auto& c : cases) {
        // Empty parts are dropped, so "" becomes an empty list.
        request.group = QString::fromLatin1(c.group).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        std::vector<ArticleShortage> list;
        ASSERT_EQ(ShortArticles(connection, request, list), ScanOutcome::Done);
        QStringList got;
        for (const ArticleShortage& s : list) {
            got << s.artNr;
            // Every listed article is short on exactly its three booked days, with 2 - 3 = -1 as
            // the lowest dispo.
            EXPECT_EQ(s.shortDays, 3);
            EXPECT_EQ(s.lowestDispo, -1);
        }
        EXPECT_EQ(got, c.expected) << "group " << c.group;
    }
}

} // namespace
