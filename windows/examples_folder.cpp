// SPDX-License-Identifier: GPL-3.0-or-later
#include "examples_folder.h"

#include <QDir>
#include <QFileInfo>

// Finds the folder of example photographs from places fixed at compile time. The installed folder,
// relative to the program, comes first; the source tree's serves only a program at or below the
// build folder.
ExamplesPlaces builtExamplesPlaces()
{
    return {QStringLiteral(VANTREL_EXAMPLES_FROM_BIN), QStringLiteral(VANTREL_BUILD_DIR),
            QStringLiteral(VANTREL_SOURCE_EXAMPLES)};
}

QString examplesFolder(const QString& programFolder, const ExamplesPlaces& places)
{
    const QString installed = QDir::cleanPath(QDir(programFolder).filePath(places.fromProgram));
    if (QFileInfo(installed).isDir())
        return installed;
    // Compared as canonical paths: the build folder may be reached through a link.
    const QString program = QFileInfo(programFolder).canonicalFilePath();
    const QString build = QFileInfo(places.buildTree).canonicalFilePath();
    // An empty canonical path means the folder does not exist, and must not match. The added slash
    // keeps /a/build2 from counting as inside /a/build.
    const bool inBuildTree =
        !program.isEmpty() && !build.isEmpty() && (program == build || program.startsWith(build + QLatin1Char('/')));
    if (inBuildTree && QFileInfo(places.sourceTree).isDir())
        return QDir::cleanPath(places.sourceTree);
    return {};
}
