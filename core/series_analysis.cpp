// SPDX-License-Identifier: GPL-3.0-or-later
#include "series_analysis.h"

#include "core/number_format.h"
#include "core/one_decimal.h"
#include "core/quoting.h"
#include "core/translatable.h"

#include <cmath>

// Turns measured solutions into a fitted line, estimates for the unknowns, and the text that
// reports them. analyseSeries settles one wavelength, reads each solution there and hands the
// readouts to fitSeries; a caller may take the same steps itself, in that order. The absorbance
// and estimate lists run parallel to the solutions, and the table relies on that when it indexes
// them together.
std::string seriesNumberText(double value)
{
    return significantText(value, 6);
}

static std::string nmText(double nm)
{
    return oneDecimalText(oneDecimalValue(nm), ".");
}

double seriesWavelength(const std::vector<SeriesSolution>& solutions, const SeriesReading& reading)
{
    // A wavelength given wins at once, so the solutions are not looked at here.
    if (reading.atNm)
        return *reading.atNm;
    const SeriesSolution* strongest = nullptr;
    // The strict comparison keeps the first of equals: of 0.5, 0.8 and 0.8 the second solution is
    // taken. Unknowns and standards left out of the fit do not compete.
    for (const SeriesSolution& s : solutions)
        if (s.concentration && s.inFit && (!strongest || *s.concentration > *strongest->concentration))
            strongest = &s;
    // Only the strongest standard is tried, with no fall-back to the next one; having no standard
    // in the fit ends in the same error.
    const std::optional<double> peak = strongest ? absorbancePeak(strongest->ratio) : std::nullopt;
    if (!peak)
        throw SeriesError(filled(VANTREL_TEXT("Series", "The most concentrated standard has no absorbance to find its "
                                                        "peak in: give the wavelength to read the series at.")));
    return *peak;
}

double seriesAbsorbance(const SeriesSolution& solution, double nm, const SeriesReading& reading)
{
    // absorbanceAt gets no name, so its error is caught here and thrown again with the solution's
    // name in front.
    try {
        return absorbanceAt(solution.ratio, nm, reading.averageNm);
    } catch (const SeriesError& e) {
        //: %1 is a solution's name in quotes, %2 what went wrong with it
        throw SeriesError(filled(VANTREL_TEXT("Series", "%1: %2"), {quotedText(solution.name), e.what()}));
    }
}

SeriesAnalysis fitSeries(const std::vector<SeriesReadout>& readouts, double nm, const SeriesReading& reading)
{
    SeriesAnalysis analysis;
    analysis.nm = nm;
    std::vector<SeriesStandard> standards;
    for (const SeriesReadout& r : readouts) {
        // Standards outside the fit are recorded too, so that an index means the same solution in
        // each list.
        analysis.absorbance.push_back(r.absorbance);
        if (r.concentration && r.inFit)
            standards.push_back({*r.concentration, r.absorbance});
    }
    analysis.fit = fitLine(standards, reading.throughOrigin);
    // A second pass, because an unknown listed before the standards still needs the finished line.
    // The test is on the concentration alone: a standard left out of the fit gets an empty entry,
    // not an estimate.
    for (const SeriesReadout& r : readouts)
        analysis.estimate.push_back(r.concentration ? std::nullopt
                                                    : std::optional(concentrationFor(analysis.fit, r.absorbance)));
    return analysis;
}

SeriesAnalysis analyseSeries(const std::vector<SeriesSolution>& solutions, const SeriesReading& reading)
{
    const double nm = seriesWavelength(solutions, reading);
    std::vector<SeriesReadout> readouts;
    for (const SeriesSolution& s : solutions)
        readouts.push_back({s.concentration, s.inFit, seriesAbsorbance(s, nm, reading)});
    return fitSeries(readouts, nm, reading);
}

std::string seriesFitText(const SeriesAnalysis& analysis)
{
    const LineFit& fit = analysis.fit;
    std::string text = "series fit: slope ";
    text += seriesNumberText(fit.slope);
    text += ", intercept ";
    text += seriesNumberText(fit.intercept);
    text += ", r2 ";
    // An infinite r2 is written as "nan" too, so a script meets one spelling for no usable value.
    text += std::isfinite(fit.r2) ? fixedText(fit.r2, 5) : std::string("nan");
    text += ", at ";
    text += nmText(analysis.nm);
    text += " nm over ";
    text += std::to_string(fit.standards);
    text += " standards";
    return text;
}

std::string seriesUnknownText(const std::string& name, const ConcentrationEstimate& estimate)
{
    const RoundedEstimate rounded = roundedEstimate(estimate.concentration, estimate.uncertainty);
    std::string text = "series unknown: ";
    text += name;
    text += " concentration ";
    text += rounded.value;
    // Two standards, the line through neither the origin nor a third point,
    // leave nothing to judge the scatter by.
    if (!std::isfinite(estimate.uncertainty)) {
        text += " (an uncertainty needs three standards)";
        return text;
    }
    text += " +- ";
    text += rounded.uncertainty;
    return text;
}

std::string seriesTableText(const std::vector<SeriesSolution>& solutions, const SeriesAnalysis& analysis)
{
    std::string text = "photograph,concentration,absorbance at ";
    text += nmText(analysis.nm);
    text += " nm,estimated concentration,uncertainty\n";
    // The analysis must come from these solutions in this order: a shorter list would be read past
    // its end.
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        const SeriesSolution& s = solutions[i];
        text += csvCell(s.name);
        text += ",";
        text += s.concentration ? seriesNumberText(*s.concentration) : std::string();
        text += ",";
        text += seriesNumberText(analysis.absorbance[i]);
        text += ",";
        if (const auto& e = analysis.estimate[i]) {
            text += seriesNumberText(e->concentration);
            text += ",";
            text += seriesNumberText(e->uncertainty);
        } else {
            // Keeps five columns in a standard's row, the last two empty: "a.jpg,0.5,0.41,,".
            text += ",";
        }
        text += "\n";
    }
    return text;
}
