// SPDX-License-Identifier: GPL-3.0-or-later
#include "concentration_series.h"

#include "core/main_peaks.h"
#include "core/number_format.h"
#include "core/one_decimal.h"
#include "core/translatable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Fits a straight line of absorbance against concentration through a series of standards and reads
// an unknown's concentration off it. The absorbances come from a ratio spectrum by way of
// measuredAbsorbance, which absorbanceAt averages around a wavelength and absorbancePeak uses to
// propose one. concentrationFor divides by the slope and relies on fitLine having refused a zero
// one. Input that gives no fit or no average throws SeriesError, while a scatter that cannot be
// estimated stays NaN and reaches roundedEstimate, which writes it as "nan".
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

std::size_t entriesOf(const TTA& ratio)
{
    // The shortest length wins, so an index below it is valid in all three arrays. A negative
    // numlambda counts as zero; cast directly it would become a huge size.
    return std::min({static_cast<std::size_t>(std::max(ratio.numlambda, 0)), ratio.wavelength.size(),
                     ratio.trans.size(), ratio.abs.size()});
}

// Past this a number reads better in the e form than as a row of digits.
constexpr std::size_t kWidestFixed = 64;

// The power of two nearest below the largest magnitude of the values.
int scaleOf(const std::vector<SeriesStandard>& standards, double SeriesStandard::*member)
{
    double largest = 0.0;
    for (const SeriesStandard& s : standards)
        largest = std::max(largest, std::fabs(s.*member));
    // Values of 0.02 and 0.5 give -1, since 0.5 is two to the power -1. All zeros give 0, because
    // ilogb of zero is no usable exponent.
    return largest > 0.0 ? std::ilogb(largest) : 0;
}

}  // namespace

std::optional<double> measuredAbsorbance(const TTA& ratio, std::size_t i)
{
    if (i >= ratio.trans.size() || i >= ratio.abs.size())
        return std::nullopt;
    const double trans = ratio.trans[i];
    // The range is tested in the positive and then negated, so that a NaN transmission is refused
    // as well.
    if (!(trans > 0.0 && trans < 10.0) || !std::isfinite(ratio.abs[i]))
        return std::nullopt;
    return ratio.abs[i];
}

