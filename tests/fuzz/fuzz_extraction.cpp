// SPDX-License-Identifier: GPL-3.0-or-later
// A band with arbitrary ends, width and kept class over a small picture.
// The record must come out consistent whether the walk finished or met a
// row outside the picture, and an extraction must not depend on the one
// before it.

#include "core/extraction.h"
#include "support/test_raster.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Aborting makes libFuzzer stop and save the input that led here, so the message has to be printed
// first.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_extraction: %s\n", what);
        std::abort();
    }
}

// What one extraction left behind, filled in even when it ends in an exception, so that two runs
// can be compared field by field.
struct Outcome {
    enum { finished, scanLine, refused } kind;
    TSpectrum record;
    std::vector<std::string> messages;
    BandClipping clipping;
};

// Extracts into a copy of the starting record, so the same start can be run twice. The outcome is
// declared outside the try block, which keeps the partly filled record, the messages and the
// clipping readable after a throw.
Outcome run(const TSpectrum& start, const RasterView& raster, std::int32_t width)
{
    Outcome outcome{Outcome::finished, start, {}, {}};
    MessageLog log;
    try {
        extractspectrum(outcome.record, raster, width, log, &outcome.clipping);
    } catch (const ScanLineError&) {
        // The record stays as the exception left it; the entry point still checks its array
        // lengths and channel sums, and wants its totals and wavelengths zero.
        outcome.kind = Outcome::scanLine;
    } catch (const VantrelError&) {
        outcome.kind = Outcome::refused;
    }
    outcome.messages = log.messages;
    return outcome;
}

