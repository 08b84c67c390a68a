// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_identification.h"

#include "core/limits.h"
#include "core/number_format.h"
#include "core/translatable.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <numeric>
#include <optional>
#include <string_view>

namespace {

// Dispersions a grating and camera can give, nm a band point.
constexpr double kLeastDispersion = 0.02;
constexpr double kMostDispersion = 5;
// Readings are seeded from pairs of the strongest sharp peaks named as
// pairs of the lamp's lines.
struct SeedBreadth {
    std::size_t peaks;  // the strongest sharp peaks
    std::size_t lines;  // the lamp's strongest lines
};
constexpr SeedBreadth kWideSeeds = {12, std::numeric_limits<std::size_t>::max()};
// Another lamp's reading, asked only whether it explains the band as well,
// is seeded from fewer: where that lamp was photographed its strongest
// lines are the strongest peaks.  So is a comb's, refused whatever it reads.
constexpr SeedBreadth kNarrowSeeds = {4, 8};
// A peak is a line's when it lies this many points from where the fit puts
// the line (more for a wide peak and far beyond the lines fitted so far),
// or within this many nm.
constexpr double kMatchPoints = 2.0;
constexpr double kMatchNm = 1.0;
// Peaks weaker than this share of the strongest neither vouch for nor
// count against a reading.
constexpr double kNoticedShare = 0.08;
// A reading is offered when its score leads the next best distinct one by this.
constexpr double kClearLead = 0.6;
// Two readings are one when they put every strong peak this close (nm, or
// points times the dispersion).
constexpr double kSameReadingNm = 2.0;
constexpr double kSameReadingPoints = 2.5;
// A sure calibration fits its lines this tightly (nm, or points).
constexpr double kLooseNm = 1.5;
constexpr double kLoosePoints = 2.0;
// A band narrower than a spectrum is unlikely, but a user may mark part of
// one: that alone never makes a reading sure.
constexpr double kMostSpanDoubt = 0.4;
// How much a colour the camera contradicts counts against a reading, and
// how badly a named line may contradict it in a sure one.
constexpr double kColourWeight = 1.0;
constexpr double kWorstSureMismatch = 0.5;
// Between its outermost lines a fitted curve's slope changes by less than
// this share for every 100 nm they span: a grating's dispersion bends
// gently over the whole visible.
constexpr double kBendPer100Nm = 0.12;
// A reading's score: each line it names earns this beside its peak's
// share of the strongest; a broad hump holding a line earns this share of
// its own; a strong peak left unnamed costs this share of itself where the
// lamp has lines, and this beyond them (where the lamp's untabled lines
// lie); a loose fit costs this much per match tolerance of rms.
constexpr double kLineCredit = 0.25;
constexpr double kHumpCredit = 0.5;
constexpr double kUnnamedAmongLines = 0.7;
constexpr double kUnnamedBeyondLines = 0.15;
constexpr double kLooseFitCost = 0.15;
// A camera behind its glass and infrared filter sees nothing outside this
// range (nm): a strong peak a reading puts there costs it this share.
constexpr double kCameraShortest = 370;
constexpr double kCameraLongest = 760;
constexpr double kUnnamedUnseeable = 1.0;
// What a strong line the reading puts where nothing shows costs it.
constexpr double kMissingStrongLine = 0.6;
// A peak this share of the strongest is a strong one.  A reading that
// leaves more than kMostUnexplained of them unexplained (named by no line,
// holding none), and at least kUnexplainedShare of them all, has not found
// the lamp; a few lines of other light beside a lamp's are no reason.
constexpr double kStrongPeakShare = 0.25;
constexpr std::size_t kMostUnexplained = 1;
constexpr double kUnexplainedShare = 0.4;
// Another lamp's reading rivals this one's when its likeness (the peaks it
// explains times the light it expects that shows) comes within this of
// this one's, and it fits its lines about as tightly: no looser than this
// many times this one's looseness, or than a looseness any right reading
// reaches.  A right reading's looseness is a tenth to a third, a chance
// one's about a half.
constexpr double kLikenessMargin = 0.05;
constexpr double kRivalLooseness = 1.5;
constexpr double kTightLooseness = 0.1;
// Four peaks or more, spaced alike within this share and as high as each
// other within this share, are a comb, not a lamp: no lamp's lines are.
constexpr std::size_t kFewestCombPeaks = 4;
constexpr double kCombSpacing = 0.1;
constexpr double kCombHeight = 0.25;
// A blend of two lines counts for this much of a line in the fit.
constexpr double kBlendWeight = 0.25;
// A curve is fitted only through four lines at least of this weight.
constexpr double kFirmWeight = 0.5;
// A named line whose peak lies further off the fit than this (nm, and
// points) was never that line.
constexpr double kFarMissNm = 2.0;
constexpr double kFarMissPoints = 2.5;
// A weak line this near a strong one hides at its foot.
constexpr double kBesideStrongNm = 5;
// A curve bends at most this much: its slope changes by less than this
// share across the band.
constexpr double kGentlestBend = 0.5;

// Weight of a line in the fit.
double weightOf(const LampLine& line) { return line.blend ? kBlendWeight : line.precision; }

double evaluate(const std::vector<double>& c, double p)
{
    double v = 0;
    for (std::size_t k = c.size(); k-- > 0;)
        v = v * p + c[k];
    return v;
}

double slopeAt(const std::vector<double>& c, double p)
{
    return c.size() == 3 ? c[1] + 2 * c[2] * p : c[1];
}

// Weighted least squares of the given degree (1 or 2) through points
// (p, nm, weight); positions are centred and scaled for the solve.
std::vector<double> solveFit(const std::vector<std::array<double, 3>>& points, int degree)
{
    double m = 0;
    double total = 0;
    for (const auto& p : points) {
        m += p[2] * p[0];
        total += p[2];
    }
    m /= total;
    double scale = 0;
    for (const auto& p : points)
        scale = std::max(scale, std::fabs(p[0] - m));
    if (scale == 0)
        scale = 1;
    const int size = degree + 1;
    double a[3][4] = {};
    for (const auto& p : points) {
        const double t = (p[0] - m) / scale;
        const double powers[3] = {1, t, t * t};
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c)
                a[r][c] += p[2] * powers[r] * powers[c];
            a[r][size] += p[2] * powers[r] * p[1];
        }
    }
    // Gaussian elimination with partial pivoting.
    for (int c = 0; c < size; ++c) {
        int pivot = c;
        for (int r = c + 1; r < size; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-12)
            throw CalibrationError(
                filled(VANTREL_TEXT("Calibration", "The lamp lines lie too close together to fit a curve through them.")));
        for (int k = 0; k <= size; ++k)
            std::swap(a[c][k], a[pivot][k]);
        for (int r = 0; r < size; ++r) {
            if (r == c)
                continue;
            const double f = a[r][c] / a[c][c];
            for (int k = c; k <= size; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    double d[3] = {};
    for (int r = 0; r < size; ++r)
        d[r] = a[r][size] / a[r][r];
    // Back from t = (p - m) / scale to p.
    if (degree == 1)
        return {d[0] - d[1] * m / scale, d[1] / scale};
    const double s2 = scale * scale;
    return {d[0] - d[1] * m / scale + d[2] * m * m / s2, d[1] / scale - 2 * d[2] * m / s2, d[2] / s2};
}

// Whether a curve bends as a grating's dispersion can between two points.
bool gentleCurve(const std::vector<double>& bent, double first, double last)
{
    const double spanNm = std::fabs(evaluate(bent, last) - evaluate(bent, first));
    return std::fabs(2 * bent[2] * (last - first)) <=
           kBendPer100Nm * spanNm / 100 * std::fabs(slopeAt(bent, 0.5 * (first + last)));
}

// The points whose positions are firm enough to show a curve: a blurred
// lump or a phosphor's band may lie a little off and must not bend one.
std::size_t firmPoints(const std::vector<std::array<double, 3>>& points)
{
    return std::size_t(std::count_if(points.begin(), points.end(), [](const auto& p) { return p[2] >= kFirmWeight; }));
}

// The rms of each point predicted by the fit of the others.
double leaveOneOut(const std::vector<std::array<double, 3>>& points, int degree)
{
    if (points.size() <= std::size_t(degree + 1))
        return 0;
    // Each point by its weight: a blurred lump must not decide a curve.
    double sum = 0, weight = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::vector<std::array<double, 3>> others = points;
        others.erase(others.begin() + std::ptrdiff_t(i));
        const double miss = points[i][1] - evaluate(solveFit(others, degree), points[i][0]);
        sum += points[i][2] * miss * miss;
        weight += points[i][2];
    }
    return std::sqrt(sum / weight);
}

// The wavelength a camera channel can lead at: blue light is not 546 nm,
// and a red-led peak is no blue line (but violet shows red on many sensors,
// with blue beside it).
// Returns how badly a peak of this colour fits the wavelength, 0 to 1.
double colourMismatch(const PeakColour& colour, double nm)
{
    if (!colour.known)
        return 0;
    const double shares[3] = {colour.red, colour.green, colour.blue};
    const int lead = int(std::max_element(shares, shares + 3) - shares);
    double second = 0;
    for (int c = 0; c < 3; ++c)
        if (c != lead)
            second = std::max(second, shares[c]);
    const double strength = std::clamp((shares[lead] - second) / 0.3, 0.0, 1.0);
    double beyond = 0;
    switch (lead) {
    case 0:  // red; violet with blue beside it
        beyond = nm >= 560 ? 0 : colour.blue >= 0.25 && nm <= 420 ? 0 : 560 - nm;
        break;
    case 1:  // green
        beyond = nm < 465 ? 465 - nm : nm > 600 ? nm - 600 : 0;
        break;
    default:  // blue
        beyond = nm > 510 ? nm - 510 : 0;
        break;
    }
    return strength * std::clamp(beyond / 30, 0.0, 1.0);
}

std::string fixedNm(double nm)
{
    return fixedText(nm, 2);
}

// "Hg" of "Hg (576.96 + 579.07)", "H" of "H (alpha)": the lines of one
// emitter keep their relative strengths from lamp to lamp.
std::string_view emitterOf(const LampLine& line)
{
    const std::string_view emitter = line.emitter;
    return emitter.substr(0, emitter.find(' '));
}

// The strong line within a few nm of a weak one, if any.
std::size_t strongNeighbourOf(const std::vector<LampLine>& lines, std::size_t line)
{
    if (lines[line].strong)
        return kNoIndex;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].strong && std::fabs(lines[k].nm - lines[line].nm) <= kBesideStrongNm)
            return k;
    return kNoIndex;
}

