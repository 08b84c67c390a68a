// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calibration_file.h"
#include "core/spectrum.h"

#include <cmath>
#include <cstdint>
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
