// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction.h"

#include "core/geometry.h"
#include "core/rounding.h"
#include "core/translatable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Saturation bits in the pixel's byte order: bit 0 blue, 1 green, 2 red.
std::uint8_t saturatedBytes(const std::uint8_t* pixel)
{
    return static_cast<std::uint8_t>((pixel[0] == 255) | (pixel[1] == 255) << 1 | (pixel[2] == 255) << 2);
}

// Whether any colour byte is 255: a byte of ~pixel is zero (the classic
// zero-byte test, exact for the question "any").
bool anySaturated(const std::uint8_t* pixel)
{
    std::uint32_t v;
    std::memcpy(&v, pixel, 4);
    const std::uint32_t t = ~v | 0xFF000000u;  // the unused byte never counts
    return ((t - 0x01010101u) & ~t & 0x80808080u) != 0;
}

#if defined(__SSE2__)
// Bits 0-2, 4-6, 8-10 and 12-14: the colour bytes of four pixels at 255.
int saturatedInFour(__m128i four)
{
    return _mm_movemask_epi8(_mm_cmpeq_epi8(four, _mm_set1_epi8(-1))) & 0x7777;
}
#endif

// Column sums carry a mark beside each value: a colour byte at 255 adds
// kSaturationMark as well, so one addition keeps both the sum and a count of
// saturated pixels without a second store.  Exact while a column gathers at
// most kMarkedRows rows: 4095 * 255 stays below the mark and 4095 marks
// within the lane.
constexpr std::uint32_t kSaturationMark = 1u << 20;
constexpr std::uint32_t kMarkValueMask = kSaturationMark - 1;
constexpr std::size_t kMarkedRows = 4095;

// Channel sums per index, four 32-bit lanes in the pixel's byte order (blue,
// green, red, unused).  With widths and ends held to kMaxBandCoordinate an
// index gathers at most a few million pixels, well inside 32 bits.
// Beside each index, which channel bytes of its pixels reached 255, kept in
// the same pass as the sums.
class ChannelSums final {
public:
    // Uses storage and clipStorage, whatever they held, as count zeroed
    // sums and flags.
    ChannelSums(std::vector<std::uint32_t>& storage, std::vector<std::uint8_t>& clipStorage, std::int64_t count)
        : sums_(storage), clips_(clipStorage)
    {
        sums_.assign(static_cast<std::size_t>(count) * 4, 0);
        clips_.assign(static_cast<std::size_t>(count), 0);
    }

    void add(std::int64_t index, const std::uint8_t* pixel)
    {
        std::uint32_t* lane = &sums_[static_cast<std::size_t>(index) * 4];
        lane[0] += pixel[0];
        lane[1] += pixel[1];
        lane[2] += pixel[2];
        if (anySaturated(pixel))
            clips_[static_cast<std::size_t>(index)] |= saturatedBytes(pixel);
    }

    // Adds pixels[k] at index D = Round((from + k) * c + rowTerm), clamped
    // to the arrays: the pixels of one row, `from` columns right of the blue
    // end.  The distances met here are far below the limit of the
    // magic-number rounding.
    void addByDistance(const std::uint8_t* pixels, std::int64_t count, double from, double c,
                       double rowTerm)
    {
        // The distance is monotonic along the row, so when both ends round
        // inside the arrays no pixel between needs clamping.
        const double top = static_cast<double>(sums_.size() / 4 - 1);
        const double first = roundHalfEven(from * c + rowTerm);
        const double last = roundHalfEven((from + static_cast<double>(count - 1)) * c + rowTerm);
        if (std::min(first, last) >= 0.0 && std::max(first, last) <= top)
            addByDistance<false>(pixels, count, from, c, rowTerm);
        else
            addByDistance<true>(pixels, count, from, c, rowTerm);
    }

