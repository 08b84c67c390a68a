// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The ranges every part of the program holds a band to: the fields of the
// window, the batch tool's options, band finding and lamp calibration.
// Wavelengths are in nm, kept to one decimal.
inline constexpr double kShortestWavelength = 200.0;
inline constexpr double kLongestWavelength = 999.9;
// The blue end lies at least this far below the red end.
inline constexpr double kLeastWavelengthGap = 1.0;
// A band's width across, in pixels.
inline constexpr std::int32_t kNarrowestBand = 1;
inline constexpr std::int32_t kWidestBand = 99;
// A series' absorbance is averaged over +- at most this many nm.
inline constexpr double kWidestAverageNm = 50.0;

// Whether a band's end wavelengths (already kept to one decimal) lie in
// range and rise from blue to red by the least gap.
constexpr bool wavelengthsInRange(double blue, double red)
{
    return blue >= kShortestWavelength && red <= kLongestWavelength && blue <= red - kLeastWavelengthGap;
}
