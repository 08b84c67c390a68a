#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Lamp lines (wavelength in nm, height) as a grating spreads them, grey,
// across rows 10 to 50 of a dark 600 x 60 picture; `column` gives the
// column of a wavelength.
template <typename Column>
QImage lampPictureOf(const std::vector<std::pair<double, double>>& lines, Column column)
{
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int x = 0; x < 600; ++x) {
        double value = 0;
        for (const auto& [nm, height] : lines) {
            const double d = x - column(nm);
            value += height * std::exp(-d * d / (2 * 1.8 * 1.8));
        }
        const int level = std::min(255, int(std::lround(230 * value)));
        for (int y = 10; y <= 50; ++y)
            image.setPixel(x, y, qRgb(level, level, level));
    }
    return image;
}

// A fluorescent lamp's lines: by default 380 nm at column 0 and 0.5 nm a
// column; with `bend`, nm = 370 + 0.56 x + bend x^2.
inline QImage lampPicture(double bend = 0)
{
    return lampPictureOf({{404.656, 0.3}, {435.833, 0.6}, {487.7, 0.35}, {546.074, 1.0}, {576.960, 0.15},
                          {579.066, 0.17}, {611.6, 0.8}},
                         [bend](double nm) {
                             return bend == 0 ? (nm - 380) / 0.5
                                              : (-0.56 + std::sqrt(0.56 * 0.56 - 4 * bend * (370 - nm))) / (2 * bend);
                         });
}

// Only the green, yellow and red lines of a fluorescent lamp, 520 nm at
// column 0 and 0.3 nm a column, without colour: three lines whose spacing
// the blue end of the lamp's spectrum repeats, so they can be read two ways.
inline QImage ambiguousLampPicture()
{
    return lampPictureOf({{546.074, 1.0}, {576.960, 0.15}, {579.066, 0.15}, {611.6, 0.8}},
                         [](double nm) { return (nm - 520) / 0.3; });
}
