// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_checks.h"

#include "widgets/field_text.h"

#include <QLineEdit>

bool validateint(QLineEdit& field, std::int32_t min, std::int32_t max, Prompts& prompts)
{
    std::optional<std::int32_t> value = textToInt(field.text());
    if (!value) {
        prompts.message(QStringLiteral("Input must be an integer between ") + QString::number(min) +
                        QStringLiteral(" and ") + QString::number(max) + QStringLiteral("."));
        return false;
    }
    if (*value < min) {
        value = min;
        prompts.message(QStringLiteral("Entered value below allowed minimum of ") + QString::number(min) +
                        QStringLiteral(".  Setting to allowed minimum."));
    } else if (*value > max) {
        value = max;
        prompts.message(QStringLiteral("Entered value above allowed maximum of ") + QString::number(max) +
                        QStringLiteral(".  Setting to allowed maximum."));
    }
    field.setText(QString::number(*value));
    return true;
}

bool validatereal(QLineEdit& field, double min, double max, const QLocale& vantrelFormat,
                  Prompts& prompts)
{
    std::optional<double> value = textToReal(field.text(), vantrelFormat);
    if (!value) {
        prompts.message(QStringLiteral("Input must be a real number in the range ") +
                        formatF(min, vantrelFormat) + QStringLiteral(" to ") + formatG(max) +
                        QStringLiteral(".  Please re-enter."));
        return false;
    }
    if (min > *value) {
        value = min;
        prompts.message(QStringLiteral("Entered value below allowed minimum of ") +
                        formatF(min, vantrelFormat) + QStringLiteral(".  Setting to allowed minimum."));
    } else if (*value > max) {
        value = max;
        prompts.message(QStringLiteral("Entered value above allowed maximum of ") +
                        formatF(max, vantrelFormat) + QStringLiteral(".  Setting to allowed maximum."));
    }
    field.setText(formatF(*value, vantrelFormat));
    return true;
}
