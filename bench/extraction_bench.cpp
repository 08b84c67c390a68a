// SPDX-License-Identifier: GPL-3.0-or-later
// Extraction from a 6000 x 4000 picture against the memory-bound floor: a
// plain sum of as many pixels as the band covers, read row by row from as
// many rows as the band crosses, each row's run shifted along like the band.
#include "core/extraction.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 6000;
constexpr std::int32_t kHeight = 4000;

const std::vector<std::uint8_t>& picture()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b(static_cast<std::size_t>(kWidth) * kHeight * 4);
        std::mt19937 rng(7);
        for (auto& v : b)
            v = static_cast<std::uint8_t>(rng());
        return b;
    }();
    return bytes;
}

RasterView view() { return {picture().data(), kWidth, kHeight, std::ptrdiff_t{kWidth} * 4}; }

struct Band {
    std::int32_t xB, yB, xR, yR, width;
    std::int32_t firstRow, rows;  // the rows the band crosses
};

const Band kBands[] = {
    {0, 2000, 5999, 2000, 99, 1951, 99},      // along the whole width
    {45, 2500, 5954, 1458, 99, 1409, 1141},   // the same band tilted by about 10 degrees
    {0, 3999, 3999, 0, 1, 0, 4000},           // a one-pixel diagonal
};

class CountingSink final : public MessageSink {
public:
    void message(const std::string&) override { ++count; }
    int count = 0;
};

// Pixels an extraction of the band reads: the blue sums of an all-ones picture.
std::int64_t pixelsOf(const Band& b)
{
    static std::vector<std::uint8_t> ones(static_cast<std::size_t>(kWidth) * kHeight * 4, 1);
    TSpectrum s;
    s.xminpixel = b.xB;
    s.yminpixel = b.yB;
    s.xmaxpixel = b.xR;
    s.ymaxpixel = b.yR;
    CountingSink sink;
    extractspectrum(s, {ones.data(), kWidth, kHeight, std::ptrdiff_t{kWidth} * 4}, b.width, sink);
    double n = 0;
    for (double v : s.blueintense)
        n += v;
    return static_cast<std::int64_t>(n);
}

void BM_Extract(benchmark::State& state)
{
    const Band& b = kBands[state.range(0)];
    const RasterView image = view();
    CountingSink sink;
    BandClipping clipping;  // as the window and the batch tool ask for it
    for (auto _ : state) {
        TSpectrum s;
        s.xminpixel = b.xB;
        s.yminpixel = b.yB;
        s.xmaxpixel = b.xR;
        s.ymaxpixel = b.yR;
        extractspectrum(s, image, b.width, sink, &clipping);
        benchmark::DoNotOptimize(s.totalintense.data());
    }
    const std::int64_t pixels = pixelsOf(b);
    state.counters["pixels"] = static_cast<double>(pixels);
    state.SetItemsProcessed(state.iterations() * pixels);
}

void BM_Floor(benchmark::State& state)
{
    const Band& b = kBands[state.range(0)];
    const std::int64_t pixels = pixelsOf(b);
    const std::int64_t run = std::max<std::int64_t>(1, pixels / b.rows);
    const RasterView image = view();
    for (auto _ : state) {
        std::uint64_t total = 0;
        for (std::int32_t r = 0; r < b.rows; ++r) {
            const std::uint8_t* row = image.row(b.firstRow + r);
            const std::int64_t from = (kWidth - run) * r / b.rows;
            for (std::int64_t x = from; x < from + run; ++x)
                total += row[4 * x] + row[4 * x + 1] + row[4 * x + 2];
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["pixels"] = static_cast<double>(pixels);
    state.SetItemsProcessed(state.iterations() * pixels);
}

}  // namespace

BENCHMARK(BM_Extract)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
