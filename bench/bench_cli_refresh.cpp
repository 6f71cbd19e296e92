// A 558-day refresh of BENCH-1 as a whole vmdispo-cli process, beside the sqlite3 command-line program
// fetching the rows of the same statements into /dev/null: what the CLI costs on top of the bare fetch.
// The statements come from the same builders the CLI uses (stock, positions with transports, repairs,
// purchases, production, the purchase-production lookup); the few rows of the login are left out.
// Argument 0: all branches (no branch given); 1: the branch ZENT, whose transports are read too.
// Counters: bare_fetch_ms and cli_ms (wall time of the whole process), ratio (CLI over bare fetch) and
// cpu_ratio (the same for the CPU time of the processes, the steadier figure on a busy machine).
// BM_PeakMemory: the peak resident memory (peak_mb) of one refresh of all branches in each output format
// (0 table, 1 csv, 2 json); the output is streamed, so all three stay at the size of the day table.
//
// Run: build/default/bench/bench_cli_refresh (VMDISPO_BENCH_SCALE=100000 for ten times the movements;
//      VMDISPO_BENCH_CLI=<program> to time another build of vmdispo-cli)
#include "DemoData.h"
#include "PeakMemory.h"
#include "core/data/DatabaseType.h"
#include "core/data/SqlLiterals.h"
#include "core/data/TablePrefix.h"
#include "core/dispo/MovementStatements.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <unistd.h>

