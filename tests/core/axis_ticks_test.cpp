// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/axis_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// 1, 2 or 5 times a power of ten, judged apart from the code under test.
bool oneTwoFive(double step)
{
    for (int e = -12; e <= 12; ++e)
        for (const double m : {1.0, 2.0, 5.0})
            if (std::fabs(step - m * std::pow(10.0, e)) <= 1e-9 * step)
                return true;
    return false;
}

TEST(TickStep, GivesFourToEightRoundTicksOverEveryRange)
{
    const struct {
        double lower, upper, increment;
    } cases[] = {
        {283.5, 957.0, 134.7},        // the design's fifths of a wavelength range
        {380, 679.5, 59.9},
        {0, 639, 127.8},              // a pixel axis in fifths
        {0, 1168, 233.6},
        {0, 1, 0.2},                  // a transmittance's left axis
        {0, 2, 0},
        {-0.15, 0.23, 0},             // an absorbance, automatic
        {-0.0805, 0.2322, 0.05},
        {-3, -2.999, 0},              // a thousandth wide, negative
        {1000.0002, 1000.0012, 0.0001},
        {0.001, 0.0179, 0.0011},
        {-5000, 5000, 0},             // ten thousand wide, across zero
        {0, 10000, 2000},
        {20000, 30000, 7},
        {-10000, -1, 1e6},            // an increment far too large
        {0, 1e6, 0.001},              // far too small
        {612.3, 618.9, 134.7},        // zoomed in on a design axis
        {401.02, 401.9, 134.7},
        {0.5, 17.5, 0},               // near the gap between steps of 2 and 5
        {-1e-3, 1e-3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + " to " + std::to_string(c.upper) + " by " + std::to_string(c.increment));
        const double step = tickStep(c.lower, c.upper, c.increment);
        EXPECT_TRUE(oneTwoFive(step)) << step;
        const long long count = tickCount(c.lower, c.upper, step);
        EXPECT_GE(count, kFewestTicks) << step;
        EXPECT_LE(count, kMostTicks) << step;
    }
}

TEST(TickStep, KeepsARoundIncrementThatAlreadyGivesSuchAnAxisAndComesNearOneThatDoesNot)
{
    EXPECT_EQ(tickStep(0, 1, 0.2), 0.2);          // six ticks: kept
    EXPECT_EQ(tickStep(0, 500, 100), 100);
    EXPECT_EQ(tickStep(0, 1000, 100), 200);       // eleven ticks: the nearest that gives at most eight
    EXPECT_EQ(tickStep(283.5, 957.0, 134.7), 100);
    EXPECT_EQ(tickStep(0, 10, 5), 2);             // three ticks: too few
    // Where the labels have room for fewer, fewer ticks.
    EXPECT_EQ(tickStep(0, 70, 10), 10);
    EXPECT_EQ(tickStep(0, 70, 10, 6), 20);
}

TEST(TickStep, DegenerateRangesStillGetAStep)
{
    const struct {
        const char* what;
        double lower, upper;
    } cases[] = {
        {"a single value", 5, 5},
        {"zero wide at zero", 0, 0},
        {"reversed", 10, 0},
        {"not a number", std::nan(""), 1},
        {"unbounded", -INFINITY, INFINITY},
        {"wider than a double holds", -1.7e308, 1.7e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double step = tickStep(c.lower, c.upper, 0);
        EXPECT_TRUE(std::isfinite(step) && step > 0) << step;
    }
    // The gap between steps of 2 and 5: nine ticks at the one, three at the
    // other; the fewer is taken.
    EXPECT_EQ(tickCount(0.5, 18.5, 2), 9);
    EXPECT_EQ(tickCount(0.5, 18.5, 5), 3);
    EXPECT_EQ(tickStep(0.5, 18.5, 0), 5);
}

TEST(TickCount, CountsTheMultiplesTheChartDraws)
{
    EXPECT_EQ(tickCount(0, 1, 0.2), 6);
    EXPECT_EQ(tickCount(-0.15, 0.23, 0.1), 4);
    EXPECT_EQ(tickCount(283.5, 957, 100), 7);
    EXPECT_EQ(tickCount(0.1, 0.19, 0.1), 1);
    EXPECT_EQ(tickCount(0.11, 0.19, 0.1), 0);
    EXPECT_EQ(tickCount(0, 1, 0), 0);
    EXPECT_EQ(tickCount(1, 0, 0.1), 0);
}

}  // namespace
