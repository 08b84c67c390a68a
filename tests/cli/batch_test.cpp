// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/drawn_chart.h"
#include "support/lamp_picture.h"
#include "support/series_photographs.h"

#include "imaging/jpeg_decoding.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::vector<std::string> lines(const std::string& text, const std::string& end)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size())
        result.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return result;
}

std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find('\t', start)) != std::string::npos; start = at + 1)
        result.push_back(line.substr(start, at - start));
    result.push_back(line.substr(start));
    return result;
}

// The data rows of one export block, the group separator's blank taken off
// the first cell of each group (so every blank cell reads " "); the header
// is checked and dropped.
std::vector<std::vector<std::string>> dataRows(const std::string& block)
{
    std::vector<std::vector<std::string>> rows;
    const auto all = lines(block, "\r\n");
    EXPECT_FALSE(all.empty());
    if (all.empty())
        return rows;
    EXPECT_EQ(cells(all[0]).size(), 15u);
    EXPECT_EQ(cells(all[0])[0], "pixel number");
    for (std::size_t i = 1; i < all.size(); ++i) {
        auto row = cells(all[i]);
        EXPECT_EQ(row.size(), 15u) << all[i];
        for (const std::size_t groupStart : {6u, 12u})
            if (groupStart < row.size() && !row[groupStart].empty() && row[groupStart][0] == ' ')
                row[groupStart].erase(0, 1);
        rows.push_back(row);
    }
    return rows;
}

double number(const std::string& cell)
{
    char* end = nullptr;
    const double v = std::strtod(cell.c_str(), &end);
    EXPECT_TRUE(!cell.empty() && *end == '\0') << '"' << cell << '"';
    return v;
}

// Black, with a rectangle of one colour from (left, top) to (right, bottom).
QImage bandImage(int width, int height, QRect band, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            image.setPixel(x, y, colour);
    return image;
}