// A peak of the band, or a pinned position with no peak there.
struct Feature {
    double position = 0;
    double share = 0;  // prominence over the strongest's
    double width = 0;
    double left = 0, right = 0;
    double sharpness = 1;
    bool broad = false;
    PeakColour colour;
    std::size_t peak = kNoIndex;
};

struct Pair {
    std::size_t feature;
    std::size_t line;
    double weight;
    bool pinned;
};

// One way of naming the lines, and how well it explains the band.
struct Reading {
    std::vector<Pair> pairs;  // by feature
    std::vector<double> fit;
    double score = -HUGE_VAL;
};

class Search final {
public:
    Search(const std::vector<Feature>& features, const std::vector<LampLine>& lines, double points,
           const SeedBreadth& seeds = kWideSeeds)
        : features_(features), lines_(lines), last_(std::max(points - 1, 1.0)), strong_(strongest(seeds.peaks)),
          seedLine_(strongestLines(seeds.lines))
    {
        // Asked for every line at every step of every reading: once here.
        strongNeighbours_.reserve(lines_.size());
        for (std::size_t k = 0; k < lines_.size(); ++k)
            strongNeighbours_.push_back(strongNeighbourOf(lines_, k));
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (const LampLine& l : lines) {
            lo = std::min(lo, l.nm);
            hi = std::max(hi, l.nm);
        }
        tableLow_ = lo;
        tableHigh_ = hi;
        // A band a user marks along the spectrum spans much of the visible;
        // a lamp whose lines span less (neon) asks for less.
        leastSpan_ = std::min(160.0, 0.8 * (hi - lo));
    }

    // The best reading from the seeds, and the best one distinct from it.
    std::pair<Reading, Reading> run(const std::vector<Pair>& pins)
    {
        std::map<std::vector<std::pair<std::size_t, std::size_t>>, bool> seen;
        std::vector<Reading> readings;
        forEachSeed(pins, [&](std::vector<Pair> seed) {
            Reading r = grow(std::move(seed));
            if (r.pairs.size() < kMinimumLampLines)
                return;
            std::vector<std::pair<std::size_t, std::size_t>> key;
            for (const Pair& p : r.pairs)
                key.emplace_back(p.feature, p.line);
            if (!seen.emplace(key, true).second)
                return;
            r.score = score(r);
            readings.push_back(std::move(r));
        });
        Reading best, second;
        for (const Reading& r : readings)
            if (r.score > best.score)
                best = r;
        for (const Reading& r : readings)
            if (r.score > second.score && distinct(r, best))
                second = r;
        return {best, second};
    }

private:
    // Hands each seed to `consider` in turn: two pins or more are the one
    // seed; one pin pairs with every strong peak named as another line; with
    // none, pairs of strong peaks named as pairs of seed lines.
    template <class Consider>
    void forEachSeed(const std::vector<Pair>& pins, Consider&& consider) const
    {
        const std::vector<std::size_t>& strong = strong_;
        if (pins.size() >= 2) {
            consider(pins);
        } else if (pins.size() == 1) {
            for (const std::size_t x : strong)
                for (std::size_t k = 0; k < lines_.size(); ++k)
                    if (x != pins[0].feature && k != pins[0].line && !lines_[k].blend &&
                        plausible(pins[0].feature, pins[0].line, x, k))
                        consider({pins[0], {x, k, features_[x].sharpness, false}});
        } else {
            for (std::size_t i = 0; i < strong.size(); ++i)
                for (std::size_t j = i + 1; j < strong.size(); ++j) {
                    std::size_t x = strong[i], y = strong[j];
                    if (features_[y].position < features_[x].position)
                        std::swap(x, y);
                    for (std::size_t a = 0; a < lines_.size(); ++a)
                        for (std::size_t b = a + 1; b < lines_.size(); ++b)
                            if (seedLine_[a] && seedLine_[b] && plausible(x, a, y, b) &&
                                supported(x, a, y, b))
                                consider({{x, a, features_[x].sharpness, false}, {y, b, features_[y].sharpness, false}});
                }
        }
    }

