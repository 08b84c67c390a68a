// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_decimal.h"

#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// A double's exact decimal expansion never needs more significant digits.
constexpr int kExactDigits = 767;

}  // namespace

OneDecimal roundToOneDecimal(double x)
{
    // Every significant digit of x, d.ddd... times ten to the power point.
    char buffer[kExactDigits + 32];
    const char* const end =
        writtenEnd(std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific, kExactDigits));
    const std::string_view exact(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = exact.find('e');
    std::string digits;
    for (std::size_t k = 0; k < e; ++k)
        if (exact[k] != '.')
            digits.push_back(exact[k]);
    int point = 0;
    std::from_chars(exact.data() + e + 1 + (exact[e + 1] == '+'), exact.data() + exact.size(), point);

    // One rounding at the coarser of the fourth significant digit and the
    // first decimal; rounding twice would carry 0.04996 up to 0.1.
    const int last = std::max(point - 3, -1);
    const int kept = point - last + 1;  // digits that stay, at most four
    std::int64_t units = 0;             // the result in steps of ten to the power last
    for (int k = 0; k < kept; ++k)
        units = units * 10 + (k < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(k)] - '0' : 0);
    if (kept >= 0 && kept < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(kept)] >= '5')
        ++units;

    OneDecimal result;
    if (last < 0) {
        result.whole = std::to_string(units / 10);
        result.tenths = static_cast<char>('0' + units % 10);
    } else {
        result.whole = std::to_string(units);
        if (units != 0)
            result.whole.append(static_cast<std::size_t>(last), '0');
    }
    result.negative = std::signbit(x) && units != 0;
    return result;
}

std::string oneDecimalText(double x, const std::string& separator)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    const OneDecimal r = roundToOneDecimal(x);
    return (r.negative ? "-" : "") + r.whole + separator + r.tenths;
}

double oneDecimalValue(double x)
{
    if (!std::isfinite(x))
        return x;
    // from_chars, unlike strtod, ignores the process's locale.
    const std::string text = oneDecimalText(x, ".");
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
