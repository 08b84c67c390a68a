// SPDX-License-Identifier: GPL-3.0-or-later
#include "ratio.h"

#include "core/translatable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// The fallback and sentinel values below are intended: a student's file
// shows a failed point as these numbers (a transmittance of 0, an
// absorbance of -1.2345 or -0.12345), and existing files hold them.
constexpr double kMergeTolerance = 0.01;  // nm
constexpr double kZeroDivisorTrans = 1.0e-6;
constexpr double kReferenceFloor = 1.0;
constexpr double kFailedTrans = 0.0;
constexpr double kTransCeiling = 10.0;
constexpr double kAbsAboveCeiling = -1.2345;
constexpr double kAbsNotPositive = -0.12345;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A strict weak ordering even with not-a-number wavelengths, which sort last.
bool wavelengthBefore(double a, double b) { return !std::isnan(a) && (std::isnan(b) || a < b); }

TSpecImData otherOf(TSpecImData which)
{
    return which == TSpecImData::reference ? TSpecImData::sample : TSpecImData::reference;
}

// Total intensity at point k; an index the spectrum does not have is refused, never read.
double total(const TSpectrum& spectrum, std::int32_t k)
{
    if (k < 0 || static_cast<std::size_t>(k) >= spectrum.totalintense.size())
        throw VantrelError(filled(VANTREL_TEXT("Ratio", "Point %1 is outside the spectrum."), {std::to_string(k)}));
    return spectrum.totalintense[static_cast<std::size_t>(k)];
}

// The points computeratio may read: numlambda of them, all present in the arrays it reads.
std::size_t pointsOf(const TSpectrum& spectrum, TSpecImData which)
{
    if (spectrum.numlambda <= 0)
        throw VantrelError(which == TSpecImData::sample
                               ? filled(VANTREL_TEXT("Ratio", "The sample spectrum has no points."))
                               : filled(VANTREL_TEXT("Ratio", "The reference spectrum has no points.")));
    const auto n = static_cast<std::size_t>(spectrum.numlambda);
    if (spectrum.wavelength.size() < n || spectrum.totalintense.size() < n)
        throw VantrelError(filled(which == TSpecImData::sample
                                      ? VANTREL_TEXT("Ratio", "The sample spectrum holds fewer wavelengths or "
                                                              "intensities than its %1 points.")
                                      : VANTREL_TEXT("Ratio", "The reference spectrum holds fewer wavelengths or "
                                                              "intensities than its %1 points."),
                                  {std::to_string(n)}));
    return n;
}

// What the end rules look for: a merged entry or an entry of the other spectrum.
bool servesEndRule(const twavpair& j, TSpecImData own) { return j.bothaligned || samespectrum(j, otherOf(own)); }

// The end rules once the search is done; found is null when nothing served.
double endRule(const twavpair& entry, const twavpair* found, const SpectrumPair& spectra)
{
    if (samespectrum(entry, TSpecImData::reference)) {
        const std::int32_t s = !found ? 0 : found->bothaligned ? found->othptnum : found->ptnum;
        return total(spectra.sample, s) / std::max(kReferenceFloor, total(spectra.reference, entry.ptnum));
    }
    const std::int32_t r = found ? found->ptnum : 0;
    return total(spectra.sample, entry.ptnum) / std::max(kReferenceFloor, total(spectra.reference, r));
}

double absorbance(double trans)
{
    if (trans > 0.0 && trans < kTransCeiling)
        return 0.0 - std::log10(trans);  // not -log10: T = 1 gives +0, not -0
    if (trans >= kTransCeiling)
        return kAbsAboveCeiling;
    return kAbsNotPositive;
}

// The nearest entry of each kind on one side of a position; kNone when there is none.
struct Nearest {
    std::size_t reference = kNone;
    std::size_t sample = kNone;
    std::size_t sampleOrMerged = kNone;

    void note(const twavpair& entry, std::size_t i)
    {
        if (samespectrum(entry, TSpecImData::reference))
            reference = i;
        if (samespectrum(entry, TSpecImData::sample))
            sample = i;
        if (entry.bothaligned || samespectrum(entry, TSpecImData::sample))
            sampleOrMerged = i;
    }
};

struct Point {
    double wavelength;
    std::int32_t ptnum;
    TSpecImData source;
};

