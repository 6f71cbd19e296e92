// Day table computation: the reference engine (every row on every day) against the production engine
// (each movement only on its days), for 31, 186 and 558 days and 100 to 100 000 movements of one article.
//
// Run all:        build/default/bench/bench_engine
// One engine:     build/default/bench/bench_engine --benchmark_filter='^Production/'
// One size:       build/default/bench/bench_engine --benchmark_filter='days:558/movements:10000$'
//
// items_per_second counts movements per second. Memory is reported indirectly: day_items is the number
// of day items of one computed table, table_bytes the size of its day records and items.
#include "BenchMovements.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

void ComputeTable(benchmark::State& state, const DispoEngine* engine, int days, int movements)
{
    const BenchInput input = MakeBenchInput(days, movements);
    std::size_t dayItems = 0;
    std::size_t dayCount = 0;
    for (auto _ : state) {
        DispoDays table = engine->computeDays(input.request, input.movements, input.disposableStock);
        dayCount = table.days.size();
        dayItems = 0;
        for (const TATDispo& day : table.days)
            dayItems += day.Auftraege.size();
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations() * movements);
    state.counters["days"] = static_cast<double>(dayCount);
    state.counters["day_items"] = static_cast<double>(dayItems);
    state.counters["table_bytes"] =
        benchmark::Counter(static_cast<double>(dayCount * sizeof(TATDispo) + dayItems * sizeof(TATAuftr)),
                           benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::unique_ptr<DispoEngine> reference = MakeReferenceEngine();
    const std::unique_ptr<DispoEngine> production = MakeProductionEngine();
    for (const int days : {31, 186, 558}) {
        for (const int movements : {100, 1000, 10000, 100000}) {
            const std::string size =
                "/days:" + std::to_string(days) + "/movements:" + std::to_string(movements);
            // The reference walks every row on every day; one run is enough to see its cost at the top end.
            auto* ref = benchmark::RegisterBenchmark(("Reference" + size).c_str(), ComputeTable,
                                                     reference.get(), days, movements);
            ref->Unit(benchmark::kMillisecond);
            if (movements >= 100000)
                ref->Iterations(1);
            benchmark::RegisterBenchmark(("Production" + size).c_str(), ComputeTable, production.get(), days,
                                         movements)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