    template <bool Clamped>
    void addByDistance(const std::uint8_t* pixels, std::int64_t count, double from, double c,
                       double rowTerm)
    {
        const double top = static_cast<double>(sums_.size() / 4 - 1);
        std::int64_t k = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128d magic = _mm_set1_pd(kRoundingMagic);
        const __m128d cc = _mm_set1_pd(c);
        const __m128d term = _mm_set1_pd(rowTerm);
        const __m128d lowest = _mm_setzero_pd();
        const __m128d highest = _mm_set1_pd(top);
        const __m128d two = _mm_set1_pd(2.0);
        __m128d column = _mm_set_pd(from + 1.0, from);
        for (; k + 4 <= count; k += 4) {
            __m128d d0 = _mm_add_pd(_mm_mul_pd(column, cc), term);
            column = _mm_add_pd(column, two);
            __m128d d1 = _mm_add_pd(_mm_mul_pd(column, cc), term);
            column = _mm_add_pd(column, two);
            d0 = _mm_sub_pd(_mm_add_pd(d0, magic), magic);
            d1 = _mm_sub_pd(_mm_add_pd(d1, magic), magic);
            if constexpr (Clamped) {
                d0 = _mm_min_pd(_mm_max_pd(d0, lowest), highest);
                d1 = _mm_min_pd(_mm_max_pd(d1, lowest), highest);
            }
            const __m128i index = _mm_unpacklo_epi64(_mm_cvttpd_epi32(d0), _mm_cvttpd_epi32(d1));
            const std::int32_t at[4] = {_mm_cvtsi128_si32(index), _mm_cvtsi128_si32(_mm_srli_si128(index, 4)),
                                        _mm_cvtsi128_si32(_mm_srli_si128(index, 8)),
                                        _mm_cvtsi128_si32(_mm_srli_si128(index, 12))};

            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4 * k));
            const __m128i lo = _mm_unpacklo_epi8(four, zero);
            const __m128i hi = _mm_unpackhi_epi8(four, zero);
            accumulate(at[0], _mm_unpacklo_epi16(lo, zero));
            accumulate(at[1], _mm_unpackhi_epi16(lo, zero));
            accumulate(at[2], _mm_unpacklo_epi16(hi, zero));
            accumulate(at[3], _mm_unpackhi_epi16(hi, zero));
            // Saturated pixels are rare: one test for the four.
            if (const int saturated = saturatedInFour(four))
                for (int j = 0; j < 4; ++j)
                    clips_[static_cast<std::size_t>(at[j])] |= static_cast<std::uint8_t>((saturated >> (4 * j)) & 7);
        }
#endif
        for (; k < count; ++k) {
            double d = (from + static_cast<double>(k)) * c + rowTerm;
            d = (d + kRoundingMagic) - kRoundingMagic;
            if constexpr (Clamped) {
                d = d < 0.0 ? 0.0 : d;
                d = d > top ? top : d;
            }
            add(static_cast<std::int64_t>(d), pixels + 4 * k);
        }
    }

    // Adds one pixel's worth of lane sums (blue, green, red, unused) and
    // their saturation bits.
    void addLanes(std::int64_t index, const std::uint32_t* lanes, std::uint8_t saturated)
    {
        std::uint32_t* lane = &sums_[static_cast<std::size_t>(index) * 4];
        lane[0] += lanes[0];
        lane[1] += lanes[1];
        lane[2] += lanes[2];
        clips_[static_cast<std::size_t>(index)] |= saturated;
    }

    // Writes the red, green and blue sums of every index and, when asked,
    // their total.
    void channels(double* red, double* green, double* blue, double* total) const
    {
        const std::size_t n = sums_.size() / 4;
        for (std::size_t i = 0; i < n; ++i) {
            red[i] = static_cast<double>(sums_[i * 4 + 2]);
            green[i] = static_cast<double>(sums_[i * 4 + 1]);
            blue[i] = static_cast<double>(sums_[i * 4]);
        }
        if (total)
            for (std::size_t i = 0; i < n; ++i)
                total[i] = red[i] + green[i] + blue[i];
    }

    void clipping(BandClipping& out) const { out.points.assign(clips_.begin(), clips_.end()); }

