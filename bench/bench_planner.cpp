// The timeline view over 10 000 bars: taking the content (copy, row index, header bands), a full repaint
// of a 1340×560 view at the start and scrolled into the middle, for the order timeline (one row per
// bar), a crowded production-like timeline (100 bars per row, also with all of them in sight) and the
// day view's vertical axis, and a hit test; the 18-month order timeline also at 30-minute cells, where
// the cells reach far beyond any screen, and a Ctrl+wheel step of its cell length.
//
// Run: build/default/bench/bench_planner   (offscreen; no display needed)
#include "BenchMovements.h"
#include "core/lists/PlannerColors.h"
#include "ui/lists/PlannerGeometry.h"
#include "ui/lists/PlannerView.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 10000;
const QDate kStart(2026, 12, 1);

// Bars as the order timeline builder makes them, starting within `spreadDays` (18 months by default).
TimelineData Timeline(int barsPerRow, TimeAxis axis = TimeAxis::Horizontal, int spreadDays = 558,
                      int cellMinutes = 120)
{
    BenchDice dice(7);
    TimelineData data;
    data.periodStart = kStart;
    data.cellMinutes = cellMinutes;
    data.cellCount = (558 + 7) * 24 * 60 / cellMinutes;
    data.rowCount = kItems / barsPerRow + 1;
    data.rowWidth = 60;
    data.axis = axis;
    for (int i = 0; i < kItems; ++i) {
        TimelineItem item;
        item.row = i / barsPerRow;
        item.key = QString::number(i + 1);
        const QDate from = kStart.addDays(dice.between(-30, spreadDays));
        item.start = QDateTime(from, QTime(dice.between(6, 12), 0));
        item.end = QDateTime(from.addDays(dice.between(0, 20)), QTime(dice.between(13, 20), 0));
        item.background = GetAuftrPrioColor(dice.between(0, 4), dice.between(0, 3));
        item.textColor = GetContrastFontColor(item.background);
        item.captionTextColor = item.textColor;
        item.selectedTextColor = item.textColor;
        if (dice.chance(5)) {
            item.background = kColorBlack;
            item.textColor = kColorWhite;
            item.imageIndex = dice.chance(50) ? kImageMarkedOrder1 : kImageMarkedOrder2;
        }
        item.caption = QStringLiteral("<B>5</B>  Auftr:5 Ausg:2 X %1/08:00-%2/18:00<B>[%3]</B>")
                           .arg(item.start.date().toString(QStringLiteral("dd.MM.yyyy")),
                                item.end.date().toString(QStringLiteral("dd.MM.yyyy")))
                           .arg(10000 + i);
        item.bodyText << QStringLiteral("Kunde %1: Sommerfest in Musterstadt").arg(i % 97);
        data.items.push_back(item);
        if (axis == TimeAxis::Vertical)
            data.rowHeaders << QString::number(10000 + i);
    }
    return data;
}

void TakeContent(benchmark::State& state)
{
    const TimelineData data = Timeline(1);
    PlannerView view;
    for (auto _ : state)
        view.setContent(data);
}

void BuildIndex(benchmark::State& state)
{
    const TimelineData data = Timeline(1);
    TimelineLayout layout;
    for (auto _ : state) {
        layout.setData(&data, 48, QFont());
        benchmark::DoNotOptimize(layout.index().row(0).size());
    }
}

void Repaint(benchmark::State& state, int barsPerRow, TimeAxis axis, bool middle, int spreadDays = 558,
             int cellMinutes = 120)
{
    PlannerView view;
    view.resize(1340, 560);
    view.setContent(Timeline(barsPerRow, axis, spreadDays, cellMinutes));
    view.show();
    if (middle) {
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    }
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image);
    }
}

// Ctrl+wheel between 30- and 60-minute cells over the bars, in the middle of the 18 months.
void CellLengthStep(benchmark::State& state)
{
    PlannerView view;
    view.resize(1340, 560);
    view.setContent(Timeline(1, TimeAxis::Horizontal, 558, 30));
    view.show();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
    const QPointF over = view.viewport()->mapToGlobal(view.itemsArea().center());
    int delta = -120;
    for (auto _ : state) {
        view.wheelStep(delta, Qt::ControlModifier, over);
        delta = -delta;
    }
}

void HitTest(benchmark::State& state, int barsPerRow)
{
    PlannerView view;
    view.resize(1340, 560);
    view.setContent(Timeline(barsPerRow));
    view.show();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    const QPoint centre = view.viewport()->rect().center();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.itemAt(centre));
}

} // namespace

BENCHMARK(TakeContent)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, order_start, 1, TimeAxis::Horizontal, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, order_middle, 1, TimeAxis::Horizontal, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, crowded_middle, 100, TimeAxis::Horizontal, true)->Unit(benchmark::kMillisecond);
// Every bar of the rows in sight overlaps the view: about 900 bars painted.
BENCHMARK_CAPTURE(Repaint, crowded_all_in_sight, 100, TimeAxis::Horizontal, false, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, order_30min_start, 1, TimeAxis::Horizontal, false, 558, 30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, order_30min_middle, 1, TimeAxis::Horizontal, true, 558, 30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, vertical_middle, 1, TimeAxis::Vertical, true)->Unit(benchmark::kMillisecond);
BENCHMARK(CellLengthStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HitTest, order, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HitTest, crowded, 100)->Unit(benchmark::kMicrosecond);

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
