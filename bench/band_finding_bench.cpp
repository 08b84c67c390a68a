// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the band on a 24-megapixel photograph against the floor of
// `--find-band`: libjpeg-turbo decoding the same photograph into memory
// that is already there.  The band tool decodes and then finds, so the
// finding may add at most 0.3 of the decoding; the closing lines say how
// much, and what a decoding reduced by libjpeg's DCT scaling and the
// entropy decoding alone cost beside a whole one.
#include "core/band_finding.h"
#include "bare_decode.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A tilted lamp spectrum, glare beside it and the camera's grain, 32 bits a
// pixel as the program holds pictures.
std::vector<std::uint8_t> scene()
{
    std::vector<std::uint8_t> bgrx(std::size_t(kWidth) * kHeight * 4);
    std::mt19937 rng(3);
    const double x0 = 1200, y0 = 2300, x1 = 4800, y1 = 1900, halfWidth = 150;
    const double length = std::hypot(x1 - x0, y1 - y0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double along = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / length / length;
            const double across = std::fabs((x - x0) * (y1 - y0) - (y - y0) * (x1 - x0)) / length;
            double b = 0, g = 0, r = 0;
            if (along >= 0 && along <= 1 && across <= halfWidth) {
                const double level = 60 + 180 * std::exp(-std::pow((std::fmod(along * 9, 1.0) - 0.5) / 0.08, 2));
                b = level * std::clamp(1 - 2 * along, 0.0, 1.0);
                g = level * std::max(0.0, 1 - std::fabs(along - 0.5) * 2.2);
                r = level * std::clamp(2 * along - 0.6, 0.0, 1.0);
            }
            const double glare = 255 * std::exp(-(std::pow(x - 700.0, 2) + std::pow(y - 700.0, 2)) / (2 * 300.0 * 300));
            const int grain = int(rng() & 15);
            std::uint8_t* p = &bgrx[(std::size_t(y) * kWidth + x) * 4];
            p[0] = std::uint8_t(std::min(255.0, std::max(b, glare) + grain));
            p[1] = std::uint8_t(std::min(255.0, std::max(g, glare) + grain));
            p[2] = std::uint8_t(std::min(255.0, std::max(r, glare * 0.95) + grain));
            p[3] = 255;
        }
    return bgrx;
}

std::vector<unsigned char> jpeg(const std::vector<std::uint8_t>& bgrx)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(&bgrx[std::size_t(info.next_scanline) * kWidth * 4]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> bytes(out, out + size);
    std::free(out);
    return bytes;
}

const std::vector<unsigned char>& photograph()
{
    static const std::vector<unsigned char> bytes = jpeg(scene());
    return bytes;
}

// The photograph as the band tool holds it after decoding.
const std::vector<std::uint8_t>& decoded()
{
    static const std::vector<std::uint8_t> pixels = [] {
        std::vector<std::uint8_t> p(std::size_t(kWidth) * kHeight * 4);
        bareDecode(photograph(), p.data(), kWidth);
        return p;
    }();
    return pixels;
}

void BM_Decode(benchmark::State& state)
{
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4, 1);
    for (auto _ : state) {
        bareDecode(photograph(), pixels.data(), kWidth);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond)->UseRealTime();

// What any reduced decoding costs at least.  libjpeg's DCT scaling (1/2,
// 1/4, 1/8 of each side) saves the inverse transforms and the colour
// conversion of the pixels left out, but every coefficient of every block
// must still be entropy-decoded to find where the next one starts; reading
// the coefficients alone is that floor.
// Starts decoding the photograph into 32-bit pixels, each side divided by
// `denominator`.
void startDecoding(jpeg_decompress_struct& info, jpeg_error_mgr& errors, unsigned denominator)
{
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, photograph().data(), static_cast<unsigned long>(photograph().size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    info.scale_num = 1;
    info.scale_denom = denominator;
    jpeg_start_decompress(&info);
}

void BM_DecodeScaled(benchmark::State& state)
{
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4, 1);
    for (auto _ : state) {
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        startDecoding(info, errors, unsigned(state.range(0)));
        const std::size_t stride = std::size_t(info.output_width) * 4;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + std::size_t(info.output_scanline) * stride;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeScaled)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EntropyDecodingAlone(benchmark::State& state)
{
    std::vector<std::uint8_t> row(std::size_t(kWidth) * 4);
    for (auto _ : state) {
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        startDecoding(info, errors, 1);
        // Skipped rows are entropy-decoded only; the last one is read.
        jpeg_skip_scanlines(&info, info.output_height - 1);
        JSAMPROW out = row.data();
        jpeg_read_scanlines(&info, &out, 1);
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EntropyDecodingAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindBand(benchmark::State& state)
{
    const RasterView view{decoded().data(), kWidth, kHeight, std::ptrdiff_t{kWidth} * 4};
    std::optional<BandProposal> band;
    for (auto _ : state) {
        band = findBand(view);
        benchmark::DoNotOptimize(band);
    }
    // The strip runs from x 1200 (blue) to 4800 (red).
    if (!band || std::abs(band->xBlue - 1200) > 100 || std::abs(band->xRed - 4800) > 100)
        state.SkipWithError("the band was not found");
}
BENCHMARK(BM_FindBand)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's time per iteration for the closing ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                seconds[run.benchmark_name().substr(0, run.benchmark_name().rfind("/real_time"))] =
                    run.real_accumulated_time / double(run.iterations);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    decoded();  // made before any timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto decodeTime = reporter.seconds.find("BM_Decode");
    const auto findTime = reporter.seconds.find("BM_FindBand");
    if (decodeTime != reporter.seconds.end() && findTime != reporter.seconds.end())
        std::printf("decoding and finding the band: %.2f x decoding alone (at most 1.3)\n",
                    (decodeTime->second + findTime->second) / decodeTime->second);
    if (decodeTime != reporter.seconds.end())
        for (const char* floor : {"BM_DecodeScaled/4", "BM_DecodeScaled/8", "BM_EntropyDecodingAlone"}) {
            const auto time = reporter.seconds.find(floor);
            if (time != reporter.seconds.end())
                std::printf("%-24s %.2f x decoding alone\n", floor, time->second / decodeTime->second);
        }
    benchmark::Shutdown();
    return 0;
}
