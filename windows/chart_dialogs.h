// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QPrinter;

// The modal dialogs the chart editor opens.  The window's prompts show the
// real ones; tests answer for the user.
class ChartDialogs {
public:
    virtual ~ChartDialogs() = default;

    // A message box captioned with the application title, with an OK button.
    virtual void message(const QString& text) = 0;

    // The save dialog with a preset name and default extension; empty when
    // the user cancels.
    virtual std::optional<QString> saveFile(const QString& fileName, const QString& defaultSuffix,
                                            const QString& filter) = 0;

    // The print dialog on the given printer; false when the user cancels.
    virtual bool print(QPrinter& printer) = 0;
};