    // Which lines seed readings: the strongest ones, never a blend.
    std::vector<bool> strongestLines(std::size_t count) const
    {
        std::vector<std::size_t> order;
        for (std::size_t k = 0; k < lines_.size(); ++k)
            if (!lines_[k].blend)
                order.push_back(k);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return lines_[a].strength > lines_[b].strength; });
        std::vector<bool> seed(lines_.size(), false);
        for (std::size_t i = 0; i < std::min(count, order.size()); ++i)
            seed[order[i]] = true;
        return seed;
    }

    // The strong sharp peaks, the strongest first.
    std::vector<std::size_t> strongest(std::size_t seedPeaks) const
    {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < features_.size(); ++i)
            if (!features_[i].broad && features_[i].share >= kNoticedShare / 2)
                order.push_back(i);
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return features_[a].share > features_[b].share; });
        if (order.size() > seedPeaks)
            order.resize(seedPeaks);
        return order;
    }

    // A seed rises from blue to red at a dispersion a spectroscope gives,
    // and keeps the band's ends at wavelengths a camera sees.
    bool plausible(std::size_t x, std::size_t a, std::size_t y, std::size_t b) const
    {
        const double span = features_[y].position - features_[x].position;
        if (span == 0)
            return false;
        const double slope = (lines_[b].nm - lines_[a].nm) / span;
        if (!(slope >= kLeastDispersion && slope <= kMostDispersion))
            return false;
        const double start = lines_[a].nm - slope * features_[x].position;
        return start >= 100 && start + slope * last_ <= 1200;
    }

    // A seed is worth growing when a third strong peak falls on a line.
    bool supported(std::size_t x, std::size_t a, std::size_t y, std::size_t b) const
    {
        const double slope = (lines_[b].nm - lines_[a].nm) / (features_[y].position - features_[x].position);
        const double start = lines_[a].nm - slope * features_[x].position;
        const double tolerance = std::max(kMatchNm, 2 * kMatchPoints * slope);
        for (const std::size_t i : strong_) {
            if (i == x || i == y)
                continue;
            const double nm = start + slope * features_[i].position;
            for (const LampLine& l : lines_)
                if (std::fabs(l.nm - nm) <= tolerance + 0.25 * features_[i].width * slope)
                    return true;
        }
        return false;
    }

    static std::vector<double> fitOf(const std::vector<Pair>& pairs, const std::vector<Feature>& features,
                                     const std::vector<LampLine>& lines, double last)
    {
        std::vector<std::array<double, 3>> points;
        for (const Pair& p : pairs)
            points.push_back({features[p.feature].position, lines[p.line].nm, p.weight * weightOf(lines[p.line])});
        std::vector<double> straight = solveFit(points, 1);
        if (firmPoints(points) < 4)
            return straight;
        // A bent dispersion strays from any straight line at the band's ends:
        // with enough lines the reading follows a gentle curve when it fits
        // clearly better.
        const std::vector<double> bent = solveFit(points, 2);
        double first = HUGE_VAL, end = -HUGE_VAL;
        for (const auto& q : points) {
            first = std::min(first, q[0]);
            end = std::max(end, q[0]);
        }
        if (std::fabs(2 * bent[2] * last) > kGentlestBend * std::fabs(bent[1]) || !gentleCurve(bent, first, end))
            return straight;
        const auto rms = [&](const std::vector<double>& c) {
            double sum = 0, weight = 0;
            for (const auto& q : points) {
                const double miss = q[1] - evaluate(c, q[0]);
                sum += q[2] * miss * miss;
                weight += q[2];
            }
            return std::sqrt(sum / weight);
        };
        return rms(bent) < 0.7 * rms(straight) ? bent : straight;
    }

    // Grows a seed outwards: the unnamed sharp peak nearest the lines named
    // so far that falls on a line joins, and the fit follows.
    Reading grow(std::vector<Pair> pairs) const
    {
        Reading r;
        std::vector<bool> featureTaken(features_.size(), false);
        std::vector<bool> lineTaken(lines_.size(), false);
        for (const Pair& p : pairs) {
            featureTaken[p.feature] = true;
            lineTaken[p.line] = true;
        }
        try {
            r.fit = fitOf(pairs, features_, lines_, last_);
        } catch (const CalibrationError&) {
            return r;
        }
        if (fallsAtAnEnd(r.fit))
            return r;
        while (const std::optional<Pair> next = nearestMatch(pairs, featureTaken, lineTaken, r.fit)) {
            std::vector<Pair> grown = pairs;
            grown.push_back(*next);
            std::vector<double> fit;
            try {
                fit = fitOf(grown, features_, lines_, last_);
            } catch (const CalibrationError&) {
                break;
            }
            if (fallsAtAnEnd(fit))
                break;
            pairs = std::move(grown);
            featureTaken[next->feature] = true;
            lineTaken[next->line] = true;
            r.fit = std::move(fit);
        }
        const bool renamed = nameStrongNeighbours(pairs, lineTaken);
        const bool reweighed = reweighBlends(pairs, r.fit, lineTaken);
        if (renamed || reweighed) {
            try {
                r.fit = fitOf(pairs, features_, lines_, last_);
            } catch (const CalibrationError&) {
                return Reading{};
            }
        }
        std::sort(pairs.begin(), pairs.end(), [&](const Pair& a, const Pair& b) {
            return features_[a.feature].position < features_[b.feature].position;
        });
        // Named in order: a line of a longer wavelength lies further along.
        for (std::size_t i = 1; i < pairs.size(); ++i)
            if (lines_[pairs[i].line].nm <= lines_[pairs[i - 1].line].nm)
                return Reading{};
        r.pairs = std::move(pairs);
        return r;
    }

    // Whether a fit's wavelength falls, or stands still, at either end of the band.
    bool fallsAtAnEnd(const std::vector<double>& fit) const { return slopeAt(fit, 0) <= 0 || slopeAt(fit, last_) <= 0; }

    // The next pair a reading grows by: of the unnamed sharp peaks that fall
    // on a line where the fit puts them, the nearest the lines named so far
    // and the closest to its line.  Empty when none does.
    std::optional<Pair> nearestMatch(const std::vector<Pair>& pairs, const std::vector<bool>& featureTaken,
                                     const std::vector<bool>& lineTaken, const std::vector<double>& fit) const
    {
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const Pair& p : pairs) {
            low = std::min(low, features_[p.feature].position);
            high = std::max(high, features_[p.feature].position);
        }
        const double span = std::max(high - low, 1.0);
        double bestKey = HUGE_VAL;
        Pair next{};
        for (std::size_t i = 0; i < features_.size(); ++i) {
            const Feature& f = features_[i];
            if (featureTaken[i] || f.broad || f.share < kNoticedShare / 2)
                continue;
            const double nm = evaluate(fit, f.position);
            const double slope = std::fabs(slopeAt(fit, f.position));
            const double outside = std::max({0.0, low - f.position, f.position - high});
            const double tolerance = std::max(kMatchNm, (kMatchPoints + 0.25 * f.width + 3 * outside / span) * slope);
            const auto [line, weight] = lineFor(f, nm, lineTaken, fit);
            if (line == kNoIndex || std::fabs(lines_[line].nm - nm) > tolerance)
                continue;
            const double key = outside / span + 0.5 * std::fabs(lines_[line].nm - nm) / tolerance;
            if (key < bestKey) {
                bestKey = key;
                next = {i, line, weight * f.sharpness, false};
            }
        }
        if (bestKey == HUGE_VAL)
            return std::nullopt;
        return next;
    }

    // A weak line beside a strong one is never seen alone: a single peak
    // there is the strong line (546.07 nm, not the terbium 542.4 nm at its
    // foot).  Returns whether any pair was renamed.
    bool nameStrongNeighbours(std::vector<Pair>& pairs, std::vector<bool>& lineTaken) const
    {
        bool renamed = false;
        for (Pair& p : pairs) {
            const std::size_t strong = strongNeighbour(p.line);
            if (strong == kNoIndex || lineTaken[strong])
                continue;
            lineTaken[p.line] = false;
            lineTaken[strong] = true;
            p.line = strong;
            renamed = true;
        }
        return renamed;
    }

    // Every peak weighs by the final fit: a seed may be a blend too, named by
    // the table's blend where it has one.  Returns whether any pair changed.
    bool reweighBlends(std::vector<Pair>& pairs, const std::vector<double>& fit, std::vector<bool>& lineTaken) const
    {
        bool reweighed = false;
        for (Pair& p : pairs) {
            if (p.pinned)
                continue;
            const auto [line, blend] = blendOf(p, fit, lineTaken);
            const double weight = features_[p.feature].sharpness * blend;
            reweighed = reweighed || weight != p.weight || line != p.line;
            lineTaken[p.line] = false;
            lineTaken[line] = true;
            p.line = line;
            p.weight = weight;
        }
        return reweighed;
    }

    // A peak that holds two lines of the table is their blend: named by the
    // table's blend line where one lies inside it (which counts for what a
    // blend does), or by its line counting for as little.  Returns the line
    // and the peak's weight beyond its sharpness.
    std::pair<std::size_t, double> blendOf(const Pair& p, const std::vector<double>& fit,
                                           const std::vector<bool>& lineTaken) const
    {
        if (lines_[p.line].blend)
            return {p.line, 1.0};
        const Feature& f = features_[p.feature];
        const double from = evaluate(fit, f.left), to = evaluate(fit, f.right);
        std::size_t inside = 0;
        std::size_t blend = kNoIndex;
        // A line named on a peak of its own is not in this one, nor does a
        // weak line at the foot of the strong one named move its peak.
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            if (lines_[k].nm < from || lines_[k].nm > to || (lineTaken[k] && k != p.line) ||
                strongNeighbour(k) == p.line)
                continue;
            if (!lines_[k].blend)
                ++inside;
            else
                blend = k;
        }
        if (inside < 2)
            return {p.line, 1.0};
        return blend != kNoIndex ? std::pair{blend, 1.0} : std::pair{p.line, kBlendWeight};
    }

    std::size_t strongNeighbour(std::size_t line) const { return strongNeighbours_[line]; }

    // The line of the table a peak at `nm` is, and the weight of its
    // position: two lines inside one peak make a blend, named by the
    // table's blend where it has one and counting for less.
    std::pair<std::size_t, double> lineFor(const Feature& f, double nm, const std::vector<bool>& lineTaken,
                                           const std::vector<double>& fit) const
    {
        const double from = evaluate(fit, f.left), to = evaluate(fit, f.right);
        std::size_t inside = 0;
        std::size_t blend = kNoIndex;
        std::size_t nearest = kNoIndex;
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            const std::size_t strong = strongNeighbour(k);
            const bool hidden = strong != kNoIndex && lines_[strong].nm >= from && lines_[strong].nm <= to;
            const bool within = lines_[k].nm >= from && lines_[k].nm <= to && !lineTaken[k] && !hidden;
            if (lines_[k].blend) {
                if (within)
                    blend = k;
                continue;
            }
            inside += within ? 1 : 0;
            if (!lineTaken[k] && (nearest == kNoIndex || std::fabs(lines_[k].nm - nm) < std::fabs(lines_[nearest].nm - nm)))
                nearest = k;
        }
        if (inside >= 2)
            return blend != kNoIndex ? std::pair{blend, 1.0} : std::pair{nearest, kBlendWeight};
        return {nearest, 1.0};
    }

    // How well a reading explains the band: the peaks it names, minus the
    // strong peaks it leaves unnamed where the lamp has lines, the strong
    // lines it puts where nothing shows, the colours it contradicts, a band
    // much narrower than a spectrum, and a loose fit.
    double score(const Reading& r) const
    {
        double total = 0;
        std::vector<bool> named(features_.size(), false);
        for (const Pair& p : r.pairs) {
            named[p.feature] = true;
            const Feature& f = features_[p.feature];
            total += f.share + kLineCredit;
            total -= kColourWeight * colourMismatch(f.colour, lines_[p.line].nm);
        }
        for (std::size_t i = 0; i < features_.size(); ++i) {
            const Feature& f = features_[i];
            if (named[i] || f.share < kNoticedShare)
                continue;
            const double from = evaluate(r.fit, f.left), to = evaluate(r.fit, f.right);
            if (f.broad) {
                const bool holdsLine = std::any_of(lines_.begin(), lines_.end(),
                                                   [&](const LampLine& l) { return l.nm >= from && l.nm <= to; });
                total += holdsLine ? kHumpCredit * f.share : 0;
                if (holdsLine)
                    continue;
            }
            const double nm = evaluate(r.fit, f.position);
            const bool amongLines = nm >= tableLow_ - 15 && nm <= tableHigh_ + 15;
            const bool seeable = nm >= kCameraShortest && nm <= kCameraLongest;
            total -= (!seeable ? kUnnamedUnseeable : amongLines ? kUnnamedAmongLines : kUnnamedBeyondLines) * f.share;
        }
        total -= kMissingStrongLine * double(unseenStrongLines(r).size());
        const double span = evaluate(r.fit, last_) - evaluate(r.fit, 0);
        total -= std::clamp((leastSpan_ - span) / 100, 0.0, kMostSpanDoubt);
        // A band squeezed into a few tens of nanometres is no marked spectrum.
        total -= std::max(0.0, (leastSpan_ / 2 - span) / 40);
        if (evaluate(r.fit, 0) < kShortestWavelength || evaluate(r.fit, last_) > kLongestWavelength)
            total -= 1;
        double sum = 0, weight = 0;
        for (const Pair& p : r.pairs) {
            const double miss = lines_[p.line].nm - evaluate(r.fit, features_[p.feature].position);
            sum += p.weight * miss * miss;
            weight += p.weight;
        }
        const double tolerance = std::max(kMatchNm, kMatchPoints * std::fabs(slopeAt(r.fit, last_ / 2)));
        total -= kLooseFitCost * std::sqrt(sum / weight) / tolerance;
        return total;
    }

