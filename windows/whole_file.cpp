// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include "core/messages.h"
#include "export/stand_in_file.h"

#include <system_error>

void writeWholeFile(const QByteArray& native, const std::string& text, const QString& shown, const QString& failure)
{
    try {
        writeWholeText(native.toStdString(), text);
    } catch (const std::system_error& e) {
        // The two-argument arg() fills both places in one pass, so a "%2" inside the shown name
        // stays as it is.
        throw VantrelError(failure.arg(shown, QString::fromLocal8Bit(e.code().message())).toStdString());
    }
}
