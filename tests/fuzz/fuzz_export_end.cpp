// SPDX-License-Identifier: GPL-3.0-or-later
// The scan of an export file's end that decides what the next export
// removes, on files built of export pieces (headers, rows, blank rows,
// blocks whole and in part) and arbitrary bytes.  What it keeps is a
// prefix of the file; what it removes is one block provably cut short,
// never a block whose last line is a whole row; reading the file's end in
// steps decides as reading it whole does.

#include "export/tab_export.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_export_end: %s\n", what);
        std::abort();
    }
}

TSpectrum spectrumOf(int points, double step)
{
    TSpectrum s;
    s.numlambda = points;
    std::vector<double> nm, red, green, blue, total;
    for (int i = 0; i < points; ++i) {
        nm.push_back(400 + step * i);
        red.push_back(i * 37 % 256);
        green.push_back(i * 0.125);
        blue.push_back(i * 1e-5);
        total.push_back(red.back() + green.back() + blue.back());
    }
    s.wavelength = SpectrumArray(nm);
    s.redintense = SpectrumArray(red);
    s.greenintense = SpectrumArray(green);
    s.blueintense = SpectrumArray(blue);
    s.totalintense = SpectrumArray(total);
    return s;
}

TTA ratioOf(int points)
{
    TTA t;
    t.numlambda = points;
    for (int i = 0; i < points; ++i) {
        twavpair w;
        w.wavelengthd = 401.5 + i;
        t.wavelength.push_back(w);
        t.trans.push_back(1.0 / (i + 3));
        t.abs.push_back(-0.012345 * i);
    }
    return t;
}

// Blocks as exports write them: a small one, one of three groups of
// different lengths, and one of some 8 KB, with a point and with a comma.
const std::vector<std::string>& blocks()
{
    static const std::vector<std::string> made = [] {
        std::vector<std::string> b;
        for (const char separator : {'.', ','}) {
            b.push_back(tabDelimitedBlock(spectrumOf(2, 1.5), spectrumOf(2, 2), ratioOf(3), separator));
            b.push_back(tabDelimitedBlock(spectrumOf(3, 0.75), spectrumOf(5, 1.25), ratioOf(7), separator));
            b.push_back(tabDelimitedBlock(spectrumOf(60, 0.3), spectrumOf(55, 0.31), ratioOf(58), separator));
        }
        b.push_back(tabDelimitedBlock(TSpectrum{}, TSpectrum{}, TTA{}, '.'));
        return b;
    }();
    return made;
}

const std::string& header()
{
    static const std::string line = blocks().back().substr(0, blocks().back().find("\r\n") + 2);
    return line;
}

const std::string& blankRow()
{
    static const std::string row = blocks().back().substr(header().size());
    return row;
}

// A block's lines, each with its CR LF, the header first.
std::vector<std::string> linesOf(const std::string& block)
{
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < block.size();) {
        const std::size_t end = block.find("\r\n", from) + 2;
        lines.push_back(block.substr(from, end - from));
        from = end;
    }
    return lines;
}

// Whether a line (its CR LF, or part of it, taken off) is a whole row:
// 15 cells, none empty.
bool wholeRow(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (std::count(line.begin(), line.end(), '\t') != 14)
        return false;
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        if ((tab == std::string_view::npos ? line.size() : tab) == from)
            return false;
        if (tab == std::string_view::npos)
            return true;
        from = tab + 1;
    }
}

std::string build(FuzzedDataProvider& in)
{
    std::string text;
    const int pieces = in.ConsumeIntegralInRange(0, 12);
    for (int p = 0; p < pieces && in.remaining_bytes() > 0; ++p) {
        const std::string& block = blocks()[in.ConsumeIntegralInRange<std::size_t>(0, blocks().size() - 1)];
        switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            text += header();
            break;
        case 1:
            text += blankRow();
            break;
        case 2: {
            const std::vector<std::string> lines = linesOf(block);
            text += lines[in.ConsumeIntegralInRange<std::size_t>(1, lines.size() - 1)];
            break;
        }
        case 3:
            text += in.ConsumeRandomLengthString(64);
            break;
        case 4:
            text += block;
            break;
        case 5:
            text += "\r\n";
            break;
        case 6:
            text += block.substr(0, in.ConsumeIntegralInRange<std::size_t>(0, block.size()));
            break;
        default:
            // Rows of a block without its header, as the rows far from one.
            text += block.substr(header().size(), in.ConsumeIntegralInRange<std::size_t>(0, block.size()));
            break;
        }
    }
    // Cut short anywhere, as a killed export or another program leaves it.
    text.resize(text.size() - in.ConsumeIntegralInRange<std::size_t>(0, std::min<std::size_t>(text.size(), 400)));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool raw = in.ConsumeBool();
    const std::uint64_t firstRead = in.ConsumeIntegral<std::uint16_t>();
    const std::string text = raw ? in.ConsumeRemainingBytesAsString() : build(in);

    const std::size_t kept = wholeExportsEnd(text);
    require(kept <= text.size(), "the scan keeps more than the file");
    const std::uint64_t stepped = wholeExportsEnd(text.size(), [&text](std::uint64_t from) {
        require(from <= text.size(), "a read past the file's end");
        return text.substr(from);
    }, firstRead);
    require(stepped == kept, "reading the end in steps decides otherwise than reading it whole");
    if (kept == text.size())
        return 0;

    // What goes is one block of ours cut short: a part of a header at the
    // start or after a whole block, or a whole header, rows, and a part of
    // a row that is not a whole one.
    const std::string_view removed = std::string_view(text).substr(kept);
    const std::string_view before = std::string_view(text).substr(0, kept);
    if (removed.size() < header().size()) {
        require(header().starts_with(removed), "removed what is not a part of a header");
        require(before.empty() || before.ends_with(blankRow()), "removed a part of a header not after a whole block");
        return 0;
    }
    require(removed.starts_with(header()), "removed what does not start with a header");
    const std::string_view rows = removed.substr(header().size());
    const std::size_t lastEnd = rows.rfind("\r\n");
    const std::string_view last = lastEnd == std::string_view::npos ? rows : rows.substr(lastEnd + 2);
    require(rows.empty() || !last.empty(), "removed a block ending in a whole line");
    require(!wholeRow(last), "removed a block whose last line is a whole row");
    for (std::size_t from = 0; lastEnd != std::string_view::npos && from < lastEnd + 2;) {
        const std::size_t end = rows.find("\r\n", from);
        const std::string_view line = rows.substr(from, end - from + 2);
        require(wholeRow(line.substr(0, line.size() - 2)), "removed a line that is not a row");
        require(line != blankRow(), "removed a block's closing blank row");
        from = end + 2;
    }
    return 0;
}