public:
    // The strong lines a reading puts inside the band where no peak shows.
    std::vector<std::size_t> unseenStrongLines(const Reading& r) const
    {
        std::vector<std::size_t> unseen;
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            if (!lines_[k].strong)
                continue;
            const double at = positionOf(r.fit, lines_[k].nm);
            if (insideBand(at) && !shownAt(at))
                unseen.push_back(k);
        }
        return unseen;
    }

    // How much of the light a reading expects inside the band shows there,
    // 0 to 1: every line of the table it puts there that the camera sees,
    // by its strength, as bright as the lines named make their emitter and
    // bright enough to stand out.  A table that names a few peaks by chance
    // (neon's lines lie a few nm apart) expects many more than show.
    // Emitters count apart: a lamp's phosphors may be missing or other
    // ones, its mercury lines never.
    double expectedLightShown(const Reading& r) const
    {
        std::map<std::string_view, std::vector<double>> named;
        for (const Pair& p : r.pairs)
            if (!p.pinned && !lines_[p.line].blend)
                named[emitterOf(lines_[p.line])].push_back(features_[p.feature].share / lines_[p.line].strength);
        // Each emitter's brightness, a peak's share per unit of strength: the
        // middle one, since a clipped or blended peak misjudges its line's.
        std::map<std::string_view, double> brightness;
        for (auto& [emitter, ratios] : named) {
            std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2), ratios.end());
            brightness[emitter] = ratios[ratios.size() / 2];
        }
        double expected = 0, shown = 0;
        for (const LampLine& line : lines_) {
            const auto lit = brightness.find(emitterOf(line));
            if (line.blend || lit == brightness.end() || lit->second * line.strength < kNoticedShare ||
                line.nm < kCameraShortest || line.nm > kCameraLongest)
                continue;
            const double at = positionOf(r.fit, line.nm);
            if (!insideBand(at))
                continue;
            expected += line.strength;
            shown += shownAt(at) ? line.strength : 0;
        }
        return expected > 0 ? shown / expected : 1;
    }

    // How much of the peaks that stand out a reading explains, 0 to 1, each
    // by its share: those it names, and those holding a line of the table
    // where its fit puts them (a blurred blend, a line beside a named one).
    double peaksExplained(const Reading& r) const
    {
        double all = 0, explained = 0;
        for (std::size_t i = 0; i < features_.size(); ++i) {
            const Feature& f = features_[i];
            if (f.share < kNoticedShare)
                continue;
            all += f.share;
            explained += explains(r, i) ? f.share : 0;
        }
        return all > 0 ? explained / all : 0;
    }

    std::size_t strongPeaks() const
    {
        return std::size_t(std::count_if(features_.begin(), features_.end(),
                                         [](const Feature& f) { return f.share >= kStrongPeakShare; }));
    }

    // The positions of the strong peaks a reading leaves unexplained.
    std::vector<double> strongPeaksUnexplained(const Reading& r) const
    {
        std::vector<double> positions;
        for (std::size_t i = 0; i < features_.size(); ++i)
            if (features_[i].share >= kStrongPeakShare && !explains(r, i))
                positions.push_back(features_[i].position);
        return positions;
    }

    // How loosely a reading's fit passes its lines: the rms of their misses,
    // each over what a match allows at its peak.  A reading that names its
    // lines right misses by far less than that; one that names a few peaks
    // by chance misses by about half of it.
    double looseness(const Reading& r) const
    {
        double sum = 0, weight = 0;
        for (const Pair& p : r.pairs) {
            const Feature& f = features_[p.feature];
            const double slope = std::fabs(slopeAt(r.fit, f.position));
            const double allowed = std::max(kMatchNm, (kMatchPoints + 0.25 * f.width) * slope);
            const double miss = (lines_[p.line].nm - evaluate(r.fit, f.position)) / allowed;
            sum += p.weight * miss * miss;
            weight += p.weight;
        }
        return weight > 0 ? std::sqrt(sum / weight) : 1;
    }

    // How much a reading looks like this lamp, 0 to 1: the peaks it
    // explains and the light it expects that shows.
    double likeness(const Reading& r) const { return peaksExplained(r) * expectedLightShown(r); }

    // "546.07": the first strong line unseen, or nothing.
    std::string unseenStrongLine(const Reading& r) const
    {
        const std::vector<std::size_t> unseen = r.pairs.empty() ? std::vector<std::size_t>() : unseenStrongLines(r);
        return unseen.empty() ? std::string() : fixedNm(lines_[unseen.front()].nm);
    }

