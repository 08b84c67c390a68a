// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"

#include <optional>
#include <string>
#include <vector>

// One row of a concentration series file: the photographs of one solution
// (several are averaged), as written, and its concentration (none for an
// unknown).
struct SeriesRow {
    std::vector<std::string> photographs;
    std::optional<double> concentration;
    int line = 0;  // in the file, from 1
};

// A series file the program cannot read; the text names the line.
class SeriesFileError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// Reads a series file: a header line, then one line per solution,
// "photograph,concentration", the concentration with a point and empty for
// an unknown, several photographs of one solution joined by ";".  A field
// may be written between double quotes (a name holding a comma), a quote
// inside doubled; a name between quotes keeps its blanks, one without loses
// those at its ends.  Blank lines are skipped.  Throws SeriesFileError.
std::vector<SeriesRow> readSeriesFile(const std::string& text);

// The file's text for rows, as readSeriesFile reads it back.
std::string seriesFileText(const std::vector<SeriesRow>& rows);
