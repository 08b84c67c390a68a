#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>

// A fluorescent lamp's lines as a grating spreads them, across rows 10 to 50
// of a dark 600 x 60 picture: by default 380 nm at column 0 and 0.5 nm a
// column; with `bend`, nm = 370 + 0.56 x + bend x^2.
inline QImage lampPicture(double bend = 0)
{
    const std::pair<double, double> lines[] = {{404.656, 0.3}, {435.833, 0.6}, {487.7, 0.35}, {546.074, 1.0},
                                               {576.960, 0.15}, {579.066, 0.17}, {611.6, 0.8}};
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int x = 0; x < 600; ++x) {
        double value = 0;
        for (const auto& [nm, height] : lines) {
            const double column = bend == 0 ? (nm - 380) / 0.5
                                            : (-0.56 + std::sqrt(0.56 * 0.56 - 4 * bend * (370 - nm))) / (2 * bend);
            const double d = x - column;
            value += height * std::exp(-d * d / (2 * 1.8 * 1.8));
        }
        const int level = std::min(255, int(std::lround(230 * value)));
        for (int y = 10; y <= 50; ++y)
            image.setPixel(x, y, qRgb(level, level, level));
    }
    return image;
}
