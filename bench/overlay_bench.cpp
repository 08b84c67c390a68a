// Band outline on a 50-megapixel photograph (8660 x 5773): a click moves the
// red end and redraws.  Target for the click: a few milliseconds, where a
// whole restore copies 200 MB.
#include "widgets/location_overlay.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdint>

namespace {

constexpr int kWidth = 8660;
constexpr int kHeight = 5773;

const QImage& photograph()
{
    static const QImage image = [] {
        QImage picture(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
        return picture;
    }();
    return image;
}

// Across most of the picture, as wide as the width field allows.
TSpectrum band(std::int32_t xRed, std::int32_t yRed)
{
    TSpectrum s;
    s.xminpixel = 300;
    s.yminpixel = 400;
    s.xmaxpixel = xRed;
    s.ymaxpixel = yRed;
    s.pixheight = 99;
    return s;
}

void BM_ClickMovesTheRedEnd(benchmark::State& state)
{
    const QImage& working = photograph();
    QImage displayed;
    LocationOverlay overlay;
    overlay.draw(displayed, working, band(8300, 5300));
    bool near = false;
    for (auto _ : state) {
        near = !near;
        const bool fits = overlay.draw(displayed, working, near ? band(8200, 5250) : band(8300, 5300));
        benchmark::DoNotOptimize(fits);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClickMovesTheRedEnd)->Unit(benchmark::kMillisecond);

// For comparison: every draw restores the whole picture, as after a load.
void BM_WholeRestore(benchmark::State& state)
{
    const QImage& working = photograph();
    QImage displayed;
    LocationOverlay overlay;
    overlay.draw(displayed, working, band(8300, 5300));
    for (auto _ : state) {
        overlay.reset();
        const bool fits = overlay.draw(displayed, working, band(8300, 5300));
        benchmark::DoNotOptimize(fits);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WholeRestore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
