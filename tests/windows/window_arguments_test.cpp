// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_arguments.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of command lines through the argument reader, comparing photographs, flags and
// error text for each, then looks for fixed pieces in the usage text.
TEST(WindowArguments, PhotographsOptionsAndRefusals)
{
    struct Case {
        QStringList line;  // after the program's name
        QStringList photographs;
        bool help;
        bool version;
        const char* errorHolds;  // nullptr: the line is understood
    };
    const Case cases[] = {
        {{}, {}, false, false, nullptr},
        {{"s.jpg"}, {"s.jpg"}, false, false, nullptr},
        {{"s.jpg", "r.png"}, {"s.jpg", "r.png"}, false, false, nullptr},
        // After "--" a name that looks like an option is a photograph.
        {{"--", "-odd.jpg"}, {"-odd.jpg"}, false, false, nullptr},
        {{"s.jpg", "r.jpg", "x.jpg"}, {"s.jpg", "r.jpg", "x.jpg"}, false, false, "3 photographs given"},
        {{"--verbose", "s.jpg"}, {"s.jpg"}, false, false, "verbose"},
        // Told even on a line refused otherwise.
        {{"--verbose", "--help"}, {}, true, false, "verbose"},
        {{"s.jpg", "--version"}, {"s.jpg"}, false, true, nullptr},
    };
    for (const Case& c : cases) {
        // The reader takes the program's name as first entry, so it is put before each case's
        // line; {"s.jpg"} is read as {"vantrel", "s.jpg"}.
        const WindowArguments read = readWindowArguments(QStringList{QStringLiteral("vantrel")} + c.line);
        const std::string line = c.line.join(QLatin1Char(' ')).toStdString();
        // Checked on refused lines too: three photographs give an error, yet all three must still
        // be listed.
        EXPECT_EQ(read.photographs, c.photographs) << line;
        EXPECT_EQ(read.help, c.help) << line;
        EXPECT_EQ(read.version, c.version) << line;
        // Only a fragment has to match, so the rest of the message can be reworded.
        if (c.errorHolds) {
            EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.errorHolds))) << line << ": " << read.error.toStdString();
        } else {
            EXPECT_EQ(read.error, QString()) << line;
        }
    }
}

TEST(WindowArguments, TheUsageNamesTheProgramItsOptionsAndPhotographs)
{
    const QString usage = windowUsage();
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: vantrel [options] [sample [reference]]\n"))) << usage.toStdString();
    // The line break and two spaces tie a name to the start of its own indented line; "-platform"
    // may stand anywhere.
    for (const char* line : {"\n  --help ", "\n  --version ", "\n  sample ", "\n  reference ", "-platform"}) {
        EXPECT_TRUE(usage.contains(QString::fromLatin1(line))) << line;
    }
}

}  // namespace
