// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plot_rules.h"
#include "core/spectrum_average.h"
#include "support/test_raster.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Checks how several shots of one band become one spectrum: averaging point by point, taking off a
// dark record, and tracking clipping. The first two tests call averagedSpectrum and subtractDark
// on small hand-made spectra. The other two paint synthetic rasters and run them through
// computePlot, which fills the record and clipping objects that the PlotComputation points to.
// Those objects, the rasters and their views must therefore outlive the call.
TSpectrum intensities(const std::vector<double>& red, const std::vector<double>& green,
                      const std::vector<double>& blue)
{
    return spectrumOf(red, green, blue);
}

// xorshift64 and the Box-Muller transform: normal noise the same on every
// platform, which the standard library's distributions do not promise.
class Noise final {
public:
    // The seed must not be zero: shifts and exclusive-ors of zero give zero, so the state would
    // never change.
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    double normal(double deviation)
    {
        // The shift keeps 53 bits, as many as a double holds exactly. Adding 1 keeps u1 above
        // zero, where the logarithm would be infinite.
        const double u1 = (static_cast<double>(next() >> 11) + 1.0) / 9007199254740993.0;
        const double u2 = static_cast<double>(next() >> 11) / 9007199254740992.0;
        return deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    }

private:
    std::uint64_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    std::uint64_t state_;
};

}  // namespace

TEST(SpectrumAverage, TheMeanOfShotsPointByPoint)
{
    const TSpectrum a = intensities({1, 2, 3}, {10, 20, 30}, {0, 0, 0});
    const TSpectrum b = intensities({3, 2, 1}, {30, 20, 10}, {6, 6, 6});
    const TSpectrum c = intensities({5, 5, 5}, {5, 5, 5}, {3, 3, 3});
    const TSpectrum mean = averagedSpectrum({a, b, c});
    EXPECT_EQ(mean.redintense.toVector(), (std::vector<double>{3, 3, 3}));
    EXPECT_EQ(mean.greenintense.toVector(), (std::vector<double>{15, 15, 15}));
    EXPECT_EQ(mean.blueintense.toVector(), (std::vector<double>{3, 3, 3}));
    // The total is the sum of the channel means, 3 + 15 + 3.
    EXPECT_EQ(mean.totalintense.toVector(), (std::vector<double>{21, 21, 21}));

    // One shot is itself; none is an empty record.
    EXPECT_EQ(averagedSpectrum({b}).greenintense.toVector(), b.greenintense.toVector());
    EXPECT_EQ(averagedSpectrum({}).numlambda, 0);
    const TSpectrum shorter = intensities({1, 2}, {1, 2}, {1, 2});
    EXPECT_THROW(averagedSpectrum({a, shorter}), ShotsError);
}

TEST(SpectrumAverage, TheDarkIsTakenOffEveryIntensity)
{
    TSpectrum band = intensities({10, 20, 30}, {5, 5, 5}, {7, 8, 9});
    subtractDark(band, intensities({4, 4, 4}, {1, 2, 6}, {0, 1, 2}));
    EXPECT_EQ(band.redintense.toVector(), (std::vector<double>{6, 16, 26}));
    EXPECT_EQ(band.greenintense.toVector(), (std::vector<double>{4, 3, -1}));  // darker than the dark, as measured
    EXPECT_EQ(band.blueintense.toVector(), (std::vector<double>{7, 7, 7}));
    // The total follows the subtracted channels, negative ones included: at the last point 26 - 1
    // + 7 = 32.
    EXPECT_EQ(band.totalintense.toVector(), (std::vector<double>{17, 26, 32}));
    EXPECT_THROW(subtractDark(band, intensities({1}, {1}, {1})), ShotsError);
}

