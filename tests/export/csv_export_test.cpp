// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/csv_export.h"
#include "export/tab_export.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the comma-separated export against known text and, cell by cell, against the
// tab-delimited one. This helper builds a record from its totals, each colour taking a third, with
// wavelengths spread evenly from minNm to maxNm. The test exports two such records of different
// lengths with an empty ratio, splits the text into lines and cells, and compares.
TSpectrum spectrum(std::vector<double> total, double minNm, double maxNm)
{
    std::vector<double> nm(total.size());
    std::vector<double> third(total.size());
    for (std::size_t i = 0; i < total.size(); ++i) {
        // Dividing by size - 1 needs at least two points. Five points from 380.5 to 720 lie 84.875
        // nm apart.
        nm[i] = minNm + (maxNm - minNm) * static_cast<double>(i) / static_cast<double>(total.size() - 1);
        third[i] = total[i] / 3;
    }
    return spectrumOf(third, third, third, std::move(total), nm);
}

std::vector<std::string> split(const std::string& text, const std::string& by)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(by, start)) != std::string::npos; start = at + by.size())
        parts.push_back(text.substr(start, at - start));
    // The rest after the last separator is kept even when empty, so "a\r\n" gives "a" and "".
    parts.push_back(text.substr(start));
    return parts;
}

TEST(CsvExport, CommentsThenTheTabExportsCellsWithAPoint)
{
    // Two records of different lengths: the shorter's columns end in empty cells.
    const TSpectrum sample = spectrum({1.5, 3000, 4.25}, 400, 700);
    const TSpectrum reference = spectrum({2, 6000, 8.5, 9, 10}, 380.5, 720);
    TTA ratio;
    const std::string csv =
        csvExport(sample, reference, ratio, {"Vantrel Spectrometer", "sample: \"a, b.jpg\"; width 3"});
    const std::vector<std::string> lines = split(csv, "\r\n");
    ASSERT_EQ(lines.back(), "");  // every line ends in CR LF
    // Two comments, the header, five rows for the longer record and the empty piece after the last
    // line end.
    ASSERT_EQ(lines.size(), 2 + 1 + 5 + 1u);
    EXPECT_EQ(lines[0], "# Vantrel Spectrometer");
    // The comma and quotes in this comment force the whole field into quotes, with inner quotes
    // doubled.
    EXPECT_EQ(lines[1], "\"# sample: \"\"a, b.jpg\"\"; width 3\"");
    EXPECT_EQ(lines[2], "pixel number,wavelength,Isample(red),Isample(green),Isample(blue),Isample(total),"
                        "pixel number,wavelength,Iref(red),Iref(green),Iref(blue),Iref(total),"
                        "wavelength,Transmittance,Absorbance");

    // The same cells as the tab-delimited export written with a point,
    // padding taken off and its closing blank row left out.
    const std::vector<std::string> tabRows = split(tabDelimitedBlock(sample, reference, ratio, '.'), "\r\n");
    for (std::size_t i = 3; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> cells = split(lines[i], ",");
        const std::vector<std::string> tabCells = split(tabRows[i - 2], "\t");
        ASSERT_EQ(cells.size(), 15u) << lines[i];
        ASSERT_EQ(tabCells.size(), 15u);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string expected = tabCells[c].find_first_not_of(' ') == std::string::npos
                                             ? std::string()
                                             : tabCells[c].substr(tabCells[c].find_first_not_of(' '));
            EXPECT_EQ(cells[c], expected) << i << "," << c;
        }
    }
    EXPECT_EQ(split(lines[4], ",")[5], "3000");
    EXPECT_EQ(split(lines[6], ",")[0], "");  // the sample has three points only
    // Row 3 of the reference: 380.5 + 3 * 84.875 = 635.125.
    EXPECT_EQ(split(lines[6], ",")[7], "635.125");
}

}  // namespace
