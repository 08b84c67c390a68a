// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A finite number as a wavelength field keeps it: rounded to at most four
// significant digits and at most one decimal, judged on the number's exact
// binary value (400.15 is stored as 400.1499..., so it keeps 400.1), halves
// away from zero.  The window's fields and the batch tool both round here.
struct OneDecimal {
    bool negative = false;  // never for a result of zero
    std::string whole;      // decimal digits before the separator
    char tenths = '0';      // the one digit after it
};

OneDecimal roundToOneDecimal(double x);

// whole + separator + tenths, with the sign; NAN, INF and -INF as words.
std::string oneDecimalText(double x, const std::string& separator);

// The value the rounded text reads back as.
double oneDecimalValue(double x);
