// A whole refresh of one article as the program runs it: stock, the movement statements on a SQLite
// demo database, the day table (production engine) — for the benchmark article with
// VMDISPO_BENCH_SCALE movements (default 10 000) over 31, 186 and 558 days.
//
// Run: VMDISPO_BENCH_SCALE=100000 build/default/bench/bench_refresh
#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/TDM.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QDate kToday(2026, 12, 12);
// Set in main before any benchmark runs and read by every iteration of BM_Refresh; it points at a
// connection local to main, which lives until the benchmarks have finished.
DatabaseConnection* g_connection = nullptr;

MovementContext BenchContext(int days)
{
    MovementContext c;
    c.artNr = QLatin1String(kBenchArticle);
    // The period starts a third of its length before today: for 31 days, -31 / 3 truncates to -10,
    // so from is today minus 10 and to is from plus 30, 31 days in all.
    c.from = kToday.addDays(-days / 3);
    c.to = c.from.addDays(days - 1);
    // Every display option is switched on except Abgeschl.
    for (const DispoOptionInfo& info : DispoOptionTable())
        c.options.set(info.option, info.option != DispoOption::Abgeschl);
    c.mietVerkauf = true;
    c.bMultiLager = true;
    c.branch = QStringLiteral("ZENT");
    return c;
}

void BM_Refresh(benchmark::State& state)
{
    const MovementContext context = BenchContext(static_cast<int>(state.range(0)));
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    size_t rows = 0;
    for (auto _ : state) {
        // A fresh TDM each iteration, so no iteration starts with what an earlier one loaded; the
        // engine and the context are built once, outside the timed loop.
        TDM dm(g_connection);
        const BuildDispoResult result = BuildDispo(dm, *engine, context, kToday);
        rows = result.movements.positions.size() + result.movements.repairs.size() +
               result.movements.purchases.size() + result.movements.productions.size();
        benchmark::DoNotOptimize(result.FDispo.data());
    }
    state.counters["movements_loaded"] = static_cast<double>(rows);
}
BENCHMARK(BM_Refresh)->Arg(31)->Arg(186)->Arg(558)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    DemoDataOptions demo;
    demo.sqliteFile = dir.filePath(QStringLiteral("bench.sqlite"));
    demo.today = kToday;
    // An unset variable gives 10 000; one set to text that is not a number gives 0.
    demo.scale = qEnvironmentVariableIsSet("VMDISPO_BENCH_SCALE")
                     ? qEnvironmentVariableIntValue("VMDISPO_BENCH_SCALE")
                     : 10000;
    GenerateDemoData(demo);
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    DatabaseConnection connection;
    ConnectionSettings settings;
    settings.strDatabaseName = demo.sqliteFile;
    int variant = 0;
    if (!MakeADOConnectionString(connection, settings, variant))
        return 1;
    g_connection = &connection;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
