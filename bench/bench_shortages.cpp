// The shortage scan of a whole catalogue as one vmdispo-cli process: the demo database with 10 000 more
// articles and 500 000 movements over 18 months around today (positions, transports, workshop orders,
// purchases, production), a 558-day period, every display option on, all branches.
// BM_Shortages: cli_ms, the whole `vmdispo-cli shortages` process (median wall time), beside
// single_times_articles_s, the day-table CLI of one of these articles times the number of articles
// (what computing them one by one would take).
// BM_FreeArticles: the same for `vmdispo-cli free` (at least one piece free on every day).
// BM_OrderCheck: `vmdispo-cli order-check` of an order of 200 positions over 150 of these articles and five
// branches (cli_ms),
// beside one article's day table times the positions (single_times_positions_s).
// BM_OrderSources: the same order with where its missing pieces can come from (`order-check --sources`:
// every other branch's own day table over each short position's widened period), beside one day table times
// the positions and their other branches (single_times_tables_s).
// BM_CheckLines: `vmdispo-cli check-lines` of the same 200 lines not yet booked, with their sources.
// BM_PeakMemory: the peak resident memory of the scan (peak_mb); movements are held per batch of articles.
//
// Run: build/default/bench/bench_shortages (VMDISPO_BENCH_ARTICLES / VMDISPO_BENCH_MOVEMENTS to change the
//      size; VMDISPO_BENCH_CLI=<program> to time another build of vmdispo-cli)
#include "DemoData.h"
#include "PeakMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <unistd.h>

