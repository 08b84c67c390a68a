// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dark_frame.h"
#include "core/linear_light.h"
#include "core/plot_rules.h"
#include "support/test_raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Runs computePlot on small synthetic photographs to check how a dark photograph is taken off the
// sample and the reference. One offset function feeds both the lit and the dark pictures, so the
// expected result can be had from the same light drawn without any offset. plotOf ties the pieces
// together: it builds the two band records, points a PlotComputation at them and at the raster
// views, and returns the filled records with their ratio. The tests cover plain sums, linear
// light, and dark photographs larger or smaller than the band reaches.
constexpr std::int32_t kWidth = 40;
constexpr std::int32_t kHeight = 9;

// The camera's offset, the same with the light blocked: uneven across the picture.
std::uint8_t offset(std::int32_t x, std::int32_t y)
{
    // The remainder keeps the offset between 12 and 28; at (39, 8) it is 157 % 17 = 4, so 16.
    return static_cast<std::uint8_t>(12 + (3 * x + 5 * y) % 17);
}

// A band's light, column by column, with the offset added when asked.
TestRaster photograph(int level, bool withOffset)
{
    TestRaster raster(kWidth, kHeight);
    for (std::int32_t y = 0; y < kHeight; ++y)
        for (std::int32_t x = 0; x < kWidth; ++x) {
            // Only rows 3 to 5 are lit, which are the rows a band of width 3 centred on row 4
            // sums. The brightest light is 150 + 39 = 189 and the largest offset 28, so no channel
            // reaches 255 and the offset can be taken off exactly.
            const int light = y >= 3 && y <= 5 ? level + x : 0;
            const int o = withOffset ? offset(x, y) : 0;
            raster.set(x, y, static_cast<std::uint8_t>(light / 2 + o), static_cast<std::uint8_t>(light + o),
                       static_cast<std::uint8_t>(light / 3 + o));
        }
    return raster;
}

TestRaster darkPhotograph(std::int32_t width = kWidth, std::int32_t height = kHeight)
{
    // The offset depends on the coordinates alone, so dark photographs of different sizes agree on
    // every pixel they share.
    TestRaster raster(width, height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            raster.set(x, y, offset(x, y), offset(x, y), offset(x, y));
    return raster;
}

struct Plotted {
    TSpectrum sample;
    TSpectrum reference;
    TTA ratio;
};

// A null dark means that nothing is taken off. The views are borrowed, so the rasters behind them
// must last until the call returns.
Plotted plotOf(const RasterView& sample, const RasterView& reference, const RasterView* dark, bool linear = false)
{
    Plotted p;
    // Sample and reference use the same band, columns 2 to 36 of row 4, so their points pair up
    // column by column.
    p.sample = bandRecord(2, 4, 36, 4);
    p.reference = bandRecord(2, 4, 36, 4);
    PlotComputation plot;
    plot.trace = Trace::transmittance;
    plot.width = 3;
    plot.linearLight = linear;
    plot.sample = {&p.sample, &sample, nullptr};
    plot.reference = {&p.reference, &reference, nullptr};
    plot.ratio = &p.ratio;
    plot.dark = dark;
    MessageLog log;
    computePlot(plot, log);
    // A message would mean that the computation met something these pictures are not meant to
    // contain.
    EXPECT_TRUE(log.messages.empty());
    return p;
}

}  // namespace

