// SPDX-License-Identifier: GPL-3.0-or-later
#include "prompts.h"

#include <exception>

void guarded(Prompts& prompts, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        prompts.message(QString::fromUtf8(error.what()));
    } catch (...) {
        prompts.message(QStringLiteral("An unknown error ended the operation."));
    }
}
