// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"
#include "core/spectrum.h"

#include <optional>
#include <string>
#include <vector>

// A series that cannot be analysed as asked; the text says what to do.
class SeriesError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// One standard of a concentration series: its known concentration and the
// absorbance read off its spectrum.
struct SeriesStandard {
    double concentration = 0.0;
    double absorbance = 0.0;
};

// The least-squares line of absorbance against concentration.  Errors are
// standard errors; they are not a number when the standards leave no
// degree of freedom (two standards, or one through the origin).
struct LineFit {
    bool throughOrigin = false;
    int standards = 0;
    double slope = 0.0;
    double slopeError = 0.0;
    double intercept = 0.0;
    double interceptError = 0.0;
    // Through the origin the fraction of the sum of squares explained is
    // taken about zero, as spreadsheets do for a line without intercept.
    double r2 = 0.0;
    double residualDeviation = 0.0;
    // What the inverse prediction needs of the standards.
    double meanConcentration = 0.0;
    double meanAbsorbance = 0.0;
    // The standards' spread in absorbance: |slope| times the root of the sum
    // of squared concentrations about their mean (about 0 through the
    // origin), which neither overflows nor vanishes where its factors would.
    double spreadAbsorbance = 0.0;
};

// Fits the line, for concentrations and absorbances of any finite
// magnitude; refuses fewer than two standards, standards of a single
// concentration, absorbances that do not change with concentration, and a
// slope too steep or too flat for a double.
LineFit fitLine(const std::vector<SeriesStandard>& standards, bool throughOrigin);

// An unknown's concentration read off the line, and its standard
// uncertainty from the fit (the classical inverse prediction for one
// reading); the uncertainty is not a number when the fit has none.
struct ConcentrationEstimate {
    double concentration = 0.0;
    double uncertainty = 0.0;
};
ConcentrationEstimate concentrationFor(const LineFit& fit, double absorbance);

// The ratio's absorbance at entry i when it is a measured one; the
// export's placeholders for failed points are not absorbances.
std::optional<double> measuredAbsorbance(const TTA& ratio, std::size_t i);

// The absorbance of a ratio averaged over the points within halfWidth nm of
// nm.  Refuses when no point lies there or one of them has no absorbance
// (the sample brighter than ten times the reference, or no light), rather
// than average the placeholders the export shows for such points.
double absorbanceAt(const TTA& ratio, double nm, double halfWidth);

// Where the series is read by default: the wavelength of the ratio's most
// prominent absorbance peak, or of its largest absorbance when it has no
// peak; nothing when it has no absorbance at all.
std::optional<double> absorbancePeak(const TTA& ratio);

// A value and its uncertainty as the series lines print them, with a
// point whatever the locale: the uncertainty to one significant digit and
// the value to the same decimal ("0.412", "0.008"); the value to six
// significant digits and the uncertainty as "nan" when it is not a number;
// the e form, the value to the uncertainty's digit, where fixed notation
// would run past 64 characters ("1.23e+300", "2e+298").
struct RoundedEstimate {
    std::string value;
    std::string uncertainty;
};
RoundedEstimate roundedEstimate(double value, double uncertainty);
