// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

#include <QLocale>
#include <QString>

// Takes the default QLocale's decimal point if it is one ASCII character from 0x21 to 0x7E,
// otherwise '.'.
char userDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.front().unicode() > 0x20 && point.front().unicode() < 0x7F)
        return static_cast<char>(point.front().unicode());
    return '.';
}