// Photographs of signal plus offset, a dark photograph of the offset: the
// ratio with the dark is the signals' ratio, without it it is not.
TEST(DarkFrame, TheRatioWithTheDarkIsTheRatioOfTheSignals)
{
    const TestRaster sample = photograph(40, true);
    const TestRaster reference = photograph(150, true);
    const TestRaster dark = darkPhotograph();
    // The temporary rasters live until the end of this full expression, which is long enough for
    // the views taken from them.
    const Plotted signals = plotOf(photograph(40, false).view(), photograph(150, false).view(), nullptr);
    const RasterView darkView = dark.view();
    const Plotted corrected = plotOf(sample.view(), reference.view(), &darkView);
    const Plotted plain = plotOf(sample.view(), reference.view(), nullptr);
    ASSERT_EQ(corrected.ratio.numlambda, signals.ratio.numlambda);
    // Makes sure that the loop below has points to compare.
    ASSERT_GT(corrected.ratio.numlambda, 30);
    // The sums are whole numbers, so taking the dark off leaves exactly the signal's sums and
    // equality can be demanded.
    EXPECT_EQ(corrected.sample.totalintense.toVector(), signals.sample.totalintense.toVector());
    EXPECT_EQ(corrected.reference.greenintense.toVector(), signals.reference.greenintense.toVector());
    for (std::int32_t i = 0; i < corrected.ratio.numlambda; ++i) {
        EXPECT_DOUBLE_EQ(corrected.ratio.trans[i], signals.ratio.trans[i]) << i;
        // The same offset on both sides pulls a ratio below 1 towards 1. In green at column 2 the
        // signals give 126 / 456 = 0.276, with the offset 189 / 519 = 0.364.
        EXPECT_GT(std::abs(plain.ratio.trans[i] - signals.ratio.trans[i]), 0.01) << i;
    }
}

// With linear light the dark's sums are of the light too.
TEST(DarkFrame, LinearLightTakesOffTheDarksLight)
{
    const TestRaster sample = photograph(40, true);
    const TestRaster dark = darkPhotograph();
    const RasterView darkView = dark.view();
    const Plotted corrected = plotOf(sample.view(), sample.view(), &darkView, true);
    MessageLog log;
    TSpectrum photographLight = bandRecord(2, 4, 36, 4);
    // The expected value is made from two separate extractions, so the subtraction has to happen
    // on the light and not on the pixel values, which are not proportional to it.
    extractLinearLight(photographLight, sample.view(), 3, log);
    TSpectrum darkLight = bandRecord(2, 4, 36, 4);
    extractLinearLight(darkLight, darkView, 3, log);
    ASSERT_EQ(corrected.sample.redintense.size(), photographLight.redintense.size());
    for (std::size_t i = 0; i < photographLight.redintense.size(); ++i)
        EXPECT_DOUBLE_EQ(corrected.sample.redintense[i], photographLight.redintense[i] - darkLight.redintense[i]) << i;
}

// A dark photograph must hold what the band reads; a larger one is read
// only where the photograph is.
TEST(DarkFrame, ADarkPhotographSmallerThanTheBandReachesIsRefused)
{
    const TestRaster sample = photograph(40, true);
    // Half the width is 1, and two more pixels make 3 past the band: 36 + 3 = 39 and 4 + 3 = 7.
    // Hence 40 columns and 8 rows are just enough, and one fewer of either is refused.
    const struct {
        std::int32_t width, height;
        bool refused;
    } cases[] = {
        {kWidth, kHeight, false},
        {kWidth + 30, kHeight + 10, false},
        // Half the width and two pixels more past the band: column 39, row 7.
        {kWidth - 1, kHeight, true},
        {kWidth, 8, false},
        {kWidth, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const TestRaster dark = darkPhotograph(c.width, c.height);
        const RasterView darkView = dark.view();
        if (c.refused) {
            try {
                plotOf(sample.view(), sample.view(), &darkView);
                ADD_FAILURE() << "not refused";
            } catch (const DarkFrameError& e) {
                // rfind from position 0 compares only the start of the message, so its ending is
                // left open.
                EXPECT_EQ(std::string(e.what()).rfind("The dark photograph is " + std::to_string(c.width) + " x " +
                                                          std::to_string(c.height) +
                                                          " pixels, smaller than the sample's band reaches (column 39, row 7)",
                                                      0),
                          0u)
                    << e.what();
            }
        } else {
            const Plotted p = plotOf(sample.view(), sample.view(), &darkView);
            for (const double t : p.ratio.trans)
                EXPECT_DOUBLE_EQ(t, 1.0);
            // The first point is column 2 with three lit rows of 40 + 2 each, so 126 once the
            // offset is gone.
            EXPECT_EQ(p.sample.greenintense[0], 3.0 * (40 + 2));
        }
    }
}
