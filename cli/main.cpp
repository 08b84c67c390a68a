// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_options.h"
#include "cli/batch_run.h"
#include "cli/batch_series.h"
#include "cli/heap_pages.h"
#include "cli/qt_module.h"
#include "core/identity.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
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

    backHeapWithLargePages();

    // The chart needs the application object, made by the Qt module.  Qt
    // sees no argument of ours: a file named like one of its options stays
    // a file.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QtModule* withChart = nullptr;
    if (!options.plotPath.empty()) {
        try {
            withChart = &qtModule();
        } catch (const QtModuleError& e) {
            std::cerr << "--plot: " << e.what() << std::endl;
            return 1;
        }
        withChart->startApplication(qtArgc, qtArgv);
    }
    const struct Ending {
        const QtModule* module;
        ~Ending()
        {
            if (module)
                module->endApplication();
        }
    } ending{withChart};
    if (!options.series.file.empty())
        return runSeries(options, std::cerr);
    return runBatch(options, std::cout, std::cerr);
}
