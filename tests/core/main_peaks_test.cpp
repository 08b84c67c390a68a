// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/main_peaks.h"

#include "core/dark_stretches.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// A baseline with Gaussian peaks (negative heights make dips).
struct Bump {
    // Centre and sigma are counted in points of the trace. The centre may lie outside it, as -5
    // and 310 do for a trace of 300 points, so that just a flank of the bump shows.
    double centre, height, sigma;
};

// Bumps add up at each point, so neighbours that overlap raise each other. One that stands alone
// with a whole-numbered centre reaches baseline plus height there, which lets the tests name the
// expected index and value directly.
std::vector<double> trace(std::size_t n, double baseline, const std::vector<Bump>& bumps)
{
    std::vector<double> v(n, baseline);
    for (std::size_t i = 0; i < n; ++i)
        for (const Bump& b : bumps)
            v[i] += b.height * std::exp(-0.5 * std::pow((double(i) - b.centre) / b.sigma, 2));
    return v;
}

std::vector<std::size_t> indices(const std::vector<MainPeak>& peaks)
{
    std::vector<std::size_t> out;
    for (const MainPeak& p : peaks)
        out.push_back(p.index);
    return out;
}

// Prominence straight from its definition, for every strict local top
// (plateaus collapsed to their middle), in order of position.
std::vector<MainPeak> slowPeaks(const std::vector<double>& v)
{
    // Each top walks outward on both sides until it meets something higher, which is quadratic at
    // worst but leaves nothing to get wrong. The random test below holds mainPeaks against this.
    std::vector<MainPeak> out;
    const std::size_t n = v.size();
    for (std::size_t a = 0; a < n;) {
        std::size_t b = a;
        // Take in the whole run of equal values from a to b. A lone point gives b equal to a and
        // needs no case of its own.
        while (b + 1 < n && v[b + 1] == v[a])
            ++b;
        // A run that touches either end of the trace has no neighbour on that side, so it is no
        // top however high it is. The two bounds tests must also come first, because they guard
        // the reads of v[a - 1] and v[b + 1].
        if (a > 0 && b + 1 < n && v[a - 1] < v[a] && v[b + 1] < v[a]) {
            // The walk to the left ends at the first strictly higher value or at the start of the
            // trace. An equal top does not stop it, so two equal peaks look past each other to the
            // lowest value beyond.
            double leftBase = v[a];
            for (std::size_t j = a; j-- > 0 && v[j] <= v[a];)
                leftBase = std::min(leftBase, v[j]);
            double rightBase = v[a];
            for (std::size_t j = b + 1; j < n && v[j] <= v[a]; ++j)
                rightBase = std::min(rightBase, v[j]);
            // The higher of the two bases counts. In 0, 1, 5, 5, 5, 5, 1, 0 the run is 2 to 5,
            // both bases are 0, and the result is index 3 (7 / 2 rounded down) with prominence 5.
            out.push_back({(a + b) / 2, v[a] - std::max(leftBase, rightBase)});
        }
        // Go on after the run, so that a plateau is reported once and not again from each of its
        // points.
        a = b + 1;
    }
    return out;
}

