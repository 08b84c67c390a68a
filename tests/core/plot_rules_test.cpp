// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plot_rules.h"
#include "support/test_raster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A level band in row 5, with both end columns included: from 2 to 12 it has 11 points. Everything
// else keeps its default, so numlambda shows whether an extraction has run.
TSpectrum band(std::int32_t xB, std::int32_t xR)
{
    TSpectrum s;
    s.xminpixel = xB;
    s.yminpixel = 5;
    s.xmaxpixel = xR;
    s.ymaxpixel = 5;
    return s;
}

}  // namespace

TEST(PlotRules, WhichPhotographsEachTraceNeeds)
{
    // The ratio flag is set just for transmittance and absorbance, and there both photographs are
    // needed as well.
    const struct {
        Trace trace;
        bool sample, reference, ratio;
    } cases[] = {
        {Trace::intensitySample, true, false, false},    {Trace::intensityReference, false, true, false},
        {Trace::intensityBoth, true, true, false},       {Trace::transmittance, true, true, true},
        {Trace::absorbance, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(needsSample(c.trace), c.sample);
        EXPECT_EQ(needsReference(c.trace), c.reference);
        EXPECT_EQ(needsRatio(c.trace), c.ratio);
    }
}

TEST(PlotRules, AxisChecksSayWhyTheyStop)
{
    MessageLog log;
    EXPECT_TRUE(pixelRangeOk(band(0, 9), band(2, 3), log));
    // One band whose ends share a column is enough to stop, even if the other is fine.
    EXPECT_FALSE(pixelRangeOk(band(0, 9), band(4, 4), log));
    EXPECT_TRUE(wavelengthRangeOk(400.0, 400.1, log));
    EXPECT_FALSE(wavelengthRangeOk(400.0, 400.05, log));
    // Checks that pass write nothing, so the two refusals account for both messages, and index 1
    // is the one about wavelengths.
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[1], "Maximum and minimum wavelengths must be different.");
    // Zero has no logarithm to round up, so it is a case of its own and gives 0.
    EXPECT_EQ(intensityAxisMaximum(0.0), 0.0);
    EXPECT_EQ(intensityAxisMaximum(765.0), 1097.0);  // e^7 rounded: ln 765 is 6.64
}

TEST(PlotRules, ComputationExtractsWhatIsLoadedThenTheRatio)
{
    const TestRaster bright(20, 10, 200, 200, 200);
    const TestRaster dim(20, 10, 100, 100, 100);
    const RasterView brightView = bright.view();
    const RasterView dimView = dim.view();
    const struct {
        Trace trace;
        bool sampleLoaded, referenceLoaded;
        std::vector<TSpecImData> extracted;
        bool ratio;
    } cases[] = {
        {Trace::transmittance, true, true, {TSpecImData::sample, TSpecImData::reference}, true},
        {Trace::intensityBoth, true, true, {TSpecImData::sample, TSpecImData::reference}, false},
        {Trace::transmittance, false, true, {TSpecImData::reference}, false},
        {Trace::intensitySample, true, false, {TSpecImData::sample}, false},
    };
    for (const auto& c : cases) {
        // The records are new for each case because computePlot writes into them. A leftover
        // numlambda would hide an extraction that did not run.
        TSpectrum sample = band(2, 12);
        TSpectrum reference = band(2, 12);
        BandClipping sampleClipping;
        TTA ratio;
        PlotComputation plot;
        plot.trace = c.trace;
        plot.width = 3;
        // A null view stands for a photograph that is not loaded. The clipping pointer is optional
        // too: the reference passes none.
        plot.sample = {&sample, c.sampleLoaded ? &dimView : nullptr, &sampleClipping};
        plot.reference = {&reference, c.referenceLoaded ? &brightView : nullptr, nullptr};
        plot.ratio = &ratio;
        MessageLog log;
        std::vector<TSpecImData> heard;
        computePlot(plot, log, [&](TSpecImData which) { heard.push_back(which); });
        // The callback hears of the sample before the reference. With the sample missing, the
        // reference is still extracted, and the ratio is left out without a message.
        EXPECT_EQ(heard, c.extracted);
        EXPECT_EQ(sample.numlambda, c.sampleLoaded ? 11 : 0);
        // There is one entry per point of the band, not one per clipped point: the sample's grey
        // of 100 still gives 11.
        EXPECT_EQ(sampleClipping.points.size(), c.sampleLoaded ? 11u : 0u);
        EXPECT_EQ(reference.numlambda, c.referenceLoaded ? 11 : 0);
        ASSERT_EQ(ratio.numlambda > 0, c.ratio);
        if (c.ratio) {
            // The sample's 100 over the reference's 200. Both bands have the same width, so the
            // number of pixels summed cancels out.
            EXPECT_DOUBLE_EQ(ratio.trans.at(0), 0.5);
        }
        EXPECT_TRUE(log.messages.empty());
    }
}
