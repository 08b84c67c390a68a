// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectral_peaks.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// A peak must stand this many times the smoothed noise above its surroundings...
constexpr double kNoiseMultiple = 6;
// ...and this fraction of the strongest peak.
constexpr double kLeastShareOfStrongest = 0.02;
// A peak's centre is the middle of its part above this share of its
// prominence below its top.
constexpr double kCentreDepth = 0.25;
// A peak this many times wider than the usual one is broad.
constexpr double kBroadMultiple = 3;
// Narrower than this (points), no peak is broad: noise widens narrow lines a lot.
constexpr double kNarrowestBroad = 8;

// Light smoothing, [1 4 6 4 1] / 16, edges held: noise maxima fall away,
// a line's centre stays where it is.
std::vector<double> smoothed(const std::vector<double>& v)
{
    const std::size_t n = v.size();
    std::vector<double> s(n);
    const auto at = [&](std::ptrdiff_t i) {
        return v[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ptrdiff_t(n) - 1))];
    };
    for (std::size_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::ptrdiff_t>(i);
        s[i] = (at(k - 2) + 4 * at(k - 1) + 6 * at(k) + 4 * at(k + 1) + at(k + 2)) / 16;
    }
    return s;
}

// The noise of the raw intensities: from the median step between
// neighbours, which a smooth continuum hardly moves.
double noiseOf(const std::vector<double>& v)
{
    std::vector<double> steps;
    steps.reserve(v.size());
    for (std::size_t i = 1; i < v.size(); ++i)
        steps.push_back(std::fabs(v[i] - v[i - 1]));
    if (steps.empty())
        return 0;
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(steps.size() / 2), steps.end());
    return steps[steps.size() / 2] / (0.6745 * std::sqrt(2.0));
}

// Where the flanks of the peak at `top` cross `level`, between samples (the
// band's ends where a flank runs out first).
std::pair<double, double> crossings(const std::vector<double>& s, std::size_t top, double level)
{
    const std::size_t n = s.size();
    std::size_t l = top;
    while (l > 0 && s[l - 1] > level)
        --l;
    std::size_t r = top;
    while (r + 1 < n && s[r + 1] > level)
        ++r;
    return {l == 0 ? 0.0 : double(l) - (s[l] - level) / (s[l] - s[l - 1]),
            r + 1 >= n ? double(n - 1) : double(r) + (s[r] - level) / (s[r] - s[r + 1])};
}

// The channels' shares of the light a peak adds to its surroundings, read
// on its flanks (between half its prominence and its top) where no channel
// is clipped: a clipped top says nothing of the colour.
PeakColour colourOf(const LampTrace& trace, const SpectralPeak& peak, std::size_t footLeft, std::size_t footRight)
{
    PeakColour colour;
    const std::size_t n = trace.total.size();
    if (trace.red.size() != n || trace.green.size() != n || trace.blue.size() != n)
        return colour;
    const std::vector<double>* channels[] = {&trace.red, &trace.green, &trace.blue};
    double base[3];
    for (int c = 0; c < 3; ++c)
        base[c] = std::min((*channels[c])[footLeft], (*channels[c])[footRight]);
    double sum[3] = {};
    const auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(peak.left)));
    const auto last = std::min(n - 1, static_cast<std::size_t>(std::max(0.0, std::floor(peak.right))));
    for (std::size_t p = first; p <= last; ++p) {
        if (p < trace.clipping.points.size() && trace.clipping.points[p] != 0)
            continue;
        for (int c = 0; c < 3; ++c)
            sum[c] += std::max(0.0, (*channels[c])[p] - base[c]);
    }
    const double total = sum[0] + sum[1] + sum[2];
    if (!(total > 0))
        return colour;
    colour.known = true;
    colour.red = sum[0] / total;
    colour.green = sum[1] / total;
    colour.blue = sum[2] / total;
    return colour;
}

// A maximum of the smoothed intensities, and how it stands out.
struct Maximum {
    std::size_t top;
    double prominence;
    std::size_t footLeft, footRight;  // the lowest points between it and higher ground
};

// Every maximum of the smoothed intensities, by position.
std::vector<Maximum> maximaOf(const std::vector<double>& s)
{
    const std::size_t n = s.size();
    std::vector<Maximum> maxima;
    for (std::size_t i = 1; i + 1 < n;) {
        if (!(s[i] > s[i - 1])) {
            ++i;
            continue;
        }
        // A run of equal values (a clipped top) counts as one maximum.
        std::size_t j = i;
        while (j + 1 < n && s[j + 1] == s[i])
            ++j;
        if (j + 1 >= n || s[j + 1] > s[j]) {
            i = j + 1;
            continue;
        }
        const std::size_t top = (i + j) / 2;
        std::size_t footLeft = i;
        for (std::size_t k = i; k-- > 0 && s[k] <= s[top];)
            if (s[k] < s[footLeft])
                footLeft = k;
        std::size_t footRight = j;
        for (std::size_t k = j + 1; k < n && s[k] <= s[top]; ++k)
            if (s[k] < s[footRight])
                footRight = k;
        const double prominence = s[top] - std::max(s[footLeft], s[footRight]);
        maxima.push_back({top, prominence, footLeft, footRight});
        i = j + 1;
    }
    return maxima;
}