namespace {

// A fixed today, so the catalogue, the order and every CLI period are the same on each run.
const QDate kToday(2026, 12, 12);
// The scanned period: it starts kDays / 3 = 186 days before today and ends 371 days after it, 558
// days inclusive.
constexpr int kDays = 558;
// The catalogue's stock and movements use these four branches. kOrderBranches adds OST as a fifth,
// used only for the order's positions and their stock.
const char* const kBranches[] = {"ZENT", "NORD", "SUED", "WEST"};
const char* const kOrderBranches[] = {"ZENT", "NORD", "SUED", "WEST", "OST"};

QStringList g_scanArguments;
QStringList g_freeArguments;
QStringList g_singleArguments;
QStringList g_orderArguments;
QStringList g_sourcesArguments;
QStringList g_linesArguments;
// Gives the table counts for the source and line checks: 200 positions × (1 + 4) = 1000 day
// tables.
int g_otherBranches = 4; // each position's branch has four others
// Set in main from VMDISPO_BENCH_ARTICLES. It picks the middle article for the single run and
// scales single_times_articles_s.
int g_articles = 0;
// Catalogue ids count up from 90000001, so this order number stays apart from them while fewer
// than 9 000 001 ids are handed out. The defaults use about 540 000: 40 000 stock rows, 500 000
// movements and up to 150 OST rows.
constexpr int kOrder = 99000001;
constexpr int kOrderPositions = 200;
constexpr int kOrderArticles = 150;

// ArticleNumber(42) gives "SCAN-00042". The width of five is a minimum, so 123456 gives
// "SCAN-123456".
QString ArticleNumber(int i)
{
    return QStringLiteral("SCAN-%1").arg(i, 5, 10, QLatin1Char('0'));
}

// Many articles with a few dozen movements each, as a rental catalogue has them; deterministic.
bool AddCatalogue(const QString& file, int articles, int movements)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(file);
    if (!db.open())
        return false;
    // The fixed seed makes every run draw the same numbers, and so build the same catalogue.
    std::mt19937 random(4712);
    // Both bounds are inclusive: between(5, 60) is 5 plus a remainder modulo 56, so it ranges from
    // 5 to 60.
    const auto between = [&random](int lo, int hi) {
        return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1));
    };
    // Turns an offset from today into an ISO date string, the form the date columns are written
    // in.
    const auto day = [](int offset) { return kToday.addDays(offset).toString(Qt::ISODate); };
    QSqlQuery q(db);
    // Switching off synchronous writes and doing all inserts in one transaction keeps building
    // hundreds of thousands of rows short.
    q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    db.transaction();
    QSqlQuery art(db), stock(db), pos(db), trans(db), rep(db), best(db), prod(db);
    art.prepare(QStringLiteral("insert into MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP, OBERGRUPPE) "
                               "values (?, ?, ?, 0, ?)"));
    stock.prepare(QStringLiteral("insert into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL, "
                                 "BESTANDNICHTDISP) values (?, ?, ?, '', ?, 0)"));
    pos.prepare(QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, STATUSNR, "
                               "KENNZMIETEVERKAUF, FILIALE, PRIO, "
                               "SONDERSTATUS, DATVON, ZEITVON, DATBIS, ZEITBIS, AUFTRMENGE, FREMDMENGE, "
                               "TransferMenge, RESERVEMENGE, "
                               "AKTAUSGMENGE, AUSGFREMDMENGE, BISHRUECKMENGE, KENNZ3) values (?, ?, 1, ?, 0, "
                               "?, 1, ?, 2, 0, ?, '08:00', ?, "
                               "'18:00', ?, 0, 0, 0, ?, 0, 0, 0)"));
    trans.prepare(QStringLiteral(
        "insert into TRANSPO (TRANSKO_ID, POSNR, ARTNR, TRANSPORT_ART, BEARBEITUNGS_STATUS_NR, FILIALE, "
        "ERST_TRANSP_FILIALE, ZWEIT_TRANSP_FILIALE, DATVON, ZEITVON, DATBIS, ZEITBIS, MENGE, AKTAUSGMENGE, "
        "LIEFERMENGE, AKTAUSGMENGE_EMPFANG) values (?, ?, ?, ?, 2, ?, ?, ?, ?, '07:00', ?, '12:00', ?, 0, 0, "
        "0)"));
    rep.prepare(
        QStringLiteral("insert into REPAUF (REPNR, STATUSNR, ARTNR, LFDNR, FILIALE, ERFDAT, FERTIGSOLLDAT) "
                       "values (?, 1, ?, 1, ?, ?, ?)"));
    best.prepare(QStringLiteral("insert into BESTPO (BESTNR, POSNR, UNTPOSNR, ID_STRING, ARTNR, STATUSNR, "
                                "KENNZMIETEKAUF, AUFTRMENGE, BISHLIEFERMENGE, LIEFERSOLLDAT) values "
                                "(?, ?, 1, ?, ?, 2, 1, ?, 0, ?)"));
    prod.prepare(QStringLiteral("insert into FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                                "BEGINNSOLLDAT, FERTIGSOLLDAT, VERP_EINHEIT, MENGESOLL, MENGEFERTIG) values "
                                "(?, 1, ?, 2, ?, ?, 1, ?, 0)"));
    // Binds the values by position, in the order of the statement's question marks, and prints the
    // driver's error when exec fails. The caller decides whether a failure stops the build.
    const auto run = [](QSqlQuery& query, const QVariantList& values) {
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(static_cast<int>(i), values[i]);
        if (!query.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
            return false;
        }
        return true;
    };
    // One counter is shared by stock rows and movements. It is incremented before each use, so the
    // first id is 90000001. Each movement's id also serves as its order, transport, repair,
    // purchase or production number.
    int id = 90000000;
    for (int a = 0; a < articles; ++a) {
        const QString artNr = ArticleNumber(a);
        // Each of the four branches gets owned / 4 pieces, truncated: 7 owned gives 1 per branch.
        const int owned = between(5, 60);
        if (!run(art, {artNr, QStringLiteral("Mietartikel %1").arg(a), owned,
                       QLatin1String(a % 3 ? "Licht" : "Beschallung")}))
            return false;
        for (int b = 0; b < 4; ++b)
            run(stock, {++id, artNr, QLatin1String(kBranches[b]), owned / 4});
        // Spreads the movements evenly and gives the remainder to the first articles. For 7
        // movements over 3 articles, 7 / 3 = 2 each and 7 % 3 = 1, so the counts are 3, 2 and 2;
        // the defaults give 50 each.
        const int count = movements / articles + (a < movements % articles ? 1 : 0);
        for (int m = 0; m < count; ++m) {
            // Starts fall between 270 days before and 270 days after today, about 18 months.
            const int from = between(-270, 270);
            const QString branch = QLatin1String(kBranches[between(0, 3)]);
            // Picks the movement kind by percentage: 0–84 position, 85–92 transport, 93–95 repair,
            // 96–97 purchase, 98–99 production. Braced lists evaluate left to right, so the draws
            // in each row come in a fixed order and the data stays deterministic.
            const int kind = between(0, 99);
            ++id;
            // A position that starts in the past gets status 6 and 0 to 2 pieces issued. A future
            // one gets a status from 1 to 4 and nothing issued. The quantity runs from 1 to owned
            // / 3 + 1.
            if (kind < 85)
                run(pos,
                    {id, 1, artNr, from < 0 ? 6 : between(1, 4), branch, day(from), day(from + between(0, 9)),
                     between(1, owned / 3 + 1), from < 0 ? between(0, 2) : 0});
            else if (kind < 93)
                run(trans, {id, 1, artNr, between(1, 4), branch, QLatin1String("ZENT"), branch, day(from),
                            day(from + between(0, 3)), between(1, 5)});
            else if (kind < 96)
                run(rep, {id, artNr, branch, day(from), day(from + between(1, 20))});
            else if (kind < 98)
                run(best, {id, 1, QStringLiteral("B%1").arg(id), artNr, between(1, 10), day(from)});
            else
                run(prod, {id, artNr, day(from), day(from + between(1, 10)), between(1, 10)});
        }
    }
    // A fifth branch for the order: the demo's closed OST opened and offered to DEMO, with stock of the
    // order's articles.
    if (!q.exec(QStringLiteral("update FILIALEN set STATUSNR = 0 where FILIALE = 'OST'")) ||
        !q.exec(
            QStringLiteral("insert into taluserfiliale (TALUSER_ID, FILIALE) select ID, 'OST' from TALUSER "
                           "where KURZNAME = 'DEMO'")))
        return false;
    // OST gets 0 to 6 pieces of each of the first min(articles, 150) articles, the only ones the
    // order uses.
    for (int a = 0; a < std::min(articles, kOrderArticles); ++a)
        run(stock, {++id, ArticleNumber(a), QLatin1String(kOrderBranches[4]), between(0, 6)});
    // The order to check: 200 positions, some articles twice, over the branches and the coming weeks.
    for (int p = 0; p < kOrderPositions; ++p) {
        // Order positions start between 5 days before and 60 days after today and last up to a
        // week.
        const int from = between(-5, 60);
        // With at least 150 articles, (p * 7) % 150 gives a different article for each of the
        // first 150 positions, because 7 and 150 share no factor; p = 22 gives 154 % 150 = 4.
        // Positions 150 to 199 repeat 50 of them. p % 5 cycles through the five branches.
        if (!run(pos, {kOrder, p + 1, ArticleNumber((p * 7) % std::min(articles, kOrderArticles)), 2,
                       QLatin1String(kOrderBranches[p % 5]), day(from), day(from + between(0, 6)),
                       between(1, 4), 0}))
            return false;
    }
    db.commit();
    db.close();
    return true;
}

