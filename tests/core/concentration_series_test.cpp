// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/concentration_series.h"
#include "core/series_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A calibration line of a classic analytical chemistry exercise
// (fluorescence against concentration), with its results worked out by
// hand: slope 1.9304, intercept 1.5179, s(y/x) 0.4328, s(b) 0.0409,
// s(a) 0.2949, r 0.9989.
const std::vector<SeriesStandard> kTextbookLine = {
    {0, 2.1}, {2, 5.0}, {4, 9.0}, {6, 12.6}, {8, 17.3}, {10, 21.0}, {12, 24.7},
};

TEST(SeriesFit, LineWithInterceptMatchesPublishedValues)
{
    const LineFit fit = fitLine(kTextbookLine, false);
    EXPECT_EQ(fit.standards, 7);
    EXPECT_NEAR(fit.slope, 1.9304, 1e-4);
    EXPECT_NEAR(fit.intercept, 1.5179, 1e-4);
    EXPECT_NEAR(fit.residualDeviation, 0.4328, 1e-4);
    EXPECT_NEAR(fit.slopeError, 0.0409, 1e-4);
    EXPECT_NEAR(fit.interceptError, 0.2949, 1e-4);
    EXPECT_NEAR(std::sqrt(fit.r2), 0.9989, 1e-4);
}

TEST(SeriesFit, InversePredictionMatchesPublishedValues)
{
    const LineFit fit = fitLine(kTextbookLine, false);
    // Readings, their concentrations and standard deviations worked out by
    // hand; the deviation grows away from the standards' centre.
    const struct {
        double reading, concentration, uncertainty;
    } cases[] = {{2.9, 0.7160, 0.2646}, {13.5, 6.2072, 0.2398}, {23.0, 11.1286, 0.2632}};
    for (const auto& c : cases) {
        const ConcentrationEstimate e = concentrationFor(fit, c.reading);
        EXPECT_NEAR(e.concentration, c.concentration, 1e-4) << c.reading;
        EXPECT_NEAR(e.uncertainty, c.uncertainty, 1e-4) << c.reading;
    }
}

TEST(SeriesFit, LineThroughTheOrigin)
{
    const std::vector<SeriesStandard> standards = {{0.1, 0.081}, {0.2, 0.17}, {0.3, 0.239}, {0.5, 0.41}};
    const LineFit fit = fitLine(standards, true);
    EXPECT_EQ(fit.intercept, 0.0);
    EXPECT_NEAR(fit.slope, 0.817435897, 1e-8);
    EXPECT_NEAR(fit.slopeError, 0.008444687, 1e-8);
    EXPECT_NEAR(fit.r2, 0.999679932, 1e-8);  // about zero, as without an intercept
    const ConcentrationEstimate e = concentrationFor(fit, 0.3);
    EXPECT_NEAR(e.concentration, 0.367001255, 1e-8);
    EXPECT_NEAR(e.uncertainty, 0.007483094, 1e-8);
}

TEST(SeriesFit, TwoStandardsGiveTheLineButNoUncertainty)
{
    const LineFit fit = fitLine({{1, 0.5}, {3, 1.3}}, false);
    EXPECT_DOUBLE_EQ(fit.slope, 0.4);
    EXPECT_DOUBLE_EQ(fit.intercept, 0.1);
    EXPECT_TRUE(std::isnan(fit.slopeError));
    const ConcentrationEstimate e = concentrationFor(fit, 0.9);
    EXPECT_DOUBLE_EQ(e.concentration, 2.0);
    EXPECT_TRUE(std::isnan(e.uncertainty));
    EXPECT_EQ(seriesUnknownText("u1.jpg", e), "series unknown: u1.jpg concentration 2 (an uncertainty needs three "
                                               "standards)");
    EXPECT_EQ(seriesUnknownText("u2.jpg", {0.41234, 0.00812}), "series unknown: u2.jpg concentration 0.412 +- 0.008");
}

// The textbook line with its concentrations in units from 1e-300 to 1e307
// of the textbook's: the same line, its slope and errors scaled.
TEST(SeriesFit, ConcentrationsOfAnyMagnitudeGiveTheSameLine)
{
    const LineFit plain = fitLine(kTextbookLine, false);
    for (const double unit : {1e-300, 1e-160, 1e160, 1e307}) {
        SCOPED_TRACE(unit);
        std::vector<SeriesStandard> standards = kTextbookLine;
        for (SeriesStandard& s : standards)
            s.concentration *= unit;
        const LineFit fit = fitLine(standards, false);
        EXPECT_NEAR(fit.slope * unit / plain.slope, 1.0, 1e-12);
        EXPECT_NEAR(fit.intercept, plain.intercept, 1e-12);
        EXPECT_NEAR(fit.slopeError * unit / plain.slopeError, 1.0, 1e-12);
        EXPECT_NEAR(fit.interceptError, plain.interceptError, 1e-12);
        EXPECT_NEAR(fit.r2, plain.r2, 1e-12);
        const ConcentrationEstimate e = concentrationFor(fit, 13.5);
        const ConcentrationEstimate expected = concentrationFor(plain, 13.5);
        EXPECT_NEAR(e.concentration / unit / expected.concentration, 1.0, 1e-12);
        EXPECT_NEAR(e.uncertainty / unit / expected.uncertainty, 1.0, 1e-12);
    }
    // Through the origin as well, and with absorbances of any magnitude.
    const std::vector<SeriesStandard> small = {{1e-320, 1e-310}, {2e-320, 2.1e-310}, {4e-320, 3.9e-310}};
    const LineFit origin = fitLine(small, true);
    EXPECT_NEAR(origin.slope, 1e10, 2e8);
    EXPECT_NEAR(concentrationFor(origin, 3e-310).concentration, 3e-320, 1e-321);
}

