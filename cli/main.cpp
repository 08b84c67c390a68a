// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_options.h"
#include "cli/batch_run.h"
#include "cli/batch_series.h"
#include "core/identity.h"

#include <QApplication>
#include <QtGlobal>

#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The decoders' own warnings would break the one-line-per-message rule of
    // standard error; what a failure means is reported by the tool itself.
    // A fatal one ends the tool, so it is the last line anyway.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::cerr << text.toStdString() << std::endl;
    });
    // A reader that goes away (`| head`) makes writes fail with EPIPE, which
    // the tool reports, instead of killing it with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // Past the file-size limit (ulimit -f) a write then fails with EFBIG,
    // and the export takes its part back, instead of SIGXFSZ killing the
    // tool half-way through a block.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    BatchOptions options;
    try {
        options = parseBatchOptions(args);
    } catch (const BadInput& e) {
        std::cerr << e.what() << std::endl;
        return 2;
    }
    if (options.help) {
        std::cout << batchUsage() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (options.version) {
        std::cout << "vantrel-batch " << kVersion << std::endl;
        return std::cout ? 0 : 1;
    }

    // The chart is a widget, drawn into a file and never shown.  Qt sees no
    // argument of ours: a file named like one of its options stays a file.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<QApplication> application;
    if (!options.plotPath.empty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(qtArgc, qtArgv);
    }
    if (!options.series.file.empty())
        return runSeries(options, std::cerr);
    return runBatch(options, std::cout, std::cerr);
}
