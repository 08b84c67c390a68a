// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ratio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr auto kSample = TSpecImData::sample;
constexpr auto kReference = TSpecImData::reference;
const std::string kNoOverlap =
    "Sample and reference wavelength ranges do not overlap; cannot compute transmittance or absorbance.";

// A spectrum as the extraction leaves it, with linear wavelengths computed the
// same way; one point gets a not-a-number wavelength, as there.
TSpectrum spectrum(double minLambda, double maxLambda, std::int32_t n, const std::vector<double>& totals)
{
    // MinLambda and MaxLambda are stored as given, apart from the wavelengths computed from them.
    // With one point the two disagree: the range is still known while the wavelength is not a
    // number. The number of totals is not checked against n.
    TSpectrum s;
    s.MinLambda = minLambda;
    s.MaxLambda = maxLambda;
    s.numlambda = n;
    std::vector<double> wavelength(static_cast<std::size_t>(n));
    // The product is formed before the division, so 400 to 720 nm in 321 points gives exact whole
    // nanometres (320 * i / 320 + 400), and tests may compare them with EXPECT_EQ. With n = 1 this
    // is 0 / 0, which is not a number.
    for (std::int32_t i = 0; i < n; ++i)
        wavelength[i] = ((maxLambda - minLambda) * i) / static_cast<double>(n - 1) + minLambda;
    s.wavelength = SpectrumArray(wavelength);
    s.totalintense = SpectrumArray(totals);
    return s;
}

