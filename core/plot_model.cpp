// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_model.h"

#include <algorithm>
#include <cstddef>

namespace {

// Turns extracted records into the lines a chart draws. The trace decides whether the photographs
// or the ratio are read; stored values are then paired with abscissas and tagged with a series
// role. Both vectors of a line are cut to one length, so arrays shorter than the point count are
// not read past their end. A negative count is taken as zero here, since the cast to an unsigned
// size would make it huge.
std::size_t pointCount(std::int32_t numlambda)
{
    return static_cast<std::size_t>(std::max(numlambda, 0));
}

const SpectrumArray& channelValues(const TSpectrum& s, SeriesChannel channel)
{
    switch (channel) {
    case SeriesChannel::red:
        return s.redintense;
    case SeriesChannel::green:
        return s.greenintense;
    case SeriesChannel::blue:
        return s.blueintense;
    case SeriesChannel::total:
        break;
    }
    return s.totalintense;
}

// The abscissas are worked out once and shared by the four channels. A record without points still
// adds its four lines, each empty.
void addSpectrumLines(TSpecImData photograph, const TSpectrum& s, Abscissa abscissa, std::vector<PlotLine>& lines)
{
    const std::vector<double> xs = pointAbscissas(s, abscissa);
    for (const SeriesChannel channel : kSeriesChannels) {
        const SpectrumArray& values = channelValues(s, channel);
        const auto n = static_cast<std::ptrdiff_t>(std::min(xs.size(), values.size()));
        lines.push_back({seriesRole(photograph, channel), std::vector<double>(xs.begin(), xs.begin() + n),
                         std::vector<double>(values.begin(), values.begin() + n)});
    }
}

PlotLine ratioLine(const TTA& ratio, const std::vector<double>& values)
{
    const std::size_t n = std::min({pointCount(ratio.numlambda), ratio.wavelength.size(), values.size()});
    PlotLine line{kRatioSeries, std::vector<double>(n), {}};
    for (std::size_t i = 0; i < n; ++i)
        line.xs[i] = ratio.wavelength[i].wavelengthd;
    line.ys.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
    return line;
}

}  // namespace

SeriesRole seriesRole(TSpecImData photograph, SeriesChannel channel)
{
    // A photograph's roles lie together in SeriesChannel order, so the role is its first index
    // plus the channel: reference green is 4 + 1 = 5. Reordering either enum breaks this.
    const int first = photograph == TSpecImData::sample ? seriesIndex(SeriesRole::sampleRed)
                                                        : seriesIndex(SeriesRole::referenceRed);
    return kSeriesRoles[static_cast<std::size_t>(first + static_cast<int>(channel))];
}

bool showsSeries(Trace trace, SeriesRole role)
{
    // Must come first: needsSample and needsReference are true for ratio traces too, and would
    // show all eight series.
    if (needsRatio(trace))
        return role == kRatioSeries;
    const bool sampleSeries = seriesIndex(role) < seriesIndex(SeriesRole::referenceRed);
    return sampleSeries ? needsSample(trace) : needsReference(trace);
}

Abscissa drawnAbscissa(Trace trace, Abscissa chosen)
{
    return needsRatio(trace) ? Abscissa::wavelength : chosen;
}

std::vector<double> pointAbscissas(const TSpectrum& s, Abscissa abscissa)
{
    // The wavelength list limits the length even for pixel numbers: numlambda 500 with 480
    // wavelengths gives 0 to 479.
    std::vector<double> xs(std::min(pointCount(s.numlambda), s.wavelength.size()));
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = abscissa == Abscissa::pixelNumber ? static_cast<double>(i) : s.wavelength[i];
    return xs;
}

std::vector<PlotLine> plotLines(Trace trace, Abscissa abscissa, const TSpectrum& sample, const TSpectrum& reference,
                                const TTA& ratio)
{
    std::vector<PlotLine> lines;
    switch (trace) {
    case Trace::intensitySample:
    case Trace::intensityReference:
    case Trace::intensityBoth:
        if (needsSample(trace))
            addSpectrumLines(TSpecImData::sample, sample, abscissa, lines);
        if (needsReference(trace))
            addSpectrumLines(TSpecImData::reference, reference, abscissa, lines);
        break;
    case Trace::transmittance:
        lines.push_back(ratioLine(ratio, ratio.trans));
        break;
    case Trace::absorbance:
        lines.push_back(ratioLine(ratio, ratio.abs));
        break;
    }
    return lines;
}
