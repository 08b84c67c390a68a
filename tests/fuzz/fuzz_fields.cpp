// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary text through the field conversions, under a point and a comma
// number format, compared with a plain reading of the same grammar: blanks,
// sign, digits with one separator, exponent, blanks.

#include "widgets/field_text.h"

#include <QLocale>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

// Takes the offending text as well, so that a failure shows what was typed and not just which rule
// broke.
void require(bool condition, const char* what, const QString& text)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_fields: %s for \"%s\"\n", what, text.toUtf8().constData());
        std::abort();
    }
}

// Space and tab only; a line break or a no-break space is not a blank in this grammar.
bool blank(char16_t c) { return c == u' ' || c == u'\t'; }
// ASCII digits only, which also makes the later casts to char lossless.
bool digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads blanks, an optional sign, then digits up to the very end. Trailing blanks are refused
// here, unlike in plainReal: " 42" gives 42, but "42 " gives nothing.
std::optional<std::int32_t> plainInt(const QString& text)
{
    const std::u16string s = text.toStdU16String();
    std::size_t i = 0;
    while (i < s.size() && blank(s[i]))
        ++i;
    std::string ascii;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ascii.push_back(static_cast<char>(s[i++]));
    // Refuses empty text, blanks alone and a lone sign, which strtoll would quietly turn into 0.
    if (i == s.size())
        return std::nullopt;
    for (; i < s.size(); ++i) {
        if (!digit(s[i]))
            return std::nullopt;
        ascii.push_back(static_cast<char>(s[i]));
    }
    // strtoll sets errno on overflow but does not clear it on success. The range test is still
    // needed: 2147483648 fits a long long without error, yet not the 32-bit result.
    errno = 0;
    const long long v = std::strtoll(ascii.c_str(), nullptr, 10);
    if (errno == ERANGE || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// The text as a C number with '.' for the separator, or empty when the
// grammar refuses it.
std::optional<std::string> plainReal(const QString& text, char16_t separator)
{
    const std::u16string s = text.toStdU16String();
    std::size_t i = 0, n = s.size();
    // Trimming the end first brings n to 0 for text of blanks only, and the forward loop then
    // stops at once.
    while (n > 0 && blank(s[n - 1]))
        --n;
    while (i < n && blank(s[i]))
        ++i;
    std::string ascii;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ascii.push_back(static_cast<char>(s[i++]));
    // Digits may stand on either side of the separator, so ".5" and "5." pass and "." alone does
    // not. Under a comma format "1,5" becomes "1.5", while a typed "1.5" stops at the point and is
    // refused as leftover text.
    bool anyDigit = false, point = false;
    for (; i < n; ++i) {
        if (digit(s[i])) {
            anyDigit = true;
            ascii.push_back(static_cast<char>(s[i]));
        } else if (s[i] == separator && !point) {
            point = true;
            ascii.push_back('.');
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ascii.push_back(static_cast<char>(s[i++]));
        // An exponent needs at least one digit, so "1e" and "1e+" are both refused.
        if (i == n)
            return std::nullopt;
        for (; i < n; ++i) {
            if (!digit(s[i]))
                return std::nullopt;
            ascii.push_back(static_cast<char>(s[i]));
        }
    }
    if (i != n)
        return std::nullopt;
    return ascii;
}

// Tells -0.0 from 0.0, which == would not.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void checkReal(const QString& text, const QLocale& format)
{
    const std::optional<double> value = textToReal(text, format);
    const char16_t separator = format.decimalPoint().at(0).unicode();
    const std::optional<std::string> plain = plainReal(text, separator);
    if (!plain) {
        require(!value, "accepted outside the grammar", text);
        return;
    }
    errno = 0;
    // strtod expects the decimal point of the C locale in force, so this relies on that being '.';
    // the Qt default set below does not change it.
    const double expected = std::strtod(plain->c_str(), nullptr);
    // Text such as "1e999" fits the grammar but overflows, and the field must refuse it rather
    // than return infinity.
    if (std::isinf(expected)) {
        require(!value, "an overflow was accepted", text);
        return;
    }
    require(value.has_value(), "a number in the grammar was refused", text);
    require(std::isfinite(*value), "accepted a value that is not finite", text);
    // Too small for a double reads as zero; a subnormal may read either way.
    if (errno == ERANGE || std::fpclassify(expected) == FP_SUBNORMAL)
        require(*value == 0 || *value == expected, "an underflow read as something else", text);
    else
        require(sameBits(*value, expected), "not the nearest double", text);

    const QString shown = formatF(*value, format);
    // formatG takes no format, so it is held against the default locale, which the entry point
    // sets to the comma one whatever format is being checked.
    require(!shown.isEmpty() && formatG(*value) == formatF(*value, QLocale()), "formatG is not formatF", text);
    const std::optional<double> back = textToReal(shown, format);
    // The largest doubles round up past the largest double at four digits.
    if (!back) {
        require(std::fabs(*value) >= 1.79e308, "a formatted value does not read back", shown);
        return;
    }
    // The fixed 0.05 rules up to a magnitude of 100 and the relative part beyond it: 12345 may
    // come back off by about 6.17. The last factor leaves room for rounding in this arithmetic
    // itself.
    const double tolerance = std::max(0.05, 0.0005 * std::fabs(*value)) * (1 + 1e-12);
    require(std::fabs(*back - *value) <= tolerance, "formatted value too far from the value", shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QLocale point = QLocale::c();
    static const QLocale comma(QLocale::German, QLocale::Germany);
    // A static initialiser runs once, on the first input, and so sets the default before any
    // formatG call.
    static const bool defaultSet = (QLocale::setDefault(comma), true);
    (void)defaultSet;

    // Bytes as Latin-1 keep every byte one character; as UTF-8 reach the rest.
    const auto* chars = reinterpret_cast<const char*>(data);
    // The first byte's lowest bit picks the decoding. An odd byte is dropped and the rest read as
    // UTF-8, so "15" arrives as "5"; an even one stays part of the Latin-1 text, so "25" arrives
    // whole. Testing the size first keeps empty input from reading data[0].
    const QString text = size && (data[0] & 1) ? QString::fromUtf8(chars + 1, static_cast<qsizetype>(size - 1))
                                               : QString::fromLatin1(chars, static_cast<qsizetype>(size));

    const std::optional<std::int32_t> integer = textToInt(text);
    // Comparing the optionals demands the same refusals as well as the same values.
    require(integer == plainInt(text), "integer differs from the plain reading", text);
    if (integer)
        require(textToInt(QString::number(*integer)) == integer, "integer does not re-read", text);

    checkReal(text, point);
    checkReal(text, comma);
    return 0;
}
