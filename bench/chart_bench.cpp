// SPDX-License-Identifier: GPL-3.0-or-later
// Redraw of a full chart: eight series of 6000 points each, as after a plot
// request with both spectra of a wide photograph.  Target: under 50 ms.
#include "chart/chart_adapter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSeries = 8;
constexpr int kPoints = 6000;

// Appends the series that fill() later addresses by index 0 to 7, so it has to run once, before
// the first fill().
void setUpLikeTheWindow(ChartAdapter& chart)
{
    const QColor colours[kSeries] = {QColor(255, 0, 0),   QColor(0, 128, 0), QColor(0, 0, 255),   QColor(0, 0, 0),
                                     QColor(128, 0, 0),   QColor(0, 255, 0), QColor(0, 255, 255), QColor(128, 0, 128)};
    for (int i = 0; i < kSeries; ++i) {
        chart.appendSeries();
        chart.setSeriesColor(i, colours[i]);
        chart.setPenWidth(i, i < 4 ? 1 : 3);
        chart.setSeriesTitle(i, QStringLiteral("Series %1").arg(i));
    }
    chart.setTitle(QStringLiteral("Data"));
    chart.setAxisTitle(ChartAdapter::Axis::left, QStringLiteral("Intensity"));
    chart.setAxisTitle(ChartAdapter::Axis::bottom, QStringLiteral("Wavelength (nm)"));
    chart.setAxisIncrement(ChartAdapter::Axis::bottom, 64.0);
    chart.setLegendVisible(true);
    chart.setLegendPosition(60.0, 10.0);
    chart.setTitleFontSize(14);
    chart.setLegendFontSize(14);
    for (const auto axis : {ChartAdapter::Axis::left, ChartAdapter::Axis::bottom}) {
        chart.setAxisLabelFontSize(axis, 14);
        chart.setAxisTitleFontSize(axis, 14);
    }
    chart.resize(1000, 700);
}

// Noisy spectra: every point moves, so no two neighbours share a pixel row.
void fill(ChartAdapter& chart, int round)
{
    std::vector<double> xs(kPoints);
    std::vector<double> ys(kPoints);
    for (int s = 0; s < kSeries; ++s) {
        for (int i = 0; i < kPoints; ++i) {
            // 320.0 keeps the arithmetic in floating point, and dividing by kPoints - 1 puts point
            // 0 at 400 and point 5999 at 720.
            xs[static_cast<std::size_t>(i)] = 400.0 + 320.0 * i / (kPoints - 1);
            // The slow sine takes about 1885 points to a wave and the fast one moves on 1.7
            // radians per point, so values stay within 30 to 370. Only the fast term depends on
            // round.
            ys[static_cast<std::size_t>(i)] =
                200.0 + 150.0 * std::sin(i / 300.0 + s) + 20.0 * std::sin(i * 1.7 + round + s);
        }
        chart.setSeriesPoints(s, xs, ys);
    }
}

void BM_FillAndRedraw(benchmark::State& state)
{
    ChartAdapter chart;
    setUpLikeTheWindow(chart);
    int round = 0;
    for (auto _ : state) {
        // A new round number shifts the noise, so no redraw is given the points of the one before.
        fill(chart, ++round);
        chart.replot();
        // grab() renders the widget into a pixmap at once, which puts the painting inside the
        // timed loop though no event loop runs.
        const QPixmap picture = chart.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_FillAndRedraw)->Unit(benchmark::kMillisecond);

// The points are filled once, before timing, so the gap to BM_FillAndRedraw is the cost of
// computing and handing over 48000 points.
void BM_Redraw(benchmark::State& state)
{
    ChartAdapter chart;
    setUpLikeTheWindow(chart);
    fill(chart, 1);
    for (auto _ : state) {
        chart.replot();
        const QPixmap picture = chart.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // No display is needed for a measurement.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Created after the platform is chosen and before any widget. It also takes Qt's own options
    // out of argv, which the check below would otherwise reject.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
