// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: the four windows created as the program creates them, the
// main window shown, and the program ending as soon as the main window is
// exposed.  Prints the milliseconds from entering main to the exposure; run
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
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--compare") == 0) {
        const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
        bench::compareToFloor(rounds, {{"bare Qt main window (floor)", {{argv[0], "--bare"}}},
                                       {"the program's windows", {{argv[0]}}}},
                              "start-up until the main window is exposed, whole processes");
        return 0;
    }
    const bool bare = argc >= 2 && std::strcmp(argv[1], "--bare") == 0;
    QElapsedTimer clock;
    clock.start();
    // Without a display the offscreen platform stands in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));

    QtPrompts prompts;
    std::unique_ptr<ProgramWindows> windows;
    QMainWindow bareWindow;
    QWidget* shown = &bareWindow;
    if (!bare) {
        windows = std::make_unique<ProgramWindows>(prompts);
        prompts.setPointMeaningDialog(&windows->form3);
        shown = &windows->form1;
    }
    shown->move(0, 0);
    shown->show();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWindow* handle = shown->windowHandle();
        if (handle && handle->isExposed()) {
            std::printf("main window exposed after %.1f ms\n", clock.nsecsElapsed() / 1e6);
            QCoreApplication::exit(0);
        }
    });
    poll.start(0);
    return QApplication::exec();
}