// Output goes to the null device, so the CSV the CLI prints is never read. waitForFinished(-1)
// waits with no timeout. A crash or a nonzero exit code counts as a failure.
bool RunToEnd(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Measures from before the start to after the exit, so process start-up and database opening are
// part of the time. A failed run gives no value.
std::optional<double> WallSeconds(const QString& program, const QStringList& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    if (!RunToEnd(program, arguments))
        return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. With an even count it takes the mean of the two middle values: {1, 2, 3, 4}
// gives 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// VMDISPO_BENCH_CLI, when set, replaces the program path the build supplies in
// VMDISPO_CLI_PROGRAM.
QString Cli()
{
    return qEnvironmentVariableIsSet("VMDISPO_BENCH_CLI") ? qEnvironmentVariable("VMDISPO_BENCH_CLI")
                                                          : QStringLiteral(VMDISPO_CLI_PROGRAM);
}

// One list over the whole catalogue beside one article's day table.
void TimeList(benchmark::State& state, const QStringList& listArguments)
{
    // Each iteration runs the single article first and then the list. Only the list's time is
    // handed to SetIterationTime, so the reported time leaves out the single run.
    std::vector<double> scanMs, singleMs;
    for (auto _ : state) {
        const std::optional<double> single = WallSeconds(Cli(), g_singleArguments);
        const std::optional<double> scan = WallSeconds(Cli(), listArguments);
        if (!single || !scan) {
            state.SkipWithError("a program run failed");
            return;
        }
        state.SetIterationTime(*scan);
        scanMs.push_back(*scan * 1000);
        singleMs.push_back(*single * 1000);
    }
    state.counters["cli_ms"] = Median(scanMs);
    state.counters["single_ms"] = Median(singleMs);
    // Extrapolates article-by-article work: a 250 ms single run over 10 000 articles gives 2500 s.
    state.counters["single_times_articles_s"] = Median(singleMs) * g_articles / 1000;
}

void BM_Shortages(benchmark::State& state)
{
    TimeList(state, g_scanArguments);
}
// Three process runs with manual timing, so the benchmark reports the measured process time and
// not the loop's own overhead.
BENCHMARK(BM_Shortages)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The free-article list rides on the same scan: it should take as long.
void BM_FreeArticles(benchmark::State& state)
{
    TimeList(state, g_freeArguments);
}
BENCHMARK(BM_FreeArticles)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// One check of 200 positions or lines beside one article's day table; `tables` day tables would be needed
// one at a time.
void TimeCheck(benchmark::State& state, const QStringList& arguments, int tables)
{
    // Same pattern as TimeList: the single run's median is scaled by the number of day tables a
    // one-at-a-time check would need.
    std::vector<double> checkMs, singleMs;
    for (auto _ : state) {
        const std::optional<double> single = WallSeconds(Cli(), g_singleArguments);
        const std::optional<double> check = WallSeconds(Cli(), arguments);
        if (!single || !check) {
            state.SkipWithError("a program run failed");
            return;
        }
        state.SetIterationTime(*check);
        checkMs.push_back(*check * 1000);
        singleMs.push_back(*single * 1000);
    }
    state.counters["cli_ms"] = Median(checkMs);
    state.counters["single_ms"] = Median(singleMs);
    // The name follows the table count: 200 (the order check) gives single_times_positions_s. The
    // 1000 used for sources and lines gives single_times_tables_s.
    state.counters[tables == kOrderPositions ? "single_times_positions_s" : "single_times_tables_s"] =
        Median(singleMs) * tables / 1000;
}

void BM_OrderCheck(benchmark::State& state)
{
    TimeCheck(state, g_orderArguments, kOrderPositions);
}
BENCHMARK(BM_OrderCheck)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OrderSources(benchmark::State& state)
{
    // Each position needs its own branch's table plus one for each of the other branches: 200 × 5
    // = 1000.
    TimeCheck(state, g_sourcesArguments, kOrderPositions * (1 + g_otherBranches));
}
BENCHMARK(BM_OrderSources)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CheckLines(benchmark::State& state)
{
    TimeCheck(state, g_linesArguments, kOrderPositions * (1 + g_otherBranches));
}
BENCHMARK(BM_CheckLines)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemory(benchmark::State& state)
{
    // The largest peak over the iterations, in kilobytes. It runs once, so this is that run's
    // peak.
    long peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Runs the same scan as BM_Shortages; the time around it is reported so the row has a
        // duration as well as peak_mb.
        const std::optional<long> kilobytes = PeakKilobytes(Cli(), g_scanArguments);
        if (!kilobytes) {
            state.SkipWithError("the program run failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peak = std::max(peak, *kilobytes);
    }
    state.counters["peak_mb"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    DemoDataOptions demo;
    demo.sqliteFile = dir.filePath(QStringLiteral("bench.sqlite"));
    demo.today = kToday;
    GenerateDemoData(demo);
    // A value of 0, or text that is not a number, stops main through the check below. Negative
    // counts stop it as well.
    g_articles = qEnvironmentVariableIsSet("VMDISPO_BENCH_ARTICLES")
                     ? qEnvironmentVariableIntValue("VMDISPO_BENCH_ARTICLES")
                     : 10000;
    const int movements = qEnvironmentVariableIsSet("VMDISPO_BENCH_MOVEMENTS")
                              ? qEnvironmentVariableIntValue("VMDISPO_BENCH_MOVEMENTS")
                              : 500000;
    if (g_articles <= 0 || !AddCatalogue(demo.sqliteFile, g_articles, movements))
        return 1;

    // A settings file beside the database; its DatabaseName, bench.sqlite, is the file name given
    // to demo.sqliteFile in the same directory.
    QFile ini(dir.filePath(QStringLiteral("VELMAR.INI")));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write("[Path]\r\nUser=" + dir.filePath(QStringLiteral("User")).toUtf8() +
              "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=bench.sqlite\r\n");
    ini.close();

    const QString dateFormat = QStringLiteral("dd.MM.yyyy");
    const QDate from = kToday.addDays(-kDays / 3);
    // The order and line arguments copy entries 0 to 2 (/K, /U, /P) by index and the show list
    // through last(). Reordering this list, or adding an entry after --show's value, changes what
    // those commands get.
    const QStringList common{QStringLiteral("/K=") + dir.filePath(QStringLiteral("VELMAR")),
                             QStringLiteral("/U=DEMO"),
                             QStringLiteral("/P=DEMO"),
                             QStringLiteral("--from"),
                             from.toString(dateFormat),
                             QStringLiteral("--to"),
                             from.addDays(kDays - 1).toString(dateFormat),
                             QStringLiteral("--today"),
                             kToday.toString(dateFormat),
                             QStringLiteral("--show"),
                             QStringLiteral("Angebote,Auftr,Intern,Aktiv,MietVerkauf,Transporte,SummenBest,"
                                            "SummenFert,WerkOhneVorAuf")};
    g_scanArguments = QStringList{QStringLiteral("shortages")} + common +
                      QStringList{QStringLiteral("--format"), QStringLiteral("csv")};
    g_freeArguments = QStringList{QStringLiteral("free")} + common +
                      QStringList{QStringLiteral("--format"), QStringLiteral("csv")};
    // No subcommand, only --article: one day table for the middle article, SCAN-05000 with the
    // default 10 000.
    g_singleArguments = common + QStringList{QStringLiteral("--article"), ArticleNumber(g_articles / 2)};
    // Takes the logon and the show list from common but not its --from and --to.
    g_orderArguments = QStringList{QStringLiteral("order-check"),
                                   common[0],
                                   common[1],
                                   common[2],
                                   QStringLiteral("--order"),
                                   QString::number(kOrder),
                                   QStringLiteral("--today"),
                                   kToday.toString(dateFormat),
                                   QStringLiteral("--show"),
                                   common.last(),
                                   QStringLiteral("--format"),
                                   QStringLiteral("csv")};

    g_sourcesArguments = g_orderArguments + QStringList{QStringLiteral("--sources")};
    // The order's positions as lines not yet booked.
    {
        // The connection and its query live in this block, so both are gone before removeDatabase
        // below is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lines"));
        db.setDatabaseName(demo.sqliteFile);
        QFile lines(dir.filePath(QStringLiteral("lines.csv")));
        if (!db.open() || !lines.open(QIODevice::WriteOnly))
            return 1;
        QSqlQuery q(db);
        // Reads the order's positions in POSNR order. The dates come back as the ISO strings
        // AddCatalogue wrote.
        if (!q.exec(QStringLiteral(
                        "select ARTNR, DATVON, DATBIS, AUFTRMENGE, FILIALE from MAUFPO where AUFTRNR = %1 "
                        "order by POSNR")
                        .arg(kOrder)))
            return 1;
        // Semicolon-separated, one header row and then one line per position: article, from, to,
        // quantity, branch.
        lines.write("article;from;to;quantity;branch\n");
        while (q.next())
            lines.write(QStringLiteral("%1;%2;%3;%4;%5\n")
                            .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString(), q.value(4).toString())
                            .toUtf8());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lines"));
    g_linesArguments = QStringList{QStringLiteral("check-lines"),
                                   common[0],
                                   common[1],
                                   common[2],
                                   QStringLiteral("--lines"),
                                   dir.filePath(QStringLiteral("lines.csv")),
                                   QStringLiteral("--today"),
                                   kToday.toString(dateFormat),
                                   QStringLiteral("--show"),
                                   common.last(),
                                   QStringLiteral("--format"),
                                   QStringLiteral("csv")};

    // Runs only after every argument list and lines.csv exist, since each benchmark reads them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
