// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calibration_file.h"
#include "core/spectrum.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// Records as the tests and benchmarks make them by hand.  Plain C++, so
// that the core's tests share them.

// A band's record holding these intensities: its total the channels' sum
// unless given, its wavelengths when given.
inline TSpectrum spectrumOf(const std::vector<double>& red, const std::vector<double>& green,
                            const std::vector<double>& blue, std::vector<double> total = {},
                            const std::vector<double>& wavelength = {})
{
    if (total.empty()) {
        total.resize(red.size());
        for (std::size_t i = 0; i < total.size(); ++i)
            total[i] = red[i] + green[i] + blue[i];
    }
    TSpectrum s;
    s.numlambda = static_cast<std::int32_t>(red.size());
    if (!wavelength.empty())
        s.wavelength = SpectrumArray(wavelength);
    s.redintense = SpectrumArray(red);
    s.greenintense = SpectrumArray(green);
    s.blueintense = SpectrumArray(blue);
    s.totalintense = SpectrumArray(std::move(total));
    return s;
}

// A lamp band along row y from column xBlue to xRed, a point a pixel, with
// the fit's coefficients (the wavelength at band point p is their
// polynomial in p) and its RMS.
inline LampBand lampAlongRow(double xBlue, double xRed, double y, std::vector<double> coefficients, double rms = 0.0)
{
    LampBand lamp;
    lamp.xBlue = xBlue, lamp.yBlue = y, lamp.xRed = xRed, lamp.yRed = y;
    lamp.points = static_cast<std::int64_t>(std::lround(std::fabs(xRed - xBlue))) + 1;
    lamp.fit.coefficients = std::move(coefficients);
    lamp.fit.rms = rms;
    return lamp;
}

// A band's total intensity as a camera sees white light through a sample:
// `lit` from point litFrom to litTo, less a Gaussian absorption of the given
// depth (a share of the light), centre and width in points; `dark` outside;
// every point off by up to `noise` either way, the same for the same seed.
struct DarkEndedBand {
    std::size_t points = 300;
    std::size_t litFrom = 60;
    std::size_t litTo = 259;
    double lit = 8000.0;
    double dark = 100.0;
    double noise = 40.0;
    double dipDepth = 0.0;
    double dipCentre = 160.0;
    double dipWidth = 8.0;
    unsigned seed = 1;
};

inline std::vector<double> darkEndedTotal(const DarkEndedBand& band)
{
    std::minstd_rand rng(band.seed);
    std::vector<double> total(band.points);
    for (std::size_t i = 0; i < total.size(); ++i) {
        const double x = static_cast<double>(i);
        const double dip = band.dipDepth * std::exp(-0.5 * std::pow((x - band.dipCentre) / band.dipWidth, 2));
        const double level = i >= band.litFrom && i <= band.litTo ? band.lit * (1 - dip) : band.dark;
        total[i] = level + band.noise * (static_cast<double>(rng() % 2001) / 1000.0 - 1.0);
    }
    return total;
}

// A record of such a band, its point i at 400 + i nm, its channels empty.
inline TSpectrum darkEndedRecord(const DarkEndedBand& band)
{
    std::vector<double> wavelengths(band.points);
    for (std::size_t i = 0; i < wavelengths.size(); ++i)
        wavelengths[i] = 400.0 + static_cast<double>(i);
    const std::vector<double> none(band.points, 0.0);
    return spectrumOf(none, none, none, darkEndedTotal(band), wavelengths);
}

// The transmittance and absorbance of two records on the same wavelengths,
// point by point.
inline TTA ratioOf(const TSpectrum& sample, const TSpectrum& reference)
{
    TTA ratio;
    const std::size_t n = sample.totalintense.size();
    ratio.numlambda = static_cast<std::int32_t>(n);
    ratio.wavelength.resize(n);
    ratio.trans.resize(n);
    ratio.abs.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        ratio.wavelength[i].wavelengthd = sample.wavelength[i];
        ratio.trans[i] = sample.totalintense[i] / reference.totalintense[i];
        ratio.abs[i] = -std::log10(ratio.trans[i]);
    }
    return ratio;
}