// The points of both spectra up to the lower of their upper ends, by
// wavelength: merged as light keys, the entries, each holding a record
// copy, are made once the list is final.
std::vector<Point> sortedPoints(const SpectrumPair& spectra, std::size_t sampleCount, std::size_t referenceCount)
{
    const double upperEnd = std::min(spectra.sample.MaxLambda, spectra.reference.MaxLambda);
    std::vector<Point> points;
    points.reserve(sampleCount + referenceCount);
    auto contribute = [&](const TSpectrum& spectrum, std::size_t count, TSpecImData which) {
        const bool all = spectrum.MaxLambda == upperEnd;
        for (std::size_t k = 0; k < count; ++k)
            if (all || spectrum.wavelength[k] <= upperEnd)
                points.push_back({spectrum.wavelength[k], static_cast<std::int32_t>(k), which});
    };
    contribute(spectra.sample, sampleCount, TSpecImData::sample);
    contribute(spectra.reference, referenceCount, TSpecImData::reference);
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return wavelengthBefore(a.wavelength, b.wavelength); });
    return points;
}

// The entries of the ratio: a sample point and a reference point closer
// than the merge tolerance make one merged entry.  Two close points of one
// spectrum stay apart: a merged entry's ptnum indexes the reference and its
// othptnum the sample.
std::vector<twavpair> mergedEntries(const std::vector<Point>& points, const SpectrumPair& spectra)
{
    std::vector<twavpair> entries;
    entries.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        if (i + 1 < points.size() && points[i + 1].wavelength - p.wavelength < kMergeTolerance &&
            points[i + 1].source != p.source) {
            const Point& q = points[i + 1];
            const bool referenceFirst = p.source == TSpecImData::reference;
            entries.push_back({p.wavelength, spectra.reference, true, referenceFirst ? p.ptnum : q.ptnum,
                               referenceFirst ? q.ptnum : p.ptnum, TSpecImData::reference});
            ++i;
        } else {
            entries.push_back({p.wavelength, spectra.of(p.source), false, p.ptnum, 0, p.source});
        }
    }
    return entries;
}

// The transmittance at each entry: a merged entry's own ratio, an end's by
// the end rules, and between the two by interpolating the other spectrum.
std::vector<double> transmittances(const std::vector<twavpair>& entries, const SpectrumPair& spectra,
                                   MessageSink& sink)
{
    // The searches of the rules become look-ups: the nearest entries of each
    // kind after every position are tabled first, those before are tracked
    // along the loop.
    const std::size_t n = entries.size();
    std::vector<Nearest> after(n);
    Nearest seen;
    for (std::size_t i = n; i-- > 0;) {
        after[i] = seen;
        seen.note(entries[i], i);
    }

    std::vector<double> trans(n);
    Nearest before;
    for (std::size_t i = 0; i < n; ++i) {
        const twavpair& e = entries[i];
        const bool fromSample = samespectrum(e, TSpecImData::sample);
        auto entryAt = [&](std::size_t j) { return j == kNone ? nullptr : &entries[j]; };
        auto fromNext = [&] {
            return endRule(e, entryAt(fromSample ? after[i].reference : after[i].sampleOrMerged), spectra);
        };
        auto fromPrevious = [&] {
            const std::size_t j = fromSample ? before.reference : before.sampleOrMerged;
            return endRule(e, j == 0 && i != 1 ? nullptr : entryAt(j), spectra);
        };
        if (e.bothaligned) {
            const double r = total(spectra.reference, e.ptnum);
            trans[i] = r == 0.0 ? kZeroDivisorTrans : total(spectra.sample, e.othptnum) / r;
        } else if (i == 0) {
            trans[i] = fromNext();
        } else if (i == n - 1) {
            trans[i] = fromPrevious();
        } else {
            const std::size_t b = fromSample ? before.reference : before.sample;
            const std::size_t c = fromSample ? after[i].reference : after[i].sample;
            if (b != kNone && c != kNone)
                trans[i] = ratiointerpolated(e, entries[b], entries[c], spectra, sink);
            else if (c != kNone)
                trans[i] = fromNext();
            else
                trans[i] = fromPrevious();
        }
        before.note(e, i);
    }
    return trans;
}

}  // namespace

void sort(std::vector<twavpair>& datarray)
{
    std::sort(datarray.begin(), datarray.end(),
              [](const twavpair& a, const twavpair& b) { return wavelengthBefore(a.wavelengthd, b.wavelengthd); });
}

