// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/line_identification.h"
#include "core/spectrum.h"

#include <cstdint>
#include <string>
#include <vector>

// A calibrated lamp band: where it lies on the lamp's photograph, how many
// points it has, and its fit.  Photographs taken with the same set-up share
// its geometry: a point of theirs has the wavelength of the lamp band point
// it falls on, projected across the lamp band.
struct LampBand {
    double xBlue = 0, yBlue = 0, xRed = 0, yRed = 0;
    std::int64_t points = 0;
    WavelengthFit fit;
    LampKind lamp = LampKind::fluorescent;
    std::vector<PinnedLine> pinned;  // the lines the user named
    std::string photograph;          // the lamp photograph's path, empty when not known
    // The lines a file read names (nm, band point, used, pinned), so that
    // it can be written again whole; empty for a band calibrated here.
    std::vector<IdentifiedLine> lines;
};

// The lamp band point a point of the photograph falls on.
double lampPosition(const LampBand& lamp, double x, double y);
// The wavelength there.
double lampWavelength(const LampBand& lamp, double x, double y);

// How the lamp's wavelengths run along a band of `points` evenly spaced
// points from its blue end to its red end.
LampSpan lampSpanAlong(const LampBand& lamp, double xBlue, double yBlue, double xRed, double yRed,
                       std::int64_t points);
// The points a band of a photograph has between these ends, at least two.
std::int64_t bandPointsBetween(double xBlue, double yBlue, double xRed, double yRed);

// What a lamp calibration gives a photograph's band between these ends:
// the ends' wavelengths to one decimal, whether every band point is to
// follow the lamp's bent curve, and why it cannot give them when it cannot.
struct LampEnds {
    enum class Problem { none, endsOutOfRange, span };
    double blue = 0.0;
    double red = 0.0;
    bool followsCurve = false;
    Problem problem = Problem::none;
    LampSpan span;  // along every band point: a curve may turn back or leave the range between the ends
};
LampEnds lampEnds(const LampBand& lamp, double xBlue, double yBlue, double xRed, double yRed);

// Gives each point of an extracted band the wavelength of the lamp's curve
// where it falls (for a quadratic fit, which the straight model between the
// ends cannot follow).
void followLampCurve(TSpectrum& band, const LampBand& lamp);

// A calibration as a small text file, to use again with photographs of the
// same set-up: the lamp, its photograph when known, its band, the fit and
// the lines (the pinned ones marked as such).
std::string calibrationFileText(const LampBand& lamp, const std::vector<IdentifiedLine>& lines);
// Reads such a text back; throws CalibrationError on anything else.
LampBand readCalibrationFile(const std::string& text);
