// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_arguments.h"

#include <QCommandLineParser>

namespace {

// One parser declares the options, for reading and for --help alike.
struct WindowParser {
    // The members below are initialised before this body runs, so both options are complete when
    // they are added.
    WindowParser()
    {
        parser.setApplicationDescription(
            QStringLiteral("Opens the Vantrel Spectrometer window: load a photograph of a spectrum\n"
                           "through a sample and one through a reference, mark the band's blue and red\n"
                           "ends, and plot and export their intensities, transmittance and absorbance.\n"
                           "vantrel-batch does the same from a shell.  Qt's standard options, such as\n"
                           "-platform and -style, are taken too."));
        parser.addOption(help);
        parser.addOption(version);
        // The usage line shows them as "[sample [reference]]": both optional,
        // the reference only after a sample.
        parser.addPositionalArgument(QStringLiteral("sample"), QStringLiteral("a photograph for the sample's pane"),
                                     QStringLiteral("[sample"));
        parser.addPositionalArgument(QStringLiteral("reference"),
                                     QStringLiteral("a photograph for the reference's pane"),
                                     QStringLiteral("[reference]]"));
    }

    QCommandLineParser parser;
    // Only the long name is declared: "-h" is an unknown option and makes the parse fail.
    const QCommandLineOption help{QStringList{QStringLiteral("help")}, QStringLiteral("this text")};
    const QCommandLineOption version{QStringList{QStringLiteral("version")},
                                     QStringLiteral("the version, on one line")};
};

}  // namespace

WindowArguments readWindowArguments(const QStringList& arguments)
{
    WindowParser p;
    WindowArguments read;
    // parse(), unlike process(), neither prints nor exits on a bad line; it returns false and
    // leaves the reply to the caller. It skips the first entry as the program's name.
    const bool parsed = p.parser.parse(arguments);
    // Asked before the result is looked at: "vantrel --help --nonsense" gives both help and an
    // error.
    read.help = p.parser.isSet(p.help);
    read.version = p.parser.isSet(p.version);
    read.photographs = p.parser.positionalArguments();
    // A bad option outranks a surplus of photographs, so one reason at most is given.
    if (!parsed) {
        read.error = p.parser.errorText();
        // One final full stop is dropped, so that this text ends like the count's message below,
        // without one.
        if (read.error.endsWith(QLatin1Char('.')))
            read.error.chop(1);
    } else if (read.photographs.size() > 2) {
        // The list itself is not cut: with three names, photographs still holds all three beside
        // "3 photographs given...".
        read.error = QStringLiteral("%1 photographs given; the window takes two at most, the sample's and the "
                                    "reference's")
                         .arg(read.photographs.size());
    }
    return read;
}

QString windowUsage()
{
    // Nothing has been parsed here; the help text comes from the constructor's declarations alone.
    QString text = WindowParser().parser.helpText();
    // Without an application object the parser cannot know the program's name.
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("vantrel"));
    return text;
}
