// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs answer --version and --help without a display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>
#include <string>

#include <sys/resource.h>

namespace {

// Runs the two built programs as child processes and checks what they print and how they exit when
// no screen is offered. A helper strips the display settings from the environment, waits for the
// program and hands back its status and both output streams, which the first two tests compare
// with the expected text. The last test starts its processes itself, because it must redirect
// standard output to a file and lower a limit in the child before the program begins.
struct Outcome {
    // Stays -1 when the program timed out, could not be started or was ended by a signal, so it
    // matches no expected status.
    int exitCode = -1;
    std::string out;
    std::string err;
};

Outcome run(const char* program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Dropping QT_QPA_PLATFORM as well keeps a setting in the tester's shell from standing in for
    // the missing display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QString::fromLatin1(program), arguments);
    Outcome r;
    // This is false for a failed start as well as for a timeout. ASSERT macros cannot be used in a
    // function that returns a value, hence ADD_FAILURE and an early return.
    if (!process.waitForFinished(30000)) {
        process.kill();
        ADD_FAILURE() << program << " did not finish";
        return r;
    }
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput().toStdString();
    r.err = process.readAllStandardError().toStdString();
    return r;
}

TEST(CommandLine, VersionAndHelpNeedNoDisplay)
{
    struct Case {
        const char* program;
        const char* argument;
        std::string starts;
    };
    const Case cases[] = {
        {VANTREL_APP_PATH, "--version", std::string("vantrel ") + VANTREL_VERSION + "\n"},
        {VANTREL_BATCH_PATH, "--version", std::string("vantrel-batch ") + VANTREL_VERSION + "\n"},
        {VANTREL_APP_PATH, "--help", "Usage: vantrel [options] [sample [reference]]\n"},
        {VANTREL_BATCH_PATH, "--help", "Usage: vantrel-batch "},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.program, {QString::fromLatin1(c.argument)});
        EXPECT_EQ(r.exitCode, 0) << c.program << " " << c.argument << ": " << r.err;
        EXPECT_EQ(r.out.substr(0, c.starts.size()), c.starts) << c.program << " " << c.argument;
        EXPECT_EQ(r.err, "") << c.program << " " << c.argument;
    }
    // The version line is the whole output.
    EXPECT_EQ(run(VANTREL_APP_PATH, {QStringLiteral("--version")}).out, cases[0].starts);
}

TEST(CommandLine, QtsOwnOptionsAreTakenAndOthersRefused)
{
    // -platform, one of Qt's own options, gives the window a screen here.
    const QStringList offscreen{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    struct Case {
        QStringList arguments;
        const char* errorHolds;
    };
    const Case cases[] = {
        {{QStringLiteral("--verbose")}, "verbose"},
        {{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}, "3 photographs"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(VANTREL_APP_PATH, offscreen + c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.errorHolds;
        EXPECT_EQ(r.out, "") << c.errorHolds;
        EXPECT_NE(r.err.find(c.errorHolds), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("(see vantrel --help)"), std::string::npos) << r.err;
    }
    // --help is answered beside them too, and lists the photographs taken.
    const Outcome help = run(VANTREL_APP_PATH, offscreen + QStringList{QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(help.out.rfind("Usage: vantrel [options] [sample [reference]]\n", 0), 0u) << help.out;
}

TEST(CommandLine, AWritePastTheFileSizeLimitFailsInsteadOfKillingTheProgram)
{
    // Standard output to a file that may hold 4 bytes (ulimit -f): the
    // version line's write fails, and the program says so by its status.
    const QTemporaryDir folder;
    for (const char* program : {VANTREL_APP_PATH, VANTREL_BATCH_PATH}) {
        SCOPED_TRACE(program);
        const QString file = folder.filePath(QStringLiteral("version.txt"));
        QFile::remove(file);
        QProcess process;
        process.setStandardOutputFile(file);
        // Runs in the child between fork and exec, so the test's own limit and signal handling
        // stay as they are. The default action is restored because an ignored signal would stay
        // ignored across exec, and the program would then survive without doing anything for it.
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            const struct rlimit limit{4, 4};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QString::fromLatin1(program), {QStringLiteral("--version")});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by signal " << process.exitCode();
        EXPECT_EQ(process.exitCode(), 1);
        // The bytes up to the limit are stored and the rest refused: of a line beginning
        // "vantrel", only "vant" arrives.
        EXPECT_EQ(QFileInfo(file).size(), 4);
    }
}

}  // namespace
