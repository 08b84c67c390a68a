#pragma once

#include <string>
#include <string_view>

// The text with each control character written as an escape (\n, \r, \t,
// \x1B), so that a file name or a value holding a line end cannot split a
// one-line message; every other byte is kept as it is.
std::string oneLine(std::string_view text);

// The same between double quotes: "results.txt".
std::string quotedText(std::string_view text);