private:
#if defined(__SSE2__)
    // The unused fourth byte lands in a lane nobody reads.
    void accumulate(std::int32_t index, __m128i pixel)
    {
        auto* lane = reinterpret_cast<__m128i*>(&sums_[static_cast<std::size_t>(index) * 4]);
        _mm_storeu_si128(lane, _mm_add_epi32(_mm_loadu_si128(lane), pixel));
    }
#endif

    std::vector<std::uint32_t>& sums_;
    std::vector<std::uint8_t>& clips_;
};

// wavelength[i] = ((maxLambda - minLambda) * i) / (n - 1) + minLambda, in
// that order, two at a time where the processor can.  A one-pixel band
// divides 0 by 0 and gets not-a-number.
void fillWavelengths(double* wavelength, std::int64_t n, double minLambda, double maxLambda)
{
    const double span = maxLambda - minLambda;
    const double last = static_cast<double>(n - 1);
    std::int64_t i = 0;
#if defined(__SSE2__)
    const __m128d spans = _mm_set1_pd(span);
    const __m128d lasts = _mm_set1_pd(last);
    const __m128d mins = _mm_set1_pd(minLambda);
    const __m128d two = _mm_set1_pd(2.0);
    __m128d index = _mm_set_pd(1.0, 0.0);
    for (; i + 2 <= n; i += 2) {
        _mm_storeu_pd(wavelength + i, _mm_add_pd(_mm_div_pd(_mm_mul_pd(spans, index), lasts), mins));
        index = _mm_add_pd(index, two);
    }
#endif
    for (; i < n; ++i)
        wavelength[i] = (span * static_cast<double>(i)) / last + minLambda;
}

// Adds count pixels into lanes[0..3] (blue, green, red, unused); returns
// the saturation bits of them all.
std::uint8_t sumPixels(const std::uint8_t* pixels, std::int64_t count, std::uint32_t* lanes)
{
    std::int64_t k = 0;
    std::uint8_t saturated = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi8(-1);
    __m128i acc = _mm_setzero_si128();
    __m128i seen = _mm_setzero_si128();
    for (; k + 4 <= count; k += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4 * k));
        const __m128i lo = _mm_unpacklo_epi8(four, zero);
        const __m128i hi = _mm_unpackhi_epi8(four, zero);
        const __m128i pairs = _mm_add_epi16(lo, hi);  // at most 510 per lane
        acc = _mm_add_epi32(acc, _mm_add_epi32(_mm_unpacklo_epi16(pairs, zero), _mm_unpackhi_epi16(pairs, zero)));
        seen = _mm_or_si128(seen, _mm_cmpeq_epi8(four, full));
    }
    alignas(16) std::uint32_t partial[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(partial), acc);
    for (int lane = 0; lane < 4; ++lane)
        lanes[lane] += partial[lane];
    const int mask = _mm_movemask_epi8(seen);
    saturated = static_cast<std::uint8_t>((mask | mask >> 4 | mask >> 8 | mask >> 12) & 7);
#endif
    for (; k < count; ++k) {
        for (int lane = 0; lane < 4; ++lane)
            lanes[lane] += pixels[4 * k + lane];
        saturated |= saturatedBytes(pixels + 4 * k);
    }
    return saturated;
}

#if defined(__SSE2__)
// Adds four pixels' 16-bit values (lo, hi), with their marks as the upper
// halves, into the four columns at columns[0..16).
inline void addMarkedToColumns(std::uint32_t* columns, __m128i lo, __m128i hi, __m128i loMark, __m128i hiMark)
{
    const __m128i parts[4] = {_mm_unpacklo_epi16(lo, loMark), _mm_unpackhi_epi16(lo, loMark),
                              _mm_unpacklo_epi16(hi, hiMark), _mm_unpackhi_epi16(hi, hiMark)};
    for (int j = 0; j < 4; ++j) {
        auto* column = reinterpret_cast<__m128i*>(columns + 4 * j);
        _mm_storeu_si128(column, _mm_add_epi32(_mm_loadu_si128(column), parts[j]));
    }
}
#endif

