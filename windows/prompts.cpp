// SPDX-License-Identifier: GPL-3.0-or-later
#include "prompts.h"

#include <QCoreApplication>

#include <exception>

// Shows what() of an escaping std::exception, read as UTF-8, or a fixed sentence for anything else
// thrown, then returns normally.
void guarded(Prompts& prompts, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        prompts.message(QString::fromUtf8(error.what()));
    } catch (...) {
        prompts.message(QCoreApplication::translate("Prompts", "An unknown error ended the operation."));
    }
}
