// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: the four windows created as the program creates them, the
// main window shown, and the program ending as soon as the main window is
// exposed (without tearing the windows down: that is not start-up).  The
// floor is a bare main window of the same size, so that both paint as many
// pixels.  Prints the milliseconds from entering main to the exposure; run
// it under a display (xvfb-run) or with QT_QPA_PLATFORM=offscreen.
//
//   startup_bench --bare            the floor: a bare Qt main window instead
//   startup_bench --compare [N]     both as whole processes (loading
//                                   included), N rounds (default 30)
#include "bench_processes.h"
#include "core/identity.h"
#include "windows/program_windows.h"
#include "windows/qt_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--compare") == 0) {
        const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
        bench::compareToFloor(rounds, {{"bare Qt main window (floor)", {{argv[0], "--bare"}}},
                                       {"the same with a menu bar and a text", {{argv[0], "--plain"}}},
                                       {"the program's windows", {{argv[0]}}}},
                              "start-up until the main window is exposed, whole processes",
                              // The display server takes some tens of milliseconds
                              // to clean up after a window that went; a window
                              // opened at once waits for it.
                              std::chrono::milliseconds(400));
        return 0;
    }
    const bool bare = argc >= 2 && std::strcmp(argv[1], "--bare") == 0;
    // What any window with a menu and a word on it pays beyond a bare one:
    // the menu bar's style icon, and the fonts found and loaded.
    const bool plain = argc >= 2 && std::strcmp(argv[1], "--plain") == 0;
    QElapsedTimer clock;
    clock.start();

    // Without a display the offscreen platform stands in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));

    std::fprintf(stderr, "app %.1f\n", clock.nsecsElapsed() / 1e6);
    QtPrompts prompts;
    std::unique_ptr<ProgramWindows> windows;
    QMainWindow bareWindow;
    QWidget* shown = &bareWindow;
    if (plain) {
        bareWindow.setFont(QFont(QStringLiteral("Tahoma"), 8));
        bareWindow.menuBar()->addMenu(QStringLiteral("File"));
        bareWindow.setCentralWidget(new QLabel(QStringLiteral("Sample")));
    } else if (!bare) {
        windows = std::make_unique<ProgramWindows>(prompts);
        prompts.setPointMeaningDialog(&windows->form3);
        shown = &windows->form1;
        std::fprintf(stderr, "windows %.1f\n", clock.nsecsElapsed() / 1e6);
    }
    if (bare || plain)
        bareWindow.resize(1192, 710);
    shown->move(0, 0);
    shown->show();
    std::fprintf(stderr, "shown %.1f\n", clock.nsecsElapsed() / 1e6);

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWindow* handle = shown->windowHandle();
        if (handle && handle->isExposed()) {
            std::printf("main window exposed after %.1f ms\n", clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            std::_Exit(0);
        }
    });
    poll.start(0);
    return QApplication::exec();
}