// Adds count pixels lane by lane, marked, into columns[0..4 * count).
void addPixelsToColumns(const std::uint8_t* pixels, std::int64_t count, std::uint32_t* columns)
{
    std::int64_t k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i mark = _mm_set1_epi16(static_cast<short>(kSaturationMark >> 16));
    for (; k + 4 <= count; k += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4 * k));
        const __m128i lo = _mm_unpacklo_epi8(four, zero);
        const __m128i hi = _mm_unpackhi_epi8(four, zero);
        // The upper halves of the 32-bit lanes take the mark where the value is 255.
        const __m128i loMark = _mm_and_si128(_mm_cmpeq_epi16(lo, full), mark);
        const __m128i hiMark = _mm_and_si128(_mm_cmpeq_epi16(hi, full), mark);
        addMarkedToColumns(columns + 4 * k, lo, hi, loMark, hiMark);
    }
#endif
    for (; k < count; ++k)
        for (int lane = 0; lane < 4; ++lane) {
            const std::uint32_t value = pixels[4 * k + lane];
            columns[4 * k + lane] += value + (value == 255 ? kSaturationMark : 0);
        }
}

// Adds two rows of count pixels over the same columns, marked, into
// columns[0..4 * count): the pair is summed in 16 bits first, which halves
// the traffic to the column sums.  A column's mark counts the pairs with a
// saturated value.
void addPixelPairsToColumns(const std::uint8_t* a, const std::uint8_t* b, std::int64_t count,
                            std::uint32_t* columns)
{
    std::int64_t k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi8(-1);
    const __m128i mark = _mm_set1_epi8(static_cast<char>(kSaturationMark >> 16));
    for (; k + 4 <= count; k += 4) {
        const __m128i fa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 4 * k));
        const __m128i fb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 4 * k));
        const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(fa, zero), _mm_unpacklo_epi8(fb, zero));
        const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(fa, zero), _mm_unpackhi_epi8(fb, zero));
        const __m128i marks =
            _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(fa, full), _mm_cmpeq_epi8(fb, full)), mark);
        const __m128i loMark = _mm_unpacklo_epi8(marks, zero);
        const __m128i hiMark = _mm_unpackhi_epi8(marks, zero);
        addMarkedToColumns(columns + 4 * k, lo, hi, loMark, hiMark);
    }
#endif
    for (; k < count; ++k)
        for (int lane = 0; lane < 4; ++lane) {
            const std::uint32_t va = a[4 * k + lane];
            const std::uint32_t vb = b[4 * k + lane];
            columns[4 * k + lane] += va + vb + (va == 255 || vb == 255 ? kSaturationMark : 0);
        }
}

// How a walk numbers the pixels of a row.
enum class IndexRule {
    byColumn,    // |x - xB|
    atRowIndex,  // one index for the whole row
    byDistance,  // D(x, y)
    summed,      // a line, one pixel a row, added while the rows were visited
};

// The columns first..last (inside the picture) of row y.
struct RowSegment {
    std::int64_t y;
    std::int64_t first;
    std::int64_t last;
    std::int64_t index;  // IndexRule::atRowIndex only
};

// Working memory of an extraction, kept for the thread's next one so that
// repeated extractions do not ask the system for fresh pages every time.
struct WalkScratch {
    std::vector<std::uint32_t> sums;
    std::vector<std::uint8_t> clips;
    std::vector<RowSegment> segments;
    std::vector<std::uint32_t> columns;  // per-column sums of a walk by column
};

