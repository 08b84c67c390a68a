// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary records and ratio, their arrays of any length, through the
// export block; and arbitrary doubles through the general number format.

#include "export/tab_export.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds two spectra and a ratio from the fuzzer's bytes, has tabDelimitedBlock write them, then
// takes the text apart again into lines and cells and compares each data cell with what the inputs
// call for. Expected numbers come from formatGeneral, so the block checks prove layout only;
// checkGeneral tests the format itself against the C library's printing and reading. A failed
// check aborts, which the fuzzer records as a crash.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_export: %s\n", what);
        std::abort();
    }
}

// Mixes plain numbers, whole or in exact eighths such as 3 / 8 = 0.375, with raw 64-bit patterns
// that also reach NaN, the infinities, negative zero and subnormals.
double anyDouble(FuzzedDataProvider& in)
{
    if (in.ConsumeBool())
        return in.ConsumeIntegralInRange<int>(-3000, 3000) / (in.ConsumeBool() ? 1.0 : 8.0);
    const auto bits = in.ConsumeIntegral<std::uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<double> anyValues(FuzzedDataProvider& in)
{
    std::vector<double> values(in.ConsumeIntegralInRange<std::size_t>(0, 12));
    for (double& v : values)
        v = anyDouble(in);
    return values;
}

TSpectrum anySpectrum(FuzzedDataProvider& in)
{
    TSpectrum s;
    // The count is drawn apart from the array lengths, so it can be negative or larger than any of
    // them.
    s.numlambda = in.ConsumeIntegralInRange<std::int32_t>(-2, 14);
    for (SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense})
        *a = SpectrumArray(anyValues(in));
    return s;
}

// A row is complete only if the count and all five arrays reach it: a count of 10 with lengths 12,
// 7, 9, 12 and 8 gives 7. A negative count is raised to 0 before the cast, which would otherwise
// make it a huge size.
std::size_t rowsOf(const TSpectrum& s)
{
    std::size_t n = static_cast<std::size_t>(std::max(s.numlambda, 0));
    for (const SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense})
        n = std::min(n, a->size());
    return n;
}

// Gives one part more than there are separators, so empty text yields one empty part. The parts
// are views into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char at)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t to = text.find(at, from);
        parts.push_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos)
            return parts;
        from = to + 1;
    }
}

