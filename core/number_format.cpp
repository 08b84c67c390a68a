// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// A sign and 19 digits.
constexpr std::size_t kMaxIntegerChars = 20;

char* writeInteger(char* out, std::int64_t value)
{
    return writtenEnd(std::to_chars(out, out + kMaxIntegerChars, value));
}

#ifdef __SIZEOF_INT128__
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Exact 15-digit rounding for magnitudes from 1E-5 to 1E15 that have a
// fractional part: magnitude = m * 2^q, so magnitude * 10^k = m * 10^k / 2^-q
// and the quotient is an integer division that fits in 128 bits.  Several
// times faster than the general conversion; false outside that range.
bool exactDigits(double magnitude, char* digits, int& exponent)
{
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0)
        return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    if (shift <= 0 || shift > 100)
        return false;
    // floor(log10(2^(biased - 1023))): the decade or the one below it.
    int decade = ((biased - 1023) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 14 - decade;
        if (k < 0 || k > 19)
            return false;
        const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPowersOfTen[k];
        const unsigned __int128 whole = scaled >> shift;
        if (whole >= kPowersOfTen[15]) {
            ++decade;
            continue;
        }
        if (whole < kPowersOfTen[14])
            return false;
        const unsigned __int128 rest = scaled - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        std::uint64_t n = static_cast<std::uint64_t>(whole);
        if (rest > half || (rest == half && (n & 1)))
            ++n;
        if (n == kPowersOfTen[15]) {
            n = kPowersOfTen[14];
            ++decade;
        }
        writtenEnd(std::to_chars(digits, digits + 15, n));
        exponent = decade;
        return true;
    }
    return false;
}
#endif

// The 15 significant digits of a positive finite magnitude, correctly
// rounded, and the exponent of the rounded value, so that a carry into the
// next decade (9.9999999999999999E-5 to 1E-4) is already counted.
void roundedDigits(double magnitude, char* digits, int& exponent)
{
#ifdef __SIZEOF_INT128__
    if (exactDigits(magnitude, digits, exponent))
        return;
#endif
    // d.ddddddddddddddde±XX
    char sci[kMaxGeneralChars];
    const char* end = writtenEnd(std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific, 14));
    digits[0] = sci[0];
    std::memcpy(digits + 1, sci + 2, 14);
    std::from_chars(sci + 18, end, exponent);
    if (sci[17] == '-')
        exponent = -exponent;
}

}  // namespace

std::string fixedText(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    // A sign, the largest double's whole digits, the point and the decimals.
    std::string text(std::size_t(1 + std::numeric_limits<double>::max_exponent10 + 1 + 1) + std::size_t(decimals), '\0');
    char* const start = text.data();
    text.resize(std::size_t(
        writtenEnd(std::to_chars(start, start + text.size(), value, std::chars_format::fixed, decimals)) - start));
    return text;
}

std::string significantText(double value, int digits)
{
    // A sign, 17 digits, the point and "e-308", with room to spare.
    char text[32];
    const int kept = std::clamp(digits, 1, std::numeric_limits<double>::max_digits10);
    return {text, writtenEnd(std::to_chars(text, text + sizeof text, value, std::chars_format::general, kept))};
}

std::string shortestText(double value)
{
    // "-2.2250738585072014e-308", the longest, with room to spare.
    char text[32];
    return {text, writtenEnd(std::to_chars(text, text + sizeof text, value))};
}

char* writeGeneral(char* out, double value, char decimalSeparator)
{
    if (std::isnan(value)) {
        std::memcpy(out, "NAN", 3);
        return out + 3;
    }
    if (std::isinf(value)) {
        if (value < 0)
            *out++ = '-';
        std::memcpy(out, "INF", 3);
        return out + 3;
    }
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    // Whole numbers of up to 15 digits are exact and by far the commonest
    // values (intensity sums), so they skip the digit generation.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value)
        return writeInteger(out, static_cast<std::int64_t>(value));

    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    char digits[15];
    int exponent = 0;
    roundedDigits(value, digits, exponent);
    int count = 15;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = decimalSeparator;
            for (int i = -1; i > exponent; --i)
                *out++ = '0';
            std::memcpy(out, digits, count);
            return out + count;
        }
        const int whole = exponent + 1;
        if (count <= whole) {
            std::memcpy(out, digits, count);
            out += count;
            for (int i = count; i < whole; ++i)
                *out++ = '0';
            return out;
        }
        std::memcpy(out, digits, whole);
        out += whole;
        *out++ = decimalSeparator;
        std::memcpy(out, digits + whole, count - whole);
        return out + (count - whole);
    }

    *out++ = digits[0];
    if (count > 1) {
        *out++ = decimalSeparator;
        std::memcpy(out, digits + 1, count - 1);
        out += count - 1;
    }
    *out++ = 'E';
    if (exponent < 0)
        *out++ = '-';
    return writeInteger(out, exponent < 0 ? -exponent : exponent);
}

std::string formatGeneral(double value, char decimalSeparator)
{
    char buffer[kMaxGeneralChars];
    return {buffer, writeGeneral(buffer, value, decimalSeparator)};
}