// Takes the thread's scratch and gives it back afterwards; a nested call
// (from inside a message box, say) simply starts with empty memory.
class ScratchLease final {
public:
    ScratchLease() : scratch_(std::move(cached())) { scratch_.segments.clear(); }
    ~ScratchLease()
    {
        constexpr std::size_t keep = 16u << 20;  // bytes worth keeping
        if (scratch_.sums.capacity() * sizeof(std::uint32_t) > keep)
            scratch_.sums = {};
        if (scratch_.clips.capacity() > keep)
            scratch_.clips = {};
        if (scratch_.columns.capacity() * sizeof(std::uint32_t) > keep)
            scratch_.columns = {};
        if (scratch_.segments.capacity() * sizeof(RowSegment) > keep)
            scratch_.segments = {};
        cached() = std::move(scratch_);
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    WalkScratch& get() { return scratch_; }

private:
    static WalkScratch& cached()
    {
        thread_local WalkScratch scratch;
        return scratch;
    }

    WalkScratch scratch_;
};

// One extraction in two phases.  The plan visits the rows in the walk's
// order, says its messages and records each row's columns, stopping at the
// first row outside the picture.  The sums then add the recorded pixels in
// whatever order reads memory best: the sums are exact integers, so the
// order cannot change them.
class BandWalk final {
public:
    BandWalk(const TSpectrum& spectrum, const RasterView& image, std::int32_t width,
             MessageSink& sink, WalkScratch& scratch)
        : image_(image), sink_(sink), xB_(spectrum.xminpixel), yB_(spectrum.yminpixel),
          xR_(spectrum.xmaxpixel), yR_(spectrum.ymaxpixel), w_(width), h_(width / 2),
          dir_(bandDirection(xB_, yB_, xR_, yR_)), n_(bandLength(xB_, yB_, xR_, yR_)),
          sums_(scratch.sums, scratch.clips, n_), segments_(scratch.segments), columns_(scratch.columns)
    {
    }

    std::int64_t length() const { return n_; }

    // The class this extraction walks; `kept` is the class of the previous one.
    TOrient classify(TOrient kept)
    {
        if (w_ == 1)
            return classifyLine(dir_, xB_, yB_, xR_, yR_);
        box_ = orderBox(findcorners(xB_, yB_, xR_, yR_, h_, dir_));
        if (const auto cls = classifyBox(box_, dir_, xB_, yB_, xR_, yR_))
            return *cls;
        sink_.message(filled(VANTREL_TEXT("Extraction", "Is the box a point?")));
        return kept;
    }

    // Walks the band; false when it stopped at a row outside the picture.
    bool walk(TOrient cls)
    {
        plan(cls);
        switch (rule_) {
        case IndexRule::byColumn:
            sumByColumn();
            break;
        case IndexRule::atRowIndex:
            sumAtRowIndex();
            break;
        case IndexRule::byDistance:
            sumByDistance();
            break;
        case IndexRule::summed:
            break;
        }
        return !stopped_;
    }

    // Moves the results into the record; the totals and wavelengths only
    // when the walk finished.
    void publish(TSpectrum& spectrum, bool complete) const
    {
        // The five arrays share one block: one allocation per extraction.
        const auto n = static_cast<std::size_t>(n_);
        std::shared_ptr<double[]> block(new double[5 * n]);
        double* red = block.get();
        double* green = red + n;
        double* blue = green + n;
        double* total = blue + n;
        double* wavelength = total + n;
        sums_.channels(red, green, blue, complete ? total : nullptr);
        if (complete)
            fillWavelengths(wavelength, n_, spectrum.MinLambda, spectrum.MaxLambda);
        else
            std::fill(total, total + 2 * n, 0.0);
        auto part = [&](double* p) { return SpectrumArray(std::shared_ptr<const double>(block, p), n); };
        spectrum.wavelength = part(wavelength);
        spectrum.redintense = part(red);
        spectrum.greenintense = part(green);
        spectrum.blueintense = part(blue);
        spectrum.totalintense = part(total);
    }

