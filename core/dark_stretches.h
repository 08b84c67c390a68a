// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipping.h"
#include "core/plot_rules.h"
#include "core/spectrum.h"

#include <string>
#include <vector>

// The runs of band points where a photograph's total intensity is too faint
// to measure, ascending: below a floor set from the trace's own noise and its
// maximum, or every point when even the brightest holds no light, each
// point summing at least `samplesPerPoint` channel values of 0 to 255 (the
// rule and its reasons are beside its definition).
std::vector<PointRange> tooDarkRanges(const std::vector<double>& total, double samplesPerPoint = 0.0);

// "0-110, 402-639": the runs joined by ", ", a single point written alone.
std::string pointRangesText(const std::vector<PointRange>& ranges);

// Where a run of band points lies along a plot's abscissa.
struct AbscissaSpan {
    double first = 0.0;  // the abscissas of the run's end points, ascending
    double last = 0.0;
    double from = 0.0;   // half a point's step wider on either side, so that a single point shows
    double to = 0.0;
};

// The spans of a photograph's runs of points against pointAbscissas, in
// order, up to the first run past its abscissas; runs at abscissas that are
// not finite are left out.
std::vector<AbscissaSpan> pointSpans(const TSpectrum& s, Abscissa abscissa, const std::vector<PointRange>& runs);

// One photograph's stretches too dark to measure, as a plot judges them: its
// runs of band points and their spans along the plot's drawn abscissa.
struct DarkStretches {
    TSpecImData photograph = TSpecImData::sample;
    std::vector<PointRange> points;
    std::vector<AbscissaSpan> spans;
    bool throughout = false;  // no point of the band can be measured
};

// The dark stretches of the photographs a trace depends on, the sample first:
// an intensity trace on each photograph it shows, judged by its own total;
// a transmittance or absorbance on the reference, whose light the ratio
// divides by.  Photographs with no dark stretch are left out.
std::vector<DarkStretches> plotDarkStretches(Trace trace, Abscissa abscissa, const TSpectrum& sample,
                                             const TSpectrum& reference);

// True when x lies in any of the spans.
bool inDarkSpan(const DarkStretches& dark, double x);