private:
    // A band point a few points inside the band's ends, where a line shows whole.
    bool insideBand(double at) const
    {
        const double margin = 3;
        return at > margin && at < last_ - margin;
    }

    // Whether a peak shows at a band point.
    bool shownAt(double at) const
    {
        return std::any_of(features_.begin(), features_.end(), [&](const Feature& f) {
            const double reach = std::max(kMatchPoints, 0.5 * f.width);
            return f.share >= kNoticedShare / 2 && at >= f.left - reach && at <= f.right + reach;
        });
    }

    // Whether a reading names a peak, or holds a line of the table inside it.
    bool explains(const Reading& r, std::size_t feature) const
    {
        if (std::any_of(r.pairs.begin(), r.pairs.end(), [&](const Pair& p) { return p.feature == feature; }))
            return true;
        const Feature& f = features_[feature];
        const double reach = std::max(kMatchPoints, 0.5 * f.width);
        const double from = evaluate(r.fit, f.left - reach), to = evaluate(r.fit, f.right + reach);
        return !r.fit.empty() && std::any_of(lines_.begin(), lines_.end(), [&](const LampLine& l) {
            return l.nm >= std::min(from, to) && l.nm <= std::max(from, to);
        });
    }

    // Where the fit puts a wavelength (the fit rises over the band).
    double positionOf(const std::vector<double>& fit, double nm) const
    {
        double lo = -0.5 * last_, hi = 1.5 * last_;
        if (nm < evaluate(fit, lo) || nm > evaluate(fit, hi))
            return -HUGE_VAL;
        for (int k = 0; k < 50; ++k) {
            const double mid = 0.5 * (lo + hi);
            (evaluate(fit, mid) < nm ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }

    // Whether two readings put some strong peak, or a band end, at clearly
    // different wavelengths.
    bool distinct(const Reading& a, const Reading& b) const
    {
        const auto apart = [&](double p) {
            const double slope = std::fabs(slopeAt(a.fit, p));
            return std::fabs(evaluate(a.fit, p) - evaluate(b.fit, p)) >
                   std::max(kSameReadingNm, kSameReadingPoints * slope);
        };
        for (const Feature& f : features_)
            if (f.share >= kNoticedShare && apart(f.position))
                return true;
        return false;
    }

    const std::vector<Feature>& features_;
    const std::vector<LampLine>& lines_;
    std::vector<std::size_t> strongNeighbours_;  // by line: strongNeighbourOf
    double last_;
    std::vector<std::size_t> strong_;
    std::vector<bool> seedLine_;
    double tableLow_ = 0, tableHigh_ = 0;
    double leastSpan_ = 0;
};

double strongestOf(const std::vector<SpectralPeak>& peaks)
{
    double strongest = 0;
    for (const SpectralPeak& p : peaks)
        strongest = std::max(strongest, p.prominence);
    return strongest;
}

std::vector<Feature> featuresOf(const std::vector<SpectralPeak>& peaks)
{
    const double strongest = strongestOf(peaks);
    std::vector<Feature> features;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const SpectralPeak& p = peaks[i];
        Feature f;
        f.position = p.position;
        f.share = strongest > 0 ? p.prominence / strongest : 0;
        f.width = p.width;
        f.left = p.left;
        f.right = p.right;
        f.sharpness = p.sharpness;
        // A peak cut by the band's end is named only loosely, as a hump is.
        f.broad = p.broad || p.cut;
        f.colour = p.colour;
        f.peak = i;
        features.push_back(f);
    }
    return features;
}

// Whether the peaks that stand out, the band's ends aside, are a regular
// comb: evenly spaced and of one height, as a ripple, fringes or a
// picture's texture are and no lamp's lines are.
bool regularComb(const std::vector<SpectralPeak>& peaks)
{
    const double strongest = strongestOf(peaks);
    std::vector<double> positions, heights;
    for (const SpectralPeak& p : peaks)
        if (!p.cut && p.prominence >= kNoticedShare * strongest) {
            positions.push_back(p.position);
            heights.push_back(p.prominence);
        }
    if (positions.size() < kFewestCombPeaks)
        return false;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < positions.size(); ++i)
        gaps.push_back(positions[i] - positions[i - 1]);
    // Every value within this share of the middle one.
    const auto even = [](std::vector<double> values, double share) {
        std::vector<double> sorted = values;
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
        const double middle = sorted[sorted.size() / 2];
        return std::all_of(values.begin(), values.end(),
                           [&](double v) { return std::fabs(v - middle) <= share * middle; });
    };
    return even(gaps, kCombSpacing) && even(heights, kCombHeight);
}

// The lines of a reading on peaks that stand out of the band, or pinned.
std::size_t noticedLines(const Reading& r, const std::vector<Feature>& features)
{
    return std::size_t(std::count_if(r.pairs.begin(), r.pairs.end(), [&](const Pair& p) {
        return p.pinned || features[p.feature].share >= kNoticedShare;
    }));
}

// The same features as the band read from its red end.
std::vector<Feature> reversed(std::vector<Feature> features, std::size_t points)
{
    const double last = double(points) - 1;
    for (Feature& f : features) {
        f.position = last - f.position;
        const double left = last - f.right;
        f.right = last - f.left;
        f.left = left;
    }
    std::reverse(features.begin(), features.end());
    return features;
}

// Pieces of text one after the other.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

std::string fixed(double value, int decimals)
{
    return fixedText(value, decimals);
}

std::string signedFixed(double value, int decimals)
{
    std::string text = value >= 0 ? "+" : "";
    text += fixed(value, decimals);
    return text;
}

// The residuals of the lines used, each by its weight in the fit: a
// blended or blurred peak lies off the curve by more and says less.
double weightedRms(const std::vector<IdentifiedLine>& lines, const WavelengthFit& fit)
{
    double sum = 0, weight = 0;
    for (const IdentifiedLine& l : lines)
        if (l.used) {
            const double w = weightOf(l.line) * l.weight;
            const double miss = l.line.nm - fit.at(l.position);
            sum += w * miss * miss;
            weight += w;
        }
    return weight > 0 ? std::sqrt(sum / weight) : 0;
}

// A firm line whose place the other lines predict no better than another
// line of the table's (not named elsewhere): the line named and that other
// one.  A peak between two close lines is read by the lines around it, and
// when those cannot tell, a reading must not pretend to.
std::optional<std::pair<std::size_t, std::size_t>> eitherLine(const std::vector<IdentifiedLine>& named,
                                                              const std::vector<LampLine>& table, double last)
{
    std::vector<bool> taken(table.size(), false);
    for (const IdentifiedLine& l : named)
        if (l.tableLine < table.size())
            taken[l.tableLine] = true;
    for (std::size_t i = 0; i < named.size(); ++i) {
        const IdentifiedLine& line = named[i];
        if (line.pinned || !line.used || weightOf(line.line) * line.weight < kFirmWeight)
            continue;
        std::vector<std::array<double, 3>> others;
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (std::size_t j = 0; j < named.size(); ++j)
            if (j != i && named[j].used) {
                others.push_back({named[j].position, named[j].line.nm, weightOf(named[j].line) * named[j].weight});
                low = std::min(low, named[j].position);
                high = std::max(high, named[j].position);
            }
        if (others.size() < 2)
            continue;
        std::vector<double> fit;
        try {
            fit = solveFit(others, 1);
        } catch (const CalibrationError&) {
            continue;
        }
        const double predicted = evaluate(fit, line.position);
        const double outside = std::max({0.0, low - line.position, line.position - high});
        const double tolerance = std::max(kMatchNm, (kMatchPoints + 3 * outside / std::max(high - low, 1.0)) *
                                                        std::fabs(fit[1]));
        const double miss = std::fabs(predicted - line.line.nm);
        for (std::size_t k = 0; k < table.size(); ++k) {
            // A weak line at the foot of the strong one named is no rival.
            if (taken[k] || table[k].blend || strongNeighbourOf(table, k) == line.tableLine)
                continue;
            const double otherMiss = std::fabs(predicted - table[k].nm);
            if (otherMiss <= tolerance && otherMiss <= miss + kSameReadingNm / 2 &&
                std::fabs(table[k].nm - line.line.nm) > kSameReadingNm / 2)
                return std::pair{i, k};
        }
    }
    (void)last;
    return std::nullopt;
}

