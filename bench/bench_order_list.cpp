// The order list of the benchmark article with VMDISPO_BENCH_SCALE movements (default 100 000) over 558
// days: read and built into its timeline in the background (BM_OrderListInBackground), and what is left
// for the window's thread once it arrives: the rows handed to the window's query and the list opened
// (BM_OrderListHandOver); against both, the whole list read and built on one thread as before
// (BM_OrderListOnOneThread).
//
// Run: VMDISPO_BENCH_SCALE=300000 build/default/bench/bench_order_list
#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/Query.h"
#include "core/dispo/LoadDispoMovements.h"
#include "core/dispo/TDM.h"
#include "core/lists/BackgroundOrderList.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Shared by the demo data and every context, so the generated movements and the benchmark period
// line up.
const QDate kToday(2026, 12, 12);
// Set by main before any benchmark runs and used by all of them; it points at a connection local
// to main.
DatabaseConnection* g_connection = nullptr;

// The period starts 186 days before kToday and covers 558 days inclusive; every option is on
// except Abgeschl.
MovementContext BenchContext()
{
    MovementContext c;
    c.artNr = QLatin1String(kBenchArticle);
    c.from = kToday.addDays(-186);
    c.to = c.from.addDays(557);
    for (const DispoOptionInfo& info : DispoOptionTable())
        c.options.set(info.option, info.option != DispoOption::Abgeschl);
    c.mietVerkauf = true;
    return c;
}

BackgroundOrderList::Result ReadInBackground(const MovementContext& context)
{
    BackgroundOrderList load(g_connection);
    QEventLoop arrived;
    QObject::connect(&load, &BackgroundOrderList::finished, &arrived, &QEventLoop::quit);
    load.start(context, kToday, TimelineData{});
    // Entered only while the load still runs, so a load that already ended within start does not
    // leave exec waiting for a finished signal that has passed.
    if (load.isRunning())
        arrived.exec();
    // Moves the result out before load is destroyed at the end of the function.
    return std::move(load.result());
}

void BM_OrderListInBackground(benchmark::State& state)
{
    const MovementContext context = BenchContext();
    size_t items = 0;
    for (auto _ : state) {
        BackgroundOrderList::Result result = ReadInBackground(context);
        // Zero when the result carries no timeline.
        items = result.timeline ? result.timeline->items.size() : 0;
    }
    state.counters["rows"] = static_cast<double>(items);
}
BENCHMARK(BM_OrderListInBackground)->Unit(benchmark::kMillisecond);

void BM_OrderListHandOver(benchmark::State& state)
{
    const MovementContext context = BenchContext();
    // Read once; each iteration copies it with the clock paused, because the handover below moves
    // the rows and timeline out of the copy.
    const BackgroundOrderList::Result read = ReadInBackground(context);
    TDM dm(g_connection);
    for (auto _ : state) {
        state.PauseTiming();
        BackgroundOrderList::Result result = read;
        state.ResumeTiming();
        // The rows read in the background go to the connection under their statement text before
        // LoadOrderList opens dm's query.
        g_connection->keepFetchedAhead(result.statementText, std::move(*result.rows));
        TimelineData timeline;
        // Instead of building a timeline, the callback takes the one built in the background, so
        // only the move is timed on this thread.
        LoadOrderList(dm, context, [&] { timeline = std::move(*result.timeline); });
        benchmark::DoNotOptimize(timeline.items.data());
    }
    state.counters["rows"] = static_cast<double>(dm.SQLAuftr->recordCount());
}
BENCHMARK(BM_OrderListHandOver)->Unit(benchmark::kMillisecond);

void BM_OrderListOnOneThread(benchmark::State& state)
{
    const MovementContext context = BenchContext();
    TDM dm(g_connection);
    for (auto _ : state) {
        TimelineData timeline;
        LoadOrderList(dm, context, [&] {
            // Here the timeline is built from dm.SQLAuftr on the calling thread, the work the
            // background load otherwise does.
            timeline = MakePlannerDispoTimeLine(*dm.SQLAuftr, {}, context.from, context.to, 3, 60, kToday);
        });
        benchmark::DoNotOptimize(timeline.items.data());
    }
    state.counters["rows"] = static_cast<double>(dm.SQLAuftr->recordCount());
}
BENCHMARK(BM_OrderListOnOneThread)->Unit(benchmark::kMillisecond);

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
                     : 100000;
    GenerateDemoData(demo);
    // SQLite with no table prefix is chosen before the connection is made.
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    DatabaseConnection connection;
    ConnectionSettings settings;
    settings.strDatabaseName = demo.sqliteFile;
    int variant = 0;
    // main ends with 1 when no connection string can be made, before any benchmark runs.
    if (!MakeADOConnectionString(connection, settings, variant))
        return 1;
    g_connection = &connection;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