    void publishClipping(BandClipping& clipping) const { sums_.clipping(clipping); }

private:
    void plan(TOrient cls)
    {
        switch (cls) {
        case TOrient::lineup:
        case TOrient::linedown:
            rule_ = IndexRule::summed;
            for (std::int64_t y = std::min(yB_, yR_); y <= std::max(yB_, yR_); ++y)
                if (!visitPixel(y, xB_, clampPosition(std::abs(y - yB_))))
                    return;
            return;
        case TOrient::lineleft:
        case TOrient::lineright:
            rule_ = IndexRule::byColumn;
            visit(yB_, std::min(xB_, xR_), std::max(xB_, xR_));
            return;
        case TOrient::linexdominant:
            rule_ = IndexRule::summed;
            for (std::int64_t x = std::min(xB_, xR_); x <= std::max(xB_, xR_); ++x) {
                const std::int64_t y = roundToInt64(yB_ - static_cast<double>(x - xB_) * dir_.t);
                if (!visitPixel(y, x, distanceIndex(x, y)))
                    return;
            }
            return;
        case TOrient::lineydominant:
            rule_ = IndexRule::summed;
            for (std::int64_t y = std::min(yB_, yR_); y <= std::max(yB_, yR_); ++y) {
                const std::int64_t x = roundToInt64(xB_ + static_cast<double>(yB_ - y) / dir_.t);
                if (!visitPixel(y, x, distanceIndex(x, y)))
                    return;
            }
            return;
        case TOrient::areahoriz:
            rule_ = IndexRule::byColumn;
            for (std::int64_t y = yB_ - h_; y <= yB_ + h_; ++y)
                if (!visit(y, std::min(xB_, xR_), std::max(xB_, xR_)))
                    return;
            return;
        case TOrient::areavert:
            rule_ = IndexRule::atRowIndex;
            for (std::int64_t y = std::min(yB_, yR_); y <= std::max(yB_, yR_); ++y)
                if (!visit(y, box_.corners[0].x, box_.corners[1].x, clampPosition(std::abs(y - yB_))))
                    return;
            return;
        case TOrient::xdominant:
            if (!box_.tilted) {
                planParallelogram();
            } else if (box_.corners[3].y - box_.corners[0].y <= 3) {
                rule_ = IndexRule::byColumn;
                for (std::int64_t y = box_.corners[0].y + 1; y <= box_.corners[3].y - 1; ++y)
                    if (!visit(y, box_.corners[1].x, box_.corners[2].x))
                        return;
            } else {
                planTiltedBox([this](std::int64_t y) { return spanxdominant(box_, y, image_.width); });
            }
            return;
        case TOrient::ydominant:
            if (!box_.tilted)
                planParallelogram();
            else
                planTiltedBox([this](std::int64_t y) { return spanydominant(box_, y, sink_); });
            return;
        }
    }

    template <class SpanOf>
    void planTiltedBox(SpanOf spanOf)
    {
        rule_ = IndexRule::byDistance;
        for (std::int64_t y = box_.corners[0].y; y <= box_.corners[3].y; ++y) {
            const ColumnSpan span = spanOf(y);
            if (span.first == 0 && span.last <= 0) {
                sink_.message(filled(VANTREL_TEXT("Extraction", "Unexpected x span. y = %1, x values %2, %3"),
                                     {std::to_string(y), std::to_string(span.first), std::to_string(span.last)}));
                continue;
            }
            if (!visit(y, span.first, span.last))
                return;
        }
    }

    // A tilted band whose box came out with horizontal and vertical edges
    // (the "Is the box a point?" case) after an earlier tilted extraction:
    // the rows between the end rows, each from the left side edge to the
    // right one.
    void planParallelogram()
    {
        rule_ = IndexRule::byDistance;
        const auto& p = box_.corners;
        const std::int64_t bottom = std::max(p[2].y, p[3].y);
        for (std::int64_t y = p[0].y; y <= bottom; ++y)
            if (!visit(y, edgeColumn(p[0], p[2], y, true), edgeColumn(p[1], p[3], y, false)))
                return;
    }

    static std::int64_t edgeColumn(const IntPoint& a, const IntPoint& b, std::int64_t y, bool left)
    {
        if (a.y == b.y)
            return left ? std::min(a.x, b.x) : std::max(a.x, b.x);
        const std::int64_t yy = std::clamp(y, std::min(a.y, b.y), std::max(a.y, b.y));
        return a.x + roundToInt64(static_cast<double>(yy - a.y) * static_cast<double>(b.x - a.x)
                                  / static_cast<double>(b.y - a.y));
    }

