// SPDX-License-Identifier: GPL-3.0-or-later
// Lamp calibration on a 6000-point band (a 24-megapixel photograph's band):
// finding the peaks alone (the floor: one pass over the band), then the
// whole identification and fit, of the total alone and of the camera's
// channels with clipped lines.
#include "core/calibration.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// A fluorescent lamp at 0.05 nm a point, lines 6 points wide, 1 % noise;
// the channels from bell-shaped camera responses, clipped at 0.6.
const LampTrace& band()
{
    static const LampTrace trace = [] {
        const std::pair<double, double> lines[] = {{404.656, 0.25}, {435.833, 0.6}, {487.7, 0.35},
                                                   {542.4, 0.22},   {546.074, 1.0}, {576.960, 0.12},
                                                   {579.066, 0.14}, {587.6, 0.12},  {611.6, 0.8}};
        std::mt19937 rng(5);
        std::normal_distribution<double> noise(0, 0.01);
        LampTrace t;
        t.clipping.points.assign(6000, 0);
        const auto response = [](double nm, double centre, double width) {
            return std::exp(-std::pow((nm - centre) / width, 2));
        };
        for (std::size_t p = 0; p < 6000; ++p) {
            const double nm = 395 + 0.05 * double(p);
            double light = 0.1 * std::exp(-std::pow((nm - 600) / 30, 2));
            for (const auto& [line, height] : lines) {
                const double d = (nm - line) / 0.05;
                light += height * std::exp(-d * d / (2 * 6.0 * 6.0));
            }
            const double channels[] = {response(nm, 600, 45), response(nm, 535, 45), response(nm, 455, 40)};
            std::vector<double>* targets[] = {&t.red, &t.green, &t.blue};
            for (int c = 0; c < 3; ++c) {
                double v = light * channels[c] + noise(rng);
                if (v >= 0.6) {
                    v = 0.6;
                    t.clipping.points[p] |= std::uint8_t(1 << (2 - c));
                }
                targets[c]->push_back(v);
            }
            t.total.push_back(t.red.back() + t.green.back() + t.blue.back());
        }
        return t;
    }();
    return trace;
}

void BM_FindPeaks(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(findPeaks(band().total));
}
BENCHMARK(BM_FindPeaks)->Unit(benchmark::kMillisecond);

void BM_Calibrate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calibrate(band().total));
}
BENCHMARK(BM_Calibrate)->Unit(benchmark::kMillisecond);

void BM_CalibrateChannels(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calibrate(band()));
}
BENCHMARK(BM_CalibrateChannels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
