#pragma once

#include "windows/prompts.h"

#include <QDialog>

// Answers nothing: a benchmark shows no dialog, and counts the messages it
// would have shown.
class SilentPrompts final : public Prompts {
public:
    void message(const QString&) override { ++messages; }
    TSpecButVal pointMeaning() override { return TSpecButVal::neither; }
    std::optional<QString> openPicture(const QString&) override { return std::nullopt; }
    std::optional<QString> openFile(const QString&) override { return std::nullopt; }
    bool ask(const QString&) override { return false; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    bool print(QPrinter&) override { return false; }
    bool printSetup(QPrinter&) override { return false; }
    int exec(QDialog&) override { return QDialog::Rejected; }
    int messages = 0;
};