    // A line's one pixel on row y goes straight into the sums; false, ending
    // the plan, when the row is outside the picture.
    bool visitPixel(std::int64_t y, std::int64_t x, std::int64_t index)
    {
        if (!image_.containsRow(y)) {
            stopped_ = true;
            return false;
        }
        if (x >= 0 && x < image_.width)
            sums_.add(index, image_.row(static_cast<std::int32_t>(y)) + 4 * x);
        return true;
    }

    // D(x, y): the rounded distance along the band, clamped to the arrays.
    std::int64_t distanceIndex(std::int64_t x, std::int64_t y) const
    {
        const double d = roundHalfEven(static_cast<double>(x - xB_) * dir_.c + static_cast<double>(yB_ - y) * dir_.s);
        return d > 0.0 ? std::min(static_cast<std::int64_t>(std::min(d, 9e18)), n_ - 1) : 0;
    }

    // Records the columns first..last of row y that lie in the picture;
    // false, ending the plan, when the row itself does not.
    bool visit(std::int64_t y, std::int64_t first, std::int64_t last, std::int64_t index = 0)
    {
        if (!image_.containsRow(y)) {
            stopped_ = true;
            return false;
        }
        first = std::max<std::int64_t>(first, 0);
        last = std::min<std::int64_t>(last, std::int64_t{image_.width} - 1);
        if (first <= last)
            segments_.push_back({y, first, last, index});
        return true;
    }

    const std::uint8_t* pixel(const RowSegment& s, std::int64_t x) const
    {
        return image_.row(static_cast<std::int32_t>(s.y)) + 4 * x;
    }

    std::int64_t clampPosition(std::int64_t i) const { return std::clamp<std::int64_t>(i, 0, n_ - 1); }

    // The leftmost and rightmost recorded columns; segments_ is not empty.
    std::pair<std::int64_t, std::int64_t> columnRange() const
    {
        std::int64_t lo = segments_.front().first;
        std::int64_t hi = segments_.front().last;
        for (const RowSegment& s : segments_) {
            lo = std::min(lo, s.first);
            hi = std::max(hi, s.last);
        }
        return {lo, hi};
    }

    // Every row's pixels are indexed by column alone: add the rows up
    // column by column, then each column into its index; rows in batches
    // small enough for the saturation marks.
    void sumByColumn()
    {
        if (segments_.empty())
            return;
        const auto [lo, hi] = columnRange();
        for (std::size_t from = 0; from < segments_.size(); from += kMarkedRows) {
            const std::size_t to = std::min(segments_.size(), from + kMarkedRows);
            // Reused memory: fresh pages for every extraction cost more than the walk.
            columns_.assign(static_cast<std::size_t>(hi - lo + 1) * 4, 0);
            for (std::size_t k = from; k < to; ++k) {
                const RowSegment& s = segments_[k];
                std::uint32_t* columns = &columns_[static_cast<std::size_t>(s.first - lo) * 4];
                if (k + 1 < to && segments_[k + 1].first == s.first && segments_[k + 1].last == s.last) {
                    addPixelPairsToColumns(pixel(s, s.first), pixel(segments_[k + 1], s.first), s.last - s.first + 1,
                                           columns);
                    ++k;
                } else {
                    addPixelsToColumns(pixel(s, s.first), s.last - s.first + 1, columns);
                }
            }
            for (std::int64_t x = lo; x <= hi; ++x) {
                const std::uint32_t* marked = &columns_[static_cast<std::size_t>(x - lo) * 4];
                const std::uint32_t lanes[4] = {marked[0] & kMarkValueMask, marked[1] & kMarkValueMask,
                                                marked[2] & kMarkValueMask, 0};
                const auto saturated = static_cast<std::uint8_t>((marked[0] >= kSaturationMark)
                                                                 | (marked[1] >= kSaturationMark) << 1
                                                                 | (marked[2] >= kSaturationMark) << 2);
                sums_.addLanes(clampPosition(std::abs(x - xB_)), lanes, saturated);
            }
        }
    }

