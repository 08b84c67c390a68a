// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plot_model.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using Roles = std::vector<SeriesRole>;

// Each series gets values of its own, so a line filled from the wrong array shows up. At level 0
// the totals are the colour sums (1 + 4 + 7 = 12). At level 100 they are not (112 against 312),
// which does not matter to a model that just copies them.
TSpectrum photograph(std::int32_t numlambda, std::vector<double> wavelength, double level)
{
    TSpectrum s = spectrumOf({level + 1, level + 2, level + 3}, {level + 4, level + 5, level + 6},
                             {level + 7, level + 8, level + 9}, {level + 12, level + 15, level + 18}, wavelength);
    // The count is set apart from the arrays on purpose: callers pass one that disagrees with the
    // array lengths to see where a line ends.
    s.numlambda = numlambda;
    return s;
}

// A ratio line takes nothing but the wavelength from an entry, so source and point numbers keep
// their defaults.
twavpair entryAt(double nm)
{
    twavpair entry;
    entry.wavelengthd = nm;
    return entry;
}

}  // namespace

// Each trace's lines: which series, against what, with which values.  The
// reference stops at its numlambda of 2, the ratio at its numlambda of 4 (a
// point short of its arrays), drawn against its merged wavelengths whatever
// the abscissa.
TEST(PlotModel, EachTraceDrawsItsSeriesAgainstItsAbscissas)
{
    const TSpectrum sample = photograph(3, {400, 500, 600}, 0);
    const TSpectrum reference = photograph(2, {410, 520, 630}, 100);
    TTA ratio;
    ratio.numlambda = 4;
    ratio.wavelength = {entryAt(400), entryAt(410), entryAt(500), entryAt(520), entryAt(600)};
    ratio.trans = {0.1, 0.2, 0.3, 0.4, 0.5};
    ratio.abs = {1.0, 0.7, 0.5, 0.4, 0.3};

    const Roles sampleRoles = {SeriesRole::sampleRed, SeriesRole::sampleGreen, SeriesRole::sampleBlue,
                               SeriesRole::sampleTotal};
    const Roles referenceRoles = {SeriesRole::referenceRed, SeriesRole::referenceGreen, SeriesRole::referenceBlue,
                                  SeriesRole::referenceTotal};
    // For both photographs the sample's four lines come before the reference's four. The
    // comparison of roles below depends on this order.
    Roles bothRoles = sampleRoles;
    bothRoles.insert(bothRoles.end(), referenceRoles.begin(), referenceRoles.end());
    // The reference has two values per series and not three, because its numlambda of 2 cuts the
    // third point off.
    const std::map<SeriesRole, std::vector<double>> intensities = {
        {SeriesRole::sampleRed, {1, 2, 3}},       {SeriesRole::sampleGreen, {4, 5, 6}},
        {SeriesRole::sampleBlue, {7, 8, 9}},      {SeriesRole::sampleTotal, {12, 15, 18}},
        {SeriesRole::referenceRed, {101, 102}},   {SeriesRole::referenceGreen, {104, 105}},
        {SeriesRole::referenceBlue, {107, 108}},  {SeriesRole::referenceTotal, {112, 115}},
    };
    // Pixel numbers are point indices from 0, whatever the position of the band in its picture.
    const std::vector<double> samplePixels = {0, 1, 2};
    const std::vector<double> sampleNm = {400, 500, 600};
    const std::vector<double> referencePixels = {0, 1};
    const std::vector<double> referenceNm = {410, 520};
    const std::vector<double> ratioNm = {400, 410, 500, 520};

    const struct {
        Trace trace;
        Abscissa abscissa;
        Roles roles;
        // A line is checked against one of these two lists according to the side its role belongs
        // to. The list for a side that is not drawn stays empty and is never compared.
        std::vector<double> sampleXs, referenceXs;  // the ratio's line is on a sample series
        std::vector<double> ratioYs;                // empty for intensities
    } cases[] = {
        {Trace::intensitySample, Abscissa::pixelNumber, sampleRoles, samplePixels, {}, {}},
        {Trace::intensitySample, Abscissa::wavelength, sampleRoles, sampleNm, {}, {}},
        {Trace::intensityReference, Abscissa::pixelNumber, referenceRoles, {}, referencePixels, {}},
        {Trace::intensityReference, Abscissa::wavelength, referenceRoles, {}, referenceNm, {}},
        {Trace::intensityBoth, Abscissa::pixelNumber, bothRoles, samplePixels, referencePixels, {}},
        {Trace::intensityBoth, Abscissa::wavelength, bothRoles, sampleNm, referenceNm, {}},
        {Trace::transmittance, Abscissa::pixelNumber, {SeriesRole::sampleRed}, ratioNm, {}, {0.1, 0.2, 0.3, 0.4}},
        {Trace::transmittance, Abscissa::wavelength, {SeriesRole::sampleRed}, ratioNm, {}, {0.1, 0.2, 0.3, 0.4}},
        {Trace::absorbance, Abscissa::pixelNumber, {SeriesRole::sampleRed}, ratioNm, {}, {1.0, 0.7, 0.5, 0.4}},
        {Trace::absorbance, Abscissa::wavelength, {SeriesRole::sampleRed}, ratioNm, {}, {1.0, 0.7, 0.5, 0.4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "trace " << static_cast<int>(c.trace) << ", abscissa "
                                       << static_cast<int>(c.abscissa));
        const std::vector<PlotLine> lines = plotLines(c.trace, c.abscissa, sample, reference, ratio);
        Roles roles;
        for (const PlotLine& line : lines) {
            roles.push_back(line.role);
            // This relies on the sample's series being numbered before the reference's. The
            // ratio's line has the role sampleRed and so lands on the sample side, where the ratio
            // cases keep their merged wavelengths.
            const bool onSample = seriesIndex(line.role) < seriesIndex(SeriesRole::referenceRed);
            EXPECT_EQ(line.xs, onSample ? c.sampleXs : c.referenceXs);
            // An empty ratioYs marks an intensity case. The map's at() throws for a role it does
            // not hold, so an unexpected series fails the test instead of comparing with an empty
            // list.
            EXPECT_EQ(line.ys, c.ratioYs.empty() ? intensities.at(line.role) : c.ratioYs);
        }
        EXPECT_EQ(roles, c.roles);
        // The chart shows exactly the series it fills.
        for (const SeriesRole role : kSeriesRoles) {
            EXPECT_EQ(showsSeries(c.trace, role), std::find(roles.begin(), roles.end(), role) != roles.end());
        }
        const bool ratioTrace = !c.ratioYs.empty();
        // Axis and data have to agree: a ratio is drawn against wavelengths even when pixel
        // numbers are asked for, so the abscissa reported for the axis must be the wavelength too.
        EXPECT_EQ(drawnAbscissa(c.trace, c.abscissa), ratioTrace ? Abscissa::wavelength : c.abscissa);
    }
}

// A record's arrays may disagree in length: a line ends at the first of its
// numlambda, its wavelengths and its values to run out, pixel numbers too.
TEST(PlotModel, LinesEndWhereTheFirstArrayEnds)
{
    // Here the count is 5, there are 4 wavelengths, 5 reds, 2 greens, and 3 blues and totals. The
    // shortest decides for each line on its own: red gets min(5, 4, 5) = 4 points, green 2 and
    // total 3.
    TSpectrum s = photograph(5, {400, 450, 500, 550}, 0);
    s.redintense = SpectrumArray({1, 2, 3, 4, 5});
    s.greenintense = SpectrumArray({4, 5});
    for (const Abscissa abscissa : {Abscissa::pixelNumber, Abscissa::wavelength}) {
        const std::vector<double> fourPoints = abscissa == Abscissa::pixelNumber
            ? std::vector<double>{0, 1, 2, 3}
            : std::vector<double>{400, 450, 500, 550};
        // The abscissas alone depend on the count and the wavelengths, min(5, 4) = 4, and not on
        // any intensity array.
        EXPECT_EQ(pointAbscissas(s, abscissa), fourPoints);
        // An empty reference and an empty ratio will do, since this trace draws neither.
        const std::vector<PlotLine> lines = plotLines(Trace::intensitySample, abscissa, s, TSpectrum{}, TTA{});
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].xs, fourPoints);
        EXPECT_EQ(lines[0].ys, (std::vector<double>{1, 2, 3, 4}));
        // The abscissas are cut along with the values, so xs and ys of a line have the same
        // length.
        EXPECT_EQ(lines[1].xs, (std::vector<double>(fourPoints.begin(), fourPoints.begin() + 2)));
        EXPECT_EQ(lines[1].ys, (std::vector<double>{4, 5}));
        EXPECT_EQ(lines[3].ys, (std::vector<double>{12, 15, 18}));
    }
    // A negative count must be taken as no points. Converted to an unsigned size it would become a
    // huge length.
    s.numlambda = -1;
    EXPECT_TRUE(pointAbscissas(s, Abscissa::wavelength).empty());
}
