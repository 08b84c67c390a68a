#include "field_text.h"

#include "core/one_decimal.h"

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

}  // namespace

std::optional<std::int32_t> textToInt(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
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
    const QString separator = format.decimalPoint();
    const QStringView view(text);
    qsizetype n = view.size();
    while (n > 0 && isBlank(view[n - 1]))
        --n;
    qsizetype i = 0;
    while (i < n && isBlank(view[i]))
        ++i;

    bool negative = false;
    if (i < n && (view[i] == QLatin1Char('+') || view[i] == QLatin1Char('-'))) {
        negative = view[i] == QLatin1Char('-');
        ++i;
    }

    // The mantissa as significant digits and the place of the point: the
    // value is 0.digits times ten to the power pointPlace.
    std::string digits;
    std::int64_t pointPlace = 0;
    bool sticky = false;
    bool anyDigit = false;
    bool seenSeparator = false;
    while (i < n) {
        const QChar c = view[i];
        if (isDigit(c)) {
            anyDigit = true;
            const char d = static_cast<char>(c.unicode());
            if (digits.empty() && d == '0') {
                if (seenSeparator)
                    --pointPlace;
            } else {
                if (digits.size() < kKeptDigits)
                    digits.push_back(d);
                else if (d != '0')
                    sticky = true;
                if (!seenSeparator)
                    ++pointPlace;
            }
            ++i;
        } else if (!seenSeparator && !separator.isEmpty() && view.mid(i, n - i).startsWith(separator)) {
            seenSeparator = true;
            i += separator.size();
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && (view[i] == QLatin1Char('e') || view[i] == QLatin1Char('E'))) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (view[i] == QLatin1Char('+') || view[i] == QLatin1Char('-'))) {
            exponentNegative = view[i] == QLatin1Char('-');
            ++i;
        }
        if (i == n)
            return std::nullopt;
        for (; i < n; ++i) {
            if (!isDigit(view[i]))
                return std::nullopt;
            exponent = std::min(exponent * 10 + (view[i].unicode() - u'0'), kExponentCap);
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;

    if (digits.empty())
        return negative ? -0.0 : 0.0;
    if (sticky)
        digits.push_back('1');

    const std::int64_t scale = std::clamp(pointPlace + exponent, -kExponentCap, kExponentCap);
    const std::string canonical = "0." + digits + 'e' + std::to_string(scale);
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
    return negative ? -value : value;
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
    return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}

QString realConversionError(const QString& text)
{
    return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
}