double strongestOf(const std::vector<Maximum>& maxima)
{
    double strongest = 0;
    for (const Maximum& m : maxima)
        strongest = std::max(strongest, m.prominence);
    return strongest;
}

// The peak a maximum that stands out makes: its flanks, centre and colour.
SpectralPeak peakAt(const LampTrace& trace, const std::vector<double>& s, const Maximum& m)
{
    const std::size_t n = s.size();
    SpectralPeak peak;
    std::tie(peak.left, peak.right) = crossings(s, m.top, s[m.top] - m.prominence / 2);
    // Cut: a flank runs out at the band's end while still above half the
    // peak's height over its other foot, so the line goes on beyond.
    const auto runsOut = [&](std::size_t end, std::size_t otherFoot) {
        return s[end] - s[otherFoot] > 0.5 * (s[m.top] - s[otherFoot]);
    };
    peak.cut = (m.footLeft == 0 && runsOut(0, m.footRight)) || (m.footRight == n - 1 && runsOut(n - 1, m.footLeft));
    peak.width = peak.right - peak.left;
    // The middle of its upper part: a shoulder or a wide foot on one side
    // (chromatic blur, a weaker line beside it) moves the half-height
    // middle off the top; a clipped plateau still gives its middle.
    const auto [upperLeft, upperRight] = crossings(s, m.top, s[m.top] - kCentreDepth * m.prominence);
    peak.position = (upperLeft + upperRight) / 2;
    peak.prominence = m.prominence;
    peak.height = s[m.top];
    peak.colour = colourOf(trace, peak, m.footLeft, m.footRight);
    return peak;
}

// Which peaks are broad, and how sharp each is, against the usual width:
// that of the stronger peaks, most of which are lines.
void judgeWidths(std::vector<SpectralPeak>& peaks, double strongest, std::size_t n)
{
    std::vector<double> widths;
    for (const SpectralPeak& p : peaks)
        if (p.prominence >= 0.1 * strongest)
            widths.push_back(p.width);
    if (widths.empty())
        return;
    std::nth_element(widths.begin(), widths.begin() + std::ptrdiff_t(widths.size() / 2), widths.end());
    const double usual = std::max(2.0, widths[widths.size() / 2]);
    for (SpectralPeak& p : peaks) {
        p.broad = (p.width > kBroadMultiple * usual && p.width > kNarrowestBroad) || p.width > double(n) / 8;
        p.sharpness = std::clamp(usual * usual / (p.width * p.width), 0.05, 1.0);
    }
}

}  // namespace

LampTrace lampTraceOf(const TSpectrum& band, const BandClipping* clipping)
{
    LampTrace trace;
    trace.total.assign(band.totalintense.begin(), band.totalintense.end());
    trace.red.assign(band.redintense.begin(), band.redintense.end());
    trace.green.assign(band.greenintense.begin(), band.greenintense.end());
    trace.blue.assign(band.blueintense.begin(), band.blueintense.end());
    if (clipping)
        trace.clipping = *clipping;
    return trace;
}

std::vector<SpectralPeak> findPeaks(const std::vector<double>& intensity)
{
    LampTrace trace;
    trace.total = intensity;
    return findPeaks(trace);
}

std::vector<SpectralPeak> findPeaks(const LampTrace& trace)
{
    std::vector<SpectralPeak> peaks;
    const std::vector<double>& intensity = trace.total;
    const std::size_t n = intensity.size();
    if (n < 5)
        return peaks;
    for (const double v : intensity)
        if (!std::isfinite(v))
            return peaks;
    const std::vector<double> s = smoothed(intensity);
    // Smoothing over five points leaves about half the noise.
    const double noise = noiseOf(intensity) * 0.5;
    const std::vector<Maximum> maxima = maximaOf(s);
    const double strongest = strongestOf(maxima);
    const double threshold = std::max(kNoiseMultiple * noise, kLeastShareOfStrongest * strongest);
    for (const Maximum& m : maxima) {
        if (m.prominence <= threshold || m.prominence <= 0)
            continue;
        peaks.push_back(peakAt(trace, s, m));
    }
    judgeWidths(peaks, strongest, n);
    return peaks;
}
