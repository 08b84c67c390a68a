// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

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
