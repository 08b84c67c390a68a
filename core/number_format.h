// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <system_error>

// Room a number in the general format takes at most: sign, 15 digits,
// separator, "E-", three exponent digits, and a margin.
inline constexpr std::size_t kMaxGeneralChars = 48;

// A double in the general format: at most 15 significant digits, trailing
// zeros dropped, fixed notation from 1E-4 to below 1E15 and the E form
// otherwise (1E-6, 1.5E20); NAN, INF, -INF; the decimal separator as given.
// The export file and the messages that quote numbers both use it.
std::string formatGeneral(double value, char decimalSeparator);

// The same, written at out (kMaxGeneralChars of room); returns the end.
char* writeGeneral(char* out, double value, char decimalSeparator);

// Where std::to_chars stopped writing.  Every caller gives room for the
// largest text its values can take; a conversion that still did not fit
// throws std::length_error rather than hand on a text cut short or the
// bytes past it.
inline char* writtenEnd(std::to_chars_result result)
{
    if (result.ec != std::errc())
        throw std::length_error("a number's text is longer than the room given to it");
    return result.ptr;
}

// A double in fixed notation with this many decimals and a point, every
// whole digit written (a double's 309 at most); "nan", "inf", "-inf".
std::string fixedText(double value, int decimals);

// A double to at most this many significant digits (1 to 17), in fixed
// notation or the e form as printf's %g chooses, with a point.
std::string significantText(double value, int digits);

// The shortest text that reads back as the same double, with a point.
std::string shortestText(double value);
