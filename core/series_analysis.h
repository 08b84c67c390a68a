// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/concentration_series.h"
#include "core/spectrum.h"

#include <optional>
#include <string>
#include <vector>

// One solution of a concentration series as measured: its name (its
// photographs joined by ";"), its concentration (none for an unknown),
// whether a standard takes part in the fit, and its ratio to the reference.
struct SeriesSolution {
    std::string name;
    std::optional<double> concentration;
    bool inFit = true;
    TTA ratio;
};

// How a series is read: at a wavelength given, or at the peak of the most
// concentrated standard's absorbance; averaged over +- averageNm; the line
// through the origin or not.
struct SeriesReading {
    std::optional<double> atNm;
    double averageNm = 2.0;
    bool throughOrigin = false;
};

// What a series gives: the wavelength read, each solution's absorbance
// there (in the solutions' order), the line fitted to the standards in the
// fit, and each unknown's concentration (none for a standard).
struct SeriesAnalysis {
    double nm = 0.0;
    std::vector<double> absorbance;
    LineFit fit;
    std::vector<std::optional<ConcentrationEstimate>> estimate;
};

// The wavelength the series is read at.  Throws SeriesError when none is
// given and no standard has an absorbance to find a peak in.
double seriesWavelength(const std::vector<SeriesSolution>& solutions, const SeriesReading& reading);

// Reads every solution at the series' wavelength and fits the line.
// Throws SeriesError, naming the solution when one cannot be read.
SeriesAnalysis analyseSeries(const std::vector<SeriesSolution>& solutions, const SeriesReading& reading);

// The same in steps, for a series too large to keep every ratio: each
// solution read at the wavelength as soon as its ratio is known, then the
// line fitted to what was read.
struct SeriesReadout {
    std::optional<double> concentration;
    bool inFit = true;
    double absorbance = 0.0;
};
// Throws SeriesError naming the solution.
double seriesAbsorbance(const SeriesSolution& solution, double nm, const SeriesReading& reading);
// Throws SeriesError.
SeriesAnalysis fitSeries(const std::vector<SeriesReadout>& readouts, double nm, const SeriesReading& reading);

// The lines scripts read, with a point whatever the locale:
//   series fit: slope 0.812345, intercept 0.001234, r2 0.99912, at 522.0 nm over 5 standards
//   series unknown: u1.jpg concentration 0.412 +- 0.008
//   series unknown: u1.jpg concentration 0.412 (an uncertainty needs three standards)
std::string seriesFitText(const SeriesAnalysis& analysis);
std::string seriesUnknownText(const std::string& name, const ConcentrationEstimate& estimate);

// The series' table as a comma-separated file with a header line: name,
// concentration, absorbance at the wavelength, and for an unknown its
// estimated concentration and uncertainty; numbers with a point.
std::string seriesTableText(const std::vector<SeriesSolution>& solutions, const SeriesAnalysis& analysis);

// A number as the series' table and lines write it: six significant
// digits, with a point.
std::string seriesNumberText(double value);
