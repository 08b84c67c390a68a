// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_text.h"

#include "core/one_decimal.h"

#include <QCoreApplication>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Enough significant digits to decide the rounding of any double; later
// digits only matter as "something non-zero follows".
constexpr std::size_t kKeptDigits = 800;

// Exponents beyond this are far outside the range of a double either way.
constexpr std::int64_t kExponentCap = 1000000;

// Steps over an optional sign at i; true when it is a minus.
bool readSign(QStringView text, qsizetype n, qsizetype& i)
{
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        return text[i++] == QLatin1Char('-');
    return false;
}

// A mantissa as significant digits and the place of the point: the value
// is 0.digits times ten to the power pointPlace.
struct Mantissa {
    std::string digits;
    std::int64_t pointPlace = 0;
    bool sticky = false;  // a non-zero digit beyond the kept ones
    bool anyDigit = false;
};

// Reads digits with at most one separator from i, up to anything else.
Mantissa readMantissa(QStringView text, qsizetype n, qsizetype& i, const QString& separator)
{
    Mantissa m;
    bool seenSeparator = false;
    while (i < n) {
        const QChar c = text[i];
        if (isDigit(c)) {
            m.anyDigit = true;
            const char d = static_cast<char>(c.unicode());
            if (m.digits.empty() && d == '0') {
                if (seenSeparator)
                    --m.pointPlace;
            } else {
                if (m.digits.size() < kKeptDigits)
                    m.digits.push_back(d);
                else if (d != '0')
                    m.sticky = true;
                if (!seenSeparator)
                    ++m.pointPlace;
            }
            ++i;
        } else if (!seenSeparator && !separator.isEmpty() && text.mid(i, n - i).startsWith(separator)) {
            seenSeparator = true;
            i += separator.size();
        } else {
            break;
        }
    }
    return m;
}

// An optional exponent from i: E or e, a sign, and digits to the end, capped;
// zero when there is none, empty when what follows E is not digits.
std::optional<std::int64_t> readExponent(QStringView text, qsizetype n, qsizetype& i)
{
    std::int64_t exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        const bool exponentNegative = readSign(text, n, i);
        if (i == n)
            return std::nullopt;
        for (; i < n; ++i) {
            if (!isDigit(text[i]))
                return std::nullopt;
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), kExponentCap);
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    return exponent;
}

// The magnitude the mantissa and exponent stand for, correctly rounded;
// empty when it is too large for a double.
std::optional<double> magnitudeOf(Mantissa m, std::int64_t exponent)
{
    if (m.digits.empty())
        return 0.0;
    if (m.sticky)
        m.digits.push_back('1');

    const std::int64_t scale = std::clamp(m.pointPlace + exponent, -kExponentCap, kExponentCap);
    const std::string canonical = "0." + m.digits + 'e' + std::to_string(scale);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large fails; too small is as good as zero.
        if (scale > 0)
            return std::nullopt;
        value = 0.0;
    } else if (error != std::errc() || end != canonical.data() + canonical.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> textToInt(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    const bool negative = readSign(text, n, i);
    if (i == n)
        return std::nullopt;
    // Magnitude up to 2^31, so that the most negative value fits.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<double> textToReal(const QString& text, const QLocale& format)
{
    const QStringView view(text);
    qsizetype n = view.size();
    while (n > 0 && isBlank(view[n - 1]))
        --n;
    qsizetype i = 0;
    while (i < n && isBlank(view[i]))
        ++i;

    const bool negative = readSign(view, n, i);
    const Mantissa mantissa = readMantissa(view, n, i, format.decimalPoint());
    if (!mantissa.anyDigit)
        return std::nullopt;
    const std::optional<std::int64_t> exponent = readExponent(view, n, i);
    if (!exponent || i != n)
        return std::nullopt;
    const std::optional<double> value = magnitudeOf(mantissa, *exponent);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

QString formatF(double x, const QLocale& format)
{
    return QString::fromStdString(oneDecimalText(x, format.decimalPoint().toStdString()));
}

QString formatG(double x)
{
    return formatF(x, QLocale());
}

QString integerConversionError(const QString& text)
{
    return QCoreApplication::translate("FieldText", "'%1' is not a valid integer value.").arg(text);
}

QString realConversionError(const QString& text)
{
    return QCoreApplication::translate("FieldText", "'%1' is not a valid floating point value.").arg(text);
}