// A list so far with its i-th of n items added: "a, b" and "a, b and c".
std::string listedOn(const std::string& list, const std::string& item, std::size_t i, std::size_t n)
{
    if (i == 0)
        return item;
    if (i + 1 < n)
        return joined({list, ", ", item});
    //: The end of a list: "a, b and c"; %1 is "a, b"
    return filled(VANTREL_TEXT("Calibration", "%1 and %2"), {list, item});
}

// "87.0, 190.2 and 305.3"
std::string pointList(const std::vector<double>& positions)
{
    std::string text;
    for (std::size_t i = 0; i < positions.size(); ++i)
        text = listedOn(text, fixed(positions[i], 1), i, positions.size());
    return text;
}

// "Hg 435.8, Hg 546.1 and Eu3+ 611.6"
std::string namesOf(const Reading& r, const std::vector<LampLine>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < r.pairs.size(); ++i) {
        const LampLine& l = lines[r.pairs[i].line];
        text = listedOn(text, joined({l.emitter, " ", fixed(l.nm, 1)}), i, r.pairs.size());
    }
    return text;
}

// Another lamp's reading of a band, and how it explains it.
struct Rival {
    LampKind lamp = LampKind::fluorescent;
    double likeness = 0;
    double looseness = 0;
};

// Another lamp than `kind` whose reading of the band rivals one of this
// likeness and looseness: it explains the peaks about as well (or better)
// and fits its lines about as tightly.  Of two such, the more alike, then
// the tighter.
std::optional<Rival> rivalLamp(const std::vector<Feature>& features, LampKind kind, double points, double likeness,
                               double looseness)
{
    const double loosest = std::max(kRivalLooseness * looseness, kTightLooseness);
    std::optional<Rival> rival;
    for (const LampKind other : kLampKinds) {
        if (other == kind)
            continue;
        Search search(features, lampLines(other), points, kNarrowSeeds);
        const Reading reading = search.run({}).first;
        if (noticedLines(reading, features) < kMinimumLampLines)
            continue;
        const Rival candidate{other, search.likeness(reading), search.looseness(reading)};
        if (candidate.likeness < likeness - kLikenessMargin || candidate.looseness > loosest)
            continue;
        if (!rival || candidate.likeness > rival->likeness + kLikenessMargin ||
            (candidate.likeness > rival->likeness - kLikenessMargin && candidate.looseness < rival->looseness))
            rival = candidate;
    }
    return rival;
}

// The pairs of the lines the user pinned: each the peak it was put on, or
// a point of its own added to the features.
std::vector<Pair> pinnedPairs(std::vector<Feature>& features, const std::vector<PinnedLine>& pins, LampKind kind,
                              double last)
{
    std::vector<Pair> pinned;
    for (const PinnedLine& pin : pins) {
        const std::optional<std::size_t> line = lampLineNear(kind, pin.nm);
        if (!line)
            throw CalibrationError(
                filled(VANTREL_TEXT("Calibration", "%1 nm is not a line of the %2."), {fixed(pin.nm, 2), lampTitle(kind)}));
        if (!(pin.position >= 0 && pin.position <= last))
            throw CalibrationError(
                filled(VANTREL_TEXT("Calibration", "The line pinned at band point %1 lies outside the band (0 to %2)."),
                       {fixed(pin.position, 1), fixed(last, 0)}));
        std::size_t at = kNoIndex;
        for (std::size_t i = 0; i < features.size(); ++i) {
            const Feature& f = features[i];
            const double reach = std::max(kMatchPoints, 0.5 * f.width);
            if (pin.position >= f.left - reach && pin.position <= f.right + reach &&
                (at == kNoIndex || std::fabs(f.position - pin.position) < std::fabs(features[at].position - pin.position)))
                at = i;
        }
        if (at == kNoIndex) {
            Feature point;
            point.position = pin.position;
            point.left = point.right = pin.position;
            features.push_back(point);
            at = features.size() - 1;
        }
        for (const Pair& p : pinned)
            if (p.feature == at || p.line == *line)
                throw CalibrationError(filled(VANTREL_TEXT("Calibration", "Two pinned lines share a peak or a wavelength: "
                                                                          "pin each line once, on its own peak.")));
        pinned.push_back({at, *line, 1.0, true});
    }
    return pinned;
}

// A band marked backwards reads better from its red end, unless another
// lamp reads it the right way round as well and as tightly: then it is
// refused, to be marked the other way round.
void refuseReversed(const std::vector<Feature>& features, LampKind kind, std::size_t points, const Reading& best)
{
    const std::vector<Feature> back = reversed(features, points);
    Search backward(back, lampLines(kind), double(points));
    const Reading fromRed = backward.run({}).first;
    if (noticedLines(fromRed, back) >= kMinimumLampLines && fromRed.score > std::max(best.score, 0.0) + kClearLead &&
        !rivalLamp(features, kind, double(points), backward.likeness(fromRed), backward.looseness(fromRed)))
        throw CalibrationError(filled(VANTREL_TEXT("Calibration", "The %1's lines were found in reverse order: the "
                                                                  "band's blue end seems to lie at its red end.  Mark "
                                                                  "the ends the other way round."),
                                      {lampTitle(kind)}));
}

// The lines a reading names, in its order, each on its feature.
std::vector<IdentifiedLine> identifiedLines(const Reading& reading, const std::vector<Feature>& features,
                                            const std::vector<LampLine>& lines, const std::vector<SpectralPeak>& peaks)
{
    std::vector<IdentifiedLine> identified;
    for (const Pair& p : reading.pairs) {
        const Feature& f = features[p.feature];
        IdentifiedLine line;
        line.line = lines[p.line];
        line.position = f.position;
        line.prominence = f.peak == kNoIndex ? 0 : peaks[f.peak].prominence;
        line.weight = p.weight;
        line.peak = f.peak;
        line.tableLine = p.line;
        line.pinned = p.pinned;
        identified.push_back(line);
    }
    return identified;
}

// A line that misses the curve of the others by far (a blend of two lines,
// a reflection beside a line) is left out while enough remain; the fit
// follows.
void leaveOutStrays(Calibration& result, double last)
{
    for (;;) {
        std::size_t used = 0;
        IdentifiedLine* worst = nullptr;
        for (IdentifiedLine& l : result.lines)
            if (l.used) {
                ++used;
                if (!l.pinned && (!worst || std::fabs(l.residual) > std::fabs(worst->residual)))
                    worst = &l;
            }
        // A line further off than any match allows goes whatever remains;
        // otherwise one that misses by far goes while enough remain.
        const double slope = std::fabs(result.fit.at(last) - result.fit.at(0)) / last;
        const bool farOff = worst && std::fabs(worst->residual) > std::max(kFarMissNm, kFarMissPoints * slope);
        if (!worst || used <= 2 ||
            (!farOff && (used <= 4 || std::fabs(worst->residual) <= std::max(0.6, 3 * result.fit.rms))))
            break;
        if (farOff) {
            result.lines.erase(result.lines.begin() + (worst - result.lines.data()));
            result.fit = fitLines(result.lines);
            continue;
        }
        worst->used = false;
        result.fit = fitLines(result.lines);
    }
}