LineFit fitLine(const std::vector<SeriesStandard>& standards, bool throughOrigin)
{
    const auto n = static_cast<int>(standards.size());
    if (n < 2)
        throw SeriesError(filled(VANTREL_TEXT("Series", "The series needs at least two standards (photographs with a "
                                                        "concentration) in the fit; it has %1.  Add standards or tick "
                                                        "them back into the fit."),
                                 {std::to_string(n)}));
    const bool oneConcentration = std::all_of(standards.begin(), standards.end(), [&](const SeriesStandard& s) {
        return s.concentration == standards.front().concentration;
    });
    // With equal concentrations sxx about the mean is zero and the slope would divide by it. A
    // line through the origin is held to the same rule.
    if (oneConcentration)
        throw SeriesError(filled(VANTREL_TEXT("Series", "Every standard in the fit has the concentration %1: a line "
                                                        "needs standards of at least two concentrations."),
                                 {significantText(standards.front().concentration, 6)}));

    // The sums are taken of the values scaled by powers of two, exactly,
    // to lie near 1: squares of 1e200 or of 1e-200 neither overflow nor
    // vanish.  Results are scaled back at the end.
    const int xScale = scaleOf(standards, &SeriesStandard::concentration);
    const int yScale = scaleOf(standards, &SeriesStandard::absorbance);
    std::vector<SeriesStandard> scaled;
    // A largest concentration of 200 gives a scale of 7, and 200 becomes 1.5625.
    for (const SeriesStandard& s : standards)
        scaled.push_back({std::ldexp(s.concentration, -xScale), std::ldexp(s.absorbance, -yScale)});

    double sumX = 0.0;
    double sumY = 0.0;
    for (const SeriesStandard& s : scaled) {
        sumX += s.concentration;
        sumY += s.absorbance;
    }
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    // Through the origin the sums are taken about zero, not about the means.
    const double x0 = throughOrigin ? 0.0 : meanX;
    const double y0 = throughOrigin ? 0.0 : meanY;
    double sxx = 0.0;
    double sxy = 0.0;
    double syy = 0.0;
    for (const SeriesStandard& s : scaled) {
        sxx += (s.concentration - x0) * (s.concentration - x0);
        sxy += (s.concentration - x0) * (s.absorbance - y0);
        syy += (s.absorbance - y0) * (s.absorbance - y0);
    }
    const double slope = sxy / sxx;
    const double intercept = throughOrigin ? 0.0 : meanY - slope * meanX;
    if (slope == 0.0 || !std::isfinite(slope))
        throw SeriesError(filled(VANTREL_TEXT("Series", "The standards' absorbance does not change with their "
                                                        "concentration: choose a wavelength where the substance "
                                                        "absorbs.")));

    LineFit fit;
    fit.throughOrigin = throughOrigin;
    fit.standards = n;
    // Absorbance was divided by two to the yScale and concentration by two to the xScale, so their
    // quotient is scaled back by the difference. That step can itself overflow or vanish, hence
    // the second check of the slope.
    fit.slope = std::ldexp(slope, yScale - xScale);
    if (fit.slope == 0.0 || !std::isfinite(fit.slope))
        throw SeriesError(filled(VANTREL_TEXT("Series", "The line's slope, the absorbance per unit of concentration, "
                                                        "lies beyond the numbers the program can hold: write the "
                                                        "concentrations in a unit that brings them nearer 1.")));
    fit.intercept = std::ldexp(intercept, yScale);
    fit.meanConcentration = std::ldexp(meanX, xScale);
    fit.meanAbsorbance = std::ldexp(meanY, yScale);
    // The slope turns the spread of the concentrations into one of absorbance, so that
    // concentrationFor can divide a distance in absorbance by it.
    fit.spreadAbsorbance = std::ldexp(std::fabs(slope) * std::sqrt(sxx), yScale);

    double residuals = 0.0;
    for (const SeriesStandard& s : scaled) {
        const double r = s.absorbance - (intercept + slope * s.concentration);
        residuals += r * r;
    }
    // A fitted intercept uses up one more degree of freedom. Two standards then leave none: the
    // line meets both whatever their scatter, so the deviation is NaN and the errors of slope and
    // intercept become NaN with it. Through the origin, two standards still leave one.
    const int freedom = n - (throughOrigin ? 1 : 2);
    const double deviation = freedom > 0 ? std::sqrt(residuals / freedom) : kNotANumber;
    fit.residualDeviation = std::ldexp(deviation, yScale);
    fit.slopeError = std::ldexp(deviation / std::sqrt(sxx), yScale - xScale);
    fit.interceptError =
        throughOrigin ? 0.0 : std::ldexp(deviation * std::sqrt(1.0 / n + meanX * meanX / sxx), yScale);
    // For a line through the origin syy is taken about zero, so its r2 is not comparable with that
    // of a line with a free intercept.
    fit.r2 = syy > 0.0 ? 1.0 - residuals / syy : kNotANumber;
    return fit;
}

ConcentrationEstimate concentrationFor(const LineFit& fit, double absorbance)
{
    ConcentrationEstimate estimate;
    estimate.concentration = (absorbance - fit.intercept) / fit.slope;
    const double b = std::fabs(fit.slope);
    // The reading's distance from the standards' centre, in their spreads.
    const double lever = (fit.throughOrigin ? absorbance : absorbance - fit.meanAbsorbance) / fit.spreadAbsorbance;
    // Under the root stand the reading's own scatter, that of the standards' mean (none through
    // the origin) and that of the slope, which grows with the distance from the centre. Four
    // standards and a reading at their mean give the root of 1.25, about 1.12. Dividing by the
    // slope turns absorbance into concentration.
    estimate.uncertainty =
        fit.residualDeviation / b * std::sqrt(1.0 + (fit.throughOrigin ? 0.0 : 1.0 / fit.standards) + lever * lever);
    return estimate;
}