TEST(MainPeaks, FindsTheProminentPeaksInOrderOfProminence)
{
    // The expected indices are in order of prominence, not of position: in the first case 250
    // comes before 100 because its line is twice as high.
    struct Case {
        const char* what;
        std::vector<double> values;
        PeakSense sense;
        std::vector<std::size_t> expected;
    };
    // The shoulder case shows why height is not enough. The bump of 30 at 222 sits on the flank of
    // the line at 200: the sum tops out near 39 after a valley near 31, so its prominence is about
    // 8, under a tenth of 100.
    const std::vector<Case> cases = {
        {"two lines, a third below a tenth of the largest", trace(400, 10, {{100, 50, 4}, {250, 100, 4}, {330, 8, 4}}),
         PeakSense::peaks, {250, 100}},
        {"a shoulder on a large line stands out too little", trace(400, 0, {{200, 100, 10}, {222, 30, 3}}),
         PeakSense::peaks, {200}},
        {"a rising edge at either end is no peak", trace(300, 0, {{-5, 100, 20}, {310, 60, 20}, {150, 40, 5}}),
         PeakSense::peaks, {150}},
        {"a flat top gives its middle", {0, 1, 5, 5, 5, 5, 1, 0}, PeakSense::peaks, {3}},
        {"dips of a transmittance", trace(500, 0.98, {{120, -0.5, 10}, {380, -0.2, 6}, {450, -0.05, 3}}),
         PeakSense::dips, {120, 380}},
        {"nothing but a slope", trace(100, 0, {{-50, 100, 60}}), PeakSense::peaks, {}},
        {"all zero", std::vector<double>(50, 0.0), PeakSense::peaks, {}},
        {"too short for a peak", {0, 3}, PeakSense::peaks, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(indices(mainPeaks(c.values, c.sense)), c.expected) << c.what;
}

TEST(MainPeaks, KeepsTheEightMostProminentOfMany)
{
    std::vector<Bump> bumps;
    // Heights run from 20 to 130, so even the smallest is above a tenth of the largest, and it is
    // the limit of eight that drops the other four. Centres are 12 sigma apart, so the bumps do
    // not disturb each other.
    for (int k = 0; k < 12; ++k)
        bumps.push_back({40.0 + 60 * k, 20.0 + 10 * k, 5});
    const std::vector<MainPeak> peaks = mainPeaks(trace(800, 0, bumps), PeakSense::peaks);
    ASSERT_EQ(peaks.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(peaks[i].index, 40u + 60 * (11 - i));  // the tallest first
}

TEST(MainPeaks, PointsThatAreNotNumbersSplitTheTrace)
{
    std::vector<double> v = trace(200, 0, {{50, 100, 5}, {150, 80, 5}});
    // Infinity must break the trace just as a not-a-number does. Taken as a value it would be
    // higher than everything and would itself look like a top.
    v[100] = std::numeric_limits<double>::quiet_NaN();
    v[101] = std::numeric_limits<double>::infinity();
    // A rise up to the break is a trace's end, not a peak.
    v[99] = 200;
    // The 200 at index 99 is larger than both bumps, so if it counted it would come first in this
    // list.
    EXPECT_EQ(indices(mainPeaks(v, PeakSense::peaks)), (std::vector<std::size_t>{50, 150}));
}

TEST(MainPeaks, ProminenceAgreesWithItsDefinitionOnRandomTraces)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 2 to 201, so traces too short to hold a peak take part as well.
        const std::size_t n = 2 + rng() % 200;
        std::uniform_int_distribution<int> level(0, round % 3 == 0 ? 4 : 1000);  // few levels: many plateaus
        std::vector<double> v(n);
        for (double& x : v)
            x = level(rng);
        // With room for n peaks and a smallest prominence of 0, nothing may be left out, and the
        // result can be compared with the complete slow list.
        std::vector<MainPeak> fast = mainPeaks(v, PeakSense::peaks, n, 0.0);
        std::vector<MainPeak> slow = slowPeaks(v);
        std::erase_if(slow, [](const MainPeak& p) { return !(p.prominence > 0); });
        // mainPeaks orders by prominence and slowPeaks by position. Indices are unique, so sorting
        // by index lines the two up one to one.
        std::sort(fast.begin(), fast.end(), [](const MainPeak& a, const MainPeak& b) { return a.index < b.index; });
        ASSERT_EQ(fast.size(), slow.size()) << "round " << round;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            EXPECT_EQ(fast[i].index, slow[i].index) << "round " << round;
            // Exact equality is fair here because the levels are whole numbers, whose differences
            // a double holds without rounding.
            EXPECT_EQ(fast[i].prominence, slow[i].prominence) << "round " << round;
        }
    }
}

