// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// Blanks (spaces, tabs) before the number, an optional sign and decimal
// digits, nothing after; empty on anything else or beyond 32 bits.
std::optional<std::int32_t> textToInt(const QString& text);

// An optional sign, digits with at most one decimal separator of format (no
// thousands separators), an optional exponent after E or e; blanks before and
// after are ignored.  Empty on anything else and on overflow; a value too
// small for a double reads as zero.
std::optional<double> textToReal(const QString& text, const QLocale& format);

// Fixed notation with one decimal after the separator of format, rounded to
// at most four significant digits on x's exact value (oneDecimalText).
QString formatF(double x, const QLocale& format);

// formatF with the separator of the user's current number format.
QString formatG(double x);

// The error texts of a read-back that does not convert.
QString integerConversionError(const QString& text);
QString realConversionError(const QString& text);