// The general format's promises about one finite or non-finite value.
void checkGeneral(double value)
{
    const std::string text = formatGeneral(value, '.');
    const std::string comma = formatGeneral(value, ',');
    std::string expectedComma = text;
    std::replace(expectedComma.begin(), expectedComma.end(), '.', ',');
    require(comma == expectedComma, "the separator changes more than the separator");

    if (std::isnan(value)) {
        require(text == "NAN", "not-a-number");
        return;
    }
    if (std::isinf(value)) {
        require(text == (value < 0 ? "-INF" : "INF"), "infinity");
        return;
    }
    // At most 15 significant digits: the text reads back as the value
    // rounded to 15 digits, not as the value itself.
    char rounded[64];
    // One digit before the point and 14 after it make 15 significant digits.
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    const double expected = std::strtod(rounded, nullptr);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    require(end == text.c_str() + text.size(), "the text is not one number");
    require(read == expected, "the text does not read back as the value to 15 digits");

    // Counting starts at the first nonzero digit, and zeros after it count: 0.00125 has 3 digits
    // and 100 also has 3. Without an E, the mantissa is the whole text.
    std::size_t significant = 0;
    bool leading = true;
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    for (char c : mantissa)
        if (c >= '1' && c <= '9')
            leading = false, ++significant;
        else if (c == '0' && !leading)
            ++significant;
    require(significant <= 15, "more than 15 significant digits");
    if (mantissa.find('.') != std::string::npos)
        require(mantissa.back() != '0' && mantissa.back() != '.', "trailing zeros after the point");
    // The form is judged on the rounded value: 999999999999999.9 lies below 1e15 but rounds to it
    // at 15 digits, so it must take the E form.
    const double magnitude = std::fabs(expected);
    const bool fixed = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15);
    require(fixed == (e == std::string::npos), "fixed or E form chosen wrongly");
    // find_first_of looks for either character, so both a lower-case e and a plus sign are
    // refused.
    require(text.find_first_of("e+") == std::string::npos, "exponent written in another way");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const char separator = in.ConsumeBool() ? '.' : ',';
    const TSpectrum sample = anySpectrum(in);
    const TSpectrum reference = anySpectrum(in);
    TTA ratio;
    ratio.numlambda = in.ConsumeIntegralInRange<std::int32_t>(-2, 14);
    ratio.wavelength.resize(in.ConsumeIntegralInRange<std::size_t>(0, 12));
    for (twavpair& w : ratio.wavelength)
        w.wavelengthd = anyDouble(in);
    ratio.trans = anyValues(in);
    ratio.abs = anyValues(in);

    const std::string block = tabDelimitedBlock(sample, reference, ratio, separator);

    // The declared counts set the number of lines, however short the arrays are. Counts of 3, 5
    // and -2 give last = 5 and 7 lines: the header and rows 0 to 5, the last of them blank
    // throughout.
    const std::size_t last = static_cast<std::size_t>(
        std::max({sample.numlambda, reference.numlambda, ratio.numlambda, std::int32_t{0}}));
    require(block.size() >= 2 && block.compare(block.size() - 2, 2, "\r\n") == 0, "the block does not end in CR LF");
    // The final CR LF is cut off first, or split would return an extra empty line.
    const std::vector<std::string_view> lines = split(std::string_view(block).substr(0, block.size() - 2), '\n');
    require(lines.size() == last + 2, "not one line per row plus the header");
    const std::size_t sampleRows = rowsOf(sample);
    const std::size_t referenceRows = rowsOf(reference);
    const std::size_t ratioRows = std::min({static_cast<std::size_t>(std::max(ratio.numlambda, 0)),
                                            ratio.wavelength.size(), ratio.trans.size(), ratio.abs.size()});
    for (std::size_t l = 0; l < lines.size(); ++l) {
        std::string_view line = lines[l];
        // The last line has already lost its CR, so only the earlier ones must still end in one;
        // it is removed before the search for strays.
        require(l + 1 == lines.size() || (!line.empty() && line.back() == '\r'), "a line does not end in CR LF");
        if (l + 1 < lines.size())
            line.remove_suffix(1);
        require(line.find('\r') == std::string_view::npos, "a stray CR");
        const std::vector<std::string_view> cells = split(line, '\t');
        require(cells.size() == 15, "not 15 cells");
        // The header is held only to its line ending and its number of cells.
        if (l == 0)
            continue;
        const std::size_t r = l - 1;
        // A group after the first starts with the separating blank.
        auto group = [&](const TSpectrum& s, std::size_t rows, std::size_t first, const std::string& lead) {
            // Each spectrum takes six cells, the row number and five values. The lead is put
            // before the first cell only, so a blank first cell is one space for the sample and
            // two for the reference.
            if (r >= rows) {
                require(cells[first] == lead + " ", "an empty first cell");
                for (std::size_t c = first + 1; c < first + 6; ++c)
                    require(cells[c] == " ", "an empty cell is not a blank");
                return;
            }
            require(cells[first] == lead + std::to_string(r), "pixel number");
            // This order must match the order of the columns in the block.
            const SpectrumArray* arrays[] = {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense,
                                             &s.totalintense};
            for (std::size_t k = 0; k < 5; ++k)
                require(cells[first + 1 + k] == formatGeneral((*arrays[k])[r], separator), "a spectrum cell");
        };
        group(sample, sampleRows, 0, "");
        group(reference, referenceRows, 6, " ");
        if (r < ratioRows) {
            require(cells[12] == " " + formatGeneral(ratio.wavelength[r].wavelengthd, separator), "ratio wavelength");
            require(cells[13] == formatGeneral(ratio.trans[r], separator), "transmittance");
            require(cells[14] == formatGeneral(ratio.abs[r], separator), "absorbance");
        } else {
            require(cells[12] == "  " && cells[13] == " " && cells[14] == " ", "an empty ratio cell is not a blank");
        }
    }

    // Each call uses up input, so the loop ends.
    while (in.remaining_bytes() >= sizeof(std::uint64_t))
        checkGeneral(anyDouble(in));
    // These values are tested even when too few bytes were left for the loop, including those
    // beyond the rows printed.
    for (double v : sample.wavelength)
        checkGeneral(v);
    return 0;
}
