// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/main_window.h"
#include "windows/prompts.h"

#include <QDialog>
#include <QLineEdit>

// Answers nothing: a benchmark shows no dialog, and counts the messages it
// would have shown.
class SilentPrompts final : public Prompts {
public:
    void message(const QString&) override { ++messages; }
    void detailedMessage(const QString&, const QString&) override { ++messages; }
    TSpecButVal pointMeaning() override { return TSpecButVal::neither; }
    std::optional<QString> openPicture(const QString&) override { return std::nullopt; }
    std::optional<QString> openFile(const QString&) override { return std::nullopt; }
    bool ask(const QString&) override { return false; }
    int choose(const QString&, const QStringList&, const QRect&) override { return -1; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    bool print(QPrinter&) override { return false; }
    bool printSetup(QPrinter&) override { return false; }
    int exec(QDialog&) override { return QDialog::Rejected; }
    int messages = 0;
};

// The main window at a large size, shown, with width-99 bands across most of
// two 6000 x 4000 photographs marked through the fields.
inline void showWithBands(TForm1& form)
{
    form.resize(1600, 1000);
    form.show();
    const char* fields[] = {"Edit2", "Edit3", "Edit5", "Edit6", "Edit9", "Edit10", "Edit12", "Edit13"};
    const char* values[] = {"50", "2100", "5950", "1900", "40", "2000", "5960", "2010"};
    for (int i = 0; i < 8; ++i)
        form.findChild<QLineEdit*>(QString::fromLatin1(fields[i]))->setText(QString::fromLatin1(values[i]));
    form.findChild<QLineEdit*>(QStringLiteral("Edit7"))->setText(QStringLiteral("99"));
}
