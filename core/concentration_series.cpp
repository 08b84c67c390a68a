// SPDX-License-Identifier: GPL-3.0-or-later
#include "concentration_series.h"

#include "core/main_peaks.h"
#include "core/one_decimal.h"
#include "core/translatable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

std::size_t entriesOf(const TTA& ratio)
{
    return std::min({static_cast<std::size_t>(std::max(ratio.numlambda, 0)), ratio.wavelength.size(),
                     ratio.trans.size(), ratio.abs.size()});
}

std::string fixed(double value, int decimals)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string("nan");
}

std::string significant(double value, int digits)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    return error == std::errc() ? std::string(text, end) : std::string("nan");
}

}  // namespace

std::optional<double> measuredAbsorbance(const TTA& ratio, std::size_t i)
{
    if (i >= ratio.trans.size() || i >= ratio.abs.size())
        return std::nullopt;
    const double trans = ratio.trans[i];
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
    if (oneConcentration)
        throw SeriesError(filled(VANTREL_TEXT("Series", "Every standard in the fit has the concentration %1: a line "
                                                        "needs standards of at least two concentrations."),
                                 {significant(standards.front().concentration, 6)}));

    LineFit fit;
    fit.throughOrigin = throughOrigin;
    fit.standards = n;
    double sumX = 0.0;
    double sumY = 0.0;
    for (const SeriesStandard& s : standards) {
        sumX += s.concentration;
        sumY += s.absorbance;
    }
    fit.meanConcentration = sumX / n;
    fit.meanAbsorbance = sumY / n;
    // Through the origin the sums are taken about zero, not about the means.
    const double x0 = throughOrigin ? 0.0 : fit.meanConcentration;
    const double y0 = throughOrigin ? 0.0 : fit.meanAbsorbance;
    double sxx = 0.0;
    double sxy = 0.0;
    double syy = 0.0;
    for (const SeriesStandard& s : standards) {
        sxx += (s.concentration - x0) * (s.concentration - x0);
        sxy += (s.concentration - x0) * (s.absorbance - y0);
        syy += (s.absorbance - y0) * (s.absorbance - y0);
    }
    fit.spread = sxx;
    fit.slope = sxy / sxx;
    fit.intercept = throughOrigin ? 0.0 : fit.meanAbsorbance - fit.slope * fit.meanConcentration;
    if (fit.slope == 0.0 || !std::isfinite(fit.slope))
        throw SeriesError(filled(VANTREL_TEXT("Series", "The standards' absorbance does not change with their "
                                                        "concentration: choose a wavelength where the substance "
                                                        "absorbs.")));

    double residuals = 0.0;
    for (const SeriesStandard& s : standards) {
        const double r = s.absorbance - (fit.intercept + fit.slope * s.concentration);
        residuals += r * r;
    }
    const int freedom = n - (throughOrigin ? 1 : 2);
    fit.residualDeviation = freedom > 0 ? std::sqrt(residuals / freedom) : kNotANumber;
    fit.slopeError = fit.residualDeviation / std::sqrt(sxx);
    fit.interceptError =
        throughOrigin ? 0.0
                      : fit.residualDeviation * std::sqrt(1.0 / n + fit.meanConcentration * fit.meanConcentration / sxx);
    fit.r2 = syy > 0.0 ? 1.0 - residuals / syy : kNotANumber;
    return fit;
}

ConcentrationEstimate concentrationFor(const LineFit& fit, double absorbance)
{
    ConcentrationEstimate estimate;
    estimate.concentration = (absorbance - fit.intercept) / fit.slope;
    const double b = std::fabs(fit.slope);
    if (fit.throughOrigin) {
        estimate.uncertainty =
            fit.residualDeviation / b * std::sqrt(1.0 + absorbance * absorbance / (fit.slope * fit.slope * fit.spread));
    } else {
        const double dy = absorbance - fit.meanAbsorbance;
        estimate.uncertainty = fit.residualDeviation / b *
                               std::sqrt(1.0 + 1.0 / fit.standards + dy * dy / (fit.slope * fit.slope * fit.spread));
    }
    return estimate;
}

double absorbanceAt(const TTA& ratio, double nm, double halfWidth)
{
    const std::size_t n = entriesOf(ratio);
    double sum = 0.0;
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!(std::fabs(ratio.wavelength[i].wavelengthd - nm) <= halfWidth))
            continue;
        const std::optional<double> a = measuredAbsorbance(ratio, i);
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
    if (largest)
        return ratio.wavelength[*largest].wavelengthd;
    return std::nullopt;
}

RoundedEstimate roundedEstimate(double value, double uncertainty)
{
    if (!std::isfinite(uncertainty) || uncertainty <= 0.0 || !std::isfinite(value))
        return {significant(value, 6), std::isfinite(uncertainty) ? significant(uncertainty, 1) : "nan"};
    // The decimal of the uncertainty's first significant digit, after it is
    // rounded (0.0096 is 0.01, two decimals).
    int decimals = -static_cast<int>(std::floor(std::log10(uncertainty)));
    const double scale = std::pow(10.0, decimals);
    if (std::round(uncertainty * scale) >= 10.0)
        --decimals;
    decimals = std::max(decimals, 0);
    return {fixed(value, decimals), fixed(uncertainty, decimals)};
}
