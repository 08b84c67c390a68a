// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/plot_rules.h"
#include "core/spectrum.h"

#include <array>
#include <vector>

// What a plot shows, worked out once: the chart only draws it and the peak
// finding reads it.

// The chart's eight line series in their fixed order: the sample's red,
// green, blue and total intensity, then the reference's.
enum class SeriesRole {
    sampleRed,
    sampleGreen,
    sampleBlue,
    sampleTotal,
    referenceRed,
    referenceGreen,
    referenceBlue,
    referenceTotal,
};
inline constexpr int kSeriesCount = 8;
inline constexpr std::array<SeriesRole, kSeriesCount> kSeriesRoles = {
    SeriesRole::sampleRed,    SeriesRole::sampleGreen,    SeriesRole::sampleBlue,    SeriesRole::sampleTotal,
    SeriesRole::referenceRed, SeriesRole::referenceGreen, SeriesRole::referenceBlue, SeriesRole::referenceTotal,
};

// The channel a series carries, in the order of each photograph's series.
enum class SeriesChannel { red, green, blue, total };
inline constexpr std::array<SeriesChannel, 4> kSeriesChannels = {SeriesChannel::red, SeriesChannel::green,
                                                                 SeriesChannel::blue, SeriesChannel::total};

// A ratio trace is one line, drawn on the chart's first series.
inline constexpr SeriesRole kRatioSeries = SeriesRole::sampleRed;

// The chart's series number of a role.
constexpr int seriesIndex(SeriesRole role)
{
    return static_cast<int>(role);
}

// The series of one photograph's channel.
SeriesRole seriesRole(TSpecImData photograph, SeriesChannel channel);

// True when the trace draws that series.
bool showsSeries(Trace trace, SeriesRole role);

// What the trace's lines are drawn against: a ratio lives on the merged
// wavelength list, so it is drawn against wavelength whatever the abscissa
// chosen.
Abscissa drawnAbscissa(Trace trace, Abscissa chosen);

// The abscissas of a photograph's points 0 .. numlambda - 1, as far as its
// wavelengths go: the point's number, or its wavelength.
std::vector<double> pointAbscissas(const TSpectrum& s, Abscissa abscissa);

// One line of a plot: its series and its points.
struct PlotLine {
    SeriesRole role = SeriesRole::sampleRed;
    std::vector<double> xs;
    std::vector<double> ys;
};

// The lines a plot draws, in series order: each channel of each photograph
// the trace shows, against pointAbscissas and cut to the shorter of the two;
// or the ratio's one line, against its merged wavelengths.
std::vector<PlotLine> plotLines(Trace trace, Abscissa abscissa, const TSpectrum& sample, const TSpectrum& reference,
                                const TTA& ratio);
