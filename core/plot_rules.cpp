// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_rules.h"

#include "core/dark_frame.h"
#include "core/extraction.h"
#include "core/linear_light.h"
#include "core/ratio.h"
#include "core/rounding.h"
#include "core/spectrum_average.h"
#include "core/translatable.h"

#include <algorithm>
#include <cmath>

// Decides which photographs a trace needs, checks that its axes have some extent and runs the
// computation behind a plot. computePlot takes the sample and then the reference through
// extraction, averaging and dark subtraction, working in place on the caller's records, and the
// ratio reads the results. The range checks tell the sink why they refuse and return false.
bool needsSample(Trace trace)
{
    return trace != Trace::intensityReference;
}

bool needsReference(Trace trace)
{
    return trace != Trace::intensitySample;
}

bool needsRatio(Trace trace)
{
    return trace == Trace::transmittance || trace == Trace::absorbance;
}

bool pixelRangeOk(const TSpectrum& sample, const TSpectrum& reference, MessageSink& sink)
{
    // Both coordinates must agree for a band to count as a point, so a vertical or horizontal band
    // passes.
    const auto pointLike = [](const TSpectrum& s) { return s.xmaxpixel == s.xminpixel && s.ymaxpixel == s.yminpixel; };
    if (!pointLike(sample) && !pointLike(reference))
        return true;
    sink.message(filled(VANTREL_TEXT("Plot", "Scale parameters must allow a finite range of pixels or wavelengths to "
                                             "be displayed.  Please assign spectral range. Possible cause: missing "
                                             "image.")));
    return false;
}

bool wavelengthRangeOk(double lowest, double highest, MessageSink& sink)
{
    // Ends less than 0.1 apart count as equal, in either order: 400 and 400.05 are refused. A NaN
    // fails the comparison and is refused too.
    if (std::fabs(lowest - highest) >= 0.1)
        return true;
    sink.message(filled(VANTREL_TEXT("Plot", "Maximum and minimum wavelengths must be different.")));
    return false;
}

double intensityAxisMaximum(double imax)
{
    // No light at all gives 0 rather than the logarithm of 0.
    if (!(imax > 0.0))
        return 0.0;
    // Adding 0.5 before rounding lifts the logarithm to the next integer: for 1000, 6.91 + 0.5
    // rounds to 7, and e^7 = 1096.6 gives 1097.
    return roundHalfEven(std::exp(roundHalfEven(std::log(imax) + 0.5)));
}

namespace {

// Every shot's clipped points, point by point.
void addClipping(BandClipping& all, const BandClipping& shot)
{
    all.points.resize(std::max(all.points.size(), shot.points.size()), 0);
    for (std::size_t i = 0; i < shot.points.size(); ++i)
        all.points[i] |= shot.points[i];
}

}  // namespace

void computePlot(const PlotComputation& plot, MessageSink& sink, const std::function<void(TSpecImData)>& extracted)
{
    const auto extractShot = [&](TSpectrum& record, const RasterView& picture, BandClipping* clipping) {
        extractBand(record, picture, plot.width, plot.linearLight, sink, clipping);
    };
    const auto extract = [&](const PlotPhotograph& p, TSpecImData which) {
        if (!p.picture)
            return;
        extractShot(*p.record, *p.picture, p.clipping);
        if (!p.moreShots.empty()) {
            std::vector<TSpectrum> shots = {*p.record};
            // The picture's own points are copied before the loop merges the other shots into
            // p.clipping; assign also drops entries from an earlier run.
            if (p.shotClipping)
                p.shotClipping->assign(1, p.clipping ? *p.clipping : BandClipping{});
            for (const RasterView* more : p.moreShots) {
                // The copy brings the band's settings along; the record itself keeps the first
                // shot until the mean replaces it.
                shots.push_back(*p.record);
                BandClipping clipping;
                extractShot(shots.back(), *more, &clipping);
                if (p.clipping)
                    addClipping(*p.clipping, clipping);
                if (p.shotClipping)
                    p.shotClipping->push_back(std::move(clipping));
            }
            *p.record = averagedSpectrum(shots);
        }
        // Subtracted once, from the mean, and before the callback, which therefore finds the
        // corrected record.
        if (plot.dark)
            subtractDarkFrame(*p.record, *p.picture, *plot.dark, plot.width, plot.linearLight,
                              which == TSpecImData::sample ? filled(VANTREL_TEXT("DarkFrame", "sample"))
                                                           : filled(VANTREL_TEXT("DarkFrame", "reference")));
        if (extracted)
            extracted(which);
    };
    extract(plot.sample, TSpecImData::sample);
    extract(plot.reference, TSpecImData::reference);
    if (needsRatio(plot.trace) && plot.sample.picture && plot.reference.picture && plot.ratio)
        computeratio(SpectrumPair{*plot.sample.record, *plot.reference.record}, *plot.ratio, sink);
}
