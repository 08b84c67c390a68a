// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/examples_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ExamplesFolder, InstalledBesideTheProgramElseTheSourceTreeFromTheBuildTree)
{
    // An installed prefix, a build tree with a program in it, a source
    // tree's examples, and a folder that is none of them.
    const QTemporaryDir root;
    const QDir top(root.path());
    for (const char* folder : {"usr/bin", "usr/share/vantrel/examples", "build/app", "source/examples", "elsewhere/bin",
                               "build-other/app"}) {
        ASSERT_TRUE(top.mkpath(QString::fromLatin1(folder)));
    }
    const ExamplesPlaces places{QStringLiteral("../share/vantrel/examples"), top.filePath(QStringLiteral("build")),
                                top.filePath(QStringLiteral("source/examples"))};
    struct Case {
        const char* program;
        const char* found;  // under the root; empty for none
    };
    const Case cases[] = {
        {"usr/bin", "usr/share/vantrel/examples"},
        {"build/app", "source/examples"},
        {"build", "source/examples"},
        {"elsewhere/bin", ""},
        // A folder whose name only begins like the build tree's is not in it.
        {"build-other/app", ""},
    };
    for (const Case& c : cases) {
        const QString found = examplesFolder(top.filePath(QString::fromLatin1(c.program)), places);
        const QString wanted = *c.found ? top.filePath(QString::fromLatin1(c.found)) : QString();
        EXPECT_EQ(found, wanted) << c.program;
    }

    // The source tree's examples gone: nothing, even from the build tree.
    ASSERT_TRUE(QDir(top.filePath(QStringLiteral("source/examples"))).removeRecursively());
    EXPECT_EQ(examplesFolder(top.filePath(QStringLiteral("build/app")), places), QString());
}

TEST(ExamplesFolder, ThisBuildsPlaces)
{
    const ExamplesPlaces built = builtExamplesPlaces();
    // Run from the build tree, the program finds the source tree's examples.
    EXPECT_EQ(QFileInfo(examplesFolder(QStringLiteral(VANTREL_APP_DIR), built)).canonicalFilePath(),
              QFileInfo(QStringLiteral(VANTREL_EXAMPLES_DIR)).canonicalFilePath());
    // Installed, <prefix>/bin finds <prefix>/share/vantrel/examples.
    const QTemporaryDir prefix;
    const QDir top(prefix.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("share/vantrel/examples")));
    EXPECT_EQ(examplesFolder(top.filePath(QStringLiteral("bin")), built),
              top.filePath(QStringLiteral("share/vantrel/examples")));
}

}  // namespace
