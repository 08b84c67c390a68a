// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The text with each control character written as an escape (\n, \r, \t,
// \x1B), so that a file name or a value holding a line end cannot split a
// one-line message; every other byte is kept as it is.
std::string oneLine(std::string_view text);

// The same between double quotes: "results.txt".
std::string quotedText(std::string_view text);

// A cell of a comma-separated file: as it is, or between double quotes
// (those inside doubled) when it holds a comma, a quote or a line end.
std::string csvCell(std::string_view text);
