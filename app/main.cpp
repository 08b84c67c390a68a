// SPDX-License-Identifier: GPL-3.0-or-later
// Wiring only: the real dialogs, the four windows in their order, the loop.
#include "core/identity.h"
#include "widgets/native_names.h"
#include "windows/examples_folder.h"
#include "windows/program_windows.h"
#include "windows/qt_prompts.h"
#include "windows/translations.h"
#include "windows/window_arguments.h"

#include <QApplication>

#include <csignal>
#include <iostream>

namespace {

// The names as the file system holds them, even those that are not UTF-8.
QStringList argumentList(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << fromNativeName(QByteArray(argv[i]));
    return list;
}

}  // namespace

int main(int argc, char** argv)
{
    // Past the file-size limit (ulimit -f) a write then fails with EFBIG and
    // the export takes its part back, instead of SIGXFSZ killing the window
    // half-way through a block.
    std::signal(SIGXFSZ, SIG_IGN);
    // Answered before any window system is asked for, so they work
    // without a display.
    const WindowArguments early = readWindowArguments(argumentList(argc, argv));
    if (early.help) {
        std::cout << windowUsage().toStdString() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (early.version) {
        std::cout << "vantrel " << kVersion << std::endl;
        return std::cout ? 0 : 1;
    }

    // QApplication takes its own options (-platform, -style...) out of argv;
    // what is left is read again for the photographs.
    QApplication app(argc, argv);
    const WindowArguments arguments = readWindowArguments(argumentList(argc, argv));
    if (!arguments.error.isEmpty()) {
        std::cerr << "vantrel: " << arguments.error.toStdString() << " (see vantrel --help)" << std::endl;
        return 2;
    }
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    // The desktop matches the window to its entry (and icon) by this.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
    // Before any window exists: every text is translated as it is made.
    installTranslations();

    QtPrompts prompts;
    ProgramWindows windows(prompts);
    prompts.setPointMeaningDialog(&windows.form3);
    windows.form1.setExamplesFolder(examplesFolder(QApplication::applicationDirPath(), builtExamplesPlaces()));

    windows.form1.move(0, 0);
    windows.form1.show();
    windows.form1.openPhotographs(arguments.photographs);
    return QApplication::exec();
}
