// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-batch's start-up against a bare process's: an empty C++ program
// (the floor) and djpeg -version, then the tool's --version, --help and runs
// on the small example photographs.  Each round runs every case once,
// interleaved; the median wall times and their ratios to the floor's.
//
//   batch_startup_bench [rounds]        (default 200)
#include "bench_processes.h"

#include <cstdlib>

using namespace bench;

// Builds one command line per case and hands the table to compareToFloor, which spawns each as a
// single child process and prints the figures once all rounds are done. The photograph cases share
// their marks, width and trace, so they differ only in picture format and requested output. A
// child that cannot start or exits non-zero ends the benchmark in runAll, before any figures are
// printed.
int main(int argc, char** argv)
{
    // atoi gives 0 for text that is not a number, and the clamp turns that or a negative count
    // into 1, since median needs at least one time.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::string tool = VANTREL_BATCH_PATH;
    const std::string examples = VANTREL_EXAMPLES_DIR;
    const auto run = [&](const char* format, std::vector<std::string> outputs) {
        std::vector<std::string> command = {tool,
                                            "--sample",
                                            examples + "/sample." + format,
                                            "--reference",
                                            examples + "/reference." + format,
                                            "--sample-blue",
                                            "97,127",
                                            "--sample-red",
                                            "685,113",
                                            "--reference-blue",
                                            "97,127",
                                            "--reference-red",
                                            "685,113",
                                            "--width",
                                            "31",
                                            "--trace",
                                            "transmittance"};
        // The output options go last, each word its own element, because the command is spawned
        // without a shell to split it.
        command.insert(command.end(), outputs.begin(), outputs.end());
        return command;
    };
    // The same path serves every round; what --export - writes goes to /dev/null instead, through
    // runAll's redirection.
    const std::string chart = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                              "/batch_startup_bench.png";
    // The empty program must stay first: compareToFloor divides every median by that of case 0.
    compareToFloor(rounds,
                   {
                       {"empty C++ program (floor)", {{VANTREL_EMPTY_PROGRAM}}},
                       {"djpeg -version", {{"djpeg", "-version"}}},
                       {"vantrel-batch --version", {{tool, "--version"}}},
                       {"vantrel-batch --help", {{tool, "--help"}}},
                       {"two 800x240 JPEGs, --export -", {run("jpg", {"--export", "-"})}},
                       {"two 800x240 JPEGs, --peaks", {run("jpg", {"--peaks"})}},
                       {"two 800x240 PNGs, --export -", {run("png", {"--export", "-"})}},
                       {"two 800x240 JPEGs, --plot PNG", {run("jpg", {"--plot", chart})}},
                   },
                   "vantrel-batch start-up against an empty program's");
    std::remove(chart.c_str());
    return 0;
}
