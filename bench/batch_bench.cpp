// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-batch on two 24-megapixel JPEGs against its floor: djpeg decoding
// both whole files at the same time (on two cores), as the tool too decodes
// every coded block to find damage anywhere.  djpeg -crop of the band's rows
// alone, which misses damage after them, is shown beside it as a second
// ratio.  Each round runs the floor and each band once, interleaved, and
// reports the median wall time, its ratio to the floor's, and the peak
// resident memory of the tool.
//
//   batch_bench [rounds]             (default 15)
//   batch_bench --scaling [rounds]   the horizontal band on 12, 24 and 48
//                                    megapixels, 1, 9 and 99 pixels wide,
//                                    and tilted 10, 30 and 60 degrees
//                                    (default 5 rounds)
#include "bench_processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

using namespace bench;

namespace {

struct Size {
    int width;
    int height;
};

std::string folderOf(const std::string& dir, Size size)
{
    return dir + "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string point(double x, double y)
{
    return std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
}

// A band through the picture's centre at `degrees` from the horizontal, of
// the given length and width, on both photographs; against djpeg decoding
// both files whole, and djpeg -crop of the rows it reads (half its width
// and two rows beyond its ends, as bandRows has it).
Case scaledBand(const std::string& tool, const std::string& dir, Size size, double length, int width,
                double degrees, std::vector<Case>& floors)
{
    const double pi = std::acos(-1.0);
    const double dx = length / 2 * std::cos(degrees * pi / 180);
    const double dy = length / 2 * std::sin(degrees * pi / 180);
    const std::string blue = point(size.width / 2.0 - dx, size.height / 2.0 + dy);
    const std::string red = point(size.width / 2.0 + dx, size.height / 2.0 - dy);
    const long margin = width / 2 + 2;
    const long top = std::max(0L, std::lround(size.height / 2.0 - dy) - margin);
    const long bottom = std::min(long(size.height) - 1, std::lround(size.height / 2.0 + dy) + margin);
    const std::string geometry =
        std::to_string(size.width) + "x" + std::to_string(bottom - top + 1) + "+0+" + std::to_string(top);
    const std::string folder = folderOf(dir, size);
    floors.push_back({"djpeg, whole pictures (floor)",
                      {{"djpeg", "-ppm", "-outfile", "/dev/null", folder + "/sample.jpg"},
                       {"djpeg", "-ppm", "-outfile", "/dev/null", folder + "/reference.jpg"}}});
    floors.push_back({"djpeg -crop",
                      {{"djpeg", "-ppm", "-crop", geometry, "-outfile", "/dev/null", folder + "/sample.jpg"},
                       {"djpeg", "-ppm", "-crop", geometry, "-outfile", "/dev/null", folder + "/reference.jpg"}}});
    return {"vantrel-batch",
            {{tool, "--sample", folder + "/sample.jpg", "--reference", folder + "/reference.jpg", "--sample-blue",
              blue, "--sample-red", red, "--reference-blue", blue, "--reference-red", red, "--width",
              std::to_string(width), "--trace", "transmittance", "--export", "-"}}};
}

int scaling(const std::string& self, const std::string& tool, int rounds)
{
    QTemporaryDir dir;
    const Size sizes[] = {{4200, 2800}, {kWidth, kHeight}, {8400, 5600}};
    for (const Size size : sizes) {
        const std::string folder = folderOf(dir.path().toStdString(), size);
        QDir().mkpath(QString::fromStdString(folder));
        runAll({{self, "--make-photographs", folder, std::to_string(size.width), std::to_string(size.height)}});
    }
    struct Row {
        std::string title;
        Size size;
        int width;
        double degrees;
    };
    std::vector<Row> rows;
    for (const Size size : sizes)
        rows.push_back({std::to_string(size.width * size.height / 1000000) + " MP, horizontal, width 99", size, 99, 0});
    for (const int width : {1, 9})
        rows.push_back({"24 MP, horizontal, width " + std::to_string(width), {kWidth, kHeight}, width, 0});
    for (const int degrees : {10, 30, 60})
        rows.push_back({"24 MP, " + std::to_string(degrees) + " degrees, width 99", {kWidth, kHeight}, 99,
                        double(degrees)});
    for (const Row& row : rows) {
        // The same length at every angle: 3600 pixels fit a 4000-row picture at 60 degrees.
        const double length = row.degrees == 0 ? row.size.width * 0.9 : 3600;
        std::vector<Case> cases;
        const Case band = scaledBand(tool, dir.path().toStdString(), row.size, length, row.width, row.degrees, cases);
        cases.push_back(band);
        compareToFloor(rounds, cases, row.title, {}, 1);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The photographs are made by a child: a child's peak memory counts that
    // of the process it was started from, which therefore stays small.
    if (argc >= 3 && std::strcmp(argv[1], "--make-photographs") == 0) {
        const int width = argc == 5 ? std::atoi(argv[3]) : kWidth;
        const int height = argc == 5 ? std::atoi(argv[4]) : kHeight;
        photograph(std::string(argv[2]) + "/sample.jpg", 1, 0.0, width, height);
        photograph(std::string(argv[2]) + "/reference.jpg", 2, 0.0, width, height);
        return 0;
    }
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--scaling") == 0)
        return scaling(QCoreApplication::applicationFilePath().toStdString(), VANTREL_BATCH_PATH,
                       argc > 2 ? std::max(1, std::atoi(argv[2])) : 5);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir dir;
    runAll({{QCoreApplication::applicationFilePath().toStdString(), "--make-photographs", dir.path().toStdString()}});
    const std::string sample = dir.filePath(QStringLiteral("sample.jpg")).toStdString();
    const std::string reference = dir.filePath(QStringLiteral("reference.jpg")).toStdString();

    const std::string tool = VANTREL_BATCH_PATH;
    const auto batch = [&](const char* blue, const char* red) {
        return std::vector<std::string>{tool, "--sample", sample, "--reference", reference, "--sample-blue", blue,
                                        "--sample-red", red, "--reference-blue", blue, "--reference-red", red,
                                        "--width", "99", "--trace", "transmittance", "--export", "-"};
    };
    const auto crop = [&](const char* geometry) {
        return std::vector<std::vector<std::string>>{
            {"djpeg", "-ppm", "-crop", geometry, "-outfile", "/dev/null", sample},
            {"djpeg", "-ppm", "-crop", geometry, "-outfile", "/dev/null", reference}};
    };
    char title[80];
    std::snprintf(title, sizeof title, "two %d x %d JPEGs", kWidth, kHeight);
    const Case whole = {"djpeg, whole pictures (floor)", {{"djpeg", "-ppm", "-outfile", "/dev/null", sample},
                                                          {"djpeg", "-ppm", "-outfile", "/dev/null", reference}}};
    // Across the picture at mid height: it reads rows 1949 to 2051 (half the
    // width and two rows about the centre line).
    compareToFloor(rounds,
                   {whole, {"djpeg -crop, rows 1949-2051", crop("6000x103+0+1949")},
                    {"vantrel-batch, horizontal band", {batch("100,2000", "5900,2000")}}},
                   std::string(title) + ", horizontal band", {}, 1);
    // Rising 30 degrees across most of it: rows 358 to 3751.
    compareToFloor(rounds,
                   {whole, {"djpeg -crop, rows 358-3751", crop("6000x3394+0+358")},
                    {"vantrel-batch, 30 degree band", {batch("300,3700", "5999,409")}}},
                   std::string(title) + ", 30 degree band", {}, 1);
    return 0;
}
