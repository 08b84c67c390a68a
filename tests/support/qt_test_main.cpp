// SPDX-License-Identifier: GPL-3.0-or-later
// Runs GoogleTest inside a QApplication, so that widget tests can create
// windows.  Without a display setting of its own the test uses the offscreen
// platform: the build lists the tests by running them, display or not.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantrel-tests"));
    return RUN_ALL_TESTS();
}
