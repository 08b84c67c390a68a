#pragma once

#include <QString>

#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// The meaning of a click on a picture, as the click-meaning dialog answers.
enum class TSpecButVal { blue, red, neither };

// Everything modal the window opens goes through here, so that tests can
// answer for the user.  The program's own instance shows the real dialogs.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box captioned with the application title, with an OK button.
    virtual void message(const QString& text) = 0;

    // The click-meaning dialog, shown modally.
    virtual TSpecButVal pointMeaning() = 0;

    // The open-picture dialog; empty when the user cancels.
    virtual std::optional<QString> openPicture(const QString& filter) = 0;

    // The save dialog with a preset name and default extension; empty when
    // the user cancels.
    virtual std::optional<QString> saveFile(const QString& fileName, const QString& defaultSuffix,
                                            const QString& filter) = 0;

    // The print dialog and the printer set-up dialog, on the given printer;
    // false when the user cancels.
    virtual bool print(QPrinter& printer) = 0;
    virtual bool printSetup(QPrinter& printer) = 0;

    // Any other dialog of ours (the chart editor), shown modally; returns
    // its result.
    virtual int exec(QDialog& dialog) = 0;
};

// The application title, the caption of every message box.
inline const QString kApplicationTitle = QStringLiteral("Vantrel Spectrometer");
