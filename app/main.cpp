// SPDX-License-Identifier: GPL-3.0-or-later
// Wiring only: the real dialogs, the four windows in their order, the loop.
#include "core/identity.h"
#include "windows/program_windows.h"
#include "windows/qt_prompts.h"

#include <QApplication>

#include <csignal>
#include <cstring>
#include <iostream>

namespace {

const char* const kUsage =
    "Usage: vantrel [--help | --version]\n"
    "\n"
    "Opens the Vantrel Spectrometer window: load a photograph of a spectrum\n"
    "through a sample and one through a reference, mark the band's blue and red\n"
    "ends, and plot and export their intensities, transmittance and absorbance.\n"
    "vantrel-batch does the same from a shell.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the version, on one line\n";

}  // namespace

int main(int argc, char** argv)
{
    // Past the file-size limit (ulimit -f) a write then fails with EFBIG and
    // the export takes its part back, instead of SIGXFSZ killing the window
    // half-way through a block.
    std::signal(SIGXFSZ, SIG_IGN);
    // Answered before any window system is asked for, so they work
    // without a display.  The window takes nothing else from its command line.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kUsage << std::flush;
            return std::cout ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "vantrel " << kVersion << std::endl;
            return std::cout ? 0 : 1;
        }
    }
    if (argc > 1) {
        std::cerr << "vantrel: unknown argument \"" << argv[1] << "\"; try vantrel --help" << std::endl;
        return 2;
    }

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));

    QtPrompts prompts;
    ProgramWindows windows(prompts);
    prompts.setPointMeaningDialog(&windows.form3);

    windows.form1.move(0, 0);
    windows.form1.show();
    return QApplication::exec();
}