// Compares bit patterns because a one-point record may hold a not-a-number wavelength, which ==
// would call different from itself.
bool sameArray(const SpectrumArray& a, const SpectrumArray& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a.data()[i], &b.data()[i], sizeof(double)) != 0)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::int32_t w = in.ConsumeIntegralInRange<std::int32_t>(1, 40);
    const std::int32_t h = in.ConsumeIntegralInRange<std::int32_t>(1, 40);
    TSpectrum start;
    // The picture is at most 40 pixels a side, so these ends can lie some 300 pixels beyond any
    // edge and send the walk through rows that do not exist.
    start.xminpixel = in.ConsumeIntegralInRange<std::int32_t>(-300, 340);
    start.yminpixel = in.ConsumeIntegralInRange<std::int32_t>(-300, 340);
    start.xmaxpixel = in.ConsumeIntegralInRange<std::int32_t>(-300, 340);
    start.ymaxpixel = in.ConsumeIntegralInRange<std::int32_t>(-300, 340);
    const std::int32_t width = in.ConsumeIntegralInRange<std::int32_t>(1, 100);
    start.pixheight = width;
    start.extorient = static_cast<TOrient>(in.ConsumeIntegralInRange<int>(0, 9));
    start.MinLambda = in.ConsumeFloatingPointInRange<double>(0.0, 2000.0);
    start.MaxLambda = in.ConsumeFloatingPointInRange<double>(0.0, 2000.0);
    // Stale arrays of another length, as a record holds after an earlier extraction.
    start.totalintense = SpectrumArray(std::vector<double>(in.ConsumeIntegralInRange<int>(0, 5), -1.0));

    TestRaster raster(w, h);
    // Must be the last draw, since it takes every byte left. The bytes are reused in a cycle: with
    // four of them, the first pixel gets bytes 0, 1, 2 and the second gets 3, 0, 1. With none
    // left, the raster keeps the contents it was constructed with.
    const std::vector<std::uint8_t> colours = in.ConsumeRemainingBytes<std::uint8_t>();
    if (!colours.empty())
        for (std::int32_t y = 0, k = 0; y < h; ++y)
            for (std::int32_t x = 0; x < w; ++x, k += 3)
                raster.set(x, y, colours[k % colours.size()], colours[(k + 1) % colours.size()],
                           colours[(k + 2) % colours.size()]);

    const Outcome first = run(start, raster.view(), width);
    require(first.kind != Outcome::refused, "a width and ends within reach were refused");

    const TSpectrum& s = first.record;
    require(s.numlambda >= 0, "negative length");
    // The cast turns a negative class into a huge number, so one comparison covers both ends of
    // the range.
    require(static_cast<unsigned>(s.extorient) <= 9, "class out of range");
    const auto n = static_cast<std::size_t>(s.numlambda);
    // The total array started with up to five stale entries, so a matching length here also shows
    // that it was resized.
    for (const SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense})
        require(a->size() == n, "an array is not numlambda long");
    for (std::size_t i = 0; i < n; ++i) {
        const double r = s.redintense[i], g = s.greenintense[i], b = s.blueintense[i];
        for (double c : {r, g, b})
            require(c >= 0 && std::trunc(c) == c, "a channel sum is not a whole non-negative number");
        if (first.kind != Outcome::refused) {
            // A clipped channel holds at least one 255.
            require(first.clipping.points.size() == n, "clipping is not numlambda long");
            const std::pair<ClippedChannel, double> channels[] = {
                {ClippedChannel::red, r}, {ClippedChannel::green, g}, {ClippedChannel::blue, b}};
            // The implication runs one way only: a sum of 255 can also come from darker pixels,
            // such as 100 and 155, so an unclipped point may reach it too.
            for (const auto& [channel, sum] : channels)
                require(!first.clipping.clipped(i, channel) || sum >= 255, "a clipped point sums below 255");
        }
        if (first.kind == Outcome::finished) {
            // Exact equality is fair here because whole numbers of this size add without rounding
            // in a double.
            require(s.totalintense[i] == r + g + b, "total differs from the channel sums");
            // One point has no span to calibrate: 0/0 by design.
            require(n == 1 || std::isfinite(s.wavelength[i]), "wavelength not finite");
        } else {
            // Zero, not merely some finite value: a stale -1.0 from the starting record would fail
            // here.
            require(s.totalintense[i] == 0 && s.wavelength[i] == 0, "an unfinished walk left totals or wavelengths");
        }
    }
    if (first.kind == Outcome::finished && n > 1) {
        // The tolerance is part absolute, part relative: 1e-9 at wavelength 0, about 7.2e-7 at
        // 720. Minimum and maximum are drawn independently and may be reversed, so only the two
        // ends are checked, not an ascending order.
        require(std::fabs(s.wavelength[0] - s.MinLambda) <= 1e-9 * (1 + std::fabs(s.MinLambda)), "first wavelength");
        require(std::fabs(s.wavelength[n - 1] - s.MaxLambda) <= 1e-9 * (1 + std::fabs(s.MaxLambda)), "last wavelength");
    }

    // The same band again, after an extraction over another picture, must
    // give the same record.
    {
        // Size, colours and band differ from the first run, so anything carried over between
        // extractions would show in the second outcome. This run's own result does not matter.
        TestRaster other(7, 3, 200, 100, 50);
        TSpectrum elsewhere;
        elsewhere.xminpixel = 0;
        elsewhere.yminpixel = 1;
        elsewhere.xmaxpixel = 6;
        elsewhere.ymaxpixel = 2;
        (void)run(elsewhere, other.view(), 3);
    }
    const Outcome second = run(start, raster.view(), width);
    require(second.kind == first.kind, "a repeated extraction ended differently");
    // Messages count as part of the result, so a warning given only the first time fails as well.
    require(second.messages == first.messages, "a repeated extraction told other messages");
    require(second.record.numlambda == s.numlambda && second.record.extorient == s.extorient,
            "a repeated extraction gave another length or class");
    require(sameArray(second.record.redintense, s.redintense) && sameArray(second.record.greenintense, s.greenintense)
                && sameArray(second.record.blueintense, s.blueintense)
                && sameArray(second.record.totalintense, s.totalintense)
                && sameArray(second.record.wavelength, s.wavelength),
            "a repeated extraction gave other values");
    require(second.clipping.points == first.clipping.points, "a repeated extraction found other clipped points");
    return 0;
}