std::vector<double> ramp(std::int32_t n, double first, double step)
{
    std::vector<double> v(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        v[i] = first + step * i;
    return v;
}

// The total at point i is first + step * i. With 321 points from 400 to 720 nm, a first value of
// 100 and a step of 1, the total at 500 nm is 200.
TSpectrum ramped(double minLambda, double maxLambda, std::int32_t n, double first, double step)
{
    return spectrum(minLambda, maxLambda, n, ramp(n, first, step));
}

// An entry from one spectrum alone. bothaligned and othptnum keep their defaults, which
// expectConsistent requires to be false and 0 for such entries.
twavpair plain(TSpecImData source, double wavelength, std::int32_t ptnum)
{
    twavpair e;
    e.wavelengthd = wavelength;
    e.source = source;
    e.ptnum = ptnum;
    return e;
}

// Mind the order of the arguments: the reference's point comes first and goes into ptnum, the
// sample's goes into othptnum. merged(402, 2, 3) is reference point 2 with sample point 3.
twavpair merged(double wavelength, std::int32_t referenceIndex, std::int32_t sampleIndex)
{
    twavpair e = plain(kReference, wavelength, referenceIndex);
    e.bothaligned = true;
    e.othptnum = sampleIndex;
    return e;
}

// A not-a-number equals nothing, itself included, so a list that ends in one needs this to compare
// its ends.
bool sameWavelength(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// What holds after every computation: sizes agree, the list ascends with any
// not-a-number wavelengths last, and merged entries are reference entries.
void expectConsistent(const TTA& ratio)
{
    // A negative count becomes a huge size here and fails the comparisons. These assertions leave
    // just this helper, not the calling test, so a test that goes on to index the list should
    // assert the length itself.
    const auto n = static_cast<std::size_t>(ratio.numlambda);
    ASSERT_EQ(ratio.wavelength.size(), n);
    ASSERT_EQ(ratio.trans.size(), n);
    ASSERT_EQ(ratio.abs.size(), n);
    // front() and back() below are undefined on an empty list.
    if (n == 0)
        return;
    EXPECT_TRUE(sameWavelength(ratio.Minlambda, ratio.wavelength.front().wavelengthd));
    EXPECT_TRUE(sameWavelength(ratio.Maxlambda, ratio.wavelength.back().wavelengthd));
    for (std::size_t i = 0; i < n; ++i) {
        const twavpair& e = ratio.wavelength[i];
        // Entries that are not a number are skipped, but a number that follows one still fails,
        // because a comparison with a not-a-number is false. That is what forces them to the end.
        if (i > 0 && !std::isnan(e.wavelengthd)) {
            EXPECT_LE(ratio.wavelength[i - 1].wavelengthd, e.wavelengthd) << i;
        }
        if (e.bothaligned) {
            EXPECT_EQ(e.source, kReference) << i;
        } else {
            EXPECT_EQ(e.othptnum, 0) << i;
        }
    }
}

// Used to show that a refused computation leaves the earlier result alone. The comparisons are
// exact, so a result holding a not-a-number would not even equal its own copy. The spectra held by
// the entries are not compared.
void expectSameResult(const TTA& actual, const TTA& expected)
{
    EXPECT_EQ(actual.numlambda, expected.numlambda);
    EXPECT_EQ(actual.Minlambda, expected.Minlambda);
    EXPECT_EQ(actual.Maxlambda, expected.Maxlambda);
    EXPECT_EQ(actual.trans, expected.trans);
    EXPECT_EQ(actual.abs, expected.abs);
    ASSERT_EQ(actual.wavelength.size(), expected.wavelength.size());
    for (std::size_t i = 0; i < actual.wavelength.size(); ++i) {
        const twavpair& a = actual.wavelength[i];
        const twavpair& e = expected.wavelength[i];
        EXPECT_EQ(a.wavelengthd, e.wavelengthd);
        EXPECT_EQ(a.source, e.source);
        EXPECT_EQ(a.bothaligned, e.bothaligned);
        EXPECT_EQ(a.ptnum, e.ptnum);
        EXPECT_EQ(a.othptnum, e.othptnum);
    }
}

// S and R read the sample's and the reference's total at point k. Expected ratios are built from
// the same stored doubles that computeratio divides, which is why many tests can ask for exact
// equality.
double S(const SpectrumPair& p, std::int32_t k) { return p.sample.totalintense[static_cast<std::size_t>(k)]; }
double R(const SpectrumPair& p, std::int32_t k) { return p.reference.totalintense[static_cast<std::size_t>(k)]; }

}  // namespace

TEST(Sort, AscendingWithNotANumberLast)
{
    // More entries than an insertion sort handles alone, so a comparison that
    // is not a strict weak ordering would let the partitioning run off the list.
    std::vector<twavpair> list;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> wavelength(400.0, 720.0);
    // Wavelengths of 500.0 recur on purpose, so that the sort meets equal keys as well as ones
    // that are not numbers.
    for (std::int32_t k = 0; k < 200; ++k)
        list.push_back(plain(kSample, k % 7 == 3 ? kNaN : k % 11 == 0 ? 500.0 : wavelength(rng), k));

    sort(list);

    const auto firstNaN = std::find_if(list.begin(), list.end(), [](const twavpair& e) { return std::isnan(e.wavelengthd); });
    // The k with k % 7 == 3 below 200 are 3, 10, ... 199, which makes 29.
    EXPECT_EQ(list.end() - firstNaN, 29);
    EXPECT_TRUE(std::all_of(firstNaN, list.end(), [](const twavpair& e) { return std::isnan(e.wavelengthd); }));
    EXPECT_TRUE(std::is_sorted(list.begin(), firstNaN,
                               [](const twavpair& a, const twavpair& b) { return a.wavelengthd < b.wavelengthd; }));
    // ptnum holds each entry's place before sorting. If these numbers are again 0 to 199, no entry
    // was lost or doubled. The order among equal wavelengths is left open.
    std::vector<std::int32_t> ptnums;
    for (const twavpair& e : list)
        ptnums.push_back(e.ptnum);
    std::sort(ptnums.begin(), ptnums.end());
    std::vector<std::int32_t> all(200);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(ptnums, all);
}

TEST(Samespectrum, AsksTheSourceAndCountsMergedAsReference)
{
    const TSpectrum record = ramped(400, 720, 321, 100, 1);
    twavpair fromSample = plain(kSample, 500, 100);
    twavpair fromReference = plain(kReference, 500, 100);
    fromSample.noninterpspectrum = record;
    fromReference.noninterpspectrum = record;  // equal contents, still two sources
    // The merged entry holds sample point 100 as well, yet it answers no for the sample: its
    // source is the reference, and that alone decides.
    const struct {
        twavpair entry;
        bool sample, reference;
    } cases[] = {{fromSample, true, false}, {fromReference, false, true}, {merged(500, 80, 100), false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(samespectrum(c.entry, kSample), c.sample);
        EXPECT_EQ(samespectrum(c.entry, kReference), c.reference);
    }
}

TEST(ComputeRatio, SampleWiderThanReference)
{
    std::vector<double> referenceTotals = ramp(281, 200, 2);
    referenceTotals[0] = 0.4;  // the start rule divides by at least 1.0, a merged entry by the value itself
    // These totals keep every ratio below 10, where the absorbance is still the plain logarithm.
    // The largest is at the first merged entry, (2 + 0.01 * 20) / 0.4 = 5.5.
    TSpectrum sample = ramped(400, 720, 321, 2, 0.01);
    sample.Filename = "/home/student/spectra/sample.png";
    const TSpectrum reference = spectrum(420, 700, 281, referenceTotals);
    const SpectrumPair pair{sample, reference};
    TTA ratio;
    MessageLog log;

    computeratio(pair, ratio, log);

    EXPECT_TRUE(log.messages.empty());
    expectConsistent(ratio);
    // There are 20 sample points below 420 nm and 281 merged ones from 420 to 700. The list is cut
    // at the lower of the two upper ends, so the sample's points from 701 to 720 are gone, while
    // nothing is cut at the lower end.
    ASSERT_EQ(ratio.numlambda, 301);
    EXPECT_EQ(ratio.Minlambda, 400.0);
    EXPECT_EQ(ratio.Maxlambda, 700.0);
    for (std::int32_t i = 0; i < 20; ++i) {
        const twavpair& e = ratio.wavelength[i];
        EXPECT_FALSE(e.bothaligned);
        EXPECT_EQ(e.source, kSample);
        EXPECT_EQ(e.ptnum, i);
        EXPECT_EQ(e.wavelengthd, 400.0 + i);
        // The entry shares the spectrum's buffer instead of copying it. With hundreds of entries
        // that each carry a spectrum, a deep copy per entry would be costly.
        EXPECT_EQ(e.noninterpspectrum.totalintense.data(), sample.totalintense.data());
        EXPECT_EQ(e.noninterpspectrum.Filename, sample.Filename);
        EXPECT_EQ(ratio.trans[i], S(pair, i) / std::max(1.0, R(pair, 0)));
        // The same value once more with the divisor written out: max(1.0, 0.4) is 1, so the
        // sample's total comes through unchanged.
        EXPECT_EQ(ratio.trans[i], S(pair, i));
    }
    // Reference point k meets sample point 20 + k, since the sample starts 20 nm earlier at the
    // same spacing. The index into the list is shifted by the same 20.
    for (std::int32_t k = 0; k < 281; ++k) {
        const twavpair& e = ratio.wavelength[20 + k];
        EXPECT_TRUE(e.bothaligned);
        EXPECT_EQ(e.source, kReference);
        EXPECT_EQ(e.ptnum, k);
        EXPECT_EQ(e.othptnum, 20 + k);
        EXPECT_EQ(e.wavelengthd, 420.0 + k);
        EXPECT_EQ(e.noninterpspectrum.totalintense.data(), reference.totalintense.data());
        EXPECT_EQ(ratio.trans[20 + k], S(pair, 20 + k) / R(pair, k));
    }
    for (std::size_t i = 0; i < 301; ++i)
        EXPECT_DOUBLE_EQ(ratio.abs[i], -std::log10(ratio.trans[i])) << i;
}

TEST(ComputeRatio, SameCalibrationMergesEveryIndex)
{
    const TSpectrum sample = ramped(400, 720, 321, 30, 3);
    const TSpectrum copy = sample;
    const TSpectrum reference = ramped(400, 720, 321, 90, 1);
    // The references let one case hand the very same record in as both sample and reference. The
    // result must not depend on whether the two are separate objects.
    const struct {
        const char* name;
        const TSpectrum& reference;
    } cases[] = {{"equal contents", copy}, {"one record for both", sample}, {"other values", reference}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SpectrumPair pair{sample, c.reference};
        TTA ratio;
        MessageLog log;
        computeratio(pair, ratio, log);
        EXPECT_TRUE(log.messages.empty());
        expectConsistent(ratio);
        // All 642 points pair up, so exactly half as many entries remain and none is left plain.
        ASSERT_EQ(ratio.numlambda, 321);
        for (std::int32_t k = 0; k < 321; ++k) {
            const twavpair& e = ratio.wavelength[k];
            EXPECT_TRUE(e.bothaligned);
            EXPECT_EQ(e.ptnum, k);
            EXPECT_EQ(e.othptnum, k);
            EXPECT_EQ(ratio.trans[k], S(pair, k) / R(pair, k));
        }
    }
}

TEST(ComputeRatio, MergeTolerance)
{
    // Sample 499, 500, 501, 502 nm; reference 500, 501, 502 nm shifted by delta.
    const TSpectrum sample = ramped(499, 502, 4, 100, 10);
    // The limit lies between 0.0099 and 0.02 nm, in both directions. The table stays clear of the
    // exact limit, where rounding in the wavelengths would decide.
    const struct {
        double delta;
        bool merges;
    } cases[] = {{0.0, true},    {0.005, true},  {-0.005, true}, {0.0099, true},
                 {0.02, false},  {-0.02, false}, {0.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        const TSpectrum reference = ramped(500 + c.delta, 502 + c.delta, 3, 50, 5);
        TTA ratio;
        MessageLog log;
        computeratio({sample, reference}, ratio, log);
        expectConsistent(ratio);
        ASSERT_GE(ratio.numlambda, 3);
        // Entry 0 is the sample's 499 nm, which has no partner. Entry 1 is therefore the lower of
        // 500 and 500 + delta, and a merged pair keeps that lower wavelength whichever spectrum it
        // came from.
        const twavpair& e = ratio.wavelength[1];
        EXPECT_EQ(e.wavelengthd, std::min(500.0, 500.0 + c.delta));
        EXPECT_EQ(e.bothaligned, c.merges);
        if (c.merges) {
            EXPECT_EQ(e.ptnum, 0);
            EXPECT_EQ(e.othptnum, 1);
            EXPECT_TRUE(ratio.wavelength[2].bothaligned);
            EXPECT_EQ(ratio.wavelength[2].ptnum, 1);
            EXPECT_EQ(ratio.wavelength[2].othptnum, 2);
            // Sample point 1 is 100 + 10 = 110, and reference point 0 is 50.
            EXPECT_EQ(ratio.trans[1], 110.0 / 50.0);
        } else {
            EXPECT_EQ(e.source, c.delta < 0 ? kReference : kSample);
            EXPECT_FALSE(ratio.wavelength[2].bothaligned);
            // Without a merge the two stand next to each other, so entry 2 must come from the
            // spectrum that entry 1 did not.
            EXPECT_NE(ratio.wavelength[2].source, e.source);
        }
    }
}

TEST(ComputeRatio, CloseNeighbours)
{
    MessageLog log;
    {
        SCOPED_TRACE("sample 500, reference 500.004, sample 500.008 and 500.016");
        const TSpectrum sample = ramped(500, 500.016, 3, 100, 100);
        // 500.004 lies within the tolerance of both 500 and 500.008 but may merge just once, and
        // the earlier neighbour gets it. The point at 510 is above the common end of 500.016 and
        // is dropped.
        const TSpectrum reference = ramped(500.004, 510, 2, 40, 1);
        const SpectrumPair pair{sample, reference};
        TTA ratio;
        computeratio(pair, ratio, log);
        expectConsistent(ratio);
        ASSERT_EQ(ratio.numlambda, 3);
        EXPECT_TRUE(ratio.wavelength[0].bothaligned);
        EXPECT_EQ(ratio.wavelength[0].wavelengthd, 500.0);
        EXPECT_EQ(ratio.wavelength[0].ptnum, 0);
        EXPECT_EQ(ratio.wavelength[0].othptnum, 0);
        for (std::int32_t i : {1, 2}) {
            EXPECT_FALSE(ratio.wavelength[i].bothaligned);
            EXPECT_EQ(ratio.wavelength[i].source, kSample);
            EXPECT_EQ(ratio.wavelength[i].ptnum, i);
        }
        EXPECT_EQ(ratio.trans[0], S(pair, 0) / R(pair, 0));
        // Seen from entry 1, the merged entry 0 is the direct predecessor and is used: 200 / 40 =
        // 5.
        EXPECT_EQ(ratio.trans[1], S(pair, 1) / R(pair, 0));  // end rule reaches entry 0 from entry 1
        // From entry 2 the search does not reach entry 0, so reference point 0 is taken as the
        // fallback. Here that is the same point, and the result is 300 / 40 = 7.5.
        EXPECT_EQ(ratio.trans[2], S(pair, 2) / R(pair, 0));  // fallback to index 0
    }
    {
        SCOPED_TRACE("reference 500, 500.005, 500.01 and sample 500.008");
        const TSpectrum sample = ramped(500.008, 600, 2, 300, 1);
        // The sample's 500.008 is within the tolerance of all three reference points. It merges
        // with its predecessor in the sorted list, 500.005, although 500.01 is nearer: merging
        // goes through neighbours in order and does not look for the closest.
        const TSpectrum reference = ramped(500, 500.01, 3, 100, 100);
        const SpectrumPair pair{sample, reference};
        TTA ratio;
        computeratio(pair, ratio, log);
        expectConsistent(ratio);
        ASSERT_EQ(ratio.numlambda, 3);
        EXPECT_FALSE(ratio.wavelength[0].bothaligned);
        EXPECT_EQ(ratio.wavelength[0].source, kReference);
        EXPECT_TRUE(ratio.wavelength[1].bothaligned);
        EXPECT_EQ(ratio.wavelength[1].wavelengthd, reference.wavelength[1]);
        EXPECT_EQ(ratio.wavelength[1].ptnum, 1);
        EXPECT_EQ(ratio.wavelength[1].othptnum, 0);
        EXPECT_FALSE(ratio.wavelength[2].bothaligned);
        EXPECT_EQ(ratio.wavelength[2].ptnum, 2);
        // The one sample point left in range, 300, serves all three entries, giving 3, 1.5 and 1.
        EXPECT_EQ(ratio.trans[0], S(pair, 0) / R(pair, 0));
        EXPECT_EQ(ratio.trans[1], S(pair, 0) / R(pair, 1));
        EXPECT_EQ(ratio.trans[2], S(pair, 0) / R(pair, 2));
    }
    // The log is shared by both blocks, so this covers the two computations together.
    EXPECT_TRUE(log.messages.empty());
}

TEST(ComputeRatio, RangeTest)
{
    // Ranges that touch in a single wavelength pass. In the first case the 81 sample points up to
    // 720 nm stay and the last merges with the reference's first. In the second it is the
    // reference's 41 points.
    const struct {
        double sampleMin, sampleMax, referenceMin, referenceMax;
        bool passes;
        std::int32_t entries;
    } cases[] = {{400, 720, 720, 800, true, 81},
                 {720, 800, 400, 720, true, 41},
                 {400, 720, 730, 800, false, 0},
                 {730, 800, 400, 720, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sampleMin << "-" << c.sampleMax << " / " << c.referenceMin << "-"
                                        << c.referenceMax);
        const TSpectrum sample = ramped(c.sampleMin, c.sampleMax, 81, 100, 1);
        const TSpectrum reference = ramped(c.referenceMin, c.referenceMax, 41, 60, 2);
        MessageLog log;
        TTA ratio;
        computeratio({sample, reference}, ratio, log);
        if (c.passes) {
            EXPECT_TRUE(log.messages.empty());
            expectConsistent(ratio);
            EXPECT_EQ(ratio.Maxlambda, 720.0);
            EXPECT_TRUE(ratio.wavelength.back().bothaligned);
            EXPECT_EQ(ratio.numlambda, c.entries);
            continue;
        }
        EXPECT_EQ(log.messages, std::vector<std::string>{kNoOverlap});
        // On a fresh ratio a refusal leaves the defaults in place, with no half-built list.
        expectSameResult(ratio, TTA{});

        // Now refuse again over a finished result: it must survive untouched, and the log gains a
        // second message next to the first.
        const TSpectrum other = ramped(400, 800, 201, 10, 1);
        computeratio({other, other}, ratio, log);
        const TTA previous = ratio;
        computeratio({sample, reference}, ratio, log);
        EXPECT_EQ(log.messages, (std::vector<std::string>{kNoOverlap, kNoOverlap}));
        expectSameResult(ratio, previous);
    }
}

TEST(ComputeRatio, NoEntryAboveTheCommonUpperEnd)
{
    const TSpectrum narrow = ramped(400, 720, 321, 100, 1);
    const TSpectrum wide = ramped(300, 1000, 701, 500, 1);
    const TSpectrum coarseWide = ramped(380, 1400, 7, 500, 50);  // 380, 550, 720, 890 ... nm
    const struct {
        const char* name;
        const TSpectrum& sample;
        const TSpectrum& reference;
        // The count is the same whichever spectrum is the wider: 300 to 720 nm in steps of 1 is
        // 421. With the coarse reference, 380 stands alone while 550 and 720 merge into the
        // sample's 321 points, giving 322.
        std::int32_t entries;
    } cases[] = {{"reference wider", narrow, wide, 421},
                 {"sample wider", wide, narrow, 421},
                 {"coarse wide reference", narrow, coarseWide, 322}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTA ratio;
        MessageLog log;
        computeratio({c.sample, c.reference}, ratio, log);
        expectConsistent(ratio);
        EXPECT_EQ(ratio.numlambda, c.entries);
        EXPECT_EQ(ratio.Maxlambda, 720.0);
        for (const twavpair& e : ratio.wavelength)
            EXPECT_LE(e.wavelengthd, 720.0);
        EXPECT_TRUE(log.messages.empty());
    }
}

TEST(ComputeRatio, InterpolatesPlainEntriesBetweenTheOtherSpectrum)
{
    // Sample 500, 502, 504 nm; reference 501, 503, 505 nm: the lists interleave.
    const TSpectrum sample = spectrum(500, 504, 3, {100, 200, 300});
    const TSpectrum reference = spectrum(501, 505, 3, {50, 150, 250});
    TTA ratio;
    MessageLog log;
    computeratio({sample, reference}, ratio, log);
    expectConsistent(ratio);
    ASSERT_EQ(ratio.numlambda, 5);
    // Inside the list the other spectrum is interpolated: at 501 the sample is halfway between 100
    // and 200, so 150 / 50. At 504 the reference's 505 has been cut off, so its last value in the
    // list is used, 300 / 150, and not the 200 an interpolation would give.
    const double expected[] = {100.0 / 50, 150.0 / 50, 200.0 / 100, 250.0 / 150, 300.0 / 150};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(ratio.trans[i], expected[i]) << i;
    EXPECT_TRUE(log.messages.empty());
}

TEST(ComputeRatio, CoarseReferenceInterpolatesThenFallsBackOnTheEndRule)
{
    // Reference points at 400, 565 and 730 nm against a sample every nm up to 720.
    const TSpectrum sample = ramped(400, 720, 321, 100, 1);
    // 730 nm lies above the common end of 720, so this point never enters the list, and its 900
    // must not influence any result.
    const TSpectrum reference = spectrum(400, 730, 3, {200, 365, 900});
    const SpectrumPair pair{sample, reference};
    TTA ratio;
    MessageLog log;
    computeratio(pair, ratio, log);
    expectConsistent(ratio);
    ASSERT_EQ(ratio.numlambda, 321);
    EXPECT_TRUE(ratio.wavelength[0].bothaligned);
    EXPECT_TRUE(ratio.wavelength[165].bothaligned);
    // The reference rises from 200 to 365 over 165 points, one per nanometre, so the interpolated
    // value at entry i is 200 + i.
    for (std::int32_t i = 1; i < 165; ++i)
        EXPECT_DOUBLE_EQ(ratio.trans[i], S(pair, i) / (200.0 + i)) << i;
    // After 565 nm no reference entry follows, so the value there, 365, is held up to the end of
    // the list.
    for (std::int32_t i = 166; i < 321; ++i)
        EXPECT_EQ(ratio.trans[i], S(pair, i) / R(pair, 1)) << i;
    EXPECT_TRUE(log.messages.empty());
}

TEST(ComputeRatio, TransmittanceAndAbsorbanceOfMergedEntries)
{
    // A reference of 0 gives a ratio of 1.0e-6, and from that an absorbance of 6. From a ratio of
    // 10 upward the absorbance is the fixed -1.2345, and for a ratio that is zero, negative or not
    // a number it is the fixed -0.12345. The 9.9 probes the last stretch before the upper limit.
    const struct {
        double sample, reference, trans, abs;
    } cases[] = {
        {80, 100, 0.8, -std::log10(0.8)},
        {5, 0, 1.0e-6, 6.0},
        {100, 10, 10.0, -1.2345},
        {1000, 10, 100.0, -1.2345},
        {99, 10, 9.9, -std::log10(9.9)},
        {10, 10, 1.0, 0.0},
        {0, 10, 0.0, -0.12345},
        {-5, 10, -0.5, -0.12345},
        {kNaN, 10, kNaN, -0.12345},
    };
    const auto n = static_cast<std::int32_t>(std::size(cases));
    std::vector<double> s, r;
    for (const auto& c : cases) {
        s.push_back(c.sample);
        r.push_back(c.reference);
    }
    TTA ratio;
    MessageLog log;
    // Both spectra have the same range and count, so each index merges and entry i is exactly case
    // i.
    computeratio({spectrum(400, 720, n, s), spectrum(400, 720, n, r)}, ratio, log);
    expectConsistent(ratio);
    ASSERT_EQ(ratio.numlambda, n);
    for (std::int32_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ratio.wavelength[i].bothaligned);
        if (std::isnan(cases[i].trans)) {
            EXPECT_TRUE(std::isnan(ratio.trans[i]));
        } else {
            EXPECT_DOUBLE_EQ(ratio.trans[i], cases[i].trans);
        }
        EXPECT_DOUBLE_EQ(ratio.abs[i], cases[i].abs);
    }
    // -log10(9.9) is about -0.996, so the logarithm still applies close to the limit and has not
    // yet given way to the fixed value.
    EXPECT_LT(ratio.abs[4], -0.99);
    EXPECT_FALSE(std::signbit(ratio.abs[5]));  // T = 1 gives +0, not -0
    EXPECT_TRUE(log.messages.empty());
}

TEST(EndRules, StartAndEndRule)
{
    const TSpectrum sample = spectrum(400, 440, 5, {10, 20, 30, 40, 50});
    // Point 0 is below 1 on purpose. It is also the fallback when no reference entry is found, and
    // since the end rules divide by at least 1.0, such a case returns the sample's total itself,
    // for example 30 / 1 = 30.
    const TSpectrum reference = spectrum(400, 440, 5, {0.4, 4, 5, 8, 16});
    const SpectrumPair pair{sample, reference};
    // The lists are built by hand, so a search can be tested without the sorting and merging
    // before it. What counts is the order of the entries and their point numbers.
    const struct {
        const char* name;
        // Chooses the rule: true searches after entry i, false before it. A merged entry serves
        // either side, through ptnum for the reference and othptnum for the sample. So reference
        // point 1 followed by merged(401, 2, 3) gives sample point 3 over reference point 1, 40 /
        // 4.
        bool next;
        std::vector<twavpair> entries;
        // The search backward treats entry 0 in a special way: it is used when it directly
        // precedes entry i, but a search from entry 2 or later stops before it. In the case from
        // entry 2, 30 / 8 would be the answer if entry 0 were read; expected is the fallback, 30.
        std::size_t i;
        double trans;
    } cases[] = {
        {"sample, next merged", true, {plain(kSample, 400, 1), plain(kSample, 401, 2), merged(402, 2, 3)}, 0, 20.0 / 5},
        {"sample, next plain reference", true, {plain(kSample, 400, 1), plain(kReference, 401, 3)}, 0, 20.0 / 8},
        {"sample, reference below 1", true, {plain(kSample, 400, 1), plain(kReference, 401, 0)}, 0, 20.0},
        {"reference, next merged", true, {plain(kReference, 400, 1), merged(401, 2, 3)}, 0, 40.0 / 4},
        {"reference, next plain sample", true,
         {plain(kReference, 400, 1), plain(kReference, 401, 2), plain(kSample, 402, 4)}, 0, 50.0 / 4},
        {"from a later entry", true,
         {plain(kReference, 400, 4), plain(kSample, 401, 2), plain(kSample, 402, 3), plain(kReference, 403, 2)}, 1,
         30.0 / 5},
        {"sample, nothing next", true, {plain(kSample, 400, 2), plain(kSample, 401, 3)}, 0, 30.0},
        {"reference, nothing next", true, {plain(kReference, 400, 2), plain(kReference, 401, 3)}, 0, 10.0 / 5},
        {"sample, previous merged", false, {merged(400, 2, 3), plain(kSample, 401, 4)}, 1, 50.0 / 5},
        {"reference, previous merged", false,
         {plain(kSample, 399, 0), merged(400, 1, 4), plain(kReference, 401, 3)}, 2, 50.0 / 8},
        {"reference, previous sample two back", false,
         {plain(kReference, 399, 0), plain(kSample, 400, 3), plain(kReference, 401, 1), plain(kReference, 402, 2)}, 3,
         40.0 / 5},
        {"entry 0 as the direct predecessor", false, {plain(kReference, 400, 3), plain(kSample, 401, 1)}, 1, 20.0 / 8},
        {"entry 0 not looked at from entry 2", false,
         {plain(kReference, 400, 3), plain(kSample, 401, 1), plain(kSample, 402, 2)}, 2, 30.0},
        {"reference, entry 0 not looked at", false,
         {plain(kSample, 400, 3), plain(kReference, 401, 1), plain(kReference, 402, 4)}, 2, 10.0 / 16},
        {"previous from entry 0", false, {plain(kSample, 400, 2)}, 0, 30.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double t = c.next ? ratiofromnext(c.i, c.entries, pair) : ratiofromprevious(c.i, c.entries, pair);
        EXPECT_DOUBLE_EQ(t, c.trans);
    }
}

TEST(Ratiointerpolated, ExamplesAndGuards)
{
    // The factors are picked for easy halves: between reference points 0 and 1 the middle is (100
    // + 200) / 2 = 150, so sample point 1 gives 90 / 150 = 0.6. Point 3 is 0 in both spectra and
    // serves the zero cases.
    const TSpectrum sample = spectrum(500, 502, 4, {100, 90, 200, 0});
    const TSpectrum reference = spectrum(500, 502, 4, {100, 200, 300, 0});
    const SpectrumPair pair{sample, reference};
    const std::string sampleIdentity = "Spectrum identity not recognized for outpt = samplespectrum";
    const std::string referenceIdentity = "Spectrum identity not recognized for outpt = referencespectrum";
    const std::string span = "Wavelength decreasing or 0 when trying to interpolate.";
    const struct {
        const char* name;
        // The entry to compute, the one before it and the one after it. Interpolation goes by the
        // wavelengths in these entries, not by those in the spectra: sample point 1 is placed at
        // 501 here, although the record has it near 500.67.
        twavpair a, b, c;
        double trans;
        // Each refused case returns 0.0 and writes one message. Where both the source and the span
        // are wrong, the source is reported and the span is not. A valid ratio can also be 0.0, so
        // the message is what tells the two apart.
        std::vector<std::string> messages;
    } cases[] = {
        {"sample between references", plain(kSample, 501, 1), plain(kReference, 500, 0), plain(kReference, 502, 1), 0.6, {}},
        {"sample after a merged entry", plain(kSample, 501, 1), merged(500, 0, 3), plain(kReference, 502, 1), 0.6, {}},
        {"reference between samples", plain(kReference, 501, 2), plain(kSample, 500, 0), plain(kSample, 502, 2), 0.5, {}},
        {"merged between samples", merged(501, 2, 3), plain(kSample, 500, 0), plain(kSample, 502, 2), 0.5, {}},
        {"interpolated reference 0", plain(kSample, 501, 1), plain(kReference, 500, 3), plain(kReference, 502, 3), 1.0e-6, {}},
        {"reference 0", plain(kReference, 501, 3), plain(kSample, 500, 0), plain(kSample, 502, 2), 1.0e-6, {}},
        {"sample zero", plain(kSample, 501, 3), plain(kReference, 500, 0), plain(kReference, 502, 1), 0.0, {}},
        {"sample with a sample after", plain(kSample, 501, 1), plain(kReference, 500, 0), plain(kSample, 502, 2), 0.0,
         {sampleIdentity}},
        {"sample with a sample before and no span", plain(kSample, 501, 1), plain(kSample, 500, 0),
         plain(kReference, 500, 1), 0.0, {sampleIdentity}},
        {"reference with a reference before", plain(kReference, 501, 2), plain(kReference, 500, 0),
         plain(kSample, 502, 2), 0.0, {referenceIdentity}},
        {"reference with a merged entry after", plain(kReference, 501, 2), plain(kSample, 500, 0), merged(502, 1, 2),
         0.0, {referenceIdentity}},
        {"source neither", plain(static_cast<TSpecImData>(2), 501, 1), plain(kReference, 500, 0),
         plain(kReference, 502, 1), 0.0, {"Spectrum identity not recognized when trying to interpolate."}},
        {"no span", plain(kSample, 501, 1), plain(kReference, 502, 0), plain(kReference, 502, 1), 0.0, {span}},
        {"decreasing", plain(kSample, 501, 1), plain(kReference, 502, 0), plain(kReference, 500, 1), 0.0, {span}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageLog log;
        EXPECT_DOUBLE_EQ(ratiointerpolated(c.a, c.b, c.c, pair, log), c.trans);
        EXPECT_EQ(log.messages, c.messages);
    }
}

TEST(Ratiointerpolated, RefusesAPointTheSpectrumDoesNotHave)
{
    const TSpectrum s = ramped(500, 502, 3, 100, 1);
    MessageLog log;
    // The record has points 0 to 2, so 3 is the first number past its end. Both this and the -1
    // below must raise an error instead of reading outside the array.
    EXPECT_THROW(ratiointerpolated(plain(kSample, 501, 3), plain(kReference, 500, 0), plain(kReference, 502, 1),
                                   {s, s}, log),
                 VantrelError);
    EXPECT_THROW(ratiofromnext(0, {plain(kSample, 501, -1)}, {s, s}), VantrelError);
}

TEST(ComputeRatio, OnePointSpectrum)
{
    const TSpectrum normal = ramped(400, 720, 321, 100, 1);
    // All three dots have a wavelength that is not a number, so their records' ranges decide what
    // becomes of them.
    const TSpectrum dot = spectrum(500, 800, 1, {600});  // not a number: above no E, below none
    const TSpectrum dotAtEnd = spectrum(500, 600, 1, {600});
    const TSpectrum dotAtEndToo = spectrum(300, 600, 1, {0.5});
    ASSERT_TRUE(std::isnan(dot.wavelength[0]));

    {
        SCOPED_TRACE("reference of one point beyond the common end");
        const SpectrumPair pair{normal, dot};
        TTA ratio;
        MessageLog log;
        computeratio(pair, ratio, log);
        expectConsistent(ratio);
        // The dot's range ends at 800 nm, past the common end of 720, and its point is left out of
        // the list. Its total still serves as the divisor for each sample entry through the
        // fallback to point 0.
        ASSERT_EQ(ratio.numlambda, 321);
        for (std::int32_t i = 0; i < 321; ++i) {
            EXPECT_EQ(ratio.wavelength[i].source, kSample);
            EXPECT_EQ(ratio.trans[i], S(pair, i) / R(pair, 0));
        }
        EXPECT_TRUE(log.messages.empty());
    }
    {
        SCOPED_TRACE("sample of one point at the common end");
        const SpectrumPair pair{dotAtEnd, normal};
        TTA ratio;
        MessageLog log;
        computeratio(pair, ratio, log);
        expectConsistent(ratio);
        // This range ends exactly at the common end, so the point stays: 201 reference entries
        // from 400 to 600 nm and the dot behind them.
        ASSERT_EQ(ratio.numlambda, 202);
        for (std::int32_t i = 0; i < 201; ++i) {
            EXPECT_EQ(ratio.wavelength[i].source, kReference);
            EXPECT_EQ(ratio.wavelength[i].wavelengthd, 400.0 + i);
            EXPECT_EQ(ratio.trans[i], S(pair, 0) / R(pair, i));
        }
        EXPECT_EQ(ratio.wavelength[201].source, kSample);
        EXPECT_TRUE(std::isnan(ratio.wavelength[201].wavelengthd));
        // Sorted last, the dot takes its divisor from the entry before it, reference point 200:
        // 600 / 300 = 2.
        EXPECT_EQ(ratio.trans[201], S(pair, 0) / R(pair, 200));
        EXPECT_TRUE(log.messages.empty());
    }
    {
        SCOPED_TRACE("both of one point");
        TTA ratio;
        MessageLog log;
        computeratio({dotAtEnd, dotAtEndToo}, ratio, log);
        expectConsistent(ratio);
        ASSERT_EQ(ratio.numlambda, 2);
        EXPECT_FALSE(ratio.wavelength[0].bothaligned);
        // Two wavelengths that are not numbers have no distance within the tolerance, so the
        // points stay separate. Which of them comes first is left open.
        EXPECT_NE(ratio.wavelength[0].source, ratio.wavelength[1].source);
        // In either order both entries divide 600 by the reference's 0.5 raised to 1.
        EXPECT_EQ(ratio.trans, (std::vector<double>{600.0, 600.0}));
        EXPECT_TRUE(log.messages.empty());
    }
}

TEST(ComputeRatio, RefusesSpectraWithoutTheirPoints)
{
    const TSpectrum good = ramped(400, 720, 321, 100, 1);
    TSpectrum never;
    TSpectrum emptyArrays = good;
    // The count stays at 321 while the arrays are empty, so a check of numlambda alone would not
    // notice.
    emptyArrays.wavelength = {};
    emptyArrays.totalintense = {};
    TSpectrum shortTotals = good;
    // One total short of the count, the smallest shortage there can be.
    shortTotals.totalintense = SpectrumArray(ramp(320, 1, 1));
    TSpectrum shortWavelengths = good;
    shortWavelengths.wavelength = SpectrumArray(ramp(3, 400, 1));
    TSpectrum negative = good;
    negative.numlambda = -1;
    const struct {
        const TSpectrum& spectrum;
        const char* text;
    } cases[] = {{never, "spectrum has no points."},
                 {negative, "spectrum has no points."},
                 {emptyArrays, "spectrum holds fewer wavelengths or intensities than its 321 points."},
                 {shortTotals, "spectrum holds fewer wavelengths or intensities than its 321 points."},
                 {shortWavelengths, "spectrum holds fewer wavelengths or intensities than its 321 points."}};
    for (const auto& c : cases) {
        for (const TSpecImData which : {kSample, kReference}) {
            SCOPED_TRACE(testing::Message() << c.text << (which == kSample ? " (sample)" : " (reference)"));
            const SpectrumPair pair = which == kSample ? SpectrumPair{c.spectrum, good} : SpectrumPair{good, c.spectrum};
            TTA ratio;
            MessageLog log;
            // A good result is computed first, so that there is something for the refused call to
            // spoil.
            computeratio({good, good}, ratio, log);
            const TTA previous = ratio;
            try {
                computeratio(pair, ratio, log);
                // Reached just when nothing was thrown.
                ADD_FAILURE() << "accepted";
            } catch (const VantrelError& e) {
                EXPECT_EQ(e.what(), std::string(which == kSample ? "The sample " : "The reference ") + c.text);
            }
            // The check has to come before the first write to the ratio. The refusal is told by
            // the exception alone and adds nothing to the log.
            expectSameResult(ratio, previous);
            EXPECT_TRUE(log.messages.empty());
        }
    }
}

// The searches of the transmittance rules, walked entry by entry through the
// rules themselves, give what computeratio gives.
TEST(ComputeRatio, MatchesTheRulesAppliedOneByOne)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> value(0.0, 3000.0);
    auto randomTotals = [&](std::int32_t n) {
        std::vector<double> v(static_cast<std::size_t>(n));
        // Zeros and values below 1 are sprinkled in, so the replacement for a zero reference and
        // the smallest divisor of 1.0 both come into play.
        for (std::size_t k = 0; k < v.size(); ++k)
            v[k] = k % 13 == 5 ? 0.0 : k % 17 == 2 ? 0.3 : value(rng);
        return v;
    };
    // The sample is the denser spectrum in some cases and the coarser in others, and starts or
    // ends before or after the reference. In the last case 400 and 400.004 merge although the
    // ranges differ.
    const struct {
        double sampleMin, sampleMax;
        std::int32_t sampleCount;
        double referenceMin, referenceMax;
        std::int32_t referenceCount;
    } cases[] = {{400, 720, 173, 405.3, 712.9, 241}, {400, 720, 321, 410, 700, 9},  {420, 700, 12, 400, 720, 500},
                 {400, 720, 641, 400, 720, 321},     {450, 720, 300, 400, 690, 300}, {400, 720, 5, 400.004, 719, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sampleCount << " / " << c.referenceCount);
        const TSpectrum sample = spectrum(c.sampleMin, c.sampleMax, c.sampleCount, randomTotals(c.sampleCount));
        const TSpectrum reference =
            spectrum(c.referenceMin, c.referenceMax, c.referenceCount, randomTotals(c.referenceCount));
        const SpectrumPair pair{sample, reference};
        TTA ratio;
        MessageLog log;
        computeratio(pair, ratio, log);
        expectConsistent(ratio);
        EXPECT_TRUE(log.messages.empty());

        const std::vector<twavpair>& list = ratio.wavelength;
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            const twavpair& e = list[i];
            double t;
            // A merged entry divides by the reference's value as it is: just an exact 0 is
            // replaced, and the smallest divisor of 1.0 from the end rules does not apply.
            if (e.bothaligned) {
                t = R(pair, e.ptnum) == 0 ? 1.0e-6 : S(pair, e.othptnum) / R(pair, e.ptnum);
            } else if (i == 0) {
                t = ratiofromnext(i, list, pair);
            } else if (i == n - 1) {
                t = ratiofromprevious(i, list, pair);
            } else {
                // A plain entry needs neighbours from the spectrum it does not belong to. Merged
                // entries answer as reference here, so for a reference entry they are passed over
                // and just plain sample entries are found.
                const TSpecImData other = e.source == kSample ? kReference : kSample;
                std::size_t b = i, c2 = i + 1;
                // The decrement happens within the test, so the search starts at i - 1. When
                // nothing is found b has wrapped round to the largest size, which is why b < i
                // below tells a find from a miss.
                while (b-- > 0 && !samespectrum(list[b], other)) {
                }
                while (c2 < n && !samespectrum(list[c2], other))
                    ++c2;
                const bool hasB = b < i, hasC = c2 < n;
                // With neighbours on both sides the value is interpolated. With one just after,
                // the start rule applies from this entry; otherwise the end rule does, which also
                // covers an entry with no neighbour at all.
                if (hasB && hasC)
                    t = ratiointerpolated(e, list[b], list[c2], pair, log);
                else if (hasC)
                    t = ratiofromnext(i, list, pair);
                else
                    t = ratiofromprevious(i, list, pair);
            }
            // Exact equality, so computeratio has to do the same arithmetic in the same order as
            // the rules. A search that is faster but picks another neighbour fails here.
            EXPECT_EQ(ratio.trans[i], t) << i;
        }
    }
}