TEST(PlotPeaks, NamesEachTracesFeaturesInThePlotsUnits)
{
    TSpectrum sample;
    TSpectrum reference;
    std::vector<double> wavelengths(300);
    // Point i lies at 400 + i nm, so the bump at index 146 must be reported as 546 nm, or as 146
    // when the abscissa is the pixel number.
    for (std::size_t i = 0; i < wavelengths.size(); ++i)
        wavelengths[i] = 400.0 + i;
    sample.numlambda = reference.numlambda = 300;
    sample.wavelength = reference.wavelength = SpectrumArray(wavelengths);
    sample.totalintense = SpectrumArray(trace(300, 100, {{146, 900, 3}}));
    reference.totalintense = SpectrumArray(trace(300, 100, {{211, 500, 3}, {60, 800, 3}}));
    TTA ratio;
    ratio.numlambda = 300;
    ratio.wavelength.resize(300);
    for (std::size_t i = 0; i < 300; ++i)
        ratio.wavelength[i].wavelengthd = 400.0 + i;
    ratio.trans = trace(300, 1.0, {{120, -0.6, 8}});
    ratio.abs = trace(300, 0.0, {{120, 0.4, 8}});

    const std::vector<PlotPeak> both = plotPeaks(Trace::intensityBoth, Abscissa::wavelength, sample, reference, ratio);
    // The sample's features come first, then the reference's, and prominence orders them within a
    // trace. So 460 nm (height 800) precedes 611 nm (height 500), although the bumps were given
    // the other way round.
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[0].trace, "sample total intensity");
    EXPECT_EQ(both[0].series, 3);
    EXPECT_EQ(both[0].abscissa, 546.0);
    EXPECT_EQ(both[0].value, sample.totalintense[146]);
    EXPECT_EQ(both[1].trace, "reference total intensity");
    EXPECT_EQ(both[1].series, 7);
    EXPECT_EQ(both[1].abscissa, 460.0);
    EXPECT_EQ(both[2].abscissa, 611.0);
    EXPECT_GT(both[1].prominence, both[2].prominence);

    const std::vector<PlotPeak> pixels =
        plotPeaks(Trace::intensitySample, Abscissa::pixelNumber, sample, reference, ratio);
    ASSERT_EQ(pixels.size(), 1u);
    EXPECT_EQ(pixels[0].abscissa, 146.0);

    // Transmittance is searched for dips and absorbance for peaks, so the same absorption at index
    // 120 is found at 520 nm in both.
    const std::vector<PlotPeak> dips = plotPeaks(Trace::transmittance, Abscissa::wavelength, sample, reference, ratio);
    ASSERT_EQ(dips.size(), 1u);
    EXPECT_EQ(dips[0].trace, "transmittance");
    EXPECT_EQ(dips[0].abscissa, 520.0);
    // The value is the trace's own level at the dip, 1.0 - 0.6 = 0.4, and not the depth of 0.6.
    EXPECT_NEAR(dips[0].value, 0.4, 1e-12);

    const std::vector<PlotPeak> peaks = plotPeaks(Trace::absorbance, Abscissa::wavelength, sample, reference, ratio);
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_EQ(peaks[0].trace, "absorbance");
    EXPECT_EQ(peaks[0].abscissa, 520.0);
}

// White light through a sample that absorbs at 560 nm, photographed with
// both ends of the band too dark to measure: their ratio of two noises has
// peaks of its own, which are no features.
TEST(PlotPeaks, LeavesOutStretchesTooDarkToMeasure)
{
    DarkEndedBand throughSample;
    throughSample.dipDepth = 0.5;
    throughSample.seed = 2;
    const TSpectrum sample = darkEndedRecord(throughSample);
    const TSpectrum reference = darkEndedRecord(DarkEndedBand{});
    const TTA ratio = ratioOf(sample, reference);
    const std::vector<DarkStretches> dark = plotDarkStretches(Trace::absorbance, Abscissa::wavelength, sample, reference);
    ASSERT_EQ(dark.size(), 1u);
    // This pins down the precondition: unless both ends really count as dark, the single peak
    // expected below would say nothing about leaving them out.
    ASSERT_EQ(pointRangesText(dark[0].points), "0-59, 260-299");

    for (const Trace trace : {Trace::absorbance, Trace::transmittance}) {
        SCOPED_TRACE(trace == Trace::absorbance ? "absorbance" : "transmittance");
        const std::vector<PlotPeak> peaks = plotPeaks(trace, Abscissa::wavelength, sample, reference, ratio);
        ASSERT_EQ(peaks.size(), 1u);
        EXPECT_NEAR(peaks[0].abscissa, 560.0, 2.0);
        // A dip of depth 0.5 lets half the light through, so the transmittance is 0.5 and the
        // absorbance log10(2), about 0.301.
        EXPECT_NEAR(peaks[0].value, trace == Trace::absorbance ? std::log10(2.0) : 0.5, 0.02);
    }
}

}  // namespace
