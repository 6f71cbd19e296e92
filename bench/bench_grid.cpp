// The day grid: the bar resolution for ordinary and huge stocks, and one full repaint of the visible grid
// (header, figures fitted to their columns, bars, frame) for a month, ten weeks and 18 months on a laptop
// screen.
//
// Run: build/default/bench/bench_grid   (offscreen; no display needed)
#include "core/dispo/GridResolution.h"
#include "ui/dispo/DispoGrid.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void Resolution(benchmark::State& state, double scaleReference)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeResolution(scaleReference, 500, {}));
}

std::vector<TATDispo> Days(int count)
{
    std::vector<TATDispo> days(static_cast<size_t>(count));
    const QDate start(2026, 12, 1);
    for (int i = 0; i < count; ++i) {
        TATDispo& day = days[static_cast<size_t>(i)];
        day.Datum = start.addDays(i);
        day.Dispo = (i % 2 ? -1 : 1) * (i * 37 % 1400); // three- and four-digit shortages
        day.StatusCl = day.Dispo < 0 ? 0xB7B7FF : 0x8CFB86;
        day.AuftragNormal = i % 40;
        day.AktivHoch = i % 25;
        day.Menge = i % 90;
        day.MengeBestellt = i % 7;
    }
    return days;
}

void Repaint(benchmark::State& state, int dayCount)
{
    const std::vector<TATDispo> days = Days(dayCount);
    DispoGrid grid;
    grid.resize(1340, 560);
    grid.setVisibleDays(dayCount);
    grid.setDayTable(&days, {120, 130, 0}, 1400, days.front().Datum, {true, true, true, false});
    grid.show();
    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.viewport()->render(&image);
        benchmark::DoNotOptimize(image);
    }
    state.counters["columns_per_screen"] = grid.viewport()->width() / grid.cellRect(4, 0).width();
}

} // namespace

BENCHMARK_CAPTURE(Resolution, stock_30, 30.0);
BENCHMARK_CAPTURE(Resolution, stock_1e6, 1e6);
BENCHMARK_CAPTURE(Resolution, stock_1e13, 1e13);
BENCHMARK_CAPTURE(Resolution, stock_9e17, 9e17);
BENCHMARK_CAPTURE(Resolution, stock_1e300, 1e300);
BENCHMARK_CAPTURE(Repaint, days_31, 31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, days_70, 70)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, days_558, 558)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
