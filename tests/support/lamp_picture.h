// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lamp_lines.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// A line of a lamp picture: its wavelength, its height (1 is 230 of 255 in
// the brightest channel; beyond about 1.1 the camera clips), its blur in
// columns and how much of it each of the camera's channels sees.
struct PictureLine {
    double nm = 0;
    double height = 0;
    double blur = 1.8;
    double red = 1, green = 1, blue = 1;
};

// Lamp lines as a grating spreads them across rows 10 to 50 of a dark
// 600 x 60 picture, grey unless coloured; `column` gives the column of a
// wavelength.
template <typename Column>
QImage lampPictureOf(const std::vector<PictureLine>& lines, Column column)
{
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int x = 0; x < 600; ++x) {
        double red = 0, green = 0, blue = 0;
        for (const PictureLine& line : lines) {
            const double d = x - column(line.nm);
            const double value = line.height * std::exp(-d * d / (2 * line.blur * line.blur));
            red += value * line.red;
            green += value * line.green;
            blue += value * line.blue;
        }
        const auto level = [](double value) { return std::min(255, int(std::lround(230 * value))); };
        for (int y = 10; y <= 50; ++y)
            image.setPixel(x, y, qRgb(level(red), level(green), level(blue)));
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

// A fluorescent lamp photographed too brightly, in the colours a camera
// sees, 380 nm at column 0 and 0.5 nm a column: the green and red lines
// clipped over some twenty columns and blurred wide, the others sharp.
inline QImage clippedLampPicture()
{
    return lampPictureOf({{404.656, 0.3, 1.8, 0.35, 0.05, 1}, {435.833, 0.6, 1.8, 0.05, 0.2, 1},
                          {487.7, 0.35, 2.5, 0.05, 0.8, 0.8}, {546.074, 6, 8, 0.25, 1, 0.1},
                          {576.960, 0.15, 1.8, 0.9, 1, 0.05}, {579.066, 0.17, 1.8, 0.9, 1, 0.05},
                          {611.6, 5, 8, 1, 0.25, 0.05}},
                         [](double nm) { return (nm - 380) / 0.5; });
}

// A lamp's tabled lines at the strengths its table gives them (a blend
// left out: its two lines are there), `column` giving a wavelength's column.
template <typename Column>
QImage lampPictureOf(LampKind kind, Column column)
{
    std::vector<PictureLine> lines;
    for (const LampLine& line : lampLines(kind))
        if (!line.blend)
            lines.push_back({line.nm, line.strength});
    return lampPictureOf(lines, column);
}

// A neon lamp's lines, 530 nm at column 0 and 0.3 nm a column: its yellow
// 585.25 nm line at column 184, its last red one (703.24 nm) at 577.
inline QImage neonLampPicture()
{
    return lampPictureOf(LampKind::neon, [](double nm) { return (nm - 530) / 0.3; });
}

// A hydrogen lamp's Balmer lines, 380 nm at column 0 and 0.5 nm a column:
// H-alpha (656.28 nm) at column 553.
inline QImage hydrogenLampPicture()
{
    return lampPictureOf(LampKind::hydrogen, [](double nm) { return (nm - 380) / 0.5; });
}

// No lamp at all: equal peaks every `period` columns, as a ripple or a
// fringe pattern across the picture gives.
inline QImage ripplePicture(double period = 40)
{
    std::vector<PictureLine> peaks;
    for (double column = period / 2; column < 600; column += period)
        peaks.push_back({column, 1.0});
    return lampPictureOf(peaks, [](double column) { return column; });
}