// Photographs of one grey band, each with independent noise of a known
// deviation: the mean of n shots strays from the noiseless band by the
// deviation over sqrt(n).
TEST(SpectrumAverage, TheNoiseOfAMeanOfNFallsAsOneOverRootN)
{
    constexpr int kPoints = 3000;
    constexpr double kLevel = 100.0;
    constexpr double kDeviation = 8.0;
    Noise noise(0x9E3779B97F4A7C15ull);
    std::vector<std::unique_ptr<TestRaster>> shots;
    for (int n = 0; n < 16; ++n) {
        auto raster = std::make_unique<TestRaster>(kPoints + 2, 3);
        for (std::int32_t x = 0; x < kPoints + 2; ++x) {
            const auto level = [&] {
                // The cast cannot wrap. The smallest u1 is about 2^-53, which limits a draw to
                // some 8.6 deviations, or 69 levels either side of 100.
                return static_cast<std::uint8_t>(std::lround(kLevel + noise.normal(kDeviation)));
            };
            raster->set(x, 1, level(), level(), level());
        }
        shots.push_back(std::move(raster));
    }
    // Rounding to whole levels adds a twelfth of a level squared.
    const double perPixel = std::sqrt(kDeviation * kDeviation + 1.0 / 12.0);
    for (const std::size_t n : {1u, 4u, 16u}) {
        SCOPED_TRACE(n);
        // The vector is filled before any address is taken from it, since growing it would move
        // the views and leave the pointers in plot.sample dangling.
        std::vector<RasterView> views;
        for (std::size_t i = 0; i < n; ++i)
            views.push_back(shots[i]->view());
        TSpectrum record = bandRecord(1, 1, kPoints, 1);
        PlotComputation plot;
        plot.trace = Trace::intensitySample;
        // The first shot goes in as the main image and the rest into moreShots, which stays empty
        // for n = 1. The null pointer means no clipping is asked for.
        plot.sample = {&record, &views[0], nullptr};
        for (std::size_t i = 1; i < n; ++i)
            plot.sample.moreShots.push_back(&views[i]);
        MessageLog log;
        computePlot(plot, log);
        ASSERT_EQ(record.numlambda, kPoints);
        for (const SpectrumArray* channel : {&record.redintense, &record.greenintense, &record.blueintense}) {
            double squares = 0.0;
            // Deviations are taken from the true level, not from the record's own mean, so a
            // shifted average would fail as well as a noisy one.
            for (const double v : *channel)
                squares += (v - kLevel) * (v - kLevel);
            // The expected values are about 8.01, 4.00 and 2.00 for 1, 4 and 16 shots. The
            // tolerance of 6 % is over four times the uncertainty of the estimate.
            const double measured = std::sqrt(squares / kPoints);
            // 3000 points know a deviation to about 1.3 %.
            EXPECT_NEAR(measured, perPixel / std::sqrt(static_cast<double>(n)), 0.06 * perPixel / std::sqrt(n));
        }
    }
}

TEST(SpectrumAverage, ClippingOfEachShotIsKeptAndJoined)
{
    TestRaster first(12, 3, 50, 50, 50);
    TestRaster second(12, 3, 70, 70, 70);
    // The band starts at column 1, so column 4 is point 3 of the record.
    second.set(4, 1, 70, 255, 70);
    const RasterView firstView = first.view();
    const RasterView secondView = second.view();
    TSpectrum record = bandRecord(1, 1, 10, 1);
    BandClipping joined;
    std::vector<BandClipping> each;
    PlotComputation plot;
    plot.trace = Trace::intensitySample;
    plot.sample = {&record, &firstView, &joined};
    plot.sample.moreShots = {&secondView};
    plot.sample.shotClipping = &each;
    MessageLog log;
    computePlot(plot, log);
    EXPECT_EQ(record.redintense[0], 60.0);
    // A clipped shot still counts in the mean, which comes to 152.5 here. That is far below 255,
    // so the averaged value alone would not reveal the clipping.
    EXPECT_EQ(record.greenintense[3], (50.0 + 255.0) / 2);
    // One entry per shot, the main image first and then moreShots in order.
    ASSERT_EQ(each.size(), 2u);
    EXPECT_FALSE(each[0].any());
    EXPECT_TRUE(each[1].clipped(3, ClippedChannel::green));
    // One clipped shot is enough to mark the point in the joined result, and its neighbour stays
    // unmarked.
    EXPECT_TRUE(joined.clipped(3, ClippedChannel::green));
    EXPECT_FALSE(joined.clipped(2, ClippedChannel::green));
}