    void sumAtRowIndex()
    {
        for (const RowSegment& s : segments_) {
            std::uint32_t lanes[4] = {0, 0, 0, 0};
            const std::uint8_t saturated = sumPixels(pixel(s, s.first), s.last - s.first + 1, lanes);
            sums_.addLanes(s.index, lanes, saturated);
        }
    }

    // Column strips narrow enough that the indices they touch stay in the
    // first-level cache while every row of the band passes through them.
    void sumByDistance()
    {
        if (segments_.empty())
            return;
        const auto [lo, hi] = columnRange();
        constexpr std::int64_t strip = 1024;
        for (std::int64_t x0 = lo; x0 <= hi; x0 += strip) {
            const std::int64_t x1 = std::min(hi, x0 + strip - 1);
            for (const RowSegment& s : segments_) {
                const std::int64_t first = std::max(s.first, x0);
                const std::int64_t last = std::min(s.last, x1);
                if (first > last)
                    continue;
                sums_.addByDistance(pixel(s, first), last - first + 1, static_cast<double>(first - xB_),
                                    dir_.c, static_cast<double>(yB_ - s.y) * dir_.s);
            }
        }
    }

    const RasterView& image_;
    MessageSink& sink_;
    const std::int64_t xB_;
    const std::int64_t yB_;
    const std::int64_t xR_;
    const std::int64_t yR_;
    const std::int32_t w_;
    const std::int32_t h_;
    const BandDirection dir_;
    const std::int64_t n_;
    BandBox box_;
    ChannelSums sums_;
    IndexRule rule_ = IndexRule::byColumn;
    std::vector<RowSegment>& segments_;
    std::vector<std::uint32_t>& columns_;
    bool stopped_ = false;
};

bool withinReach(std::int32_t v) { return v >= -kMaxBandCoordinate && v <= kMaxBandCoordinate; }

}  // namespace

void extractspectrum(TSpectrum& spectrum, const RasterView& image, std::int32_t width,
                     MessageSink& sink, BandClipping* clipping)
{
    if (width < 1 || width > kMaxBandCoordinate)
        throw VantrelError(filled(VANTREL_TEXT("Extraction", "The band width must be between 1 and %1 pixels, not %2."),
                                  {std::to_string(kMaxBandCoordinate), std::to_string(width)}));
    if (!withinReach(spectrum.xminpixel) || !withinReach(spectrum.yminpixel)
        || !withinReach(spectrum.xmaxpixel) || !withinReach(spectrum.ymaxpixel))
        throw VantrelError(filled(VANTREL_TEXT("Extraction", "The band's ends lie too far outside the picture.")));

    ScratchLease scratch;
    BandWalk band(spectrum, image, width, sink, scratch.get());
    spectrum.numlambda = static_cast<std::int32_t>(band.length());
    spectrum.extorient = band.classify(spectrum.extorient);
    const bool complete = band.walk(spectrum.extorient);
    band.publish(spectrum, complete);
    if (clipping)
        band.publishClipping(*clipping);
    if (!complete)
        throw ScanLineError();
}

RowRange bandRows(const TSpectrum& spectrum, std::int32_t width, std::int32_t height)
{
    // The band's box reaches half its width from the centre line, across
    // it; two more rows cover the rounding of its corners.
    const std::int64_t margin = std::int64_t{std::max(width, 1)} / 2 + 2;
    const std::int64_t top = std::int64_t{std::min(spectrum.yminpixel, spectrum.ymaxpixel)} - margin;
    const std::int64_t bottom = std::int64_t{std::max(spectrum.yminpixel, spectrum.ymaxpixel)} + margin;
    if (height <= 0 || bottom < 0 || top >= height)
        return {};
    return {static_cast<std::int32_t>(std::max<std::int64_t>(top, 0)),
            static_cast<std::int32_t>(std::min<std::int64_t>(bottom, height - 1))};
}