// The lines used that stand out of the band, and those firm enough to fix
// the wavelengths; pinned lines are both.
struct LineCounts {
    std::size_t noticed = 0;
    std::size_t firm = 0;
};

LineCounts lineCounts(const Calibration& result)
{
    LineCounts counts;
    for (const IdentifiedLine& l : result.lines) {
        counts.noticed += l.used && (l.pinned || l.prominence >= kNoticedShare * strongestOf(result.peaks)) ? 1 : 0;
        counts.firm += l.used && (l.pinned || weightOf(l.line) * l.weight >= kFirmWeight) ? 1 : 0;
    }
    return counts;
}

// The line of the table whose peak's colour the camera contradicts most,
// and by how much (0 when none does).
std::pair<std::size_t, double> worstColour(const Reading& reading, const std::vector<Feature>& features,
                                           const std::vector<LampLine>& lines)
{
    std::pair<std::size_t, double> worst{0, 0.0};
    for (const Pair& p : reading.pairs) {
        const Feature& f = features[p.feature];
        const double mismatch = colourMismatch(f.colour, lines[p.line].nm);
        if (mismatch > worst.second)
            worst = {p.line, mismatch};
    }
    return worst;
}

// A sure fit passes every firm line within what its peak's width allows:
// the last line that it does not, or kNoIndex.
std::size_t lineOffTheFit(const Calibration& result)
{
    std::size_t offLine = kNoIndex;
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        const IdentifiedLine& l = result.lines[i];
        if (!l.used || l.pinned || l.peak >= result.peaks.size() || weightOf(l.line) * l.weight < kFirmWeight)
            continue;
        const double slope = std::fabs(slopeAt(result.fit.coefficients, l.position));
        const double allowed = std::max(kMatchNm, (kMatchPoints + 0.25 * result.peaks[l.peak].width) * slope);
        if (std::fabs(l.residual) > allowed)
            offLine = i;
    }
    return offLine;
}

// What the search for a reading found, beside the calibration made from it.
struct SearchOutcome {
    const Search& search;
    const Reading& best;
    const Reading& second;  // the best distinct from it
    const std::vector<Feature>& features;
    bool comb;             // the peaks are an even comb
    double likeness;       // of the best reading to the lamp
    double rivalLikeness;  // of another lamp's, when one rivals it
};

// Why a calibration is not sure, the first reason in this order; empty when
// it is: three lines at least on peaks that stand out (or pinned), none of a
// colour the camera contradicts.
std::string doubtOf(const Calibration& result, const SearchOutcome& found, double last)
{
    const LampKind kind = result.lamp;
    const std::vector<LampLine>& lines = lampLines(kind);
    const Reading& best = found.best;
    const Reading& second = found.second;
    const auto [noticed, firm] = lineCounts(result);
    const std::pair<std::size_t, double> colour = worstColour(best, found.features, lines);
    const std::optional<std::pair<std::size_t, std::size_t>> either = eitherLine(result.lines, lines, last);
    const std::size_t offLine = lineOffTheFit(result);
    // Three lines alone are too few to outweigh a strong line missing.
    const std::string unseen = found.search.unseenStrongLine(best);
    const double blue = result.fit.at(0), red = result.fit.at(last);
    const double loose = std::max(kLooseNm, kLoosePoints * std::fabs(result.fit.at(last) - blue) / last);
    // Every point of the band, not its ends alone: a curve may turn back
    // or leave the range between them.
    const LampSpan span = fitSpan(result.fit, 0, last, std::llround(last) + 1);
    const std::vector<double> unexplained = found.search.strongPeaksUnexplained(best);
    if (found.comb)
        return filled(VANTREL_TEXT("Calibration", "The peaks are evenly spaced and equally bright, as no lamp's lines "
                                                  "are: the band shows a ripple or a pattern, not a lamp's spectrum.  "
                                                  "Mark the band along the lamp's spectrum."));
    if (const std::optional<LampKind> other = result.likelier) {
        const bool more = found.rivalLikeness > found.likeness;
        //: %1 is the lamp the peaks look like, %2 the lamp chosen
        return filled(more ? VANTREL_TEXT("Calibration", "These peaks look more like a %1's lines than a %2's: choose "
                                                         "the %1.")
                           : VANTREL_TEXT("Calibration", "These peaks look as much like a %1's lines as a %2's: choose "
                                                         "the %1 if that is the lamp photographed."),
                      {lampTitle(*other), lampTitle(kind)});
    }
    if (blue < kShortestWavelength || red > kLongestWavelength)
        return filled(VANTREL_TEXT("Calibration", "The lines named put the band's ends at %1 and %2 nm, beyond the "
                                                  "200.0 to 999.9 nm a band may span."),
                      {fixed(blue, 1), fixed(red, 1)});
    if (!span.usable())
        //: %1 says what the fit would do along the band
        return filled(VANTREL_TEXT("Calibration", "The lines named cannot be right: along the band %1."),
                      {span.problem()});
    if (unexplained.size() > kMostUnexplained &&
        double(unexplained.size()) >= kUnexplainedShare * double(found.search.strongPeaks()))
        return filled(VANTREL_TEXT("Calibration", "The lines named (%1) leave %2 strong peaks unexplained, at band "
                                                  "points %3: the band shows another lamp's lines or other light."),
                      {namesOf(best, lines), std::to_string(unexplained.size()), pointList(unexplained)});
    if (weightedRms(result.lines, result.fit) > loose)
        return filled(VANTREL_TEXT("Calibration", "The lines named (%1) fit loosely: RMS residual %2 nm."),
                      {namesOf(best, lines), fixed(result.fit.rms, 2)});
    if (offLine != kNoIndex)
        return filled(VANTREL_TEXT("Calibration", "The %1 nm line lies %2 nm off the others' fit, further than its "
                                                  "sharp peak allows."),
                      {fixed(result.lines[offLine].line.nm, 2), fixed(std::fabs(result.lines[offLine].residual), 2)});
    if (noticed < kMinimumLampLines)
        return filled(noticed == 1 ? VANTREL_TEXT("Calibration", "Only %1 of the lines named (%2) stands out of the "
                                                                 "band; the others may be noise.")
                                   : VANTREL_TEXT("Calibration", "Only %1 of the lines named (%2) stand out of the "
                                                                 "band; the others may be noise."),
                      {std::to_string(noticed), namesOf(best, lines)});
    if (firm < 2)
        return filled(VANTREL_TEXT("Calibration", "Of the lines named (%1) too few are sharp: blurred or blended "
                                                  "peaks alone cannot fix the wavelengths."),
                      {namesOf(best, lines)});
    if (!unseen.empty() && noticed <= kMinimumLampLines)
        return filled(VANTREL_TEXT("Calibration", "The lines named (%1) put the strong %2 nm line inside the band "
                                                  "where it shows nothing."),
                      {namesOf(best, lines), unseen});
    if (either)
        return filled(VANTREL_TEXT("Calibration", "The peak at band point %1 could be the %2 nm line or the %3 nm "
                                                  "one: the others do not tell which."),
                      {fixed(result.lines[either->first].position, 1), fixed(result.lines[either->first].line.nm, 2),
                       fixed(lines[either->second].nm, 2)});
    if (colour.second >= kWorstSureMismatch)
        return filled(VANTREL_TEXT("Calibration", "The peak named %1 nm has a colour the camera does not give that "
                                                  "wavelength."),
                      {fixed(lines[colour.first].nm, 1)});
    if (result.lead < kClearLead && second.pairs.size() >= kMinimumLampLines)
        return filled(VANTREL_TEXT("Calibration", "The peaks can be named in more than one way: as %1 (the band's "
                                                  "ends at %2 and %3 nm), or as %4 (%5 and %6 nm)."),
                      {namesOf(best, lines), fixed(blue, 1), fixed(red, 1), namesOf(second, lines),
                       fixed(evaluate(second.fit, 0), 1), fixed(evaluate(second.fit, last), 1)});
    if (result.lead < kClearLead)
        return filled(VANTREL_TEXT("Calibration", "Too little of the band is explained by the lines named (%1) to be "
                                                  "sure of them."),
                      {namesOf(best, lines)});
    return {};
}

}  // namespace

