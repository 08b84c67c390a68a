// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

// A band of light from 400 nm at column 20 to 700 nm at column 340 (rows 14
// to 26 of a black 360 x 40 picture), as a camera records it: the light of
// each wavelength split over the three channels by their sensitivities,
// then sRGB-encoded, with a little noise.  Through a sample of
// concentration c the light is 10^(-c eps) of the reference's (Beer-Lambert
// over one path), eps peaking at 1 at 520 nm.  An offset, the camera's level
// in the dark, is added to every pixel.
inline double seriesAbsorptivity(double nm)
{
    return std::exp(-0.5 * std::pow((nm - 520.0) / 40.0, 2));
}

inline QImage seriesPhotograph(double concentration, unsigned seed, int offset = 0)
{
    const auto encode = [](double light) {
        const double v = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
        return 255.0 * v;
    };
    const auto sensitivity = [](double nm, double centre) { return std::exp(-0.5 * std::pow((nm - centre) / 50.0, 2)); };
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-1.5, 1.5);
    QImage image(360, 40, QImage::Format_RGB32);
    image.fill(qRgb(offset, offset, offset));
    for (int x = 20; x <= 340; ++x) {
        const double nm = 400.0 + 300.0 * (x - 20) / 320.0;
        const double lamp = 0.85 * (0.6 + 0.4 * std::sin(nm / 45.0));
        const double light = lamp * std::pow(10.0, -concentration * seriesAbsorptivity(nm));
        const double channel[3] = {light * sensitivity(nm, 610), light * sensitivity(nm, 540),
                                   light * sensitivity(nm, 460)};
        for (int y = 14; y <= 26; ++y) {
            int level[3];
            for (int c = 0; c < 3; ++c)
                level[c] = std::clamp(static_cast<int>(std::lround(encode(channel[c]) + noise(random))), 0, 254);
            image.setPixel(x, y, qRgb(level[0] + offset, level[1] + offset, level[2] + offset));
        }
    }
    return image;
}

// The solutions of the series: five standards and two unknowns between them.
struct SeriesSolutionPicture {
    const char* name;
    double concentration;
    bool standard;
};
inline constexpr SeriesSolutionPicture kSeriesSolutions[] = {
    {"s1", 0.1, true},  {"s2", 0.2, true},   {"u1", 0.25, false}, {"s3", 0.3, true},
    {"s4", 0.4, true},  {"u2", 0.45, false}, {"s5", 0.5, true}};

// Saves each solution's photograph, and the solvent's as "solvent", into
// the folder in the given format (JPEG at quality 95); returns the series
// file's text naming them (a concentration for each standard), or empty
// when a picture could not be saved.
inline std::string saveSeriesPhotographs(const QDir& folder, const char* format, const char* extension,
                                         int offset = 0)
{
    std::string text = "photograph,concentration\n";
    unsigned seed = 1;
    for (const SeriesSolutionPicture& s : kSeriesSolutions) {
        const std::string name = std::string(s.name) + extension;
        if (!seriesPhotograph(s.concentration, ++seed, offset).save(folder.filePath(QString::fromStdString(name)), format, 95))
            return {};
        text += name + "," + (s.standard ? std::to_string(s.concentration) : std::string()) + "\n";
    }
    const QString solvent = folder.filePath(QStringLiteral("solvent") + QString::fromLatin1(extension));
    if (!seriesPhotograph(0.0, 99, offset).save(solvent, format, 95))
        return {};
    return text;
}
