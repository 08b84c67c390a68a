// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/prompts.h"

#include <QPoint>
#include <QSize>

#include <optional>

class TForm3;

// The real dialogs, shown modally.
class QtPrompts final : public Prompts {
public:
    void setPointMeaningDialog(TForm3* dialog) { pointDialog_ = dialog; }

    void message(const QString& text) override;
    void detailedMessage(const QString& text, const QString& detail) override;
    TSpecButVal pointMeaning() override;
    std::optional<QString> openPicture(const QString& filter) override;
    QStringList openPictures(const QString& filter) override;
    std::optional<QString> openFile(const QString& filter) override;
    bool ask(const QString& question) override;
    int choose(const QString& question, const QStringList& answers, const QRect& beside) override;
    std::optional<QString> saveFile(const QString& fileName, const QString& defaultSuffix,
                                    const QString& filter) override;
    std::optional<QString> appendFile(const QString& fileName, const QString& defaultSuffix,
                                      const QString& filter) override;
    bool print(QPrinter& printer) override;
    bool printSetup(QPrinter& printer) override;
    int exec(QDialog& dialog) override;

private:
    TForm3* pointDialog_ = nullptr;
};

// Where a box of this size stands beside `shown` and wholly inside
// `screen`, not over `shown`: to its right, else left, below or above; none
// when no side has room.
std::optional<QPoint> placeBeside(QSize box, const QRect& shown, const QRect& screen);

// The open-picture dialog's filter for a selection string: its patterns as
// one entry, nothing else.
QString dialogFilter(const QString& selection);

