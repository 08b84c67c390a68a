// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-batch reading a concentration series of twenty 24-megapixel JPEGs
// (and the reference) against its floor: djpeg decoding the same files
// whole, on both cores (two lists of files, one after another in each), as
// the tool too decodes every coded block to find damage anywhere; djpeg
// -crop of the band's rows alone is shown beside it as a second ratio.
// Each round runs the floor and the series once, interleaved, and reports
// the median wall time, its ratio to the floor's, and the peak resident
// memory of the tool.
//
//   series_bench [rounds]        (default 5)
#include "bench_processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

using namespace bench;

namespace {

constexpr int kSolutions = 20;
constexpr int kUnknowns = 4;

std::string photographName(int i)
{
    return "solution" + std::to_string(i) + ".jpg";
}

double concentrationOf(int i)
{
    // Standards 0.05 to 0.8; the unknowns in between.
    return i < kSolutions - kUnknowns ? 0.05 * (i + 1) : 0.1 + 0.15 * (i - (kSolutions - kUnknowns));
}

// Half the photographs, every other one from `first`: two children make them at once.
void makePhotographs(const std::string& folder, int first)
{
    if (first == 0)
        photograph(folder + "/reference.jpg", 1000);
    for (int i = first; i < kSolutions; i += 2)
        photograph(folder + "/" + photographName(i), 1 + i, concentrationOf(i));
}

void writeSeriesFile(const std::string& path)
{
    std::string text = "photograph,concentration\n";
    for (int i = 0; i < kSolutions; ++i) {
        text += photographName(i);
        text += ",";
        if (i < kSolutions - kUnknowns)
            text += std::to_string(concentrationOf(i));
        text += "\n";
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        std::exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--make-photographs") == 0) {
        makePhotographs(argv[2], std::atoi(argv[3]));
        return 0;
    }
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    // Made by children: a child's peak memory counts that of the process it
    // was started from, which therefore stays small.
    runAll({{self, "--make-photographs", folder, "0"}, {self, "--make-photographs", folder, "1"}});
    writeSeriesFile(folder + "/series.csv");

    // A horizontal band 99 pixels wide at mid height, across most of the picture.
    const std::string tool = VANTREL_BATCH_PATH;
    const std::vector<std::string> series = {tool, "--series", folder + "/series.csv", "--reference",
                                             folder + "/reference.jpg", "--reference-blue", "100,2000",
                                             "--reference-red", "5900,2000", "--sample-blue", "100,2000",
                                             "--sample-red", "5900,2000", "--width", "99", "--linear"};
    // djpeg decodes whole iMCU rows: the 99 rows about 2000 lie in 1950..2049.
    std::vector<std::string> halves[2];
    std::vector<std::string> wholeHalves[2];
    for (int i = -1; i < kSolutions; ++i) {
        const std::string file = folder + "/" + (i < 0 ? std::string("reference.jpg") : photographName(i));
        halves[(i + 1) % 2].push_back("djpeg -ppm -crop 5801x99+100+1950 -outfile /dev/null '" + file + "'");
        wholeHalves[(i + 1) % 2].push_back("djpeg -ppm -outfile /dev/null '" + file + "'");
    }
    const auto shellLoop = [](const std::vector<std::string>& commands) {
        std::string script;
        for (const std::string& c : commands)
            script += c + " || exit 1\n";
        return std::vector<std::string>{"sh", "-c", script};
    };
    const std::vector<Case> cases = {
        {"djpeg, whole, both cores (floor)", {shellLoop(wholeHalves[0]), shellLoop(wholeHalves[1])}},
        {"djpeg -crop, band rows, both cores", {shellLoop(halves[0]), shellLoop(halves[1])}},
        {"vantrel-batch --series", {series}},
    };
    char title[80];
    std::snprintf(title, sizeof title, "a reference and %d solutions, %d x %d JPEGs", kSolutions, kWidth, kHeight);
    compareToFloor(rounds, cases, title, {}, 1);
    return 0;
}