bool LampSpan::usable() const
{
    return !falls && std::isfinite(lowest) && std::isfinite(highest) && lowest >= kShortestWavelength
        && highest <= kLongestWavelength;
}

std::string LampSpan::problem(const std::string& separator) const
{
    const auto nm = [&separator](double v) {
        // Far beyond any band, the digits say nothing more.
        constexpr double kFar = 1e9;
        if (!(std::fabs(v) < kFar))
            return v < 0 ? filled(VANTREL_TEXT("Calibration", "below -1000000000.0"))
                         : filled(VANTREL_TEXT("Calibration", "above 1000000000.0"));
        std::string text = fixed(v, 1);
        return text.replace(text.find('.'), 1, separator);
    };
    if (falls)
        //: A clause: "The fit cannot be used: along the band %1."
        return filled(VANTREL_TEXT("Calibration", "its wavelengths would turn back along it, from %1 down to %2 nm"),
                      {nm(fallFrom), nm(fallTo)});
    if (!usable())
        //: A clause: "The fit cannot be used: along the band %1."
        return filled(VANTREL_TEXT("Calibration", "its points would run from %1 to %2 nm, beyond %3 to %4 nm"),
                      {nm(lowest), nm(highest), nm(kShortestWavelength), nm(kLongestWavelength)});
    return {};
}

LampSpan fitSpan(const WavelengthFit& fit, double first, double last, std::int64_t points)
{
    LampSpan span;
    span.lowest = HUGE_VAL;
    span.highest = -HUGE_VAL;
    // More points than any photograph's band are looked at as this many.
    constexpr std::int64_t kMostPointsLooked = std::int64_t(1) << 22;
    const std::int64_t n = std::clamp<std::int64_t>(points, 2, kMostPointsLooked);
    double before = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = double(i) / double(n - 1);
        const double nm = fit.at(first + t * (last - first));
        if (!std::isfinite(nm)) {
            span.highest = HUGE_VAL;
            continue;
        }
        span.lowest = std::min(span.lowest, nm);
        span.highest = std::max(span.highest, nm);
        if (span.falls) {
            span.fallTo = std::min(span.fallTo, nm);
        } else if (i > 0 && !(nm > before)) {
            span.falls = true;
            span.fallFrom = before;
            span.fallTo = nm;
        }
        before = nm;
    }
    return span;
}

double WavelengthFit::at(double position) const
{
    if (coefficients.size() == 3 && (position < first || position > last)) {
        const double edge = position < first ? first : last;
        return evaluate(coefficients, edge) + slopeAt(coefficients, edge) * (position - edge);
    }
    return evaluate(coefficients, position);
}

WavelengthFit fitLines(std::vector<IdentifiedLine>& lines)
{
    std::vector<std::array<double, 3>> used;
    for (const IdentifiedLine& l : lines)
        if (l.used)
            used.push_back({l.position, l.line.nm, weightOf(l.line) * l.weight});
    if (used.size() < 2)
        throw CalibrationError(filled(VANTREL_TEXT("Calibration", "At least two lamp lines are needed for a calibration.")));
    WavelengthFit fit;
    fit.coefficients = solveFit(used, 1);
    fit.leaveOneOut = leaveOneOut(used, 1);
    if (firmPoints(used) >= 4) {
        const double quadraticMiss = leaveOneOut(used, 2);
        const std::vector<double> bent = solveFit(used, 2);
        double first = HUGE_VAL, last = -HUGE_VAL;
        for (const auto& p : used) {
            first = std::min(first, p[0]);
            last = std::max(last, p[0]);
        }
        // Lines a little off their places (a phosphor's band) must not bend
        // the curve hard.
        if (gentleCurve(bent, first, last) && quadraticMiss < fit.leaveOneOut) {
            fit.coefficients = bent;
            fit.leaveOneOut = quadraticMiss;
            fit.first = first;
            fit.last = last;
        }
    }
    double sum = 0;
    for (IdentifiedLine& l : lines) {
        l.residual = l.line.nm - fit.at(l.position);
        if (l.used)
            sum += l.residual * l.residual;
    }
    fit.rms = std::sqrt(sum / double(used.size()));
    return fit;
}

Calibration calibrate(const std::vector<double>& intensity, LampKind kind, const std::vector<PinnedLine>& pins)
{
    LampTrace trace;
    trace.total = intensity;
    return calibrate(trace, kind, pins);
}

Calibration calibrate(const LampTrace& trace, LampKind kind, const std::vector<PinnedLine>& pins)
{
    Calibration result;
    result.lamp = kind;
    result.points = trace.total.size();
    result.peaks = findPeaks(trace);
    const std::vector<LampLine>& lines = lampLines(kind);
    const double last = double(std::max<std::size_t>(result.points, 2) - 1);

    std::vector<Feature> features = featuresOf(result.peaks);
    const std::vector<Pair> pinned = pinnedPairs(features, pins, kind, last);

    // A comb of peaks is no lamp whatever its reading: its best guess needs
    // no wide search (one over many even peaks takes seconds), nor does
    // its order say which way the band was marked.
    const bool comb = regularComb(result.peaks);
    Search forward(features, lines, double(result.points), comb ? kNarrowSeeds : kWideSeeds);
    const auto [best, second] = forward.run(pinned);
    // Another lamp whose table explains the peaks about as well: the lamp
    // chosen may not be the one photographed.  Lines the user pinned vouch
    // for the lamp.
    const double likeness = forward.likeness(best);
    double rivalLikeness = 0;
    if (pins.empty() && !comb)
        if (const std::optional<Rival> rival =
                rivalLamp(features, kind, double(result.points), likeness, forward.looseness(best))) {
            result.likelier = rival->lamp;
            rivalLikeness = rival->likeness;
        }
    if (pins.empty() && !comb)
        refuseReversed(features, kind, result.points, best);
    if (best.pairs.size() < kMinimumLampLines)
        throw CalibrationError(filled(VANTREL_TEXT("Calibration", "No lamp lines found in this band: %1 peaks stand "
                                                                  "out, and fewer than three of them match the %2's "
                                                                  "lines.  Mark the band along the lamp's spectrum, or "
                                                                  "choose another lamp."),
                                      {std::to_string(result.peaks.size()), lampTitle(kind)}));

    result.lines = identifiedLines(best, features, lines, result.peaks);
    result.fit = fitLines(result.lines);
    leaveOutStrays(result, last);
    result.lead = best.score - std::max(second.score, 0.0);
    result.doubt = doubtOf(result, {forward, best, second, features, comb, likeness, rivalLikeness}, last);
    result.sure = result.doubt.empty();
    return result;
}

std::vector<std::string> calibrationReport(const Calibration& calibration)
{
    std::vector<std::string> report;
    std::size_t used = 0;
    for (const IdentifiedLine& l : calibration.lines) {
        used += l.used ? 1 : 0;
        report.push_back(joined({"lamp line ", l.line.emitter, " ", fixed(l.line.nm, 2), " nm at band point ",
                                 fixed(l.position, 2), ", residual ", signedFixed(l.residual, 2), " nm",
                                 l.used ? "" : " (not used)", l.pinned ? " (pinned)" : ""}));
    }
    const WavelengthFit& f = calibration.fit;
    const std::string square =
        f.quadratic() ? joined({f.coefficients[2] < 0 ? " - " : " + ", fixed(std::fabs(f.coefficients[2]), 10),
                                " x point^2"})
                      : std::string();
    report.push_back(joined({"lamp fit ", f.quadratic() ? "quadratic" : "straight", ": nm = ",
                             fixed(f.coefficients.at(0), 3), f.coefficients.at(1) < 0 ? " - " : " + ",
                             fixed(std::fabs(f.coefficients.at(1)), 6), " x point", square, "; rms ", fixed(f.rms, 2),
                             " nm over ", std::to_string(used), " lines"}));
    return report;
}
