// SPDX-License-Identifier: GPL-3.0-or-later
// Two arbitrary spectra, odd wavelengths and intensities included, and
// arrays that may be shorter than the record claims.  A refused
// computation leaves the ratio as it was; an accepted one gives one
// transmittance and one absorbance per entry, entries in ascending
// wavelength and point numbers inside the spectra they index.

#include "core/ratio.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_ratio: %s\n", what);
        std::abort();
    }
}

// Draws one value, mostly awkward ones. Since previous is the value just before it in the array, a
// not-a-number or infinity there can be carried on by the equal, descending and near-equal cases.
double pickValue(FuzzedDataProvider& in, double previous, double typical)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    switch (in.ConsumeIntegralInRange<int>(0, 11)) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return inf;
    case 2: return -inf;
    case 3: return 0.0;
    case 4: return std::numeric_limits<double>::max();
    case 5: return previous;                              // equal neighbours
    case 6: return previous - in.ConsumeIntegralInRange<int>(1, 50);  // descending
    case 7: return previous + 1e-9;                       // closer than any merge
    case 8: return std::numeric_limits<double>::denorm_min();
    case 9: return in.ConsumeFloatingPoint<double>();
    default: return typical + in.ConsumeIntegralInRange<int>(-400, 400);
    }
}

// Five draws in eight give exactly numlambda entries; the others give one too few, none, or two
// too many. A negative numlambda counts as zero.
SpectrumArray pickArray(FuzzedDataProvider& in, std::int32_t numlambda, double typical, bool ascending)
{
    std::size_t length = static_cast<std::size_t>(std::max(numlambda, 0));
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    // The test for zero keeps the unsigned length from wrapping round to a huge size.
    case 0: length = length ? length - 1 : 0; break;
    case 1: length = 0; break;
    case 2: length += 2; break;
    default: break;
    }
    std::vector<double> values(length);
    double previous = typical;
    for (std::size_t i = 0; i < length; ++i) {
        // Three draws in four are plain. Once the input is used up, each draw returns its lower
        // bound, so the rest of the array becomes not-a-number.
        const bool plain = in.ConsumeIntegralInRange<int>(0, 3) != 0;
        // Plain wavelengths climb by 10 from the typical value, as in 400, 410, 420; plain
        // intensities repeat 0, 300, 600, so zeros to divide by turn up often.
        values[i] = plain ? (ascending ? typical + 10.0 * i : typical * (i % 3)) : pickValue(in, previous, typical);
        previous = values[i];
    }
    return SpectrumArray(values);
}

