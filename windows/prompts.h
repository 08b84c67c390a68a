// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/chart_dialogs.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;
class QPrinter;

// The meaning of a click on a picture, as the click-meaning dialog answers.
enum class TSpecButVal { blue, red, neither };

// Everything modal the window opens goes through here, so that tests can
// answer for the user.  The program's own instance shows the real dialogs.
// The message box, the save dialog and the print dialog come from
// ChartDialogs, which the chart editor uses.
class Prompts : public ChartDialogs {
public:
    // The click-meaning dialog, shown modally.
    virtual TSpecButVal pointMeaning() = 0;

    // The open-picture dialog; empty when the user cancels.
    virtual std::optional<QString> openPicture(const QString& filter) = 0;

    // The open-picture dialog choosing any number of files; empty when the
    // user cancels.  Without a dialog of its own, one file at a time.
    virtual QStringList openPictures(const QString& filter)
    {
        const std::optional<QString> one = openPicture(filter);
        return one ? QStringList{*one} : QStringList{};
    }

    // An open dialog for any other file, with a Qt filter ("Name (*.ext)");
    // empty when the user cancels.
    virtual std::optional<QString> openFile(const QString& filter) = 0;

    // A message with more to read under it, in the box's detail text.
    virtual void detailedMessage(const QString& text, const QString& detail) = 0;

    // A question answered Yes or No; false for No.
    virtual bool ask(const QString& question) = 0;

    // A question about what the window shows at `beside` (screen pixels;
    // empty for nothing in particular): the box stands clear of it.  Each
    // answer is a button, the first the default, and a Cancel button
    // follows them; returns the index of the answer chosen, -1 for Cancel.
    virtual int choose(const QString& question, const QStringList& answers, const QRect& beside) = 0;

    // A save dialog for a file written to at its end: choosing an existing
    // one asks nothing, since nothing in it is replaced.
    virtual std::optional<QString> appendFile(const QString& fileName, const QString& defaultSuffix,
                                              const QString& filter)
    {
        return saveFile(fileName, defaultSuffix, filter);
    }

    // The printer set-up dialog on the given printer; false when the user
    // cancels.
    virtual bool printSetup(QPrinter& printer) = 0;

    // Any other dialog of ours (the chart editor), shown modally; returns
    // its result.
    virtual int exec(QDialog& dialog) = 0;
};

// Runs an event handler's body; an error that escapes it is shown in a
// message box instead of reaching the event loop, and the program goes on.
void guarded(Prompts& prompts, const std::function<void()>& body);