double absorbanceAt(const TTA& ratio, double nm, double halfWidth)
{
    const std::size_t n = entriesOf(ratio);
    double sum = 0.0;
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Both edges of the window count, and a NaN distance is skipped.
        if (!(std::fabs(ratio.wavelength[i].wavelengthd - nm) <= halfWidth))
            continue;
        const std::optional<double> a = measuredAbsorbance(ratio, i);
        // One unmeasurable point refuses the whole average; leaving it out would shift the average
        // towards the remaining points unnoticed.
        if (!a)
            throw SeriesError(filled(
                VANTREL_TEXT("Series", "The absorbance at %1 nm cannot be measured (the reference too dark there, or "
                                       "the sample far brighter): choose another wavelength or take the photographs "
                                       "again."),
                {oneDecimalText(oneDecimalValue(ratio.wavelength[i].wavelengthd), ".")}));
        sum += *a;
        ++count;
    }
    if (count == 0)
        throw SeriesError(filled(VANTREL_TEXT("Series", "No point of the spectrum lies within %1 nm of %2 nm: choose a "
                                                        "wavelength inside the band, or average over more nanometres."),
                                 {oneDecimalText(oneDecimalValue(halfWidth), "."), oneDecimalText(oneDecimalValue(nm), ".")}));
    return sum / count;
}

std::optional<double> absorbancePeak(const TTA& ratio)
{
    const std::size_t n = entriesOf(ratio);
    // Unmeasurable points keep their place as NaN, so an index into values is also an index into
    // the spectrum.
    std::vector<double> values(n, kNotANumber);
    std::optional<std::size_t> largest;
    for (std::size_t i = 0; i < n; ++i) {
        if (const std::optional<double> a = measuredAbsorbance(ratio, i)) {
            values[i] = *a;
            if (!largest || *a > values[*largest])
                largest = i;
        }
    }
    const std::vector<MainPeak> peaks = mainPeaks(values, PeakSense::peaks, 1);
    if (!peaks.empty())
        return ratio.wavelength[peaks.front().index].wavelengthd;
    // Without a peak the largest measured absorbance stands in, the first one among equals.
    if (largest)
        return ratio.wavelength[*largest].wavelengthd;
    return std::nullopt;
}

RoundedEstimate roundedEstimate(double value, double uncertainty)
{
    // The logarithm below needs a finite uncertainty above zero.
    if (!std::isfinite(uncertainty) || uncertainty <= 0.0 || !std::isfinite(value))
        return {significantText(value, 6), std::isfinite(uncertainty) ? significantText(uncertainty, 1) : "nan"};
    // The decimal of the uncertainty's first significant digit, after it is
    // rounded (0.0096 is 0.01, two decimals).
    int place = -static_cast<int>(std::floor(std::log10(uncertainty)));
    // For 0.0096 the place is 3, and 9.6 rounds to 10, so it drops to 2.
    if (std::round(uncertainty * std::pow(10.0, place)) >= 10.0)
        --place;
    // An uncertainty of 10 or more gives a negative place, which is held at no decimals.
    const int decimals = std::max(place, 0);
    RoundedEstimate rounded{fixedText(value, decimals), fixedText(uncertainty, decimals)};
    if (rounded.value.size() <= kWidestFixed && rounded.uncertainty.size() <= kWidestFixed)
        return rounded;
    // Both numbers should end at the same decimal place: 1.234e70 with an uncertainty of 2e68 has
    // decade 70 and place -68, which gives three significant digits. A value of zero, or one far
    // below its uncertainty, keeps one digit.
    const int valueDecade = value == 0.0 ? -place : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return {significantText(value, std::max(valueDecade + place + 1, 1)), significantText(uncertainty, 1)};
}
