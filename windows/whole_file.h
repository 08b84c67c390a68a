// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// Writes a file whole or not at all, by the bytes of its name, through a
// stand-in of a fresh name beside it (export/stand_in_file.h), so a full
// disk or a crash never leaves half a file in place of a good one.  Throws
// VantrelError with `failure` (a translated sentence: %1 the shown name,
// %2 the reason).
void writeWholeFile(const QByteArray& native, const std::string& text, const QString& shown, const QString& failure);
