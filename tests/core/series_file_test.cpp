// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/series_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the reader of a series file, text that pairs photographs with a concentration, and the
// writer that turns rows back into such text. Literal texts go through readSeriesFile, and either
// the returned rows are compared field by field or the message of the SeriesFileError is searched
// for a fragment. The last test joins both directions by feeding seriesFileText's output to the
// reader.
TEST(SeriesFile, ReadsStandardsUnknownsAndAveragedPhotographs)
{
    const std::vector<SeriesRow> rows = readSeriesFile(
        "\xEF\xBB\xBFphotograph,concentration\r\n"
        "s1.jpg,0.1\r\n"
        "\r\n"
        "\"copper, 0.2 M.jpg\",0.2\n"
        " u1a.jpg ; u1b.jpg ,\n"
        "s3.jpg, 2.5e-1 \n"
        "s4.jpg,0");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].photographs, std::vector<std::string>{"s1.jpg"});
    EXPECT_EQ(rows[0].concentration, 0.1);
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[1].photographs, std::vector<std::string>{"copper, 0.2 M.jpg"});
    EXPECT_EQ(rows[1].line, 4);
    EXPECT_EQ(rows[2].photographs, (std::vector<std::string>{"u1a.jpg", "u1b.jpg"}));
    EXPECT_EQ(rows[2].concentration, std::nullopt);
    EXPECT_EQ(rows[3].concentration, 0.25);
    // A written zero is a value, unlike the empty field two rows up, which reads as nullopt.
    EXPECT_EQ(rows[4].concentration, 0.0);
}

// Quotes keep a name's blanks where the file has them; blanks outside
// quotes, around the comma, are not the name's.
TEST(SeriesFile, AQuotedNameKeepsItsBlanks)
{
    const std::vector<SeriesRow> rows = readSeriesFile(
        "photograph,concentration\n"
        "\" sp.png\",0.1\n"
        "\"tail .png \" , 0.2\n"
        "\"\ttab.png; b.png\",\n"
        " plain.png ,0.3\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].photographs, std::vector<std::string>{" sp.png"});
    EXPECT_EQ(rows[1].photographs, std::vector<std::string>{"tail .png "});
    EXPECT_EQ(rows[1].concentration, 0.2);
    // The quoted field is split at its semicolon, so the blank after it stays with the second
    // name; unquoted, it would be trimmed.
    EXPECT_EQ(rows[2].photographs, (std::vector<std::string>{"\ttab.png", " b.png"}));
    EXPECT_EQ(rows[3].photographs, std::vector<std::string>{"plain.png"});
}

TEST(SeriesFile, RefusesWhatItCannotReadWithTheLine)
{
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "is empty"},
        {"photograph,concentration\n\n", "lists no solution"},
        {"s1.jpg,0.1\ns2.jpg,0.2\n", "Line 1 of the series file must be the header"},
        {"photograph,concentration\ns1.jpg,0,1\n", "Line 2 of the series file has 3 fields"},
        {"photograph,concentration\ns1.jpg\n", "Line 2 of the series file has 1 fields"},
        {"photograph,concentration\ns1.jpg,0.1\ns2.jpg,abc\n", "Line 3 of the series file gives the concentration \"abc\""},
        {"photograph,concentration\ns1.jpg,-0.1\n", "gives the concentration \"-0.1\""},
        {"photograph,concentration\n,0.1\n", "Line 2 of the series file names no photograph"},
        {"photograph,concentration\na.jpg;;b.jpg,0.1\n", "names no photograph"},
        {"photograph,concentration\n\"s1.jpg,0.1\n", "opens a quote it does not close"},
    };
    for (const auto& c : cases) {
        try {
            readSeriesFile(c.text);
            // Reached only when the reader accepts the text; the failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const SeriesFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(SeriesFile, WrittenRowsReadBackTheSame)
{
    // The names hold commas, quotes and outer blanks, which must survive the trip, and the
    // concentrations run close to both ends of double's range. The last 0 is the line number,
    // which is not compared below.
    const std::vector<SeriesRow> rows = {
        {{"s1.jpg"}, 0.125, 0},
        {{"a, b.jpg", "c \"d\".jpg"}, std::nullopt, 0},
        {{"spaced name.jpg"}, 1e-5, 0},
        {{" sp.png", "b.png\t"}, 1e308, 0},
        {{"\" q.png"}, 4.9e-324, 0},
    };
    const std::vector<SeriesRow> back = readSeriesFile(seriesFileText(rows));
    ASSERT_EQ(back.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(back[i].concentration, rows[i].concentration) << i;
        EXPECT_EQ(back[i].photographs, rows[i].photographs) << i;
    }
}

}  // namespace
