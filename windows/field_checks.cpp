// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_checks.h"

#include "widgets/field_text.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// The context of the field checks' messages for translators.
struct FieldChecks {
    Q_DECLARE_TR_FUNCTIONS(FieldChecks)
};

// Takes the bound as finished text, so that the integer and the real check share the sentence and
// each formats the number its own way.
QString belowMinimum(const QString& min)
{
    return FieldChecks::tr("Entered value below allowed minimum of %1.  Setting to allowed minimum.").arg(min);
}

QString aboveMaximum(const QString& max)
{
    return FieldChecks::tr("Entered value above allowed maximum of %1.  Setting to allowed maximum.").arg(max);
}

}  // namespace

// The corrected number leaves only through the field's text, so a caller that needs it reads the
// field again after true. After false the text is as typed and one message has named the range.
bool validateint(QLineEdit& field, std::int32_t min, std::int32_t max, Prompts& prompts)
{
    std::optional<std::int32_t> value = textToInt(field.text());
    if (!value) {
        prompts.message(FieldChecks::tr("Input must be an integer between %1 and %2.")
                            .arg(QString::number(min), QString::number(max)));
        return false;
    }
    // With 1 to 100, an entry of 0 becomes 1 and 101 becomes 100, each with one message; 1 and 100
    // themselves pass in silence.
    if (*value < min) {
        value = min;
        prompts.message(belowMinimum(QString::number(min)));
    } else if (*value > max) {
        value = max;
        prompts.message(aboveMaximum(QString::number(max)));
    }
    field.setText(QString::number(*value));
    return true;
}

bool validatereal(QLineEdit& field, double min, double max, const QLocale& vantrelFormat,
                  Prompts& prompts)
{
    std::optional<double> value = textToReal(field.text(), vantrelFormat);
    if (!value) {
        prompts.message(FieldChecks::tr("Input must be a real number in the range %1 to %2.  Please re-enter.")
                            .arg(formatF(min, vantrelFormat), formatG(max)));
        return false;
    }
    if (min > *value) {
        value = min;
        prompts.message(belowMinimum(formatF(min, vantrelFormat)));
    } else if (*value > max) {
        value = max;
        prompts.message(aboveMaximum(formatF(max, vantrelFormat)));
    }
    // Runs for a value already in range too, so the field ends in the given format however the
    // number was typed.
    field.setText(formatF(*value, vantrelFormat));
    return true;
}
