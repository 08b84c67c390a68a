// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the window's command line asks for: vantrel [--help | --version]
// [SAMPLE [REFERENCE]].  Qt's own options (-platform, -style...) are not
// among them: QApplication takes them out before the line is read for
// photographs.
struct WindowArguments {
    bool help = false;
    bool version = false;
    // The sample's photograph, then the reference's.
    QStringList photographs;
    // Why the line is refused; empty when it is understood.
    QString error;
};

// Reads a command line, the program's name first.  --help and --version
// are told even on a line that is refused otherwise.
WindowArguments readWindowArguments(const QStringList& arguments);

// The --help text: the usage, what the window does, its options and
// arguments.
QString windowUsage();
