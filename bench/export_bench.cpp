// SPDX-License-Identifier: GPL-3.0-or-later
// One export of two 6000-point spectra and their 12000-entry ratio: the
// block alone, and the block written to a new file in the temporary folder.
// Argument 0 holds intensities as an extraction makes them (whole sums);
// argument 1 makes every intensity fractional, the slow path of the format.
#include "export/tab_export.h"
#include "support/records.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPoints = 6000;

// Differs only by case from the spectrumOf() it calls to pack the arrays. The generator comes by
// reference and moves on with each draw, so the order of calls decides the data.
TSpectrum spectrumof(double minLambda, double maxLambda, double peak, bool fractional, std::mt19937& rng)
{
    std::normal_distribution<double> noise(0.0, 40.0);
    std::vector<double> wavelength(kPoints), red(kPoints), green(kPoints), blue(kPoints), total(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        wavelength[i] = minLambda + (maxLambda - minLambda) * i / (kPoints - 1);
        // Distance from the peak in units of 90 nm: with the peak at 540, the centres 1.2, 0 and
        // -1.2 put red at 648, green at 540 and blue at 432 nm.
        const double x = (wavelength[i] - peak) / 90.0;
        // Sums over a 99-pixel band, up to 99 * 255 per channel.
        auto channel = [&](double centre) {
            // Noise with a deviation of 40 can push a sum below zero or past 99 * 255 = 25245,
            // hence the clamp.
            const double v = std::clamp(25245.0 * std::exp(-(x - centre) * (x - centre)) + noise(rng), 0.0, 25245.0);
            // Dividing by 99 turns the sum into a mean per pixel, 0 to 255 and hardly ever whole.
            return fractional ? v / 99.0 : std::round(v);
        };
        red[i] = channel(1.2);
        green[i] = channel(0.0);
        blue[i] = channel(-1.2);
        total[i] = red[i] + green[i] + blue[i];
    }
    TSpectrum s = spectrumOf(red, green, blue, total, wavelength);
    s.MinLambda = minLambda;
    s.MaxLambda = maxLambda;
    return s;
}

struct Tables {
    TSpectrum sample;
    TSpectrum reference;
    TTA ratio;
};

Tables maketables(bool fractional)
{
    // The fixed seed gives the same tables in every run with the same library, so timings stay
    // comparable.
    std::mt19937 rng(11);
    Tables t;
    t.sample = spectrumof(401.3, 719.7, 540, fractional, rng);
    t.reference = spectrumof(399.1, 722.9, 555, fractional, rng);
    // Both wavelength lists interleaved, each entry with a plausible T and A.
    std::uniform_real_distribution<double> transmittance(0.02, 1.3);
    for (int i = 0; i < kPoints; ++i) {
        for (const TSpectrum* s : {&t.reference, &t.sample}) {
            twavpair entry;
            entry.wavelengthd = s->wavelength[i];
            entry.ptnum = i;
            t.ratio.wavelength.push_back(entry);
            // The lower bound above zero keeps the logarithm finite: A runs from about -0.11 at T
            // = 1.3 to 1.70 at T = 0.02.
            const double trans = transmittance(rng);
            t.ratio.trans.push_back(trans);
            t.ratio.abs.push_back(-std::log10(trans));
        }
    }
    // Only the wavelengths are reordered. T and A keep their shared index, so each A still belongs
    // to its T, and since T is random its pairing with a wavelength carries no meaning.
    std::sort(t.ratio.wavelength.begin(), t.ratio.wavelength.end(),
              [](const twavpair& a, const twavpair& b) { return a.wavelengthd < b.wavelengthd; });
    t.ratio.numlambda = static_cast<std::int32_t>(t.ratio.wavelength.size());
    // Front and back are the lowest and highest wavelength only because the list has just been
    // sorted: 399.1 and 722.9.
    t.ratio.Minlambda = t.ratio.wavelength.front().wavelengthd;
    t.ratio.Maxlambda = t.ratio.wavelength.back().wavelengthd;
    return t;
}

const Tables& tables(bool fractional)
{
    // Both variants are built on the first call and live until the program ends, so the returned
    // references stay valid. The benchmarks call this before their loops, which keeps the building
    // out of the timing.
    static const Tables made[2] = {maketables(false), maketables(true)};
    return made[fractional ? 1 : 0];
}

void BM_Block(benchmark::State& state)
{
    const Tables& t = tables(state.range(0) != 0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string block = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
        bytes = block.size();
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // Ten spectrum values and three ratio values per filled row.
    state.SetItemsProcessed(state.iterations() * (10 * kPoints + 3 * t.ratio.numlambda));
}

void BM_BlockToFile(benchmark::State& state)
{
    const Tables& t = tables(state.range(0) != 0);
    const std::string path = "/tmp/vantrel_export_bench_" + std::to_string(::getpid()) + ".txt";
    for (auto _ : state) {
        state.PauseTiming();
        // The old file goes while the clock is stopped, so that each append starts a new file
        // instead of lengthening the last one.
        std::remove(path.c_str());
        state.ResumeTiming();
        appendExport(path, tabDelimitedBlock(t.sample, t.reference, t.ratio, '.'));
    }
    std::remove(path.c_str());
}

void BM_FormatGeneral(benchmark::State& state)
{
    const TTA& ratio = tables(false).ratio;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatGeneral(ratio.trans[i], '.'));
        // Walks through all 12000 transmittances and wraps round, so the timing does not rest on
        // the digits of a single number.
        i = i + 1 == ratio.trans.size() ? 0 : i + 1;
    }
}

}  // namespace

BENCHMARK(BM_Block)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BlockToFile)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FormatGeneral)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
