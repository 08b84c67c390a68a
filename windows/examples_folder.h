// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the example photographs may be, as seen from the program's folder.
struct ExamplesPlaces {
    // From the program's folder to the installed examples:
    // "../share/vantrel/examples" for <prefix>/bin.
    QString fromProgram;
    // A program inside this folder runs from the build tree...
    QString buildTree;
    // ...and takes the examples from the source tree.
    QString sourceTree;
};

// The places this build installs to and was built in.
ExamplesPlaces builtExamplesPlaces();

// The folder of example photographs for a program in `programFolder`: the
// installed one, else the source tree's when the program runs from the
// build tree; empty when neither is there.
QString examplesFolder(const QString& programFolder, const ExamplesPlaces& places);
