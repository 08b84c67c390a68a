// SPDX-License-Identifier: GPL-3.0-or-later
#include "dark_stretches.h"

#include "core/plot_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Signal to noise below which a point is not measured: at twenty times the
// noise a ratio is uncertain by 7 % (an absorbance by 0.03), about the size
// of the smallest features a plot names.
constexpr double kLeastSignalToNoise = 20.0;
// A trace whose bright part is rough (steep lamp lines, clipping) makes
// point-to-point differences large: the floor never climbs above this share
// of the trace's maximum, so such a trace is not called dark where it is lit.
// The examples' faint violet and real photographs' dim ends, still measured,
// lie well above it.
constexpr double kHighestFloorShare = 0.08;
// Points either side of the running median that judges each point: a lone
// noise spike neither breaks a dark stretch nor makes one.
constexpr std::size_t kMedianReach = 2;
// A band whose brightest point averages less than this many of 255 levels
// a channel had no light on it: a camera's black level and noise are a few
// levels, and summed over a band's width they stand well out of their own
// noise, so only the level tells them from light.
constexpr double kFaintestLight = 4.0;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

// The noise is estimated from the differences between neighbouring points:
// a spectrum changes slowly from one point to the next, so their typical size
// (the median, which the few steep edges of lines and bands do not move) is
// the noise, over sqrt(2) for the two points each difference mixes, times
// 1.4826 to turn a median absolute value into a standard deviation.  A point
// is dark when the running median of the totals around it lies below the
// lower of kLeastSignalToNoise noises and kHighestFloorShare of the maximum;
// a trace with no noise to see, as a program draws one, is measured
// throughout.  Lit runs no longer than the median's window, between dark runs
// or a dark run and the band's end, are noise too and join the dark.  The
// floor ignores the camera's black level: the dark ends of real photographs
// sit at a few noises, well under it, while a lamp's gaps between lines,
// quiet, stay measured.  A band with no light at all (a black photograph,
// the dark photograph taken off itself) or none above kFaintestLight is
// dark from end to end.
std::vector<PointRange> tooDarkRanges(const std::vector<double>& total, double samplesPerPoint)
{
    std::vector<PointRange> ranges;
    const std::size_t n = total.size();
    if (n == 0)
        return ranges;
    std::vector<double> steps;
    double maximum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isfinite(total[i]))
            maximum = std::max(maximum, total[i]);
        if (i > 0 && std::isfinite(total[i]) && std::isfinite(total[i - 1]))
            steps.push_back(std::fabs(total[i] - total[i - 1]));
    }
    const double noise = 1.4826 * median(steps) / std::sqrt(2.0);
    if (maximum <= 0.0 || maximum < kFaintestLight * samplesPerPoint) {
        ranges.push_back({0, static_cast<std::int64_t>(n) - 1});
        return ranges;
    }
    const double floor = std::min(kLeastSignalToNoise * noise, kHighestFloorShare * maximum);

    std::vector<bool> dark(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t first = i >= kMedianReach ? i - kMedianReach : 0;
        const std::size_t last = std::min(n - 1, i + kMedianReach);
        std::vector<double> around;
        for (std::size_t j = first; j <= last; ++j)
            if (std::isfinite(total[j]))
                around.push_back(total[j]);
        const double level = median(around);
        dark[i] = around.empty() || level < floor;
    }

    const std::size_t longestLitGap = 2 * kMedianReach + 1;
    for (std::size_t i = 0; i < n;) {
        std::size_t end = i;
        while (end + 1 < n && dark[end + 1] == dark[i])
            ++end;
        const bool darkBefore = i == 0 || dark[i - 1];
        const bool darkAfter = end + 1 == n || dark[end + 1];
        const bool touchesDark = (i > 0 && dark[i - 1]) || (end + 1 < n && dark[end + 1]);
        if (!dark[i] && end - i + 1 <= longestLitGap && darkBefore && darkAfter && touchesDark)
            std::fill(dark.begin() + static_cast<std::ptrdiff_t>(i), dark.begin() + static_cast<std::ptrdiff_t>(end + 1),
                      true);
        i = end + 1;
    }

    for (std::size_t i = 0; i < n; ++i) {
        if (!dark[i])
            continue;
        const auto at = static_cast<std::int64_t>(i);
        if (!ranges.empty() && ranges.back().last == at - 1)
            ranges.back().last = at;
        else
            ranges.push_back({at, at});
    }
    return ranges;
}

std::string pointRangesText(const std::vector<PointRange>& ranges)
{
    std::string text;
    for (const PointRange& r : ranges) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(r.first);
        if (r.last != r.first) {
            text += '-';
            text += std::to_string(r.last);
        }
    }
    return text;
}

std::vector<AbscissaSpan> pointSpans(const TSpectrum& s, Abscissa abscissa, const std::vector<PointRange>& runs)
{
    std::vector<AbscissaSpan> spans;
    const std::vector<double> xs = pointAbscissas(s, abscissa);
    const auto count = static_cast<std::int64_t>(xs.size());
    const auto at = [&xs](std::int64_t i) { return xs[static_cast<std::size_t>(i)]; };
    const double half = count > 1 ? std::fabs(at(1) - at(0)) / 2 : 0.5;
    for (const PointRange& r : runs) {
        if (r.last >= count)
            break;
        const double a = std::min(at(r.first), at(r.last));
        const double b = std::max(at(r.first), at(r.last));
        if (std::isfinite(a) && std::isfinite(b))
            spans.push_back({a, b, a - half, b + half});
    }
    return spans;
}

std::vector<DarkStretches> plotDarkStretches(Trace trace, Abscissa abscissa, const TSpectrum& sample,
                                             const TSpectrum& reference)
{
    std::vector<DarkStretches> found;
    const Abscissa drawn = drawnAbscissa(trace, abscissa);
    const auto judge = [&](TSpecImData photograph, const TSpectrum& s) {
        const std::size_t n = std::min(static_cast<std::size_t>(std::max(s.numlambda, 0)), s.totalintense.size());
        DarkStretches dark;
        dark.photograph = photograph;
        // Each point sums the three channels of a pixel across the width, at least.
        dark.points = tooDarkRanges(std::vector<double>(s.totalintense.begin(), s.totalintense.begin() + n),
                                    3.0 * std::max(s.pixheight, 1));
        if (dark.points.empty())
            return;
        dark.spans = pointSpans(s, drawn, dark.points);
        dark.throughout = dark.points.size() == 1 && dark.points.front().first == 0 &&
                          dark.points.front().last + 1 == static_cast<std::int64_t>(n);
        found.push_back(std::move(dark));
    };
    if (needsRatio(trace)) {
        judge(TSpecImData::reference, reference);
        return found;
    }
    if (needsSample(trace))
        judge(TSpecImData::sample, sample);
    if (needsReference(trace))
        judge(TSpecImData::reference, reference);
    return found;
}

bool inDarkSpan(const DarkStretches& dark, double x)
{
    return std::any_of(dark.spans.begin(), dark.spans.end(),
                       [x](const AbscissaSpan& s) { return x >= s.from && x <= s.to; });
}
