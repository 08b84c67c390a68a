// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/plot_rules.h"
#include "core/spectrum.h"

#include <cstddef>
#include <string>
#include <vector>

// Whether the features sought stand up from a trace or hang down into it.
enum class PeakSense { peaks, dips };

// One feature of a trace: the point at its top (the middle of a flat top),
// and how far it stands out of the trace around it.
struct MainPeak {
    std::size_t index = 0;
    double prominence = 0.0;
};

// The features whose prominence exceeds `fraction` of the trace's largest
// magnitude, the most prominent first, at most `most`.  Prominence is the
// height above the higher of the lowest points between the feature and
// higher ground (or the trace's end) on either side.  A rise at either end
// of the trace is no feature: what lies beyond is not seen.  Points that are
// not finite break the trace into parts searched apart.
std::vector<MainPeak> mainPeaks(const std::vector<double>& values, PeakSense sense, std::size_t most = 8,
                                double fraction = 0.1);

// A feature labelled on a plot: which trace (one of "sample total
// intensity", "reference total intensity", "transmittance", "absorbance"),
// its chart series (seriesIndex of its line's role), its abscissa in the
// plot's units and its value.
struct PlotPeak {
    std::string trace;
    int series = 0;
    double abscissa = 0.0;
    double value = 0.0;
    double prominence = 0.0;  // as a fraction of the trace's largest magnitude
};

// The features a plot labels: the peaks of each total intensity it shows,
// the dips of a transmittance, the peaks of an absorbance; every trace's
// features together, the most prominent for its trace first.  Stretches too
// dark to measure (plotDarkStretches) are left out of the search.
std::vector<PlotPeak> plotPeaks(Trace trace, Abscissa abscissa, const TSpectrum& sample, const TSpectrum& reference,
                                const TTA& ratio);