namespace {

const QDate kToday(2026, 12, 12);
constexpr int kDays = 558;

struct Variant
{
    QString statementsFile;
    QStringList cliArguments;
};

struct BenchSetup
{
    QString sqliteFile;
    Variant variants[2];
};
BenchSetup g_setup;

MovementContext BenchContext(bool branch)
{
    MovementContext c;
    c.artNr = QLatin1String(kBenchArticle);
    c.from = kToday.addDays(-kDays / 3);
    c.to = c.from.addDays(kDays - 1);
    for (const DispoOptionInfo& info : DispoOptionTable())
        c.options.set(info.option, info.option != DispoOption::Abgeschl);
    c.mietVerkauf = true;
    c.bMultiLager = true; // the demo is a multi-warehouse installation
    if (branch)
        c.branch = QStringLiteral("ZENT");
    return c;
}

// The statements of the computation, as the query layer sends them, for sqlite3.
QByteArray ComputationStatements(const MovementContext& c)
{
    const QString a = SqlStringLiteral(c.artNr);
    const QString groupStock =
        QStringLiteral("SELECT BESTANDSOLL AS MENGE,BESTANDNICHTDISP FROM ~MART WHERE ARTNR=") + a;
    const QList<QStringList> statements{
        {HasBranchFilter(c)
             ? QStringLiteral("SELECT BESTANDSOLL AS MENGE,BESTANDNICHTDISP FROM ~MARTFILBESTAND "
                              "WHERE ARTNR=") +
                   a + QStringLiteral(" and FILIALE=") + SqlStringLiteral(c.branch)
             : groupStock},
        {groupStock},
        PositionStatement(c),
        RepairStatement(c),
        PurchaseStatement(c),
        ProductionStatement(c),
        PurchaseProductionStatement(c),
    };
    QByteArray script;
    for (const QStringList& lines : statements)
        script += ApplyTablePrefix(lines.join(QLatin1String("\r\n"))).toUtf8() + ";\n";
    return script;
}

// Runs a program to its end with its output thrown away; false when it could not run or failed.
bool RunToEnd(const QString& program, const QStringList& arguments, const QString& input)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// CPU seconds (user and system) of the children that have ended so far.
double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct RunTime
{
    double wall = 0; // seconds
    double cpu = 0;  // seconds of the process, user and system
};

std::optional<RunTime> TimeRun(const QString& program, const QStringList& arguments,
                               const QString& input = {})
{
    const double cpuBefore = ChildrenCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (!RunToEnd(program, arguments, input))
        return std::nullopt;
    return RunTime{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                   ChildrenCpuSeconds() - cpuBefore};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration runs the bare fetch and then the CLI, so that both meet the same load of the machine;
// the figures are medians over the iterations. The iteration time shown is the CLI's.
void BM_Refresh(benchmark::State& state)
{
    const Variant& v = g_setup.variants[state.range(0)];
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty()) {
        state.SkipWithError("sqlite3 is not installed");
        return;
    }
    // VMDISPO_BENCH_CLI times another build of the program (an earlier version, for comparison).
    const QString cli = qEnvironmentVariableIsSet("VMDISPO_BENCH_CLI")
                            ? qEnvironmentVariable("VMDISPO_BENCH_CLI")
                            : QStringLiteral(VMDISPO_CLI_PROGRAM);
    std::vector<double> bareMs, cliMs, ratios, cpuRatios;
    for (auto _ : state) {
        const std::optional<RunTime> bare =
            TimeRun(sqlite3, {QStringLiteral("-readonly"), g_setup.sqliteFile}, v.statementsFile);
        const std::optional<RunTime> refresh = TimeRun(cli, v.cliArguments);
        if (!bare || !refresh) {
            state.SkipWithError("a program run failed");
            return;
        }
        state.SetIterationTime(refresh->wall);
        bareMs.push_back(bare->wall * 1000);
        cliMs.push_back(refresh->wall * 1000);
        ratios.push_back(refresh->wall / bare->wall);
        cpuRatios.push_back(refresh->cpu / bare->cpu);
    }
    state.counters["bare_fetch_ms"] = Median(bareMs);
    state.counters["cli_ms"] = Median(cliMs);
    state.counters["ratio"] = Median(ratios);
    state.counters["cpu_ratio"] = Median(cpuRatios);
}
BENCHMARK(BM_Refresh)->Arg(0)->Arg(1)->MinTime(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemory(benchmark::State& state)
{
    static const char* const formats[] = {"table", "csv", "json"};
    const QString cli = qEnvironmentVariableIsSet("VMDISPO_BENCH_CLI")
                            ? qEnvironmentVariable("VMDISPO_BENCH_CLI")
                            : QStringLiteral(VMDISPO_CLI_PROGRAM);
    const QStringList arguments =
        g_setup.variants[0].cliArguments +
        QStringList{QStringLiteral("--format"), QLatin1String(formats[state.range(0)])};
    long peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<long> kilobytes = PeakKilobytes(cli, arguments);
        if (!kilobytes) {
            state.SkipWithError("the program run failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peak = std::max(peak, *kilobytes);
    }
    state.SetLabel(formats[state.range(0)]);
    state.counters["peak_mb"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_PeakMemory)->DenseRange(0, 2)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    DemoDataOptions demo;
    demo.sqliteFile = dir.filePath(QStringLiteral("bench.sqlite"));
    demo.today = kToday;
    demo.scale = qEnvironmentVariableIsSet("VMDISPO_BENCH_SCALE")
                     ? qEnvironmentVariableIntValue("VMDISPO_BENCH_SCALE")
                     : 10000;
    GenerateDemoData(demo);
    g_setup.sqliteFile = demo.sqliteFile;

    QFile ini(dir.filePath(QStringLiteral("VELMAR.INI")));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write("[Path]\r\nUser=" + dir.filePath(QStringLiteral("User")).toUtf8() +
              "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=bench.sqlite\r\n");
    ini.close();

    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    for (const bool branch : {false, true}) {
        Variant& v = g_setup.variants[branch ? 1 : 0];
        const MovementContext context = BenchContext(branch);
        v.statementsFile = dir.filePath(QStringLiteral("statements%1.sql").arg(branch ? 1 : 0));
        QFile statements(v.statementsFile);
        if (!statements.open(QIODevice::WriteOnly))
            return 1;
        statements.write(ComputationStatements(context));
        statements.close();

        const QString dateFormat = QStringLiteral("dd.MM.yyyy");
        v.cliArguments = {QStringLiteral("/K=") + dir.filePath(QStringLiteral("VELMAR")),
                          QStringLiteral("/U=DEMO"),
                          QStringLiteral("/P=DEMO"),
                          QStringLiteral("--article"),
                          context.artNr,
                          QStringLiteral("--from"),
                          context.from.toString(dateFormat),
                          QStringLiteral("--to"),
                          context.to.toString(dateFormat),
                          QStringLiteral("--today"),
                          kToday.toString(dateFormat),
                          QStringLiteral("--show"),
                          QStringLiteral("Angebote,Auftr,Intern,Aktiv,MietVerkauf,Transporte,SummenBest,"
                                         "SummenFert,WerkOhneVorAuf")};
        if (branch)
            v.cliArguments << QStringLiteral("--branch") << context.branch;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
