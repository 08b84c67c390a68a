// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-batch on two 24-megapixel JPEGs against its floor: djpeg decoding
// the same two files at the same time (on two cores).  Each round runs the
// floor and each band once, interleaved, and reports the median wall time,
// its ratio to the floor's, and the peak resident memory of the tool.
//
//   batch_bench [rounds]        (default 15)
#include "bench_processes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstring>

using namespace bench;

int main(int argc, char** argv)
{
    // The photographs are made by a child: a child's peak memory counts that
    // of the process it was started from, which therefore stays small.
    if (argc == 3 && std::strcmp(argv[1], "--make-photographs") == 0) {
        photograph(std::string(argv[2]) + "/sample.jpg", 1);
        photograph(std::string(argv[2]) + "/reference.jpg", 2);
        return 0;
    }
    QCoreApplication app(argc, argv);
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
    // Across the picture at mid height; and rising 30 degrees across most of it.
    const std::vector<Case> cases = {
        {"djpeg, both at once (floor)", {{"djpeg", "-outfile", "/dev/null", sample},
                                         {"djpeg", "-outfile", "/dev/null", reference}}},
        {"vantrel-batch, horizontal band", {batch("100,2000", "5900,2000")}},
        {"vantrel-batch, 30 degree band", {batch("300,3700", "5999,409")}},
    };
    char title[80];
    std::snprintf(title, sizeof title, "two %d x %d JPEGs", kWidth, kHeight);
    compareToFloor(rounds, cases, title);
    return 0;
}
