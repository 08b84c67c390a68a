#include "batch_options.h"
#include "batch_run.h"

#include <QtGlobal>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The decoders' own warnings would break the one-line-per-message rule of
    // standard error; what a failure means is reported by the tool itself.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    BatchOptions options;
    try {
        options = parsebatchoptions(args);
    } catch (const BadInput& e) {
        std::cerr << e.what() << std::endl;
        return 2;
    }
    if (options.help) {
        std::cout << batchUsage << std::flush;
        return std::cout ? 0 : 1;
    }
    return runbatch(options, std::cout, std::cerr);
}
