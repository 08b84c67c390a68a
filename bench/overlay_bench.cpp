// SPDX-License-Identifier: GPL-3.0-or-later
// Band outline on a 50-megapixel photograph (8660 x 5773): a click moves the
// red end, the outline is worked out again and the visible part of the pane
// repainted.  The floor is painting that part of the picture without outline.
#include "widgets/controls.h"
#include "widgets/location_overlay.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>

namespace {

constexpr int kWidth = 8660;
constexpr int kHeight = 5773;
const QRect kVisible(7600, 4800, 1000, 700);  // a pane's view near the red end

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
    PictureView view;
    view.setPicture(photograph());
    LocationOverlay overlay;
    QImage screen(kVisible.size(), QImage::Format_RGB32);
    bool near = false;
    for (auto _ : state) {
        near = !near;
        const bool fits = overlay.draw(photograph().size(), near ? band(8200, 5250) : band(8300, 5300));
        view.setOutline(overlay.pixels());
        view.render(&screen, QPoint(), QRegion(kVisible));
        benchmark::DoNotOptimize(fits);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClickMovesTheRedEnd)->Unit(benchmark::kMillisecond);

// The floor: the same part of the picture painted, no outline worked out.
void BM_PaintOnly(benchmark::State& state)
{
    PictureView view;
    view.setPicture(photograph());
    QImage screen(kVisible.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.render(&screen, QPoint(), QRegion(kVisible));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

// The photograph at a zoom with the band's outline, a part of it painted
// (every outline pixel still lands on the screen when reduced).
void paintZoomed(benchmark::State& state, double zoom, const QRect& part)
{
    PictureView view;
    view.setPicture(photograph());
    LocationOverlay overlay;
    overlay.draw(photograph().size(), band(8200, 5250));
    view.setOutline(overlay.pixels());
    view.setZoom(zoom);
    const QRect visible = part.isNull() ? view.rect() : part;
    QImage screen(visible.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.render(&screen, QPoint(), QRegion(visible));
        benchmark::ClobberMemory();
    }
}

// The whole photograph fitted into a 450-pixel pane.
void BM_FittedPaneWithOutline(benchmark::State& state)
{
    paintZoomed(state, 450.0 / kWidth, QRect());
}
BENCHMARK(BM_FittedPaneWithOutline)->Unit(benchmark::kMillisecond);

// Zoomed in four times: a pane's worth of enlarged pixels near the red end.
void BM_ZoomedInPaneWithOutline(benchmark::State& state)
{
    paintZoomed(state, 4.0, QRect(8200 * 4 - 500, 5250 * 4 - 350, 1000, 700));
}
BENCHMARK(BM_ZoomedInPaneWithOutline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
