// SPDX-License-Identifier: GPL-3.0-or-later
// Any text read as a concentration series file.  What is read names at
// least one photograph per row, none empty, and gives finite concentrations
// of zero or more; written out again it reads back the same, names and
// concentrations to the last space and digit.  Anything else is refused
// with SeriesFileError.  And each line of the text, written as a name
// between quotes, reads back as that name exactly.

#include "core/series_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_series_file: %s\n", what);
        std::abort();
    }
}

// A series file of its own making: each line of the text that can be a
// name (not empty, no ";" or line end in it) between quotes, its quotes
// doubled, as a standard.
void checkQuotedNames(const std::string& text)
{
    std::vector<std::string> names;
    std::string file = "photograph,concentration\n";
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string name = text.substr(start, end - start);
        start = end + 1;
        if (name.empty() || name.find_first_of(";\r") != std::string::npos)
            continue;
        names.push_back(name);
        file += '"';
        for (const char c : name)
            file += c == '"' ? std::string("\"\"") : std::string(1, c);
        file += "\",1\n";
    }
    if (names.empty())
        return;
    const std::vector<SeriesRow> rows = readSeriesFile(file);
    require(rows.size() == names.size(), "a quoted name's row lost");
    for (std::size_t i = 0; i < rows.size(); ++i)
        require(rows[i].photographs == std::vector<std::string>{names[i]}, "a quoted name not kept as written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkQuotedNames(text);
    std::vector<SeriesRow> rows;
    try {
        rows = readSeriesFile(text);
    } catch (const SeriesFileError& e) {
        require(*e.what() != '\0', "a refusal without a word");
        return 0;
    }
    require(!rows.empty(), "no solution read");
    for (const SeriesRow& row : rows) {
        require(!row.photographs.empty(), "a solution without a photograph");
        for (const std::string& name : row.photographs)
            require(!name.empty(), "an empty photograph name");
        if (row.concentration)
            require(std::isfinite(*row.concentration) && *row.concentration >= 0.0, "a concentration out of range");
    }

    const std::vector<SeriesRow> back = readSeriesFile(seriesFileText(rows));
    require(back.size() == rows.size(), "the rows back");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        require(back[i].photographs == rows[i].photographs, "the names back, every byte");
        require(back[i].concentration == rows[i].concentration, "the concentration back, every digit");
    }
    return 0;
}
