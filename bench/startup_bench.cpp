// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: the four windows created as the program creates them, the
// main window shown, and the program ending as soon as the main window is
// exposed.  Prints the milliseconds from entering main to the exposure; run
// it under a display (xvfb-run) or with QT_QPA_PLATFORM=offscreen, and time
// the whole process with hyperfine for the figure that includes loading.
#include "core/identity.h"
#include "windows/program_windows.h"
#include "windows/qt_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    // Without a display the offscreen platform stands in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));

    QtPrompts prompts;
    ProgramWindows windows(prompts);
    prompts.setPointMeaningDialog(&windows.form3);
    windows.form1.move(0, 0);
    windows.form1.show();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWindow* handle = windows.form1.windowHandle();
        if (handle && handle->isExposed()) {
            std::printf("main window exposed after %.1f ms\n", clock.nsecsElapsed() / 1e6);
            QCoreApplication::exit(0);
        }
    });
    poll.start(0);
    return QApplication::exec();
}
