// Lamp calibration on a 6000-point band (a 24-megapixel photograph's band):
// finding the peaks alone, then the whole identification and fit.
#include "core/calibration.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// A fluorescent lamp at 0.05 nm a point, lines 6 points wide, 1 % noise.
const std::vector<double>& band()
{
    static const std::vector<double> v = [] {
        const std::pair<double, double> lines[] = {{404.656, 0.25}, {435.833, 0.6}, {487.7, 0.35},
                                                   {542.4, 0.22},   {546.074, 1.0}, {576.960, 0.12},
                                                   {579.066, 0.14}, {587.6, 0.12},  {611.6, 0.8}};
        std::mt19937 rng(5);
        std::normal_distribution<double> noise(0, 0.01);
        std::vector<double> out(6000);
        for (std::size_t p = 0; p < out.size(); ++p) {
            const double nm = 395 + 0.05 * double(p);
            double value = 0.1 * std::exp(-std::pow((nm - 600) / 30, 2));
            for (const auto& [line, height] : lines) {
                const double d = (nm - line) / 0.05;
                value += height * std::exp(-d * d / (2 * 6.0 * 6.0));
            }
            out[p] = value + noise(rng);
        }
        return out;
    }();
    return v;
}

void BM_FindPeaks(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(findPeaks(band()));
}
BENCHMARK(BM_FindPeaks)->Unit(benchmark::kMillisecond);

void BM_Calibrate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calibrate(band()));
}
BENCHMARK(BM_Calibrate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
