// SPDX-License-Identifier: GPL-3.0-or-later
// Any arguments (the input split at NUL bytes) read as the batch tool's
// command line.  A refusal is BadInput in one line; what is accepted holds
// every number in the range the help gives, before any photograph is read.

#include "cli/batch_options.h"
#include "core/extraction.h"
#include "core/limits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Turns the fuzzer's bytes into an argument list, passes it to parseBatchOptions and checks
// whichever outcome follows: the text of a BadInput, or the ranges of the accepted options. Each
// check goes through require, which names the broken promise on stderr and aborts, so the fuzzer
// keeps the input as a crash. An exception of another type is not caught and ends the run too.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_batch_options: %s\n", what);
        std::abort();
    }
}

// A NaN fails both comparisons, so it counts as out of range.
bool wavelengthInRange(double nm)
{
    return nm >= kShortestWavelength && nm <= kLongestWavelength;
}

void checkPhotograph(const PhotographOptions& p)
{
    require(wavelengthsInRange(p.blueNm, p.redNm), "a band's wavelengths");
    for (const PixelPosition& end : {p.blue, p.red})
        require(end.x >= 0 && end.y >= 0, "a negative position");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Starting with one empty string keeps args.back() valid. Empty input gives one empty
    // argument, and a NUL at the end adds an empty last one.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    BatchOptions options;
    try {
        options = parseBatchOptions(args);
    } catch (const BadInput& e) {
        const std::string said = e.what();
        require(!said.empty(), "a refusal without a word");
        require(said.find('\n') == std::string::npos && said.find('\r') == std::string::npos,
                "a refusal on more than one line");
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would fail the check.
        for (const char c : said)
            require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "a control byte in a refusal");
        return 0;
    }
    // With help or version asked for, the ranges below are not checked.
    if (options.help || options.version)
        return 0;
    checkPhotograph(options.sample);
    checkPhotograph(options.reference);
    checkPhotograph(options.lamp);
    require(options.width >= kNarrowestBand && options.width <= kWidestBand, "the width");
    require(options.plotWidth >= 320 && options.plotWidth <= 10000 && options.plotHeight >= 240 &&
                options.plotHeight <= 10000,
            "the plot's size");
    for (const PinnedLine& pin : options.lampPins) {
        require(wavelengthInRange(pin.nm), "a named line's wavelength");
        require(pin.position >= 0 && pin.position <= kMaxBandCoordinate, "a named line's band point");
    }
    if (options.series.atNm)
        require(wavelengthInRange(*options.series.atNm), "the series' wavelength");
    require(options.series.averageNm >= 0 && options.series.averageNm <= kWidestAverageNm, "the averaging width");
    return 0;
}
