// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dark_stretches.h"

#include "support/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each point summing 3 channels of one pixel, unless told.
std::string rangesOf(const std::vector<double>& total, double samplesPerPoint = 3.0)
{
    return pointRangesText(tooDarkRanges(total, samplesPerPoint));
}

TEST(TooDarkRanges, FindsTheDarkEndsAndNothingThatIsMeasured)
{
    const DarkEndedBand band;  // dark 0-59 and 260-299 around a lit middle
    std::vector<double> spiked = darkEndedTotal(band);
    spiked[30] = 7000;  // a lone hot pixel in the dark
    spiked[150] = 0;    // a lone dead one in the light
    std::vector<double> litEdge = darkEndedTotal(band);
    for (std::size_t i = 0; i < 3; ++i)
        litEdge[i] = 8000;  // a few lit points at the band's very end

    DarkEndedBand deepDip;
    deepDip.dipDepth = 0.6;
    DarkEndedBand clean;
    clean.noise = 0;
    clean.dark = 0;
    DarkEndedBand lamp;  // narrow lines on a quiet background above the black
    lamp.lit = lamp.dark = 200;
    lamp.noise = 3;
    lamp.dipDepth = -100;
    lamp.dipWidth = 2;
    DarkEndedBand allLit;
    allLit.litFrom = 0;
    allLit.litTo = 299;
    DarkEndedBand black;  // a lens cap's photograph, 99 pixels wide: 2 levels and noise
    black.lit = black.dark = 2 * 3 * 99;
    black.noise = 40;

    const struct {
        const char* what;
        std::vector<double> total;
        std::string dark;
    } cases[] = {
        {"noisy dark ends", darkEndedTotal(band), "0-59, 260-299"},
        {"an absorption in the light stays measured", darkEndedTotal(deepDip), "0-59, 260-299"},
        {"a lone spike neither breaks nor makes a stretch", spiked, "0-59, 260-299"},
        {"a few lit points at an end join the dark", litEdge, "0-59, 260-299"},
        {"no noise to see: measured throughout", darkEndedTotal(clean), ""},
        {"a lamp's quiet gaps between its lines", darkEndedTotal(lamp), ""},
        {"lit from end to end", darkEndedTotal(allLit), ""},
        {"no light at all", std::vector<double>(300, 0.0), "0-299"},
        {"a dark photograph taken off itself", std::vector<double>(300, -0.0), "0-299"},
        {"empty", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rangesOf(c.total), c.dark);
    }
    // Summed over a wide band a lens cap's few levels stand out of their
    // noise; only their level says that no light reached them.
    EXPECT_EQ(rangesOf(darkEndedTotal(black), 3 * 99), "0-299");
    black.lit = black.dark = 5 * 3 * 99;  // dim, but light
    EXPECT_EQ(rangesOf(darkEndedTotal(black), 3 * 99), "");
}

TEST(TooDarkRanges, RangesAreWrittenAsTheBatchToolWritesThem)
{
    EXPECT_EQ(pointRangesText({}), "");
    EXPECT_EQ(pointRangesText({{0, 110}, {402, 639}}), "0-110, 402-639");
    EXPECT_EQ(pointRangesText({{5, 5}}), "5");
    EXPECT_EQ(pointRangesText({{3, 3}, {7, 9}, {12, 12}}), "3, 7-9, 12");
}

// The sample dark at its blue end only, the reference at its red end only,
// on wavelengths 400 + point nm.
TEST(PlotDarkStretches, EachTraceIsJudgedOnThePhotographsItDependsOn)
{
    DarkEndedBand blueDark;
    blueDark.litTo = 299;
    DarkEndedBand redDark;
    redDark.litFrom = 0;
    const TSpectrum sample = darkEndedRecord(blueDark);
    const TSpectrum reference = darkEndedRecord(redDark);

    const auto judged = [&](Trace trace, Abscissa abscissa) {
        std::string said;
        for (const DarkStretches& d : plotDarkStretches(trace, abscissa, sample, reference)) {
            said += d.photograph == TSpecImData::sample ? "sample " : "reference ";
            said += pointRangesText(d.points);
            for (const AbscissaSpan& s : d.spans)
                said += " [" + std::to_string(s.from) + ", " + std::to_string(s.to) + "]";
            said += ";";
        }
        return said;
    };
    EXPECT_EQ(judged(Trace::intensitySample, Abscissa::pixelNumber), "sample 0-59 [-0.500000, 59.500000];");
    EXPECT_EQ(judged(Trace::intensityReference, Abscissa::wavelength),
              "reference 260-299 [659.500000, 699.500000];");
    EXPECT_EQ(judged(Trace::intensityBoth, Abscissa::wavelength),
              "sample 0-59 [399.500000, 459.500000];reference 260-299 [659.500000, 699.500000];");
    // The ratio divides by the reference, and is drawn against wavelength.
    for (const Trace ratio : {Trace::transmittance, Trace::absorbance}) {
        EXPECT_EQ(judged(ratio, Abscissa::pixelNumber), "reference 260-299 [659.500000, 699.500000];");
    }
}

}  // namespace