// The arguments of a sample's and a reference's band along row 50 from x
// 100 to 500, 300 to 700 nm, then more.
std::vector<std::string> alongRow50(const std::string& sample, const std::string& reference,
                                    std::vector<std::string> more)
{
    std::vector<std::string> args = {"--sample",     sample,   "--reference",      reference, "--sample-blue",
                                     "100,50",       "--sample-red", "500,50",     "--reference-blue", "100,50",
                                     "--reference-red", "500,50", "--sample-nm",   "300,700",  "--reference-nm",
                                     "300,700"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class BatchRuns : public ::testing::Test {
protected:
    std::string path(const std::string& name) const
    {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }

    std::string save(const QImage& image, const std::string& name, const char* format)
    {
        const std::string p = path(name);
        EXPECT_TRUE(image.save(QString::fromStdString(p), format, 95)) << p;
        return p;
    }

    std::string read(const std::string& name) const
    {
        QFile f(QString::fromStdString(path(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    bool exists(const std::string& name) const { return QFile::exists(QString::fromStdString(path(name))); }

    // inChild runs in the tool's process before it starts (a limit to set).
    static Outcome run(const std::vector<std::string>& args, const char* locale = "C.UTF-8",
                       const std::function<void()>& inChild = {})
    {
        return runProgram(VANTREL_BATCH_PATH, args, locale, inChild);
    }

    static Outcome runProgram(const std::string& program, const std::vector<std::string>& args,
                              const char* locale = "C.UTF-8", const std::function<void()>& inChild = {})
    {
        QProcess process;
        if (inChild)
            process.setChildProcessModifier(inChild);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        environment.insert("LANG", locale);
        process.setProcessEnvironment(environment);
        QStringList arguments;
        for (const auto& a : args)
            arguments << QString::fromStdString(a);
        process.start(QString::fromStdString(program), arguments);
        Outcome r;
        if (!process.waitForFinished(120000)) {
            ADD_FAILURE() << "the batch tool did not finish";
            return r;
        }
        r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = process.readAllStandardOutput().toStdString();
        r.err = process.readAllStandardError().toStdString();
        return r;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(BatchRuns, WhiteBandGivesKnownSumsInEveryFormat)
{
    // A white band five rows high; the marked line runs along its middle
    // row for 41 pixels, so every index sums five white pixels.
    const QImage image = bandImage(120, 60, QRect(QPoint(10, 20), QPoint(109, 24)), qRgb(255, 255, 255));
    const struct {
        const char* name;
        const char* format;
        double tolerance;
    } cases[] = {{"band.bmp", "BMP", 0}, {"band.png", "PNG", 0}, {"Band.JPG", "JPEG", 30}, {"band.jpeg", "JPEG", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = std::string(c.name) + ".txt";
        const Outcome r = run({"--sample", save(image, c.name, c.format), "--sample-blue", "20,22", "--sample-red",
                           "60,22", "--width", "5", "--sample-nm", "400,720", "--export", path(out)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // White saturates every channel; a JPEG may leave a value at 254 here and there.
        const std::string warning = "warning: the sample photograph is clipped (a channel at 255) at band points: ";
        if (c.tolerance == 0) {
            EXPECT_EQ(r.err, warning + "red 0-40; green 0-40; blue 0-40\n");
        } else {
            EXPECT_EQ(r.err.rfind(warning, 0), 0u) << r.err;
        }
        EXPECT_EQ(r.out, "");
        const auto rows = dataRows(read(out));
        ASSERT_EQ(rows.size(), 42u);  // 41 points and the closing blank row
        for (int i = 0; i < 41; ++i) {
            const auto& row = rows[i];
            EXPECT_EQ(row[0], std::to_string(i));
            EXPECT_EQ(number(row[1]), 400 + 8 * i);
            for (int channel = 2; channel <= 4; ++channel)
                EXPECT_NEAR(number(row[channel]), 5 * 255, c.tolerance) << i;
            EXPECT_NEAR(number(row[5]), 15 * 255, 3 * c.tolerance) << i;
            for (int blank = 6; blank < 15; ++blank)
                EXPECT_EQ(row[blank], " ") << i;
        }
        for (const auto& cell : rows[41])
            EXPECT_EQ(cell, " ");
    }
}

TEST_F(BatchRuns, TransmittanceAndAbsorbanceOfTwoKnownPictures)
{
    // The sample passes half the reference's light at every wavelength, on
    // bands of different lengths so that the ratio interpolates.
    const std::string sample =
        save(bandImage(80, 30, QRect(QPoint(5, 10), QPoint(74, 12)), qRgb(100, 100, 100)), "sample.png", "PNG");
    const std::string reference =
        save(bandImage(90, 40, QRect(QPoint(0, 0), QPoint(89, 39)), qRgb(200, 200, 200)), "reference.bmp", "BMP");
    for (const char* trace : {"transmittance", "absorbance"}) {
        SCOPED_TRACE(trace);
        const Outcome r = run({"--sample", sample, "--reference", reference, "--sample-blue", "10,11", "--sample-red",
                           "50,11", "--reference-blue", "20,30", "--reference-red", "20,10", "--sample-nm",
                           "400,720", "--reference-nm", "380.04,740", "--trace", trace, "--export", "-"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const auto rows = dataRows(r.out);
        int ratioRows = 0;
        for (const auto& row : rows) {
            if (row[12] == " ")
                break;
            ++ratioRows;
            EXPECT_GE(number(row[12]), 380.0);
            EXPECT_LE(number(row[12]), 720.0);
            EXPECT_DOUBLE_EQ(number(row[13]), 0.5) << row[12];
            EXPECT_NEAR(number(row[14]), std::log10(2.0), 1e-12) << row[12];
        }
        EXPECT_GE(ratioRows, 41);
        // Both spectra are exported beside the ratio; the reference's
        // wavelengths start at its blue end, kept to one decimal.
        EXPECT_EQ(rows.at(0)[7], "380");
        EXPECT_EQ(number(rows.at(20)[7]), 740);
        EXPECT_EQ(number(rows.at(0)[11]), 600);
        EXPECT_EQ(number(rows.at(40)[5]), 300);
    }
}

TEST_F(BatchRuns, LinearLightGivesTheRatioOfTheLight)
{
    // Grey levels as a camera encodes them: the light they stand for is
    // the sRGB curve undone, so their transmittance is not 100 / 200.
    const auto light = [](double level) {
        const double v = level / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const struct {
        int sample, reference;
    } cases[] = {{100, 200}, {30, 240}, {200, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        const QRect band(QPoint(5, 10), QPoint(74, 14));
        const std::string sample = save(bandImage(80, 30, band, qRgb(c.sample, c.sample, c.sample)), "s.png", "PNG");
        const std::string reference =
            save(bandImage(80, 30, band, qRgb(c.reference, c.reference, c.reference)), "r.png", "PNG");
        const std::vector<std::string> common = {"--sample", sample, "--reference", reference, "--sample-blue", "10,12",
                                                 "--sample-red", "60,12", "--reference-blue", "10,12", "--reference-red",
                                                 "60,12", "--width", "3", "--trace", "transmittance", "--export", "-"};
        std::vector<std::string> linear = common;
        linear.push_back("--linear");
        const Outcome plain = run(common);
        const Outcome r = run(linear);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto plainRows = dataRows(plain.out);
        const auto rows = dataRows(r.out);
        ASSERT_EQ(rows.size(), plainRows.size());
        const double expected = light(c.sample) / light(c.reference);
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            // Three pixels a point, each channel's light held to 1/257 of a level.
            EXPECT_NEAR(number(rows[i][13]), expected, 2e-3) << i;
            EXPECT_NEAR(number(rows[i][2]), 3 * 255 * light(c.sample), 3.0 / 257) << i;
            EXPECT_EQ(number(plainRows[i][2]), 3 * c.sample) << i;  // the camera's values without it
        }
    }
}

namespace {

// The camera's offset, uneven across the picture, the same with the light blocked.
int cameraOffset(int x, int y)
{
    return 8 + (3 * x + 7 * y) % 13;
}

// A grey band of the given level across rows 10 to 14, on black, plus the
// camera's offset everywhere when asked.
QImage offsetBand(int level, bool withOffset, int width = 80, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int light = y >= 10 && y <= 14 ? level + x : 0;
            const int o = withOffset ? cameraOffset(x, y) : 0;
            image.setPixel(x, y, qRgb(light + o, light / 2 + o, light / 3 + o));
        }
    return image;
}

QImage darkOffset(int width = 80, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(cameraOffset(x, y), cameraOffset(x, y), cameraOffset(x, y)));
    return image;
}

}  // namespace

// Photographs of signal plus offset, a dark photograph of the offset: with
// --dark the intensities and the ratio are the signals', on every trace;
// without it they are not.
TEST_F(BatchRuns, ADarkPhotographGivesTheRatioOfTheSignals)
{
    const std::string sample = save(offsetBand(60, true), "s.png", "PNG");
    const std::string reference = save(offsetBand(150, true), "r.png", "PNG");
    const std::string dark = save(darkOffset(), "dark.png", "PNG");
    const std::string cleanSample = save(offsetBand(60, false), "s0.png", "PNG");
    const std::string cleanReference = save(offsetBand(150, false), "r0.png", "PNG");
    const auto args = [&](const std::string& s, const std::string& r, const char* trace, std::vector<std::string> more) {
        std::vector<std::string> all = {"--sample", s, "--reference", r, "--sample-blue", "5,12", "--sample-red",
                                        "70,12", "--reference-blue", "5,12", "--reference-red", "70,12", "--width",
                                        "3", "--trace", trace, "--export", "-"};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    for (const char* trace : {"intensity-both", "transmittance", "absorbance"}) {
        SCOPED_TRACE(trace);
        const Outcome clean = run(args(cleanSample, cleanReference, trace, {}));
        const Outcome corrected = run(args(sample, reference, trace, {"--dark", dark}));
        const Outcome plain = run(args(sample, reference, trace, {}));
        ASSERT_EQ(corrected.exitCode, 0) << corrected.err;
        EXPECT_EQ(corrected.err, "");
        EXPECT_EQ(corrected.out, clean.out);
        EXPECT_NE(plain.out, clean.out);
    }
    const auto rows = dataRows(run(args(sample, reference, "transmittance", {"--dark", dark})).out);
    ASSERT_GT(rows.size(), 60u);
    // At x = 5 the sample's light is 65, 32, 21 a pixel, the reference's 155, 77, 51.
    EXPECT_NEAR(number(rows[0][13]), 118.0 / 283.0, 1e-14);
    const auto plainRows = dataRows(run(args(sample, reference, "transmittance", {})).out);
    EXPECT_GT(number(plainRows[0][13]), number(rows[0][13]) + 0.01);
}

// Shots of one sample joined by commas are averaged point by point; a
// name that is a file is one photograph, commas and all.
TEST_F(BatchRuns, ShotsJoinedByCommasAreAveraged)
{
    const QRect band(QPoint(5, 10), QPoint(74, 14));
    save(bandImage(80, 30, band, qRgb(60, 30, 90)), "a.png", "PNG");
    save(bandImage(80, 30, band, qRgb(90, 60, 120)), "b.png", "PNG");
    save(bandImage(80, 30, band, qRgb(120, 90, 150)), "c.png", "PNG");
    save(bandImage(80, 30, band, qRgb(90, 60, 120)), "mean.png", "PNG");
    save(bandImage(80, 30, band, qRgb(40, 40, 40)), "a.png,b.png", "PNG");
    const auto exportOf = [&](const std::string& sample, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--sample", sample, "--sample-blue", "10,12", "--sample-red", "60,12",
                                         "--width", "3", "--export", "-"};
        args.insert(args.end(), more.begin(), more.end());
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    };
    const std::string three = path("a.png") + "," + path("b.png") + "," + path("c.png");
    EXPECT_EQ(exportOf(three), exportOf(path("mean.png")));
    EXPECT_NE(exportOf(path("a.png") + "," + path("b.png")), exportOf(path("mean.png")));
    // The file named with a comma wins over the two it would list.
    EXPECT_EQ(dataRows(exportOf(path("a.png,b.png"))).at(0)[2], "120");
    // Each clipped shot is named; the reference averages the same way.
    QImage clipped = bandImage(80, 30, band, qRgb(90, 60, 120));
    for (int x = 20; x <= 22; ++x)
        clipped.setPixel(x, 12, qRgb(255, 60, 120));
    save(clipped, "clipped.png", "PNG");
    const Outcome r = run({"--sample", path("a.png") + "," + path("clipped.png"), "--reference",
                           path("b.png") + "," + path("c.png"), "--sample-blue", "10,12", "--sample-red", "60,12",
                           "--reference-blue", "10,12", "--reference-red", "60,12", "--trace", "transmittance",
                           "--export", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "warning: the sample photograph \"" + path("clipped.png") +
                         "\" is clipped (a channel at 255) at band points: red 10-12\n");
    const auto rows = dataRows(r.out);
    EXPECT_EQ(rows.at(0)[2], "75");   // (60 + 90) / 2
    EXPECT_EQ(rows.at(0)[8], "105");  // (90 + 120) / 2
}

// A list naming a file that is not there, shots of different sizes and a
// dark photograph that is damaged or too small are refused, naming them.
TEST_F(BatchRuns, RefusedShotsAndDarkPhotographsSayWhy)
{
    const QRect band(QPoint(5, 10), QPoint(74, 14));
    const std::string a = save(bandImage(80, 30, band, qRgb(60, 60, 60)), "a.png", "PNG");
    const std::string wide = save(bandImage(90, 30, band, qRgb(60, 60, 60)), "wide.png", "PNG");
    const std::string small = save(darkOffset(50, 30), "small.png", "PNG");
    std::ofstream(path("damaged.png")) << "\x89PNG\r\n\x1a\n not a picture";
    const struct {
        std::string sample;
        std::vector<std::string> more;
        std::string says;
    } cases[] = {
        {a + "," + path("gone.png"), {},
         "--sample: \"" + a + "," + path("gone.png") + "\" is not a file, and \"" + path("gone.png") +
             "\" of the photographs it lists (joined by commas) is not one either"},
        {a + ",", {}, "--sample: \"" + a + ",\" is not a file, and as a list of photographs joined by commas it has "
                      "an empty name"},
        {a + "," + wide, {},
         "--sample: \"" + wide + "\" is 90 x 30 pixels and \"" + a +
             "\" 80 x 30 pixels: the shots of one photograph come through one set-up, at one size"},
        {a, {"--dark", path("damaged.png")}, "--dark: Cannot read the picture \"" + path("damaged.png") + "\""},
        {a, {"--dark", path("none.png")}, "--dark: "},
        {a, {"--dark", small},
         "--dark: the dark photograph is 50 x 30 pixels, smaller than the sample's band reaches (column 63, row 15); "
         "take it through the same set-up, at the photographs' size"},
        {a, {"--dark", a, "--export", a}, "--export: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = {"--sample", c.sample, "--sample-blue", "10,12", "--sample-red", "60,12",
                                         "--width", "3", "--export", path("out.txt")};
        args.insert(args.end(), c.more.begin(), c.more.end());
        if (c.more.size() > 2)
            args.erase(args.begin() + 8, args.begin() + 10);  // the case's own --export
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(lines(r.err, "\n").size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
        EXPECT_FALSE(exists("out.txt"));
    }
}

TEST_F(BatchRuns, StandardOutputAndAppendingGiveTheSameBlocks)
{
    const std::string picture =
        save(bandImage(40, 20, QRect(QPoint(0, 5), QPoint(39, 7)), qRgb(10, 20, 30)), "small.png", "PNG");
    const std::vector<std::string> args = {"--sample", picture, "--sample-blue", "3,6", "--sample-red", "9,6"};
    auto with = [&args](std::vector<std::string> more) {
        auto all = args;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Outcome toStdout = run(with({"--export", "-"}));
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err;
    ASSERT_EQ(dataRows(toStdout.out).size(), 8u);
    EXPECT_EQ(dataRows(toStdout.out)[6][2], "10");
    EXPECT_EQ(dataRows(toStdout.out)[6][4], "30");

    for (int i = 0; i < 2; ++i) {
        const Outcome r = run(with({"--export", path("collected.txt")}));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(read("collected.txt"), toStdout.out + toStdout.out);
}

TEST_F(BatchRuns, StandardOutputClosedEarlyIsAFailureNotADeath)
{
    // A block larger than a pipe holds, into a reader that leaves at once.
    const std::string picture =
        save(bandImage(3000, 20, QRect(0, 5, 3000, 5), qRgb(10, 20, 30)), "long.png", "PNG");
    QProcess process;
    process.start("bash", {"-c", "\"$0\" \"$@\" | head -c 0; exit \"${PIPESTATUS[0]}\"", VANTREL_BATCH_PATH,
                           "--sample", QString::fromStdString(picture), "--sample-blue", "0,7", "--sample-red",
                           "2999,7", "--export", "-"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const std::string said = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1) << "141 is a death by SIGPIPE; standard error: " << said;
    EXPECT_EQ(said, "--export: cannot write to standard output\n");
}

TEST_F(BatchRuns, APictureTooLargeForTheMemoryIsSaidToBeSo)
{
    // 6000 x 4000 pixels need 92 MB once decoded; the tool gets less.  A
    // band across every row needs them all; a horizontal one needs only the
    // rows it crosses, and works.
    QImage large(6000, 4000, QImage::Format_RGB32);
    large.fill(qRgb(50, 60, 70));
    const std::string picture = save(large, "large.jpg", "JPEG");
    const auto runLimited = [&](const char* blue, const char* red, const std::string& file = {}) {
        QProcess process;
        const QStringList args = {"--sample", QString::fromStdString(file.empty() ? picture : file), "--sample-blue",
                                  blue, "--sample-red", red, "--export", QString::fromStdString(path("o.txt"))};
#ifdef VANTREL_SANITIZED
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", "allocator_may_return_null=1:max_allocation_size_mb=64");
        process.setProcessEnvironment(environment);
        process.start(VANTREL_BATCH_PATH, args);
#else
        // About 78 MiB of address space: the tool maps no Qt library for
        // a JPEG, so the horizontal band fits well and the 92 MB do not.
        // A PNG's decoder brings Qt Gui, some 40 MiB more.
        const char* limit = file.empty() ? "ulimit -v 80000; exec \"$0\" \"$@\"" : "ulimit -v 150000; exec \"$0\" \"$@\"";
        process.start("bash", QStringList{"-c", limit, VANTREL_BATCH_PATH} + args);
#endif
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::pair{process.exitCode(), process.readAllStandardError().toStdString()};
    };

    const auto [diagonalStatus, diagonalSaid] = runLimited("0,0", "5999,3999");
    EXPECT_EQ(diagonalStatus, 1);
    EXPECT_EQ(diagonalSaid,
              "--sample: Not enough memory to load the picture \"" + picture + "\": its 6000 x 4000 pixels need 92 MB\n");
    EXPECT_FALSE(exists("o.txt"));

    const auto [rowStatus, rowSaid] = runLimited("0,7", "5999,7");
    EXPECT_EQ(rowStatus, 0) << rowSaid;
    EXPECT_TRUE(exists("o.txt"));

    // A 16-bit PNG decodes at 8 bytes a pixel before it becomes the pane's
    // 4: its header says what it needs, 35 and 70 MB, which the tool is
    // refused before decoding, and says so rather than calling it unreadable.
    QImage deep(4000, 2200, QImage::Format_RGBX64);
    deep.fill(QColor::fromRgba64(30000, 40000, 50000));
    const std::string png = save(deep, "deep.png", "PNG");
    QFile::remove(QString::fromStdString(path("o.txt")));
    const auto [pngStatus, pngSaid] = runLimited("0,7", "3999,7", png);
    EXPECT_EQ(pngStatus, 1);
    EXPECT_EQ(pngSaid,
              "--sample: Not enough memory to load the picture \"" + png + "\": its 4000 x 2200 pixels need 101 MB\n");
    EXPECT_FALSE(exists("o.txt"));
}

TEST_F(BatchRuns, NamesThatAreNotUtf8AreFound)
{
    // "caf\xe9.png": Latin-1 bytes, no valid UTF-8; the file system keeps
    // them as they are and so must the tool.
    const std::string made = save(bandImage(40, 20, QRect(0, 5, 40, 5), qRgb(90, 80, 70)), "plain.png", "PNG");
    const std::string latin1 = dir.path().toStdString() + "/caf\xe9.png";
    ASSERT_EQ(std::rename(made.c_str(), latin1.c_str()), 0);
    QProcess process;
    process.start("bash", {"-c", "exec \"$0\" --sample \"$1/$(printf 'caf\\xe9.png')\" --sample-blue 0,7 "
                                 "--sample-red 39,7 --export -",
                           VANTREL_BATCH_PATH, dir.path()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const auto rows = dataRows(process.readAllStandardOutput().toStdString());
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows[0][2], "90");
}

// Every name in the folder, as the file system holds it.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    EXPECT_TRUE(dir) << folder;
    while (const dirent* entry = dir ? ::readdir(dir.get()) : nullptr)
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
            names.emplace_back(entry->d_name);
    std::sort(names.begin(), names.end());
    return names;
}

// The bytes of a name as a printf format that prints them.
QString printfFormat(const std::string& name)
{
    QString format;
    for (const char c : name)
        format += static_cast<unsigned char>(c) < 0x80 ? QString(QLatin1Char(c))
                                                       : QStringLiteral("\\x%1").arg(static_cast<unsigned char>(c), 2, 16);
    return format;
}

TEST_F(BatchRuns, OutputNamesThatAreNotUtf8AreWrittenByteForByte)
{
    // Byte 0xE9 (Latin-1 e acute) in the names of a chart in each format, of
    // a folder and of the export; a chart through a link is written through it.
    save(bandImage(40, 20, QRect(0, 5, 40, 5), qRgb(90, 80, 70)), "p.png", "PNG");
    const std::string folder = dir.path().toStdString();
    ASSERT_EQ(::mkdir((folder + "/d\xe9").c_str(), 0777), 0);
    ASSERT_EQ(::symlink("linked.svg", (folder + "/link.svg").c_str()), 0);
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"--plot", "photo\xe9.png"}, {"--plot", "photo\xe9.svg"}, {"--plot", "photo\xe9.pdf"},
        {"--plot", "d\xe9/chart.png"}, {"--plot", "link.svg"}, {"--export", "out\xe9.txt"},
    };
    for (const auto& [option, name] : outputs) {
        SCOPED_TRACE(name);
        // Through a shell: Qt would pass the name to the tool as UTF-8.
        QProcess process;
        process.start("bash", {"-c", "exec \"$0\" --sample \"$1/p.png\" --sample-blue 0,7 --sample-red 39,7 \"$2\" "
                                     "\"$1/$(printf \"$3\")\"",
                               VANTREL_BATCH_PATH, dir.path(), QString::fromStdString(option), printfFormat(name)});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"d\xe9", "link.svg", "linked.svg", "out\xe9.txt", "p.png",
                                                          "photo\xe9.pdf", "photo\xe9.png", "photo\xe9.svg"}));
    EXPECT_EQ(namesIn(folder + "/d\xe9"), std::vector<std::string>{"chart.png"});
    struct stat info;
    ASSERT_EQ(::lstat((folder + "/link.svg").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    QFile chart(QString::fromStdString(path("linked.svg")));
    ASSERT_TRUE(chart.open(QIODevice::ReadOnly));
    EXPECT_TRUE(chart.readAll().startsWith("<?xml"));
    std::ifstream exported(folder + "/out\xe9.txt", std::ios::binary);
    const std::string block{std::istreambuf_iterator<char>(exported), std::istreambuf_iterator<char>()};
    EXPECT_EQ(dataRows(block).size(), 41u);
}

TEST_F(BatchRuns, ANameWithALineEndStaysOnItsMessagesLine)
{
    {
        QFile garbage(QString::fromStdString(path("bad\nname.png")));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a picture\n");
    }
    const std::string picture = save(bandImage(40, 20, QRect(0, 5, 40, 5), qRgb(90, 80, 70)), "p.png", "PNG");
    const std::vector<std::string> ends = {"--sample-blue", "0,7", "--sample-red", "39,7"};
    const struct {
        std::string option;
        std::string name;
        std::string shown;  // as the line names the file or its folder
    } cases[] = {
        {"--sample", "missing\nphoto.jpg", "missing\\nphoto.jpg\""},
        {"--sample", "bad\nname.png", "bad\\nname.png\""},
        {"--export", "no\rfolder/out.txt", "no\\rfolder\""},
        {"--plot", "no\nfolder/plot.png", "no\\nfolder\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = ends;
        args.insert(args.end(), {c.option, path(c.name)});
        if (c.option == "--sample")
            args.insert(args.end(), {"--export", "-"});
        else
            args.insert(args.end(), {"--sample", picture});
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        const auto said = lines(r.err, "\n");
        ASSERT_EQ(said.size(), 1u) << r.err;
        EXPECT_EQ(said[0].rfind(c.option + ": ", 0), 0u) << said[0];
        EXPECT_NE(said[0].find(c.shown), std::string::npos) << said[0];
    }
    // An option of the user's own, and a value.
    for (const auto& [extra, line] :
         {std::pair{std::vector<std::string>{"--col\nour", "red"}, "--col\\nour: unknown option (see --help)\n"},
          {{"--width", "5\n"}, "--width: \"5\\n\" is not a whole number from 1 to 99\n"}}) {
        std::vector<std::string> args = {"--sample", picture, "--export", "-"};
        args.insert(args.end(), ends.begin(), ends.end());
        args.insert(args.end(), extra.begin(), extra.end());
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, line);
    }
}

TEST_F(BatchRuns, AnExportStoppedPartWayLeavesWholeBlocksOnly)
{
    const std::string picture =
        save(bandImage(300, 20, QRect(0, 5, 300, 5), qRgb(90, 80, 70)), "p.png", "PNG");
    const std::string results = path("results.txt");
    const std::vector<std::string> args = {"--sample",     picture, "--sample-blue", "0,7",
                                           "--sample-red", "299,7", "--export",      results};
    ASSERT_EQ(run(args).exitCode, 0);
    const std::string whole = read("results.txt");
    ASSERT_GT(whole.size(), 4000u);

    // The file-size limit (ulimit -f) stops the next block part-way: the
    // tool says so and takes back what it wrote.
    const rlim_t limit = whole.size() + 2000;
    const Outcome limited = run(args, "C.UTF-8", [limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        const struct rlimit sizeLimit{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &sizeLimit);
    });
    EXPECT_EQ(limited.exitCode, 1);
    EXPECT_EQ(limited.err, "--export: Cannot write to " + results + ": File too large\n");
    EXPECT_TRUE(read("results.txt") == whole) << read("results.txt").size() << " bytes";

    // A block a killed run left cut short goes before the next is added.
    {
        QFile file(QString::fromStdString(results));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray::fromStdString(whole.substr(0, 2500)));
    }
    const Outcome next = run(args);
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.err, "warning: removed an export cut short at the end of \"" + results +
                            "\" (2500 bytes, left by an export that was stopped) before adding this one\n");
    EXPECT_TRUE(read("results.txt") == whole + whole) << read("results.txt").size() << " bytes";

    // A block whose closing blank row was deleted by hand is kept: the next
    // follows it after a blank row.
    const std::string blankRow = whole.substr(whole.rfind("\r\n", whole.size() - 3) + 2);
    ASSERT_EQ(std::count(blankRow.begin(), blankRow.end(), '\t'), 14);
    const std::string edited = whole.substr(0, whole.size() - blankRow.size());
    std::ofstream(results, std::ios::binary | std::ios::trunc) << edited;
    const Outcome after = run(args);
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_EQ(after.err, "warning: kept the end of \"" + results +
                             "\" as it was, since it is no export cut short (a block that lost its closing blank "
                             "row, or other text), and added this export after a blank row\n");
    EXPECT_TRUE(read("results.txt") == edited + blankRow + whole) << read("results.txt").size() << " bytes";
}

TEST_F(BatchRuns, DecimalSeparatorFollowsTheUserLocale)
{
    const std::string picture =
        save(bandImage(40, 20, QRect(QPoint(0, 0), QPoint(39, 19)), qRgb(255, 255, 255)), "white.bmp", "BMP");
    const std::vector<std::string> args = {"--sample",    picture, "--sample-blue", "20,10", "--sample-red", "23,10",
                                           "--sample-nm", "400,720", "--export", "-"};
    const Outcome point = run(args, "C.UTF-8");
    ASSERT_EQ(point.exitCode, 0) << point.err;
    EXPECT_EQ(dataRows(point.out).at(1)[1], "506.666666666667");
    const Outcome comma = run(args, "de_DE.UTF-8");
    ASSERT_EQ(comma.exitCode, 0) << comma.err;
    EXPECT_EQ(dataRows(comma.out).at(1)[1], "506,666666666667");
    EXPECT_EQ(dataRows(comma.out).at(3)[1], "720");
}

TEST_F(BatchRuns, WavelengthsAreKeptAsTheWindowFieldsKeepThem)
{
    const std::string picture =
        save(bandImage(40, 20, QRect(QPoint(0, 0), QPoint(39, 19)), qRgb(20, 20, 20)), "dim.png", "PNG");
    // 400.15 and 700.15 lie just below their halves as doubles: down, as in the window.
    const Outcome r = run({"--sample", picture, "--sample-blue", "0,10", "--sample-red", "30,10", "--sample-nm",
                           "400.15,700.15", "--export", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto rows = dataRows(r.out);
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[0][1], "400.1");
    EXPECT_EQ(rows[30][1], "700.1");
}

TEST_F(BatchRuns, ComputationMessagesGoToStandardErrorInOrder)
{
    const std::string sample = save(bandImage(50, 50, QRect(0, 0, 50, 50), qRgb(255, 255, 255)), "s.png", "PNG");
    const std::string reference = save(bandImage(50, 50, QRect(0, 0, 50, 50), qRgb(255, 255, 255)), "r.png", "PNG");
    const std::string noOverlap = "Sample and reference wavelength ranges do not overlap; cannot compute "
                                  "transmittance or absorbance.";

    // Ranges that do not overlap: the ratio is refused and stays empty.
    Outcome r = run({"--sample", sample, "--reference", reference, "--sample-blue", "0,10", "--sample-red", "40,10",
                 "--reference-blue", "0,20", "--reference-red", "40,20", "--sample-nm", "400,500", "--reference-nm",
                 "600,720", "--trace", "transmittance", "--export", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // White photographs are clipped: each says so after its extraction,
    // before the ratio's message.
    const std::string clipped = " photograph is clipped (a channel at 255) at band points: red 0-40; green 0-40; "
                                "blue 0-40\n";
    EXPECT_EQ(r.err, "warning: the sample" + clipped + "warning: the reference" + clipped + noOverlap + "\n");
    for (const auto& row : dataRows(r.out))
        EXPECT_EQ(row[12], " ");
}

TEST_F(BatchRuns, RowOutsideThePictureEndsTheRunWithoutWriting)
{
    // The ends lie inside the picture; the band's width reaches past its
    // top or bottom edge at them.  Said as bad input, naming the photograph.
    const std::string picture = save(bandImage(60, 30, QRect(0, 0, 60, 30), qRgb(200, 200, 200)), "p.png", "PNG");
    const struct {
        std::vector<std::string> args;
        std::string photograph;
        int width;
    } cases[] = {
        {{"--sample", picture, "--sample-blue", "10,0", "--sample-red", "50,0"}, "sample", 5},
        {{"--sample", picture, "--sample-blue", "10,15", "--sample-red", "50,29", "--trace", "intensity-sample"},
         "sample", 9},
        {{"--reference", picture, "--reference-blue", "10,28", "--reference-red", "50,28", "--sample", picture,
          "--sample-blue", "10,15", "--sample-red", "50,15"},
         "reference", 9},
        {{"--lamp", picture, "--lamp-blue", "10,1", "--lamp-red", "50,1", "--sample", picture, "--sample-blue", "10,15",
          "--sample-red", "50,15"},
         "lamp", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photograph + " " + c.args[3]);
        auto args = c.args;
        args.insert(args.end(), {"--width", std::to_string(c.width), "--export", path("never.txt")});
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "--width: a band " + std::to_string(c.width) + " pixels wide does not fit the " +
                             c.photograph +
                             " photograph at its ends (it reaches rows outside the picture); give a smaller --width "
                             "or ends further from the picture's edges\n");
        EXPECT_FALSE(exists("never.txt"));
    }
}

TEST_F(BatchRuns, BadInputIsOneLineNamingTheOptionAndWritesNothing)
{
    const QImage image = bandImage(64, 48, QRect(0, 10, 64, 5), qRgb(255, 255, 255));
    save(image, "s.jpg", "JPEG");
    save(image, "r.png", "PNG");
    {
        QFile garbage(QString::fromStdString(path("garbage.jpg")));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a picture\n");
    }
    save(image, "png-named.bmp", "PNG");
    {
        // Cut in half: libpng's own complaint must not reach standard error.
        QFile whole(QString::fromStdString(path("r.png")));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile cut(QString::fromStdString(path("cut.png")));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(whole.readAll().left(static_cast<int>(whole.size() / 2)));
    }
    save(image, "picture.gif", "PNG");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));

    // Every case starts from a sound run and changes one option (an empty
    // value drops it).
    const std::map<std::string, std::string> sound = {
        {"--sample", path("s.jpg")},
        {"--reference", path("r.png")},
        {"--sample-blue", "0,12"},
        {"--sample-red", "63,12"},
        {"--reference-blue", "0,12"},
        {"--reference-red", "63,12"},
        {"--width", "3"},
        {"--sample-nm", "400,720"},
        {"--reference-nm", "400,720"},
        {"--trace", "transmittance"},
        {"--export", path("out.txt")},
    };
    const struct {
        std::string option;
        std::optional<std::string> value;
        std::string named;  // the option the error line starts with
    } cases[] = {
        {"--sample", path("missing.jpg"), "--sample"},
        {"--sample", path("garbage.jpg"), "--sample"},
        {"--reference", path("png-named.bmp"), "--reference"},
        {"--reference", path("picture.gif"), "--reference"},
        {"--reference", path("folder.png"), "--reference"},
        {"--reference", path("cut.png"), "--reference"},
        {"--reference", "", "--reference-blue"},
        {"--sample", "", "--sample-blue"},
        // Without its ends a band is a point: refused, not a block of NANs.
        {"--sample-blue", "", "--sample-blue"},
        {"--sample-red", "", "--sample-red"},
        {"--reference-red", "", "--reference-red"},
        {"--width", "0", "--width"},
        {"--width", "100", "--width"},
        {"--width", "5x", "--width"},
        {"--width", " 5", "--width"},
        {"--width", "99999999999", "--width"},
        {"--sample-red", "64,12", "--sample-red"},
        // Both ends on one pixel: no wavelength scale, refused, not NANs.
        {"--sample-red", "0,12", "--sample-red"},
        {"--reference-red", "0,12", "--reference-red"},
        {"--sample-blue", "0,48", "--sample-blue"},
        {"--reference-red", "-1,12", "--reference-red"},
        {"--reference-blue", "0;12", "--reference-blue"},
        {"--reference-blue", "0,12,1", "--reference-blue"},
        {"--reference-blue", "2147483648,0", "--reference-blue"},
        {"--sample-nm", "199.9,720", "--sample-nm"},
        {"--sample-nm", "400,1000", "--sample-nm"},
        {"--sample-nm", "400,720x", "--sample-nm"},
        {"--sample-nm", "nan,720", "--sample-nm"},
        {"--sample-nm", "1e999,720", "--sample-nm"},
        {"--reference-nm", "700,700.9", "--reference-nm"},
        {"--reference-nm", "400,5,720", "--reference-nm"},
        {"--trace", "colour", "--trace"},
        {"--export", "", "--export"},
        {"--export", path("no-such-folder/out.txt"), "--export"},
        {"--export", dir.path().toStdString(), "--export"},
        {"--export", "/dev/null", "--export"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option + " " + c.value.value_or("(dropped)"));
        auto options = sound;
        if (c.value && !c.value->empty())
            options[c.option] = *c.value;
        else
            options.erase(c.option);
        std::vector<std::string> args;
        for (const auto& [option, value] : options)
            args.insert(args.end(), {option, value});
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        const auto said = lines(r.err, "\n");
        ASSERT_EQ(said.size(), 1u) << r.err;
        EXPECT_EQ(said[0].rfind(c.named + ": ", 0), 0u) << said[0];
        EXPECT_FALSE(exists("out.txt"));
    }

    const std::vector<std::string> sample = {"--sample",     path("s.jpg"), "--sample-blue", "0,12",
                                             "--sample-red", "63,12",       "--export",      "-"};
    const struct {
        std::vector<std::string> extra;
        std::string named;
    } shapes[] = {
        {{"--width", "2", "--width", "3"}, "--width"},
        {{"--colour", "red"}, "--colour"},
        {{"stray"}, "\"stray\""},
        {{"--trace", "intensity-both"}, "--trace"},
        {{"--width"}, "--width"},
        // A named lamp line needs the lamp, a line of it and a band point.
        {{"--lamp-line", "546.07@100"}, "--lamp-line"},
        {{"--lamp", path("r.png"), "--lamp-blue", "0,12", "--lamp-red", "63,12", "--lamp-line", "546.07"}, "--lamp-line"},
        {{"--lamp", path("r.png"), "--lamp-blue", "0,12", "--lamp-red", "63,12", "--lamp-line", "550@10"},
         "--lamp-line"},
        {{"--lamp", path("r.png"), "--lamp-blue", "0,12", "--lamp-red", "63,12", "--lamp-line", "546.07@-3"},
         "--lamp-line"},
        {{"--lamp", path("r.png"), "--lamp-blue", "0,12", "--lamp-red", "63,12", "--lamp-line"}, "--lamp-line"},
        // The lamp's kind is one of the three, needs the lamp, and its lines are
        // those a named line must be one of.
        {{"--lamp", path("r.png"), "--lamp-blue", "0,12", "--lamp-red", "63,12", "--lamp-kind", "argon"}, "--lamp-kind"},
        {{"--lamp", path("r.png"), "--lamp-blue", "0,12", "--lamp-red", "63,12", "--lamp-kind"}, "--lamp-kind"},
        {{"--lamp-kind", "neon"}, "--lamp-kind"},
        {{"--lamp", path("r.png"), "--lamp-blue", "0,12", "--lamp-red", "63,12", "--lamp-line", "546.07@10",
          "--lamp-kind", "neon"},
         "--lamp-line"},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.named);
        auto args = sample;
        args.insert(args.end(), s.extra.begin(), s.extra.end());
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(lines(r.err, "\n").size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind(s.named + ": ", 0), 0u) << r.err;
    }

    // Numbers no lamp line or band can have are refused before the lamp is read.
    for (const auto& [pin, said] :
         {std::pair{"546.07@1e62", "give a band point from 0 to 1048576 after the @"},
          {"546.07@1048577", "give a band point from 0 to 1048576 after the @"},
          {"1e62@428", "give the line's wavelength from 200.0 to 999.9 nm before the @"},
          {"-546.07@428", "give the line's wavelength from 200.0 to 999.9 nm before the @"}}) {
        auto args = sample;
        args.insert(args.end(), {"--lamp", path("r.png"), "--lamp-blue", "0,12", "--lamp-red", "63,12", "--lamp-line", pin});
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "--lamp-line: \"" + std::string(pin) + "\": " + said + "\n");
    }

    // A damaged picture's line says what is wrong with it, also when the
    // damage lies in rows after the band's, which are not decoded: a file
    // cut short there, or cut and another file's start spliced in.
    {
        QFile whole(QString::fromStdString(path("s.jpg")));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        const auto write = [&](const char* name, const QByteArray& content) {
            QFile file(QString::fromStdString(path(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        write("cut.jpg", bytes.chopped(40));
        write("cut-below.jpg", bytes.left(bytes.size() * 8 / 10));
        write("spliced.jpg", bytes.left(bytes.size() * 8 / 10) + bytes);
    }
    for (const auto& [name, why] : {std::pair{"cut.jpg", "the file ends before the picture does"},
                                    {"cut-below.jpg", "the file ends before the picture does"},
                                    {"spliced.jpg", "its compressed data is damaged"},
                                    {"garbage.jpg", "it is not a JPEG file"}}) {
        const Outcome r = run({"--sample", path(name), "--sample-blue", "0,12", "--sample-red", "63,12", "--export", "-"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "--sample: \"" + path(name) + "\" does not decode as a JPEG picture: " + why + "\n");
    }

    // The sound run itself works, so each failure above is the one change.
    const Outcome good = run({"--sample", path("s.jpg"), "--reference", path("r.png"), "--sample-blue", "0,12",
                          "--sample-red", "63,12", "--reference-blue", "0,12", "--reference-red", "63,12",
                          "--width", "3", "--trace", "transmittance", "--export", path("out.txt")});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_TRUE(exists("out.txt"));
}

// A photograph with a few bytes changed far below its band: libjpeg sees
// such damage only when it decodes those rows, often only at the end
// marker.  Every road that reads a photograph refuses it, in the line a
// damaged picture gets, and writes nothing.
TEST_F(BatchRuns, ChangedBytesBelowTheBandRefuseThePhotographInEveryRoad)
{
    // Fine grain everywhere, so that the coded data is dense.
    QImage image(300, 240, QImage::Format_RGB32);
    std::minstd_rand grain(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int v = y >= 20 && y < 30 ? 200 : 40;
            image.setPixel(x, y, qRgb(v + int(grain() % 40), v + int(grain() % 40), v / 2 + int(grain() % 40)));
        }
    const std::string good = save(image, "good.jpg", "JPEG");
    const std::string bytes = read("good.jpg");
    // Changed in the last tenth of the file, where only the bottom rows lie.
    std::string changed = bytes;
    for (std::size_t k = 0; k < 4; ++k)
        changed[bytes.size() * 9 / 10 + k] ^= static_cast<char>(0xA5);
    const auto* data = reinterpret_cast<const std::uint8_t*>(changed.data());
    ASSERT_EQ(decodeJpeg(data, changed.size(), std::size_t{1} << 30).outcome, JpegOutcome::damaged);
    std::ofstream(path("changed.jpg"), std::ios::binary) << changed;
    const std::string damaged = path("changed.jpg");
    const std::string why = "\"" + damaged + "\" does not decode as a JPEG picture: its compressed data is damaged";
    std::ofstream(path("series.csv")) << "photograph,concentration\ngood.jpg,0.1\nchanged.jpg,0.2\ngood.jpg,0.3\n";

    const std::vector<std::string> bands = {"--sample-blue", "0,25", "--sample-red", "299,25", "--reference-blue",
                                            "0,25", "--reference-red", "299,25", "--width", "5"};
    const struct {
        const char* road;
        std::vector<std::string> args;
        std::string named;
    } roads[] = {
        {"sample", {"--sample", damaged, "--reference", good}, "--sample"},
        {"reference", {"--sample", good, "--reference", damaged}, "--reference"},
        {"a shot of several", {"--sample", good + "," + damaged, "--reference", good}, "--sample"},
        {"dark", {"--sample", good, "--reference", good, "--dark", damaged}, "--dark"},
        {"lamp",
         {"--sample", good, "--reference", good, "--lamp", damaged, "--lamp-blue", "0,25", "--lamp-red", "299,25"},
         "--lamp"},
        {"series", {"--series", path("series.csv"), "--reference", good, "--at", "550"}, "--series"},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        std::vector<std::string> args = r.args;
        args.insert(args.end(), bands.begin(), bands.end());
        const bool series = std::string(r.road) == "series";
        if (!series)
            args.insert(args.end(), {"--sample-nm", "400,700", "--reference-nm", "400,700", "--export",
                                     path("out.txt")});
        else
            args.insert(args.end(), {"--sample-nm", "400,700", "--reference-nm", "400,700", "--series-out",
                                     path("out.txt")});
        const Outcome refused = run(args);
        EXPECT_EQ(refused.exitCode, 2) << refused.err;
        EXPECT_EQ(refused.err, r.named + ": " + why + "\n");
        EXPECT_FALSE(exists("out.txt"));
    }
}

TEST_F(BatchRuns, OutputsNeverLandOnAnInputOrOnEachOther)
{
    const std::string sample = save(bandImage(40, 20, QRect(0, 5, 40, 5), qRgb(90, 90, 90)), "victim.png", "PNG");
    const std::string reference = save(bandImage(40, 20, QRect(0, 5, 40, 5), qRgb(60, 60, 60)), "ref.png", "PNG");
    const std::string lamp = save(lampPicture(), "lamp.png", "PNG");
    ASSERT_TRUE(QFile::link(QString::fromStdString(sample), QString::fromStdString(path("alias.png"))));
    ASSERT_TRUE(QFile::link(QString::fromStdString(lamp), QString::fromStdString(path("lamp-alias.png"))));
    ASSERT_EQ(::link(sample.c_str(), path("hard.png").c_str()), 0);
    ASSERT_EQ(::link(lamp.c_str(), path("hard-lamp.png").c_str()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("x"));
    const std::string before = read("victim.png");
    const std::string lampBefore = read("lamp.png");
    const std::vector<std::string> photographs = {"--sample", sample, "--sample-blue", "0,7", "--sample-red", "39,7",
                                                  "--reference", reference, "--reference-blue", "0,7",
                                                  "--reference-red", "39,7", "--lamp", lamp, "--lamp-blue", "0,30",
                                                  "--lamp-red", "599,30", "--width", "9"};
    const struct {
        std::vector<std::string> outputs;
        std::string named;
    } cases[] = {
        {{"--export", sample}, "--export"},
        {{"--export", path("hard.png")}, "--export"},                    // another name, the same inode
        {{"--export", path("alias.png")}, "--export"},                   // a symbolic link to it
        {{"--export", path("./victim.png")}, "--export"},                // another spelling
        {{"--plot", reference}, "--plot"},
        {{"--plot", path("x.png"), "--export", path("x.png")}, "--plot"},  // neither exists yet
        // Every input is protected from every output, the lamp too.
        {{"--export", lamp}, "--export"},
        {{"--plot", lamp}, "--plot"},
        {{"--export", path("hard-lamp.png")}, "--export"},
        {{"--plot", path("x/../lamp.png")}, "--plot"},
        {{"--export", path("lamp-alias.png")}, "--export"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outputs.back());
        auto args = photographs;
        args.insert(args.end(), c.outputs.begin(), c.outputs.end());
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        ASSERT_EQ(lines(r.err, "\n").size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind(c.named + ": ", 0), 0u) << r.err;
        EXPECT_FALSE(exists("x.png"));
    }
    EXPECT_EQ(read("victim.png"), before);
    EXPECT_TRUE(read("lamp.png") == lampBefore);

    // The same run with outputs of their own is sound.
    auto args = photographs;
    args.insert(args.end(), {"--export", path("out.txt"), "--plot", path("out.png")});
    const Outcome sound = run(args);
    EXPECT_EQ(sound.exitCode, 0) << sound.err;
}

TEST_F(BatchRuns, AnOutputPathTooLongIsSaidToBeSo)
{
    const std::string picture = save(bandImage(40, 20, QRect(0, 5, 40, 5), qRgb(90, 80, 70)), "p.png", "PNG");
    const std::string deep = path(std::string(300, 'd') + "/" + std::string(300, 'e'));
    std::string longer = path("f");
    while (longer.size() < PATH_MAX)
        longer += "/" + std::string(200, 'g');
    const struct {
        std::string option;
        std::string file;
    } cases[] = {
        {"--export", longer + "/out.txt"},
        {"--plot", longer + "/out.png"},
        {"--export", deep + "/out.txt"},  // a folder's name past the longest one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option + " " + std::to_string(c.file.size()));
        const Outcome r = run({"--sample", picture, "--sample-blue", "0,7", "--sample-red", "39,7", c.option, c.file});
        EXPECT_EQ(r.exitCode, 2);
        const auto said = lines(r.err, "\n");
        ASSERT_EQ(said.size(), 1u) << r.err;
        EXPECT_EQ(said[0].rfind(c.option + ": ", 0), 0u) << said[0];
        EXPECT_NE(said[0].find(" the system allows; give a shorter one"), std::string::npos) << said[0];
    }
}

TEST_F(BatchRuns, HelpDescribesTheOptions)
{
    const Outcome r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--sample", "--reference-nm", "--width", "--trace", "--export", "--abscissa", "--plot",
                               "--plot-size"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

namespace {

int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

}  // namespace

TEST_F(BatchRuns, PlotIsWrittenInEachFormatAtItsSize)
{
    // A sample band brightening from left to right and a grey reference.
    QImage sampleImage(120, 40, QImage::Format_RGB32);
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 40; ++y)
            sampleImage.setPixel(x, y, qRgb(2 * x, x, 255 - 2 * x));
    const std::string sample = save(sampleImage, "sample.png", "PNG");
    const std::string reference = save(bandImage(120, 40, QRect(0, 0, 120, 40), qRgb(90, 90, 90)), "ref.bmp", "BMP");
    const std::vector<std::string> photographs = {"--sample",         sample,   "--reference",     reference,
                                                  "--sample-blue",    "5,20",   "--sample-red",    "110,20",
                                                  "--reference-blue", "10,10",  "--reference-red", "100,30"};

    const struct {
        std::string file;
        std::optional<std::string> size;
        int width;
        int height;
    } cases[] = {
        {"plot.png", std::nullopt, 1200, 800}, {"Small.PNG", "320x240", 320, 240}, {"wide.png", "10000x240", 10000, 240},
        {"plot.svg", "640x480", 640, 480},     {"Plot.Svg", std::nullopt, 1200, 800}, {"plot.pdf", "700x500", 700, 500},
        {"PLOT.PDF", std::nullopt, 1200, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto args = photographs;
        args.insert(args.end(), {"--plot", path(c.file)});
        if (c.size)
            args.insert(args.end(), {"--plot-size", *c.size});
        const Outcome r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "");
        const std::string bytes = read(c.file);
        const std::string extension = QFileInfo(QString::fromStdString(c.file)).suffix().toLower().toStdString();
        if (extension == "png") {
            QImage image;
            ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(bytes), "PNG"));
            EXPECT_EQ(image.size(), QSize(c.width, c.height));
            if (c.width == 1200) {
                // Both spectra are drawn: the sample's red series and the
                // reference's total, drawn last, in purple.
                EXPECT_GT(pixelsOf(image, qRgb(255, 0, 0)), 500);
                EXPECT_GT(pixelsOf(image, qRgb(128, 0, 128)), 1500);
                // The chart was never laid out on a screen: its ticks are
                // spaced for the picture all the same, a grid line at each.
                const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
                EXPECT_GE(gridLines(rgb, QRect(150, 100, 950, 550), Qt::Vertical).size(), 3u);
            }
        } else if (extension == "svg") {
            EXPECT_EQ(bytes.rfind("<?xml", 0), 0u);
            EXPECT_NE(bytes.find("<svg"), std::string::npos);
            const std::string viewBox =
                "viewBox=\"0 0 " + std::to_string(c.width) + " " + std::to_string(c.height) + "\"";
            EXPECT_NE(bytes.find(viewBox), std::string::npos) << viewBox;
        } else {
            EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
            EXPECT_NE(bytes.find("%%EOF", bytes.size() > 16 ? bytes.size() - 16 : 0), std::string::npos);
        }
    }

    // Drawing the chart changes nothing in the export, under a comma locale too.
    for (const char* locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        auto args = photographs;
        args.insert(args.end(), {"--trace", "transmittance", "--export", "-"});
        const Outcome alone = run(args, locale);
        args.insert(args.end(), {"--plot", path("with-export.png")});
        const Outcome both = run(args, locale);
        ASSERT_EQ(alone.exitCode, 0) << alone.err;
        ASSERT_EQ(both.exitCode, 0) << both.err;
        EXPECT_EQ(both.out, alone.out);
        EXPECT_EQ(both.err, alone.err);
        EXPECT_TRUE(exists("with-export.png"));
    }
}

TEST_F(BatchRuns, TheSmallestChartStillDrawsItsTrace)
{
    // A transmittance running across the band, drawn at the smallest size
    // the tool takes: the trace (red) crosses most of the chart's width.
    const std::string sample =
        save(bandImage(120, 40, QRect(0, 0, 120, 40), qRgb(60, 70, 80)), "sample.png", "PNG");
    const std::string reference =
        save(bandImage(120, 40, QRect(0, 0, 120, 40), qRgb(120, 140, 160)), "reference.png", "PNG");
    const Outcome r = run({"--sample", sample, "--reference", reference, "--sample-blue", "5,20", "--sample-red",
                           "110,20", "--reference-blue", "5,20", "--reference-red", "110,20", "--trace",
                           "transmittance", "--plot", path("small.png"), "--plot-size", "320x240"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(path("small.png"))));
    ASSERT_EQ(image.size(), QSize(320, 240));
    int tracedColumns = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool traced = false;
        for (int y = 0; y < image.height() && !traced; ++y)
            traced = (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        tracedColumns += traced;
    }
    EXPECT_GT(tracedColumns, image.width() / 2);
}

TEST_F(BatchRuns, PlotOptionsAreCheckedBeforeAnythingIsWritten)
{
    const std::string picture =
        save(bandImage(60, 30, QRect(0, 10, 60, 5), qRgb(250, 250, 250)), "p.png", "PNG");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    const std::vector<std::string> base = {"--sample", picture, "--sample-blue", "0,12", "--sample-red", "59,12"};
    const struct {
        std::vector<std::string> extra;
        std::string named;
    } cases[] = {
        {{"--plot", path("plot.jpg")}, "--plot"},
        {{"--plot", path("plot")}, "--plot"},
        {{"--plot", path("plot.png.txt")}, "--plot"},
        {{"--plot", "-"}, "--plot"},
        {{"--plot", ""}, "--plot"},
        {{"--plot", path("folder.png")}, "--plot"},
        {{"--plot", path("no-such-folder/plot.png")}, "--plot"},
        {{"--plot", path("plot.png"), "--plot-size", "99x800"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "319x240"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "320x239"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "1200x10001"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "-1200x800"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "1200"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "1200x"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "x800"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "1200x800x2"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "12o0x800"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "1200*800"}, "--plot-size"},
        {{"--plot", path("plot.png"), "--plot-size", "99999999999x800"}, "--plot-size"},
        {{"--plot-size", "800x600", "--export", path("out.txt")}, "--plot-size"},
        {{"--plot", path("plot.png"), "--abscissa", "nm"}, "--abscissa"},
        {{"--plot", path("plot.png"), "--plot", path("other.png")}, "--plot"},
        {{"--abscissa", "pixel"}, "--export"},
        {{}, "--export"},
    };
    for (const auto& c : cases) {
        auto args = base;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(c.extra.empty() ? std::string("nothing") : c.extra.back());
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(lines(r.err, "\n").size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind(c.named + ": ", 0), 0u) << r.err;
        EXPECT_FALSE(exists("plot.png"));
        EXPECT_FALSE(exists("other.png"));
        EXPECT_FALSE(exists("out.txt"));
    }

    // A name the file system refuses passes the checks but not the writing:
    // the export is written all the same.
    const std::string tooLong = path(std::string(300, 'n') + ".png");
    auto args = base;
    args.insert(args.end(), {"--plot", tooLong, "--export", path("out.txt")});
    const Outcome r = run(args);
    EXPECT_EQ(r.exitCode, 1);
    const auto said = lines(r.err, "\n");
    ASSERT_EQ(said.size(), 1u) << r.err;
    EXPECT_EQ(said[0].rfind("--plot: ", 0), 0u) << said[0];
    EXPECT_NE(said[0].find(tooLong), std::string::npos) << said[0];
    EXPECT_TRUE(exists("out.txt"));
}

TEST_F(BatchRuns, PixelAbscissaStopsThePlotOnPointLikeEnds)
{
    const std::string scale = "Scale parameters must allow a finite range of pixels or wavelengths to be displayed.  "
                              "Please assign spectral range. Possible cause: missing image.";
    const std::string picture = save(bandImage(50, 50, QRect(0, 0, 50, 50), qRgb(200, 200, 200)), "p.png", "PNG");
    const std::vector<std::string> sampleBand = {"--sample", picture, "--sample-blue", "5,10", "--sample-red", "45,10"};
    const std::vector<std::string> samplePoint = {"--sample", picture, "--sample-blue", "7,7", "--sample-red", "7,7"};
    const std::vector<std::string> referenceBand = {"--reference", picture, "--reference-blue", "5,30",
                                                    "--reference-red", "45,30"};
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* what;
        std::vector<std::string> args;
        bool stops;
    } cases[] = {
        {"both bands, pixel", join(join(sampleBand, referenceBand), {"--abscissa", "pixel"}), false},
        // The reference not given keeps its ends at 0,0, as the window's
        // fields do, and both are tested whatever the trace.
        {"sample alone, pixel", join(sampleBand, {"--abscissa", "pixel"}), true},
        {"sample alone, default abscissa", sampleBand, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string figure = "figure" + std::to_string(n) + ".png";
        const std::string exported = "export" + std::to_string(n++) + ".txt";
        const Outcome withPlot = run(join(c.args, {"--plot", path(figure), "--export", path(exported)}));
        const Outcome exportOnly = run(join(c.args, {"--export", "-"}));
        EXPECT_EQ(exportOnly.exitCode, 0) << exportOnly.err;
        // Either way the export holds the records.
        EXPECT_EQ(read(exported), exportOnly.out);
        EXPECT_FALSE(exportOnly.out.empty());
        // The plot says what the export-only run says, in the same order;
        // a plot that stops adds one line about the figure.
        const auto alone = lines(exportOnly.err, "\n");
        const auto said = lines(withPlot.err, "\n");
        if (c.stops) {
            EXPECT_EQ(withPlot.exitCode, 1);
            ASSERT_FALSE(alone.empty());
            EXPECT_EQ(alone.back(), scale);
            ASSERT_EQ(said.size(), alone.size() + 1) << withPlot.err;
            EXPECT_EQ(std::vector<std::string>(said.begin(), said.end() - 1), alone);
            EXPECT_EQ(said.back().rfind("--plot: ", 0), 0u) << said.back();
            EXPECT_NE(said.back().find(path(figure)), std::string::npos) << said.back();
            EXPECT_FALSE(exists(figure));
        } else {
            EXPECT_EQ(withPlot.exitCode, 0) << withPlot.err;
            EXPECT_EQ(said, alone);
            EXPECT_EQ(withPlot.err.find("Scale parameters"), std::string::npos) << withPlot.err;
            EXPECT_FALSE(QImage(QString::fromStdString(path(figure))).isNull());
        }
    }
    // A photograph given with both ends on one pixel has no wavelengths at
    // all: refused whatever the abscissa, before anything is written.
    for (const char* abscissa : {"pixel", "wavelength"}) {
        const Outcome r = run(join(join(samplePoint, referenceBand),
                                   {"--abscissa", abscissa, "--plot", path("point.png"), "--export", path("point.txt")}));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "--sample-red: 7,7 is the blue end too: a band runs between two different ends\n");
        EXPECT_FALSE(exists("point.png"));
        EXPECT_FALSE(exists("point.txt"));
    }
}

TEST_F(BatchRuns, ABentLampCurveGivesEveryBandPointItsWavelength)
{
    save(lampPicture(-0.00008), "bent.png", "PNG");
    save(bandImage(600, 60, QRect(0, 0, 600, 60), qRgb(120, 130, 140)), "white.png", "PNG");
    const Outcome r = run({"--lamp", path("bent.png"), "--lamp-blue", "0,30", "--lamp-red", "599,30", "--sample",
                           path("white.png"), "--sample-blue", "40,30", "--sample-red", "560,30", "--width", "9",
                           "--export", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("lamp fit quadratic: nm = "), std::string::npos) << r.err;
    const std::vector<std::string> rows = lines(r.out, "\r\n");
    ASSERT_GT(rows.size(), 520u);
    const auto truth = [](double x) { return 370 + 0.56 * x - 0.00008 * x * x; };
    // Band point i lies at column 40 + i; the wavelength column is the second.
    // The curve holds up to the last line, at column 515.
    for (const int i : {0, 130, 260, 390, 470}) {
        const std::string& row = rows[std::size_t(i) + 1];
        const std::size_t tab = row.find('\t');
        const double nm = std::stod(row.substr(tab + 1, row.find('\t', tab + 1) - tab - 1));
        EXPECT_NEAR(nm, truth(40 + i), 0.3) << "band point " << i;
    }
}

TEST_F(BatchRuns, ALampPhotographGivesTheWavelengths)
{
    save(lampPicture(), "lamp.png", "PNG");
    save(bandImage(600, 60, QRect(0, 0, 600, 60), qRgb(120, 130, 140)), "white.png", "PNG");
    const std::vector<std::string> lamp = {"--lamp", path("lamp.png"), "--lamp-blue", "0,30", "--lamp-red", "599,30",
                                           "--width", "9", "--export", "-"};
    const auto withLamp = [&](std::vector<std::string> more) {
        more.insert(more.end(), lamp.begin(), lamp.end());
        return run(more);
    };
    // The first and the last wavelength of the export's first block.
    const auto ends = [](const std::string& exported) {
        const std::vector<std::string> rows = lines(exported, "\r\n");
        EXPECT_GT(rows.size(), 3u);
        const auto second = [](const std::string& row) { return row.substr(row.find('\t') + 1, row.find('\t', row.find('\t') + 1) - row.find('\t') - 1); };
        std::size_t last = rows.size() - 1;
        while (last > 1 && rows[last].rfind(" ", 0) == 0)
            --last;  // the block ends with a row of blanks
        return std::pair{second(rows[1]), second(rows[last])};
    };

    // Across the lamp's band, and tilted across it: 400.0 to 660.0 nm.
    for (const auto& [blue, red] : {std::pair{"40,30", "560,30"}, {"40,5", "560,55"}}) {
        SCOPED_TRACE(std::string(blue) + " to " + red);
        const Outcome r = withLamp({"--sample", path("white.png"), "--sample-blue", blue, "--sample-red", red});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(ends(r.out), (std::pair<std::string, std::string>{"400", "660"}));
        const std::vector<std::string> said = lines(r.err, "\n");
        ASSERT_GE(said.size(), 6u) << r.err;
        for (std::size_t i = 0; i + 1 < said.size(); ++i)
            EXPECT_EQ(said[i].rfind("lamp line ", 0), 0u) << said[i];
        EXPECT_EQ(said.back().rfind("lamp fit straight: nm = ", 0), 0u) << said.back();
    }

    // Wavelengths given win for their photograph.
    const Outcome given = withLamp(
        {"--sample", path("white.png"), "--sample-blue", "40,30", "--sample-red", "560,30", "--sample-nm", "410,700"});
    EXPECT_EQ(given.exitCode, 0) << given.err;
    EXPECT_EQ(ends(given.out), (std::pair<std::string, std::string>{"410", "700"}));

    // A band marked backwards against the lamp's; a lamp without lines; a
    // lamp without its ends: refused, nothing written.
    const struct {
        std::vector<std::string> args;
        std::string starts;
    } refusals[] = {
        {{"--sample", path("white.png"), "--sample-blue", "560,30", "--sample-red", "40,30", "--lamp", path("lamp.png"),
          "--lamp-blue", "0,30", "--lamp-red", "599,30", "--export", path("out.txt")},
         "--sample-blue: the lamp gives this end 660.0 nm"},
        {{"--sample", path("white.png"), "--sample-blue", "40,30", "--sample-red", "560,30", "--lamp",
          path("white.png"), "--lamp-blue", "0,30", "--lamp-red", "599,30", "--export", path("out.txt")},
         "--lamp: No lamp lines found"},
        {{"--sample", path("white.png"), "--sample-blue", "40,30", "--sample-red", "560,30", "--lamp", path("lamp.png"),
          "--lamp-red", "599,30", "--export", path("out.txt")},
         "--lamp-blue: missing"},
    };
    for (const auto& refusal : refusals) {
        const Outcome r = run(refusal.args);
        EXPECT_EQ(r.exitCode, 2);
        // The lamp's lines, when found, are told first; the refusal is the last line.
        const std::vector<std::string> said = lines(r.err, "\n");
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back().rfind(refusal.starts, 0), 0u) << r.err;
        EXPECT_FALSE(exists("out.txt"));
    }
}

// A lamp calibration the tool is not sure of is refused with what to do,
// never exported; a line named by the user settles it.
TEST_F(BatchRuns, ALampCalibrationIsOfferedOnlyWhenSure)
{
    save(ambiguousLampPicture(), "ambiguous.png", "PNG");
    // The lamp's lines in the first 600 of 1400 columns: its band, marked
    // across the whole picture, would reach 1079.5 nm.
    const QImage lamp = lampPicture();
    QImage far(1400, 60, QImage::Format_RGB32);
    far.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 600; ++x)
            far.setPixel(x, y, lamp.pixel(x, y));
    save(far, "far.png", "PNG");
    save(bandImage(600, 60, QRect(0, 0, 600, 60), qRgb(120, 130, 140)), "white.png", "PNG");
    const auto runWith = [&](const std::string& lampFile, std::vector<std::string> more) {
        const std::string red = lampFile == "far.png" ? "1399,30" : "599,30";
        std::vector<std::string> args = {"--lamp",        path(lampFile), "--lamp-blue",  "0,30",
                                         "--lamp-red",    red,            "--sample",     path("white.png"),
                                         "--sample-blue", "40,30",        "--sample-red", "560,30",
                                         "--width",       "9",            "--export",     path("out.txt")};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    };

    const struct {
        const char* lamp;
        std::string starts;
    } refusals[] = {
        {"ambiguous.png", "--lamp: The peaks can be named in more than one way: as "},
        {"far.png", "--lamp: The lines named put the band's ends at 380.0 and 1079.5 nm, beyond the 200.0 to 999.9 "
                    "nm a band may span."},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.lamp);
        const Outcome r = runWith(refusal.lamp, {});
        EXPECT_EQ(r.exitCode, 2);
        const std::vector<std::string> said = lines(r.err, "\n");
        ASSERT_EQ(said.size(), 1u) << r.err;
        EXPECT_EQ(said[0].rfind(refusal.starts, 0), 0u) << said[0];
        EXPECT_NE(said[0].find("Name a line you know with --lamp-line NM@POINT (its strongest peaks lie at band "
                               "points "),
                  std::string::npos)
            << said[0];
        EXPECT_FALSE(exists("out.txt"));
    }

    // The green mercury line named at its peak (column 87.8): the rest follow.
    const Outcome pinned = runWith("ambiguous.png", {"--lamp-line", "546.07@88"});
    ASSERT_EQ(pinned.exitCode, 0) << pinned.err;
    EXPECT_NE(pinned.err.find("lamp line Hg 546.07 nm at band point 86."), std::string::npos) << pinned.err;
    EXPECT_NE(pinned.err.find(", residual "), std::string::npos);
    EXPECT_NE(pinned.err.find(" (pinned)"), std::string::npos) << pinned.err;
    const std::vector<std::vector<std::string>> rows = dataRows(read("out.txt"));
    ASSERT_GE(rows.size(), 521u);
    EXPECT_NEAR(number(rows[0][1]), 520 + 0.3 * 40, 0.1);
    EXPECT_NEAR(number(rows[520][1]), 520 + 0.3 * 560, 0.1);
}

// --lamp-kind names the lamp photographed: its lines calibrate the band.  A
// lamp calibrated with another's lines, or a band of even peaks that is no
// lamp's, is refused with what to do; nothing is written.
TEST_F(BatchRuns, TheLampKindNamesWhoseLinesCalibrate)
{
    save(lampPicture(), "fluorescent.png", "PNG");
    save(neonLampPicture(), "neon.png", "PNG");
    save(hydrogenLampPicture(), "hydrogen.png", "PNG");
    save(ripplePicture(), "ripple.png", "PNG");
    save(bandImage(600, 60, QRect(0, 0, 600, 60), qRgb(120, 130, 140)), "white.png", "PNG");
    const auto runWith = [&](const std::string& lamp, const std::string& kind) {
        std::vector<std::string> args = {"--lamp",     path(lamp),      "--lamp-blue",   "0,30",   "--lamp-red",
                                         "599,30",     "--sample",      path("white.png"), "--sample-blue", "40,30",
                                         "--sample-red", "560,30",      "--width",       "9",      "--export",
                                         path("out.txt")};
        if (!kind.empty())
            args.insert(args.end(), {"--lamp-kind", kind});
        return run(args);
    };

    // Each lamp with its own lines: the sample's ends (columns 40 and 560)
    // take the lamp's wavelengths there.
    const struct {
        const char* lamp;
        const char* kind;
        double blueNm, redNm;
    } named[] = {
        {"fluorescent.png", "", 380 + 0.5 * 40, 380 + 0.5 * 560},
        {"fluorescent.png", "fluorescent", 380 + 0.5 * 40, 380 + 0.5 * 560},
        {"neon.png", "neon", 530 + 0.3 * 40, 530 + 0.3 * 560},
        {"hydrogen.png", "hydrogen", 380 + 0.5 * 40, 380 + 0.5 * 560},
    };
    for (const auto& c : named) {
        SCOPED_TRACE(std::string(c.lamp) + " as " + (*c.kind ? c.kind : "the default"));
        QFile::remove(QString::fromStdString(path("out.txt")));
        const Outcome r = runWith(c.lamp, c.kind);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(lines(r.err, "\n").back().rfind("lamp fit straight: nm = ", 0), 0u) << r.err;
        const std::vector<std::vector<std::string>> rows = dataRows(read("out.txt"));
        ASSERT_GE(rows.size(), 521u);
        EXPECT_NEAR(number(rows[0][1]), c.blueNm, 0.15);
        EXPECT_NEAR(number(rows[520][1]), c.redNm, 0.15);
    }

    // A lamp named wrongly, or no lamp at all: one line, the whole refusal.
    const struct {
        const char* lamp;
        const char* kind;
        std::string said;
    } refused[] = {
        {"neon.png", "", "--lamp: These peaks look more like a neon lamp's lines than a fluorescent lamp's: choose the "
                         "neon lamp.  Choose it with --lamp-kind neon."},
        {"hydrogen.png", "fluorescent", "--lamp: These peaks look more like a hydrogen lamp's lines than a fluorescent "
                                        "lamp's: choose the hydrogen lamp.  Choose it with --lamp-kind hydrogen."},
        {"fluorescent.png", "neon", "--lamp: These peaks look more like a fluorescent lamp's lines than a neon lamp's: "
                                    "choose the fluorescent lamp.  Choose it with --lamp-kind fluorescent."},
        {"ripple.png", "", "--lamp: The peaks are evenly spaced and equally bright"},
        {"ripple.png", "neon", "--lamp: The peaks are evenly spaced and equally bright"},
        {"ripple.png", "hydrogen", "--lamp: The peaks are evenly spaced and equally bright"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.lamp) + " as " + (*c.kind ? c.kind : "the default"));
        QFile::remove(QString::fromStdString(path("out.txt")));
        const Outcome r = runWith(c.lamp, c.kind);
        EXPECT_EQ(r.exitCode, 2);
        const std::vector<std::string> said = lines(r.err, "\n");
        ASSERT_EQ(said.size(), 1u) << r.err;
        EXPECT_EQ(said[0].substr(0, c.said.size()), c.said) << said[0];
        EXPECT_FALSE(exists("out.txt"));
    }
}

// With --find-band the lamp's band is found like the others': a lamp's
// lines in their colours along a strip, on a dark picture.
TEST_F(BatchRuns, FindBandFindsTheLampsBandToo)
{
    QImage lamp(700, 120, QImage::Format_RGB32);
    lamp.fill(qRgb(6, 6, 6));
    const std::pair<double, double> emission[] = {{404.656, 0.4}, {435.833, 0.7}, {487.7, 0.4}, {546.074, 1.0},
                                                  {576.960, 0.2}, {579.066, 0.2}, {587.6, 0.2}, {611.6, 0.9}};
    // 380 nm at column 50, 0.5 nm a column, rows 40 to 80; a camera's colours.
    const auto response = [](double nm, double centre, double width) {
        return std::exp(-std::pow((nm - centre) / width, 2));
    };
    for (int x = 50; x < 650; ++x) {
        const double nm = 380 + 0.5 * (x - 50);
        double light = 0.06;  // the phosphors' faint glow joins the lines
        for (const auto& [line, height] : emission)
            light += height * std::exp(-std::pow((nm - line) / 1.2, 2) / 2);
        const auto level = [&](double share) { return std::min(255, int(std::lround(255 * light * share))); };
        const QRgb colour = qRgb(level(response(nm, 605, 45) + 0.3 * response(nm, 400, 15)), level(response(nm, 535, 45)),
                                 level(response(nm, 450, 40)));
        for (int y = 40; y <= 80; ++y)
            lamp.setPixel(x, y, colour);
    }
    save(lamp, "lamp.png", "PNG");
    save(bandImage(700, 120, QRect(0, 0, 700, 120), qRgb(120, 130, 140)), "white.png", "PNG");
    const Outcome r = run({"--lamp", path("lamp.png"), "--sample", path("white.png"), "--sample-blue", "100,60",
                           "--sample-red", "600,60", "--find-band", "--export", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> said = lines(r.err, "\n");
    ASSERT_FALSE(said.empty());
    int xb = 0, yb = 0, xr = 0, yr = 0, width = 0;
    ASSERT_EQ(std::sscanf(said[0].c_str(), "band: the lamp photograph's band runs from blue end %d,%d to red end %d,%d, width %d",
                          &xb, &yb, &xr, &yr, &width),
              5)
        << r.err;
    EXPECT_NEAR(yb, 60, 3);
    EXPECT_NEAR(yr, 60, 3);
    // The blue end at the blue mercury line (column 161) or before; the
    // dim violet one (column 99) may fall outside.
    EXPECT_LE(xb, 162);
    EXPECT_GE(xr, 513);  // the red europium line
    EXPECT_EQ(said.back().rfind("lamp fit ", 0), 0u) << said.back();
    // The sample's ends take the lamp's wavelengths: columns 100 and 600.
    const std::vector<std::vector<std::string>> rows = dataRows(r.out);
    ASSERT_GE(rows.size(), 501u);
    EXPECT_NEAR(number(rows[0][1]), 405.0, 0.3);
    EXPECT_NEAR(number(rows[500][1]), 655.0, 0.3);
}

namespace {

// A rainbow strip 60 pixels across on a dark picture, from its blue end to
// its red end; the ends may lie outside the picture.
QImage rainbowStrip(int width, int height, double xBlue, double yBlue, double xRed, double yRed)
{
    QImage strip(width, height, QImage::Format_RGB32);
    strip.fill(qRgb(8, 8, 8));
    const double dx = xRed - xBlue, dy = yRed - yBlue, length = std::hypot(dx, dy);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const double along = ((x - xBlue) * dx + (y - yBlue) * dy) / length / length;
            const double across = std::fabs((x - xBlue) * dy - (y - yBlue) * dx) / length;
            if (along < 0 || along > 1 || across > 30)
                continue;
            strip.setPixel(x, y, qRgb(int(220 * std::clamp(2 * along - 0.6, 0.0, 1.0)),
                                      int(220 * std::max(0.0, 1 - std::fabs(along - 0.5) * 2.2)),
                                      int(220 * std::clamp(1 - 2 * along, 0.0, 1.0))));
        }
    return strip;
}

}  // namespace

TEST_F(BatchRuns, FindBandProposesTheEndsOfPhotographsGivenWithout)
{
    // From (100,120) blue to (560,150) red.
    const double length = std::hypot(460, 30);
    save(rainbowStrip(660, 260, 100, 120, 560, 150), "strip.png", "PNG");
    QImage dark(300, 200, QImage::Format_RGB32);
    dark.fill(qRgb(20, 20, 20));
    save(dark, "dark.png", "PNG");

    const Outcome r = run({"--sample", path("strip.png"), "--find-band", "--export", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> said = lines(r.err, "\n");
    ASSERT_EQ(said.size(), 1u) << r.err;
    int xb = 0, yb = 0, xr = 0, yr = 0, width = 0;
    ASSERT_EQ(std::sscanf(said[0].c_str(), "band: the sample photograph's band runs from blue end %d,%d to red end %d,%d, width %d",
                          &xb, &yb, &xr, &yr, &width),
              5)
        << said[0];
    EXPECT_LT(std::hypot(xb - 100, yb - 120), 0.03 * length);
    EXPECT_LT(std::hypot(xr - 560, yr - 150), 0.03 * length);
    EXPECT_NEAR(width, 61, 10);
    EXPECT_EQ(said[0], "band: the sample photograph's band runs from blue end " + std::to_string(xb) + "," +
                           std::to_string(yb) + " to red end " + std::to_string(xr) + "," + std::to_string(yr) +
                           ", width " + std::to_string(width));
    EXPECT_GT(lines(r.out, "\r\n").size(), 400u);  // the proposed band was extracted

    // Ends given are kept; one end alone is still refused; a photograph
    // without a strip is refused with its reason.
    const Outcome kept = run({"--sample", path("strip.png"), "--sample-blue", "100,120", "--sample-red", "560,150",
                              "--find-band", "--export", "-"});
    EXPECT_EQ(kept.exitCode, 0);
    EXPECT_EQ(kept.err, "");
    const Outcome half = run({"--sample", path("strip.png"), "--sample-blue", "100,120", "--find-band", "--export", "-"});
    EXPECT_EQ(half.exitCode, 2);
    EXPECT_EQ(half.err.rfind("--sample-red: missing", 0), 0u) << half.err;
    const Outcome none = run({"--sample", path("dark.png"), "--find-band", "--export", path("out.txt")});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err.rfind("--sample: no bright strip stands out", 0), 0u) << none.err;
    EXPECT_FALSE(exists("out.txt"));
}

// A band found fits its photograph at the width the run extracts, the one
// proposed or one given: a tilted strip running out of the picture gets
// ends its extraction reads in full.  Noise gets no band.
TEST_F(BatchRuns, AFoundBandFitsItsPhotographAtTheRunsWidth)
{
    const struct {
        const char* name;
        double xBlue, yBlue, xRed, yRed;
    } strips[] = {
        {"20 degrees, out of the right edge", 120, 230, 620, 48},
        {"30 degrees, out of the right edge", 100, 260, 620, -40},
        {"-20 degrees, out of the right edge", 120, 90, 620, 272},
        {"30 degrees, blue end out of the left edge", -150, 60, 360, 300},
        {"70 degrees, out of the top", 200, 300, 330, -60},
    };
    for (const auto& strip : strips) {
        save(rainbowStrip(480, 320, strip.xBlue, strip.yBlue, strip.xRed, strip.yRed), "edge.png", "PNG");
        for (const std::vector<std::string>& width : {std::vector<std::string>{}, {"--width", "99"}, {"--width", "21"}}) {
            SCOPED_TRACE(std::string(strip.name) + (width.empty() ? "" : ", width " + width[1]));
            std::vector<std::string> args = {"--sample", path("edge.png"), "--find-band", "--export", "-"};
            args.insert(args.end(), width.begin(), width.end());
            const Outcome r = run(args);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            const std::vector<std::string> said = lines(r.err, "\n");
            ASSERT_EQ(said.size(), 1u) << r.err;
            int xb = 0, yb = 0, xr = 0, yr = 0, proposed = 0;
            ASSERT_EQ(std::sscanf(said[0].c_str(),
                                  "band: the sample photograph's band runs from blue end %d,%d to red end %d,%d, width %d",
                                  &xb, &yb, &xr, &yr, &proposed),
                      5)
                << said[0];
            if (!width.empty()) {
                EXPECT_EQ(std::to_string(proposed), width[1]);
            }
            EXPECT_GT(std::hypot(xr - xb, yr - yb), 150) << said[0];
            EXPECT_GT(lines(r.out, "\r\n").size(), 150u);  // the band was extracted
        }
    }

    // A camera's faint grain on a dark picture, where a strip of it once
    // passed for a band.
    for (const unsigned seed : {6u, 13u, 20u}) {
        SCOPED_TRACE("noise " + std::to_string(seed));
        QImage noise(160, 106, QImage::Format_RGB32);
        std::mt19937 rng(seed);
        std::normal_distribution<double> grain(10, 8);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) {
                const int red = std::clamp(int(std::lround(grain(rng))), 0, 255);
                const int green = std::clamp(int(std::lround(grain(rng))), 0, 255);
                const int blue = std::clamp(int(std::lround(grain(rng))), 0, 255);
                noise.setPixel(x, y, qRgb(red, green, blue));
            }
        save(noise, "noise.png", "PNG");
        const Outcome none = run({"--sample", path("noise.png"), "--find-band", "--export", path("out.txt")});
        EXPECT_EQ(none.exitCode, 2);
        EXPECT_EQ(none.err.rfind("--sample: no bright strip stands out", 0), 0u) << none.err;
        EXPECT_FALSE(exists("out.txt"));
    }
}

TEST_F(BatchRuns, PeaksNamesTheFeaturesTheChartLabels)
{
    // A grey band on row 50 from x 100 to 500 (300 to 700 nm, a nanometre a
    // pixel) with bright lines at 450 and 620 nm and one too faint to count
    // at 520 nm; the sample absorbs around 550 nm.
    const auto band = [](double dipDepth) {
        QImage image(600, 100, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 0));
        for (int x = 100; x <= 500; ++x) {
            const auto bump = [x](double centre, double height, double sigma) {
                return height * std::exp(-0.5 * std::pow((x - centre) / sigma, 2));
            };
            const double level = (60 + bump(250, 150, 3) + bump(420, 100, 3) + bump(320, 8, 3)) *
                                 (1 - bump(350, dipDepth, 12));
            const int v = static_cast<int>(std::lround(level));
            for (int y = 45; y <= 55; ++y)
                image.setPixel(x, y, qRgb(v, v, v));
        }
        return image;
    };
    save(band(0.6), "sample.png", "PNG");
    save(band(0.0), "reference.png", "PNG");
    const auto with = [this](std::vector<std::string> more) {
        return alongRow50(path("sample.png"), path("reference.png"), std::move(more));
    };

    // Alone, without an export: each line names the trace, the abscissa and
    // the value, the same numbers as the export's.
    const Outcome peaks = run(with({"--trace", "intensity-reference", "--peaks"}), "de_DE.UTF-8");
    ASSERT_EQ(peaks.exitCode, 0) << peaks.err;
    EXPECT_EQ(peaks.err, "peak: reference total intensity, 450, 630\n"
                         "peak: reference total intensity, 620, 480\n");
    const Outcome both = run(with({"--trace", "intensity-both", "--peaks", "--export", "-"}));
    ASSERT_EQ(both.exitCode, 0) << both.err;
    const auto rows = dataRows(both.out);
    ASSERT_GT(rows.size(), 400u);
    const std::vector<std::string> said = lines(both.err, "\n");
    ASSERT_EQ(said.size(), 4u) << both.err;
    for (const std::string& line : said) {
        char trace[64] = {};
        double x = 0, value = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "peak: %63[a-z ], %lf, %lf", trace, &x, &value), 3) << line;
        const std::size_t row = static_cast<std::size_t>(std::lround(x - 300));
        const std::size_t column = std::string(trace) == "sample total intensity" ? 5 : 11;
        EXPECT_EQ(number(rows[row][column - 4]), x) << line;
        EXPECT_EQ(number(rows[row][column]), value) << line;
    }

    // The transmittance's dip, the absorbance's peak.
    const Outcome trans = run(with({"--trace", "transmittance", "--peaks"}));
    ASSERT_EQ(trans.exitCode, 0) << trans.err;
    double x = 0, t = 0;
    ASSERT_EQ(std::sscanf(trans.err.c_str(), "peak: transmittance, %lf, %lf\n", &x, &t), 2) << trans.err;
    EXPECT_EQ(lines(trans.err, "\n").size(), 1u) << trans.err;
    EXPECT_EQ(x, 550);
    EXPECT_NEAR(t, 0.4, 0.01);
    const Outcome abs = run(with({"--trace", "absorbance", "--peaks"}));
    ASSERT_EQ(abs.exitCode, 0) << abs.err;
    EXPECT_EQ(abs.err.rfind("peak: absorbance, 550, 0.39", 0), 0u) << abs.err;

    // A plot that stops names no peaks.
    const Outcome stopped = run({"--sample", path("sample.png"), "--sample-blue", "100,50", "--sample-red", "500,50",
                                 "--abscissa", "pixel", "--peaks"});
    EXPECT_EQ(stopped.exitCode, 0) << stopped.err;
    EXPECT_EQ(stopped.err.find("peak:"), std::string::npos) << stopped.err;
    EXPECT_FALSE(stopped.err.empty());
}

// White light through a sample absorbing half of it at 550 nm and through the
// solvent, on a band from x 100 to 500 (300 to 700 nm, a nanometre a pixel)
// whose first 60 and last 60 points the camera sees too dark to measure,
// every pixel off by a little noise.
TEST_F(BatchRuns, StretchesTooDarkToMeasureAreNamedOnceAndNamePeaksNoMore)
{
    const auto band = [](double dipDepth, unsigned seed) {
        std::minstd_rand rng(seed);
        QImage image(600, 100, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 0));
        for (int x = 100; x <= 500; ++x) {
            const bool lit = x >= 160 && x <= 440;
            const double level = lit ? 150 * (1 - dipDepth * std::exp(-0.5 * std::pow((x - 350) / 12.0, 2))) : 3;
            for (int y = 45; y <= 55; ++y) {
                int v[3];
                for (int& channel : v)
                    channel = std::clamp(static_cast<int>(std::lround(level)) + static_cast<int>(rng() % 9) - 4, 0, 255);
                image.setPixel(x, y, qRgb(v[0], v[1], v[2]));
            }
        }
        return image;
    };
    save(band(0.5, 1), "sample.png", "PNG");
    save(band(0.0, 2), "reference.png", "PNG");
    const auto with = [this](std::vector<std::string> more) {
        return alongRow50(path("sample.png"), path("reference.png"), std::move(more));
    };
    const std::string referenceDark =
        "warning: the reference photograph is too dark to measure at band points: 0-59, 341-400\n";

    // The ratio divides by the reference alone; the absorbance's one feature.
    const Outcome abs = run(with({"--trace", "absorbance", "--peaks", "--plot", path("abs.png")}));
    ASSERT_EQ(abs.exitCode, 0) << abs.err;
    ASSERT_EQ(abs.err.rfind(referenceDark, 0), 0u) << abs.err;
    const std::vector<std::string> said = lines(abs.err.substr(referenceDark.size()), "\n");
    ASSERT_EQ(said.size(), 1u) << abs.err;
    double x = 0, value = 0;
    ASSERT_EQ(std::sscanf(said[0].c_str(), "peak: absorbance, %lf, %lf", &x, &value), 2) << abs.err;
    EXPECT_NEAR(x, 550, 4);
    EXPECT_NEAR(value, std::log10(2.0), 0.03);

    // Each intensity on its own photograph, the sample first; the export's
    // bytes are the same with the warnings as without the peaks and plot.
    const Outcome both = run(with({"--trace", "intensity-both", "--export", "-"}));
    ASSERT_EQ(both.exitCode, 0) << both.err;
    EXPECT_EQ(both.err, "warning: the sample photograph is too dark to measure at band points: 0-59, 341-400\n" +
                            referenceDark);
    const Outcome plain = run(with({"--trace", "intensity-both", "--export", "-", "--peaks"}));
    EXPECT_EQ(plain.out, both.out);

    // A reference with no light along its band gives no ratio: a black
    // photograph, or the reference taken off itself as the dark photograph.
    // Its own intensity is still shown, named dark from end to end.
    QImage black(600, 100, QImage::Format_RGB32);
    black.fill(qRgb(0, 0, 0));
    save(black, "black.png", "PNG");
    const std::string refused = "--reference: the reference photograph has no light to measure anywhere along its "
                                "band, so no transmittance or absorbance is computed; photograph the reference again "
                                "with the light on, and check its band's ends and the --dark photograph\n";
    const struct {
        const char* what;
        std::vector<std::string> args;
    } unlit[] = {
        {"black reference", alongRow50(path("sample.png"), path("black.png"), {"--trace", "absorbance"})},
        {"itself as the dark", with({"--trace", "transmittance", "--dark", path("reference.png")})},
    };
    for (const auto& c : unlit) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--export", path("never.txt"), "--plot", path("never.png")});
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, refused);
        EXPECT_FALSE(exists("never.txt"));
        EXPECT_FALSE(exists("never.png"));
    }
    const Outcome blackIntensity =
        run(alongRow50(path("sample.png"), path("black.png"), {"--trace", "intensity-reference", "--export", "-"}));
    EXPECT_EQ(blackIntensity.exitCode, 0);
    EXPECT_EQ(blackIntensity.err, "warning: the reference photograph is too dark to measure at band points: 0-400\n");
}

namespace {

// The numbers of a "series ..." line after each of the given words.
std::vector<double> numbersAfter(const std::string& line, const std::vector<std::string>& words)
{
    std::vector<double> values;
    for (const std::string& word : words) {
        const auto at = line.find(word);
        EXPECT_NE(at, std::string::npos) << word << " in " << line;
        values.push_back(at == std::string::npos ? NAN : std::strtod(line.c_str() + at + word.size(), nullptr));
    }
    return values;
}

}  // namespace

class SeriesRuns : public BatchRuns {
protected:
    // Five standards and two unknowns beside a series file; photographs in
    // the given format.
    std::string writeSeries(const char* format, const char* extension, int offset = 0)
    {
        const std::string text = saveSeriesPhotographs(QDir(dir.path()), format, extension, offset);
        EXPECT_FALSE(text.empty());
        std::ofstream(path("series.csv")) << text;
        return path("series.csv");
    }

    Outcome runSeries(const std::string& series, const char* extension, std::vector<std::string> more = {})
    {
        std::vector<std::string> args = {"--series", series, "--reference", path(std::string("solvent") + extension),
                                         "--sample-blue", "20,20", "--sample-red", "340,20", "--reference-blue",
                                         "20,20", "--reference-red", "340,20", "--sample-nm", "400,700",
                                         "--reference-nm", "400,700", "--width", "9"};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }
};

// Where no second thread can be made (here: every new thread's stack, as
// glibc takes it from the stack limit, larger than the address space), a
// run decodes on the one thread it has and says the same, byte for byte.
TEST_F(SeriesRuns, WithoutASecondThreadTheRunsGiveTheSameResults)
{
    const std::string series = writeSeries("JPEG", ".jpg");
    const auto noThreads = [] {
        const rlimit huge{rlim_t{1} << 46, RLIM_INFINITY};
        ::setrlimit(RLIMIT_STACK, &huge);
    };
    const std::vector<std::string> pair = {"--sample", path("u1.jpg"), "--reference", path("solvent.jpg"),
                                           "--sample-blue", "20,20", "--sample-red", "340,20", "--reference-blue",
                                           "20,20", "--reference-red", "340,20", "--width", "9", "--export", "-"};
    std::vector<std::string> seriesArgs = {"--series", series, "--reference", path("solvent.jpg"), "--sample-blue",
                                           "20,20", "--sample-red", "340,20", "--reference-blue", "20,20",
                                           "--reference-red", "340,20", "--sample-nm", "400,700", "--reference-nm",
                                           "400,700", "--width", "9"};
    for (const auto& [what, args] : {std::pair{"two photographs", pair}, {"series", seriesArgs}}) {
        SCOPED_TRACE(what);
        const Outcome usual = run(args);
        ASSERT_EQ(usual.exitCode, 0) << usual.err;
        const Outcome alone = runProgram(VANTREL_BATCH_PATH, args, "C.UTF-8", noThreads);
        EXPECT_EQ(alone.exitCode, 0) << alone.err;
        EXPECT_EQ(alone.out, usual.out);
        EXPECT_EQ(alone.err, usual.err);
    }
}

TEST_F(SeriesRuns, LinearLightGivesTheAbsorptivityAndTheUnknowns)
{
    for (const auto& [format, extension] : {std::pair{"PNG", ".png"}, std::pair{"JPEG", ".jpg"}}) {
        SCOPED_TRACE(format);
        const std::string series = writeSeries(format, extension);
        const Outcome r = runSeries(series, extension, {"--linear", "--series-out", path("table.csv")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto out = lines(r.err, "\n");
        ASSERT_EQ(out.size(), 3u) << r.err;
        EXPECT_EQ(out[0].rfind("series fit: slope ", 0), 0u) << out[0];
        EXPECT_NE(out[0].find(" nm over 5 standards"), std::string::npos) << out[0];
        const auto fit = numbersAfter(out[0], {"slope ", "intercept ", "r2 ", "at "});
        EXPECT_NEAR(fit[0], 1.0, 0.02);  // the absorptivity at the peak
        EXPECT_NEAR(fit[1], 0.0, 0.01);
        EXPECT_GE(fit[2], 0.999);
        EXPECT_NEAR(fit[3], 520.0, 6.0);  // the most concentrated standard's peak, on its noisy flat top
        const struct {
            const char* name;
            double concentration;
        } unknowns[] = {{"u1", 0.25}, {"u2", 0.45}};
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string start = std::string("series unknown: ") + unknowns[i].name + extension + " concentration ";
            ASSERT_EQ(out[1 + i].rfind(start, 0), 0u) << out[1 + i];
            const auto value = numbersAfter(out[1 + i], {" concentration ", " +- "});
            EXPECT_NEAR(value[0], unknowns[i].concentration, 0.02 * unknowns[i].concentration) << out[1 + i];
            EXPECT_GT(value[1], 0.0);
            EXPECT_LT(value[1], 0.02);
        }
        const auto table = lines(read("table.csv"), "\n");
        ASSERT_EQ(table.size(), 8u);
        EXPECT_EQ(table[0].rfind("photograph,concentration,absorbance at ", 0), 0u) << table[0];
        EXPECT_EQ(table[3].rfind(std::string("u1") + extension + ",,", 0), 0u) << table[3];

        // The camera's values themselves give a line far from the substance's.
        const Outcome plain = runSeries(series, extension, {"--at", "520"});
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        EXPECT_LT(numbersAfter(plain.err, {"slope "})[0], 0.8) << plain.err;
    }
}

// Every photograph of the series and the reference with the camera's
// offset, and a dark photograph of it: the series reads as without the offset.
TEST_F(SeriesRuns, ADarkPhotographIsTakenOffEveryPhotograph)
{
    const Outcome clean = runSeries(writeSeries("PNG", ".png"), ".png", {"--at", "520"});
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    const std::string series = writeSeries("PNG", ".png", 12);
    QImage dark(360, 40, QImage::Format_RGB32);
    dark.fill(qRgb(12, 12, 12));
    save(dark, "dark.png", "PNG");
    const Outcome corrected = runSeries(series, ".png", {"--at", "520", "--dark", path("dark.png")});
    ASSERT_EQ(corrected.exitCode, 0) << corrected.err;
    EXPECT_EQ(corrected.err, clean.err);
    const Outcome plain = runSeries(series, ".png", {"--at", "520"});
    EXPECT_NE(plain.err, clean.err);
}

TEST_F(SeriesRuns, RefusedSeriesSayWhyAndWriteNothing)
{
    const std::string series = writeSeries("PNG", ".png");
    std::ofstream(path("damaged.png")) << "\x89PNG\r\n\x1a\n not a picture";
    // Cut short well below its band's rows, which still decode whole.
    save(seriesPhotograph(0.2, 7), "whole.jpg", "JPEG");
    const std::string whole = read("whole.jpg");
    std::ofstream(path("cut.jpg"), std::ios::binary) << whole.substr(0, whole.size() * 9 / 10);
    // No program writes to it: a reader that opened it as a file would wait for ever.
    EXPECT_EQ(::mkfifo(path("fifo.csv").c_str(), 0600), 0);
    const auto seriesOf = [&](const std::string& name, const std::string& text) {
        std::ofstream(path(name)) << text;
        return path(name);
    };
    const struct {
        std::string series;
        std::vector<std::string> more;
        std::string says;
    } cases[] = {
        {seriesOf("one.csv", "photograph,concentration\ns1.png,0.1\nu1.png,\n"), {},
         "--series: The series needs at least two standards"},
        {seriesOf("flat.csv", "photograph,concentration\ns1.png,0.2\ns2.png,0.2\nu1.png,\n"), {},
         "a line needs standards of at least two concentrations"},
        {seriesOf("missing.csv", "photograph,concentration\ns1.png,0.1\nnone.png,0.2\ns3.png,0.3\n"), {}, "none.png"},
        {seriesOf("damaged.csv", "photograph,concentration\ns1.png,0.1\ndamaged.png,0.2\ns3.png,0.3\n"), {},
         "damaged.png"},
        {seriesOf("cut.csv", "photograph,concentration\ns1.png,0.1\ncut.jpg,0.2\ns3.png,0.3\n"), {},
         "cut.jpg\" does not decode as a JPEG picture: the file ends before the picture does"},
        {seriesOf("bad.csv", "photograph,concentration\ns1.png,0,1\n"), {}, "--series: Line 2 of the series file"},
        {series, {"--sample", path("s1.png")}, "--sample: not with --series"},
        {series, {"--export", "-"}, "--export: not with --series"},
        {series, {"--at", "1200"}, "--at: \"1200\""},
        {series, {"--series-out", path("s1.png")}, "--series-out:"},
        {path("fifo.csv"), {}, "--series: \"" + path("fifo.csv") + "\" is not a regular file; give a series file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const Outcome r = runSeries(c.series, ".png", c.more);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.err.find("series fit"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_NE(read("s1.png").size(), 0u);  // an output never lands on a photograph
    const Outcome alone = run({"--sample", path("s1.png"), "--sample-blue", "20,20", "--sample-red", "340,20",
                               "--at", "520", "--export", "-"});
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_EQ(alone.err, "--at: needs --series\n");
}

// The table replaces its own name and touches nothing beside it: not a file
// or a link named as a temporary of it would be, and a name as long as the
// folder allows is written too.
TEST_F(SeriesRuns, TheTableReplacesItsOwnNameOnly)
{
    const std::string series = writeSeries("PNG", ".png");
    const std::string longest = std::string(250, 't') + ".csv";  // 254 bytes, the folder allows 255
    std::ofstream(path("kept.csv.part")) << "a file of the user's\n";
    std::ofstream(path("victim.txt")) << "another file\n";
    ASSERT_EQ(::symlink("victim.txt", path("linked.csv.part").c_str()), 0);
    for (const std::string& name : {std::string("kept.csv"), std::string("linked.csv"), longest}) {
        SCOPED_TRACE(name.size());
        const Outcome r = runSeries(series, ".png", {"--at", "520", "--series-out", path(name)});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(read(name).rfind("photograph,concentration,absorbance at ", 0), 0u) << read(name);
    }
    EXPECT_EQ(read("kept.csv.part"), "a file of the user's\n");
    EXPECT_EQ(read("victim.txt"), "another file\n");
    struct stat info;
    ASSERT_EQ(::lstat(path("linked.csv.part").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    for (const QString& left : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(left.startsWith(QLatin1Char('.'))) << left.toStdString();
}

// The tool's exit status and its peak resident memory in kB, its standard
// error to the file at errPath.
std::pair<int, long> peakMemoryRun(const std::vector<std::string>& args, const std::string& errPath)
{
    std::vector<std::string> strings = {VANTREL_BATCH_PATH};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : strings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A freed block is reused at once, as without the sanitizer, whose
    // quarantine would otherwise hold every band let go.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string asanOptions = std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":quarantine_size_mb=0";
    std::vector<std::string> environment = {asanOptions, "LC_ALL=C.UTF-8"};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("ASAN_OPTIONS=", 0) != 0 && std::string_view(*e).rfind("LC_ALL=", 0) != 0)
            environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const int errFile = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errFile, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(errFile);
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return {-1, 0};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

// A series lets each photograph's band go once its solution is read: five
// times the photographs take no more memory.  Each band is 4000 points,
// 160 kB as the tool holds it: 160 more kept would take 26 MB more.
TEST_F(SeriesRuns, ALongSeriesTakesNoMoreMemoryThanAShortOne)
{
    save(bandImage(4000, 24, QRect(0, 8, 4000, 9), qRgb(200, 200, 200)), "bright.jpg", "JPEG");
    save(bandImage(4000, 24, QRect(0, 8, 4000, 9), qRgb(100, 100, 100)), "dim.jpg", "JPEG");
    const auto peak = [&](int photographs) {
        std::ofstream series(path("long.csv"));
        series << "photograph,concentration\n";
        for (int i = 0; i < photographs; ++i)
            series << (i % 2 ? "dim.jpg,1\n" : "bright.jpg,0\n");
        series.close();
        const auto [status, kB] =
            peakMemoryRun({"--series", path("long.csv"), "--reference", path("bright.jpg"), "--sample-blue", "0,12",
                           "--sample-red", "3999,12", "--reference-blue", "0,12", "--reference-red", "3999,12",
                           "--at", "500"},
                          path("long.err"));
        EXPECT_EQ(status, 0) << read("long.err");
        EXPECT_NE(read("long.err").find("over " + std::to_string(photographs) + " standards"), std::string::npos)
            << read("long.err");
        return kB;
    };
    const long shortSeries = peak(40);
    const long longSeries = peak(200);
    EXPECT_LT(longSeries - shortSeries, 12 * 1024) << shortSeries << " kB for 40 photographs, " << longSeries
                                                   << " kB for 200";
}

// With --find-band the band found on the first shot is every shot's: a
// second shot with no strip of its own is read along it.
TEST_F(BatchRuns, TheBandFoundOnTheFirstShotIsEveryShots)
{
    save(rainbowStrip(660, 260, 100, 120, 560, 150), "strip.png", "PNG");
    QImage grey(660, 260, QImage::Format_RGB32);
    grey.fill(qRgb(20, 20, 20));
    save(grey, "grey.png", "PNG");
    const std::string shots = path("strip.png") + "," + path("grey.png");
    const Outcome found = run({"--sample", shots, "--find-band", "--export", "-"});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    const std::vector<std::string> said = lines(found.err, "\n");
    ASSERT_EQ(said.size(), 1u) << found.err;
    int xb = 0, yb = 0, xr = 0, yr = 0, width = 0;
    ASSERT_EQ(std::sscanf(said[0].c_str(), "band: the sample photograph's band runs from blue end %d,%d to red end %d,%d, width %d",
                          &xb, &yb, &xr, &yr, &width),
              5)
        << said[0];
    const Outcome given = run({"--sample", shots, "--sample-blue", std::to_string(xb) + "," + std::to_string(yb),
                               "--sample-red", std::to_string(xr) + "," + std::to_string(yr), "--width",
                               std::to_string(width), "--export", "-"});
    ASSERT_EQ(given.exitCode, 0) << given.err;
    EXPECT_EQ(found.out, given.out);
    const Outcome alone = run({"--sample", path("strip.png"), "--find-band", "--export", "-"});
    EXPECT_NE(found.out, alone.out);
}

// A copy of the tool with no modules beside it: what needs no Qt still
// works, and each thing that needs a module fails alone, in one line that
// names the missing file.
TEST_F(BatchRuns, WithoutItsModulesOnlyWhatNeedsThemFails)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("bin"));
    const std::string alone = path("bin/vantrel-batch");
    ASSERT_TRUE(QFile::copy(VANTREL_BATCH_PATH, QString::fromStdString(alone)));
    const QImage band = bandImage(60, 20, QRect(0, 5, 60, 10), qRgb(200, 150, 100));
    const std::string jpeg = save(band, "band.jpg", "JPEG");
    const std::string png = save(band, "band.png", "PNG");
    const auto photographs = [](const std::string& file) {
        return std::vector<std::string>{"--sample", file, "--sample-blue", "5,10", "--sample-red", "50,10",
                                        "--width", "3"};
    };

    EXPECT_EQ(runProgram(alone, {"--version"}).exitCode, 0);
    auto exportArgs = photographs(jpeg);
    exportArgs.insert(exportArgs.end(), {"--export", "-", "--peaks"});
    const Outcome whole = run(exportArgs);
    const Outcome withoutModules = runProgram(alone, exportArgs);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_EQ(withoutModules.exitCode, 0) << withoutModules.err;
    EXPECT_EQ(withoutModules.out, whole.out);
    EXPECT_EQ(withoutModules.err, whole.err);

    auto plotArgs = photographs(jpeg);
    plotArgs.insert(plotArgs.end(), {"--plot", path("chart.png")});
    auto pngArgs = photographs(png);
    pngArgs.insert(pngArgs.end(), {"--export", "-"});
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* locale;
        int exitCode;
        std::string start;
        const char* module;
    } cases[] = {
        {"plot", plotArgs, "C.UTF-8", 1, "--plot: ", "vantrel-batch-qt.so"},
        {"PNG", pngArgs, "C.UTF-8", 1, "--sample: the tool's module ", "vantrel-batch-pictures.so"},
        {"comma locale", exportArgs, "de_DE.UTF-8", 1, "--export: ", "vantrel-batch-locale.so"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = runProgram(alone, c.args, c.locale);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err.rfind(c.start, 0), 0u) << r.err;
        EXPECT_NE(r.err.find(std::string("/lib/vantrel/batch/") + c.module + "\" cannot be loaded"), std::string::npos)
            << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(exists("chart.png"));
        // With its modules the same run succeeds.
        EXPECT_EQ(run(c.args, c.locale).exitCode, 0);
        QFile::remove(QString::fromStdString(path("chart.png")));
    }

    // The pictures module alone, where the tool looks for its modules: a
    // PNG needs no more (the chart's libraries stay unloaded), the chart does.
    const QString built = QFileInfo(QStringLiteral(VANTREL_PICTURES_MODULE_PATH)).absolutePath();
    const QString folder = QDir(QFileInfo(QStringLiteral(VANTREL_BATCH_PATH)).absolutePath()).relativeFilePath(built);
    const QString placed = QDir(QString::fromStdString(path("bin"))).filePath(folder);
    ASSERT_TRUE(QDir().mkpath(placed));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_PICTURES_MODULE_PATH), placed + "/vantrel-batch-pictures.so"));
    const Outcome fromPng = runProgram(alone, pngArgs);
    EXPECT_EQ(fromPng.exitCode, 0) << fromPng.err;
    EXPECT_EQ(fromPng.out, run(pngArgs).out);
    const Outcome chart = runProgram(alone, plotArgs);
    EXPECT_EQ(chart.exitCode, 1);
    EXPECT_NE(chart.err.find("vantrel-batch-qt.so\" cannot be loaded"), std::string::npos) << chart.err;

    // A module that is not a whole library file is refused before it is
    // loaded: a FIFO would block the tool, a truncated file fault it.
    const std::string module = QDir::cleanPath(placed + "/vantrel-batch-pictures.so").toStdString();
    QFile original(QStringLiteral(VANTREL_PICTURES_MODULE_PATH));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray library = original.readAll();
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } broken[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(module.c_str(), 0600), 0); }, "it is not a regular file"},
        {"truncated", [&] { std::ofstream(module, std::ios::binary) << library.left(library.size() / 2).toStdString(); },
         "it is not a whole library file"},
        {"not a library", [&] { std::ofstream(module) << "text\n"; }, "it is not a whole library file"},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        std::remove(module.c_str());
        b.make();
        const Outcome r = runProgram(alone, pngArgs);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "--sample: the tool's module \"" + module + "\" cannot be loaded: " + b.reason +
                             "; the installation is incomplete or damaged, so install vantrel-batch again\n");
        EXPECT_EQ(r.out, "");
    }
}