// A slope a double cannot hold is refused as such, not as a flat line.
TEST(SeriesFit, ASlopeBeyondADoubleIsRefusedForWhatItIs)
{
    const struct {
        std::vector<SeriesStandard> standards;
        const char* says;
    } cases[] = {
        {{{1e-320, 0.1}, {2e-320, 0.2}, {3e-320, 0.31}}, "write the concentrations in a unit that brings them nearer 1"},
        {{{1e300, 1e-20}, {1.5e308, 2e-20}, {1e308, 1.7e-20}}, "write the concentrations in a unit that brings them "
                                                               "nearer 1"},
        {{{1e300, 0.3}, {1e308, 0.3}}, "does not change with their concentration"},
    };
    for (const auto& c : cases) {
        try {
            fitLine(c.standards, false);
            ADD_FAILURE() << c.says;
        } catch (const SeriesError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(SeriesFit, RefusesWhatNoLineCanBeFittedTo)
{
    const struct {
        std::vector<SeriesStandard> standards;
        bool throughOrigin;
        const char* says;
    } cases[] = {
        {{}, false, "at least two standards"},
        {{{0.5, 0.4}}, true, "at least two standards"},
        {{{0.5, 0.4}, {0.5, 0.41}, {0.5, 0.39}}, false, "the concentration 0.5: a line needs"},
        {{{0.1, 0.3}, {0.2, 0.3}, {0.4, 0.3}}, false, "does not change with their concentration"},
    };
    for (const auto& c : cases) {
        try {
            fitLine(c.standards, c.throughOrigin);
            ADD_FAILURE() << c.says;
        } catch (const SeriesError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// A ratio over 400, 401, ... nm with the given transmittances.
TTA ratioOf(const std::vector<double>& trans)
{
    TTA ratio;
    ratio.numlambda = static_cast<std::int32_t>(trans.size());
    for (std::size_t i = 0; i < trans.size(); ++i) {
        twavpair p;
        p.wavelengthd = 400.0 + static_cast<double>(i);
        ratio.wavelength.push_back(p);
        ratio.trans.push_back(trans[i]);
        // The placeholders the export writes for failed points.
        ratio.abs.push_back(trans[i] > 0.0 && trans[i] < 10.0 ? -std::log10(trans[i])
                            : trans[i] >= 10.0                 ? -1.2345
                                                               : -0.12345);
    }
    return ratio;
}

TEST(SeriesAbsorbance, AveragesThePointsAroundTheWavelength)
{
    const TTA ratio = ratioOf({1.0, 0.5, 0.1, 0.01, 0.1, 0.5, 1.0});
    EXPECT_DOUBLE_EQ(absorbanceAt(ratio, 403.0, 0.0), 2.0);
    EXPECT_DOUBLE_EQ(absorbanceAt(ratio, 403.0, 1.0), (1.0 + 2.0 + 1.0) / 3);
    EXPECT_DOUBLE_EQ(absorbanceAt(ratio, 402.6, 0.5), 2.0);
    EXPECT_THROW(absorbanceAt(ratio, 410.0, 2.0), SeriesError);  // beyond the band
    EXPECT_THROW(absorbanceAt(ratio, 403.5, 0.2), SeriesError);  // between points
}

TEST(SeriesAbsorbance, RefusesToAverageFailedPoints)
{
    // No light in the reference at 402 nm: its placeholder must not be
    // averaged in as an absorbance.
    const TTA ratio = ratioOf({0.5, 0.4, 0.0, 0.4, 0.5, 20.0});
    EXPECT_NO_THROW(absorbanceAt(ratio, 400.5, 0.5));
    EXPECT_THROW(absorbanceAt(ratio, 402.0, 1.0), SeriesError);
    EXPECT_THROW(absorbanceAt(ratio, 405.0, 0.0), SeriesError);
}

TEST(SeriesAbsorbance, DefaultWavelengthIsTheAbsorbancePeak)
{
    // A peak at 404 nm and a larger failed point at 408 nm that must not win.
    EXPECT_EQ(absorbancePeak(ratioOf({0.9, 0.8, 0.5, 0.3, 0.2, 0.3, 0.6, 0.9, 20.0, 0.9})), 404.0);
    // Rising to the end: no peak, the largest absorbance.
    EXPECT_EQ(absorbancePeak(ratioOf({0.9, 0.8, 0.7, 0.6})), 403.0);
    EXPECT_EQ(absorbancePeak(ratioOf({0.0, 0.0})), std::nullopt);
}

TEST(SeriesText, UncertaintyDecidesTheDecimals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value, uncertainty;
        const char* valueText;
        const char* uncertaintyText;
    } cases[] = {
        {0.41234, 0.00812, "0.412", "0.008"},
        {0.41234, 0.0096, "0.41", "0.01"},  // the uncertainty rounds up a decimal
        {12.34, 3.2, "12", "3"},
        {1234.4, 37, "1234", "37"},
        {-0.0523, 0.0011, "-0.052", "0.001"},
        {0.41234, nan, "0.41234", "nan"},
        // Fixed notation would run to hundreds of digits.
        {1.234e300, 3.2e298, "1.23e+300", "3e+298"},
        {2.5e-80, 1e-81, "2.5e-80", "1e-81"},
    };
    for (const auto& c : cases) {
        const RoundedEstimate r = roundedEstimate(c.value, c.uncertainty);
        EXPECT_EQ(r.value, c.valueText) << c.value;
        EXPECT_EQ(r.uncertainty, c.uncertaintyText) << c.value;
    }
}

}  // namespace