// Lengths of -1 and 0 are drawn on purpose as unusable. The wavelengths build on MinLambda, so an
// odd minimum, such as infinity, spreads to every plain entry.
TSpectrum pickSpectrum(FuzzedDataProvider& in)
{
    TSpectrum s;
    s.numlambda = in.ConsumeIntegralInRange<std::int32_t>(-1, 24);
    s.MinLambda = pickValue(in, 400.0, 400.0);
    s.MaxLambda = pickValue(in, 720.0, 720.0);
    s.wavelength = pickArray(in, s.numlambda, s.MinLambda, true);
    s.totalintense = pickArray(in, s.numlambda, 300.0, false);
    return s;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Sizes are compared before the loops, so indexing by the first ratio's sizes stays inside the
// second as well. Bits are compared because not-a-number results must equal themselves.
bool sameRatio(const TTA& a, const TTA& b)
{
    if (!sameBits(a.Minlambda, b.Minlambda) || !sameBits(a.Maxlambda, b.Maxlambda) || a.numlambda != b.numlambda
        || a.wavelength.size() != b.wavelength.size() || a.trans.size() != b.trans.size()
        || a.abs.size() != b.abs.size())
        return false;
    for (std::size_t i = 0; i < a.wavelength.size(); ++i)
        if (!sameBits(a.wavelength[i].wavelengthd, b.wavelength[i].wavelengthd)
            || a.wavelength[i].ptnum != b.wavelength[i].ptnum)
            return false;
    for (std::size_t i = 0; i < a.trans.size(); ++i)
        if (!sameBits(a.trans[i], b.trans[i]))
            return false;
    for (std::size_t i = 0; i < a.abs.size(); ++i)
        if (!sameBits(a.abs[i], b.abs[i]))
            return false;
    return true;
}

// The test's own forecast of what computeratio accepts: at least one point, and both arrays no
// shorter than numlambda. Longer arrays are fine.
bool usable(const TSpectrum& s)
{
    const auto n = static_cast<std::size_t>(std::max(s.numlambda, 0));
    return s.numlambda > 0 && s.wavelength.size() >= n && s.totalintense.size() >= n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const TSpectrum sample = pickSpectrum(in);
    // Using the sample as its own reference makes the two spectra's wavelengths coincide, which
    // separate draws would rarely do.
    const TSpectrum reference = in.ConsumeBool() ? sample : pickSpectrum(in);

    // A previous result that no computation can produce (numlambda disagrees
    // with the arrays), so that an untouched ratio is recognised.
    TTA before;
    before.Minlambda = -12.5;
    before.Maxlambda = 7777.0;
    before.numlambda = 2;
    before.wavelength.resize(1);
    before.wavelength[0].wavelengthd = 3.25;
    before.wavelength[0].ptnum = 41;
    before.trans = {0.5, 0.25, 0.125};
    before.abs = {0.3};

    TTA ratio = before;
    MessageLog log;
    bool refused = false;
    try {
        computeratio(SpectrumPair{sample, reference}, ratio, log);
    } catch (const VantrelError&) {
        refused = true;
    }

    // Checks both directions: refusing a usable pair fails, and so does accepting an unusable one.
    require(refused == !(usable(sample) && usable(reference)), "refusal does not match the spectra");
    // An accepted computation may also leave the ratio alone, but only if it logged a message.
    // Returning here means the checks below see nothing but newly computed ratios.
    if (refused || sameRatio(ratio, before)) {
        require(sameRatio(ratio, before), "a refused computation changed the ratio");
        require(refused || !log.messages.empty(), "the ratio was left alone without a word");
        return 0;
    }

    // A negative length would become huge here, but the next check aborts before n is used.
    const auto n = static_cast<std::size_t>(ratio.numlambda);
    require(ratio.numlambda >= 0, "negative length");
    require(ratio.wavelength.size() == n && ratio.trans.size() == n && ratio.abs.size() == n,
            "entries, transmittances and absorbances differ in number");
    // Merging can only lower the count: 3 sample and 4 reference points give at most 7 entries.
    require(n <= static_cast<std::size_t>(sample.numlambda) + static_cast<std::size_t>(reference.numlambda),
            "more entries than points");
    // Not-a-number wavelengths have no place in an ascending order, so they are allowed only as
    // one run at the end.
    bool nanSeen = false;
    for (std::size_t i = 0; i < n; ++i) {
        const twavpair& e = ratio.wavelength[i];
        const double wl = e.wavelengthd;
        if (std::isnan(wl))
            nanSeen = true;
        else
            require(!nanSeen, "a wavelength after a not-a-number one");
        if (i > 0 && !std::isnan(wl) && !std::isnan(ratio.wavelength[i - 1].wavelengthd))
            require(ratio.wavelength[i - 1].wavelengthd <= wl, "entries out of order");
        // For a merged entry ptnum indexes the reference and othptnum the sample; otherwise ptnum
        // indexes whichever spectrum the source names.
        const bool fromSample = !e.bothaligned && e.source == TSpecImData::sample;
        const std::int32_t own = fromSample ? sample.numlambda : reference.numlambda;
        require(e.ptnum >= 0 && e.ptnum < own, "point number outside its spectrum");
        if (e.bothaligned)
            require(e.othptnum >= 0 && e.othptnum < sample.numlambda, "merged point number outside the sample");
    }
    if (n > 0) {
        // Compared by bits because the last entry, and even the first, may be not-a-number. With
        // no entries, front and back would be undefined, hence the test for n.
        require(sameBits(ratio.Minlambda, ratio.wavelength.front().wavelengthd), "Minlambda is not the first entry");
        require(sameBits(ratio.Maxlambda, ratio.wavelength.back().wavelengthd), "Maxlambda is not the last entry");
    }
    return 0;
}
