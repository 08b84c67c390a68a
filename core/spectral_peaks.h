// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipping.h"
#include "core/spectrum.h"

#include <vector>

// A lamp band as extracted: the total intensity along it and, where known,
// its camera channels and the points where a channel reached 255.
struct LampTrace {
    std::vector<double> total;
    std::vector<double> red, green, blue;  // empty when the colours are not known
    BandClipping clipping;                 // empty when not known
};

// The band's intensities, channels and clipping, as `extractspectrum` left them.
LampTrace lampTraceOf(const TSpectrum& band, const BandClipping* clipping = nullptr);

// The camera's colour of a peak, from its flanks where no channel is
// clipped, above the light around it: each channel's share, summing to 1.
struct PeakColour {
    bool known = false;
    double red = 0, green = 0, blue = 0;
};

// A peak of the intensities.
struct SpectralPeak {
    double position = 0;    // the middle of its width at half its prominence: a clipped plateau gives its middle
    double prominence = 0;  // above the higher of its two surrounding minima
    double width = 0;       // at half its prominence, of the lightly smoothed intensities
    double height = 0;      // the intensity at its top
    double left = 0;        // where its flanks cross half its prominence
    double right = 0;
    // Lines share the instrument's width: a peak much wider than most is a
    // phosphor's glow, a blend or a blurred line, named only loosely.
    bool broad = false;
    // Cut by an end of the band: only part of it shows, so its middle is
    // not the line's.
    bool cut = false;
    // How much its position says, 0 to 1: 1 for a line of the usual width,
    // less for a wider one.
    double sharpness = 1;
    PeakColour colour;
};

// Every peak that stands out of the noise, ordered by position.
std::vector<SpectralPeak> findPeaks(const LampTrace& trace);
std::vector<SpectralPeak> findPeaks(const std::vector<double>& intensity);
