// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/prompts.h"

#include <QDialog>
#include <QPrinter>
#include <QSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// Answers for the user in tests: records every message and dialog, and
// takes the answers the test queued (a default when none is queued).
class ScriptedPrompts final : public Prompts {
public:
    void message(const QString& text) override
    {
        messages << text;
        details << QString();
        if (onMessage)
            onMessage();
    }

    void detailedMessage(const QString& text, const QString& detail) override
    {
        message(text);
        details.back() = detail;
    }

    TSpecButVal pointMeaning() override
    {
        ++pointQuestions;
        return take(pointAnswers, TSpecButVal::neither);
    }

    std::optional<QString> openPicture(const QString& filter) override
    {
        openFilters << filter;
        return take(openAnswers, std::optional<QString>());
    }

    QStringList openPictures(const QString& filter) override
    {
        openFilters << filter;
        return take(openManyAnswers, QStringList());
    }

    bool ask(const QString& question) override
    {
        questions << question;
        if (onQuestion)
            onQuestion();
        return take(askAnswers, false);
    }

    // A question with answers takes a queued choice; without one, a queued
    // Yes or No stands for its first answer or for Cancel.
    int choose(const QString& question, const QStringList& answers, const QRect& beside) override
    {
        questions << question;
        offered << answers;
        besides << beside;
        if (onQuestion)
            onQuestion();
        if (!chooseAnswers.empty())
            return take(chooseAnswers, -1);
        return take(askAnswers, false) ? 0 : -1;
    }

    std::optional<QString> openFile(const QString& filter) override
    {
        openFilters << filter;
        return take(openAnswers, std::optional<QString>());
    }

    std::optional<QString> saveFile(const QString& fileName, const QString& defaultSuffix,
                                    const QString& filter) override
    {
        saveRequests << fileName + QLatin1Char('|') + defaultSuffix + QLatin1Char('|') + filter;
        return take(saveAnswers, std::optional<QString>());
    }

    std::optional<QString> appendFile(const QString& fileName, const QString& defaultSuffix,
                                      const QString& filter) override
    {
        appendRequests << fileName + QLatin1Char('|') + defaultSuffix + QLatin1Char('|') + filter;
        return take(saveAnswers, std::optional<QString>());
    }

    bool print(QPrinter& printer) override
    {
        ++printDialogs;
        printerFiles << printer.outputFileName();
        const bool accept = take(printAnswers, false);
        if (accept && !printFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printFile);
        }
        return accept;
    }

    bool printSetup(QPrinter& printer) override
    {
        ++printSetupDialogs;
        const bool accept = take(printSetupAnswers, false);
        if (accept && !printSetupFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printSetupFile);
        }
        return accept;
    }

    int exec(QDialog& dialog) override
    {
        dialogSizes << dialog.size();
        if (onDialog)
            onDialog(dialog);
        return QDialog::Rejected;
    }

    QStringList messages;
    QStringList details;  // each message's detail text, empty for none
    std::function<void()> onMessage;  // runs as each message is shown
    QStringList questions;
    std::deque<bool> askAnswers;
    std::function<void()> onQuestion;  // runs while a question waits
    QList<QStringList> offered;        // the answers each choice offered
    QList<QRect> besides;              // what each choice was asked beside
    std::deque<int> chooseAnswers;     // indices into the answers, -1 for Cancel
    int pointQuestions = 0;
    std::deque<TSpecButVal> pointAnswers;
    QStringList openFilters;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<QStringList> openManyAnswers;  // the files each multi-file open chooses
    QStringList saveRequests;
    QStringList appendRequests;  // save dialogs that ask nothing of an existing file
    std::deque<std::optional<QString>> saveAnswers;
    int printDialogs = 0;
    std::deque<bool> printAnswers;
    QString printFile;  // where an accepted print job goes (a PDF)
    QStringList printerFiles;  // the output file of the printer each print dialog opened on
    int printSetupDialogs = 0;
    QString printSetupFile;  // the "printer" an accepted set-up chooses (a PDF file)
    std::deque<bool> printSetupAnswers;
    QList<QSize> dialogSizes;
    std::function<void(QDialog&)> onDialog;

private:
    template <class T>
    static T take(std::deque<T>& queue, T otherwise)
    {
        if (queue.empty())
            return otherwise;
        T value = queue.front();
        queue.pop_front();
        return value;
    }

    // A queued file name or Cancel.  Copying a whole optional QString out of
    // the queue makes GCC's optimiser doubt its contents are set; the name is
    // copied on its own.
    static std::optional<QString> take(std::deque<std::optional<QString>>& queue, std::optional<QString> otherwise)
    {
        if (queue.empty())
            return otherwise;
        const bool chosen = queue.front().has_value();
        const QString name = chosen ? *queue.front() : QString();
        queue.pop_front();
        return chosen ? std::optional<QString>(name) : std::nullopt;
    }
};
