// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/decimal_separator.h"

#include <gtest/gtest.h>

#include <QLocale>

// The user's separator when the single-byte export can carry it, the point
// otherwise: Egyptian Arabic writes U+066B.
TEST(DecimalSeparator, TheUsersWhenItIsOneAsciiCharacter)
{
    const struct {
        QLocale locale;
        char separator;
    } cases[] = {
        {QLocale::c(), '.'},
        {QLocale(QLocale::German, QLocale::Germany), ','},
        {QLocale(QLocale::English, QLocale::UnitedStates), '.'},
        {QLocale(QLocale::Arabic, QLocale::Egypt), '.'},
    };
    const QLocale saved;
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(userDecimalSeparator(), c.separator) << c.locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}
