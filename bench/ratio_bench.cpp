// SPDX-License-Identifier: GPL-3.0-or-later
// The ratio of two spectra as long as a 6000-pixel band gives, with different
// calibrations so that most entries are interpolated and some merged.
#include "core/ratio.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kPoints = 6000;

// Builds an evenly spaced spectrum with random totals; the seed makes it repeatable and differs
// between sample and reference.
TSpectrum spectrum(double minLambda, double maxLambda, const char* filename, unsigned seed)
{
    std::vector<double> wavelength(kPoints), total(kPoints);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> sum(0, 3 * 255 * 99);  // a 99-pixel-wide band
    for (std::int32_t i = 0; i < kPoints; ++i) {
        // Multiplying before dividing lets the last step be a full (maxLambda - minLambda), so the
        // list ends at maxLambda. The sample's points lie about 0.0533 nm apart, the reference's
        // 0.0513, so the two grids drift against each other.
        wavelength[i] = ((maxLambda - minLambda) * i) / (kPoints - 1) + minLambda;
        total[i] = sum(rng);
    }
    TSpectrum s;
    s.MinLambda = minLambda;
    s.MaxLambda = maxLambda;
    // Must equal the length of the arrays set below.
    s.numlambda = kPoints;
    s.wavelength = SpectrumArray(wavelength);
    s.totalintense = SpectrumArray(total);
    s.redintense = s.greenintense = s.blueintense = s.totalintense;
    s.Filename = filename;
    return s;
}

class CountingSink final : public MessageSink {
public:
    void message(const std::string&) override { ++count; }
    int count = 0;
};

void BM_ComputeRatio(benchmark::State& state)
{
    const TSpectrum sample =
        spectrum(400.0, 720.0, "C:\\Users\\student\\Pictures\\Spectrometer\\2024-03-14 sample lamp 01.png", 1);
    // This range lies inside the sample's 400 to 720, so the sample has points at both ends with
    // no reference on one side.
    const TSpectrum reference =
        spectrum(405.3, 712.9, "C:\\Users\\student\\Pictures\\Spectrometer\\2024-03-14 reference lamp 01.png", 2);
    // Kept across iterations, so from the second one on computeratio() is handed an already filled
    // result.
    TTA ratio;
    CountingSink sink;
    for (auto _ : state) {
        computeratio({sample, reference}, ratio, sink);
        benchmark::DoNotOptimize(ratio.trans.data());
    }
    // The sink only counts, so a message during the timed calls shows up here and turns the result
    // into an error.
    if (sink.count != 0)
        state.SkipWithError("the ratio reported a message");
    state.counters["entries"] = ratio.numlambda;
    state.SetItemsProcessed(state.iterations() * ratio.numlambda);
}

}  // namespace

BENCHMARK(BM_ComputeRatio)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