bool samespectrum(const twavpair& entry, TSpecImData spectrum) { return entry.source == spectrum; }

double ratiointerpolated(const twavpair& a, const twavpair& b, const twavpair& c, const SpectrumPair& spectra,
                         MessageSink& sink)
{
    const bool fromReference = samespectrum(a, TSpecImData::reference);
    if (fromReference) {
        if (!samespectrum(b, TSpecImData::sample) || !samespectrum(c, TSpecImData::sample)) {
            sink.message(filled(VANTREL_TEXT("Ratio", "Spectrum identity not recognized for outpt = referencespectrum")));
            return kFailedTrans;
        }
    } else if (samespectrum(a, TSpecImData::sample)) {
        if (!samespectrum(b, TSpecImData::reference) || !samespectrum(c, TSpecImData::reference)) {
            sink.message(filled(VANTREL_TEXT("Ratio", "Spectrum identity not recognized for outpt = samplespectrum")));
            return kFailedTrans;
        }
    } else {
        sink.message(filled(VANTREL_TEXT("Ratio", "Spectrum identity not recognized when trying to interpolate.")));
        return kFailedTrans;
    }

    const double span = c.wavelengthd - b.wavelengthd;
    if (span <= 0.0) {
        sink.message(filled(VANTREL_TEXT("Ratio", "Wavelength decreasing or 0 when trying to interpolate.")));
        return kFailedTrans;
    }
    const double along = a.wavelengthd - b.wavelengthd;

    if (!fromReference) {
        const double rb = total(spectra.reference, b.ptnum);
        const double rint = rb + (total(spectra.reference, c.ptnum) - rb) * along / span;
        return rint == 0.0 ? kZeroDivisorTrans : total(spectra.sample, a.ptnum) / rint;
    }
    const double sb = total(spectra.sample, b.ptnum);
    const double sint = sb + (total(spectra.sample, c.ptnum) - sb) * along / span;
    const double r = total(spectra.reference, a.ptnum);
    return r == 0.0 ? kZeroDivisorTrans : sint / r;
}

double ratiofromnext(std::size_t i, const std::vector<twavpair>& entries, const SpectrumPair& spectra)
{
    const twavpair& entry = entries.at(i);
    for (std::size_t j = i + 1; j < entries.size(); ++j)
        if (servesEndRule(entries[j], entry.source))
            return endRule(entry, &entries[j], spectra);
    return endRule(entry, nullptr, spectra);
}

double ratiofromprevious(std::size_t i, const std::vector<twavpair>& entries, const SpectrumPair& spectra)
{
    const twavpair& entry = entries.at(i);
    // Runs down to entry 1; entry 0 is looked at only as the direct predecessor.
    for (std::size_t j = i; j-- > 0;) {
        if (servesEndRule(entries[j], entry.source))
            return endRule(entry, &entries[j], spectra);
        if (j <= 1)
            break;
    }
    return endRule(entry, nullptr, spectra);
}

void computeratio(const SpectrumPair& spectra, TTA& ratio, MessageSink& sink)
{
    const TSpectrum& sample = spectra.sample;
    const TSpectrum& reference = spectra.reference;
    const std::size_t sampleCount = pointsOf(sample, TSpecImData::sample);
    const std::size_t referenceCount = pointsOf(reference, TSpecImData::reference);

    if (sample.MinLambda > reference.MaxLambda || reference.MinLambda > sample.MaxLambda) {
        sink.message(filled(VANTREL_TEXT("Ratio", "Sample and reference wavelength ranges do not overlap; cannot "
                                                  "compute transmittance or absorbance.")));
        return;
    }

    std::vector<twavpair> entries = mergedEntries(sortedPoints(spectra, sampleCount, referenceCount), spectra);
    std::vector<double> trans = transmittances(entries, spectra, sink);
    const std::size_t n = entries.size();
    std::vector<double> abs(n);
    std::transform(trans.begin(), trans.end(), abs.begin(), absorbance);

    ratio.Minlambda = n ? entries.front().wavelengthd : 0.0;
    ratio.Maxlambda = n ? entries.back().wavelengthd : 0.0;
    ratio.numlambda = static_cast<std::int32_t>(n);
    ratio.wavelength = std::move(entries);
    ratio.trans = std::move(trans);
    ratio.abs = std::move(abs);
}
