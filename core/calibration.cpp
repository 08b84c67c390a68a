#include "calibration.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <string_view>

namespace {

// Wavelengths in air.  Mercury, neon and hydrogen: the NIST Atomic Spectra
// Database (strong lines of Hg I, Ne I and H I).  The phosphor lines of a
// fluorescent lamp (terbium green and blue, europium red and orange in the
// usual triphosphor blend) are narrow bands whose centres are those of the
// published spectra of tri-phosphor lamps (Tb3+ 5D4 -> 7F6, 7F5; Eu3+ 5D0 ->
// 7F1, 7F2); they vary by a few tenths of a nanometre with the phosphor.
const std::vector<LampLine> fluorescentLines = {
    {404.656, "Hg"},
    {435.833, "Hg"},
    {487.7, "Tb3+"},
    {542.4, "Tb3+"},
    {546.074, "Hg"},
    {576.960, "Hg"},
    {578.0, "Hg (576.96 + 579.07)", true},  // the yellow pair, unresolved
    {579.066, "Hg"},
    {587.6, "Eu3+"},
    {611.6, "Eu3+"},
};

const std::vector<LampLine> neonLines = {
    {540.056, "Ne"}, {585.249, "Ne"}, {588.190, "Ne"}, {594.483, "Ne"}, {597.553, "Ne"}, {602.999, "Ne"},
    {607.434, "Ne"}, {609.616, "Ne"}, {614.306, "Ne"}, {616.359, "Ne"}, {621.728, "Ne"}, {626.650, "Ne"},
    {630.479, "Ne"}, {633.443, "Ne"}, {638.299, "Ne"}, {640.225, "Ne"}, {650.653, "Ne"}, {653.288, "Ne"},
    {659.895, "Ne"}, {667.828, "Ne"}, {671.704, "Ne"}, {692.947, "Ne"}, {703.241, "Ne"},
};

const std::vector<LampLine> hydrogenLines = {
    {410.174, "H (delta)"},
    {434.047, "H (gamma)"},
    {486.133, "H (beta)"},
    {656.279, "H (alpha)"},
};

constexpr double kWidestLineNm = 10;
constexpr double kLeastRise = 0.25;

// Weight of a line in the fit.
double weightOf(const LampLine& line) { return line.blend ? 0.25 : 1.0; }

// Light smoothing, [1 4 6 4 1] / 16, edges held: noise maxima fall away,
// a line's centre stays where it is.
std::vector<double> smoothed(const std::vector<double>& v)
{
    const std::size_t n = v.size();
    std::vector<double> s(n);
    const auto at = [&](std::ptrdiff_t i) {
        return v[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ptrdiff_t(n) - 1))];
    };
    for (std::size_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::ptrdiff_t>(i);
        s[i] = (at(k - 2) + 4 * at(k - 1) + 6 * at(k) + 4 * at(k + 1) + at(k + 2)) / 16;
    }
    return s;
}

// The noise of the raw intensities: from the median step between
// neighbours, which a smooth continuum hardly moves.
double noiseOf(const std::vector<double>& v)
{
    std::vector<double> steps;
    steps.reserve(v.size());
    for (std::size_t i = 1; i < v.size(); ++i)
        steps.push_back(std::fabs(v[i] - v[i - 1]));
    if (steps.empty())
        return 0;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2] / (0.6745 * std::sqrt(2.0));
}

struct Line2 {
    double a = 0;  // wavelength at point 0
    double b = 0;  // nm per point
};

}  // namespace

const std::vector<LampLine>& lampLines(LampKind kind)
{
    switch (kind) {
    case LampKind::neon:
        return neonLines;
    case LampKind::hydrogen:
        return hydrogenLines;
    case LampKind::fluorescent:
        break;
    }
    return fluorescentLines;
}

const char* lampName(LampKind kind)
{
    switch (kind) {
    case LampKind::neon:
        return "neon lamp";
    case LampKind::hydrogen:
        return "hydrogen lamp";
    case LampKind::fluorescent:
        break;
    }
    return "fluorescent lamp";
}

std::vector<SpectralPeak> findPeaks(const std::vector<double>& intensity)
{
    std::vector<SpectralPeak> peaks;
    const std::size_t n = intensity.size();
    if (n < 5)
        return peaks;
    for (const double v : intensity)
        if (!std::isfinite(v))
            return peaks;
    const std::vector<double> s = smoothed(intensity);
    // Smoothing over five points leaves about half the noise.
    const double noise = noiseOf(intensity) * 0.5;

    struct Candidate {
        std::size_t top;
        double prominence;
    };
    std::vector<Candidate> candidates;
    double strongest = 0;
    for (std::size_t i = 1; i + 1 < n;) {
        if (!(s[i] > s[i - 1])) {
            ++i;
            continue;
        }
        // A run of equal values (a clipped top) counts as one maximum.
        std::size_t j = i;
        while (j + 1 < n && s[j + 1] == s[i])
            ++j;
        if (j + 1 >= n || s[j + 1] > s[j]) {
            i = j + 1;
            continue;
        }
        const std::size_t top = (i + j) / 2;
        double leftMin = s[i];
        for (std::size_t k = i; k-- > 0 && s[k] <= s[top];)
            leftMin = std::min(leftMin, s[k]);
        double rightMin = s[j];
        for (std::size_t k = j + 1; k < n && s[k] <= s[top]; ++k)
            rightMin = std::min(rightMin, s[k]);
        const double prominence = s[top] - std::max(leftMin, rightMin);
        candidates.push_back({top, prominence});
        strongest = std::max(strongest, prominence);
        i = j + 1;
    }
    const double threshold = std::max(6 * noise, 0.02 * strongest);
    for (const Candidate& c : candidates) {
        if (c.prominence <= threshold || c.prominence <= 0)
            continue;
        const double level = s[c.top] - c.prominence / 2;
        std::size_t l = c.top;
        while (l > 0 && s[l - 1] > level)
            --l;
        std::size_t r = c.top;
        while (r + 1 < n && s[r + 1] > level)
            ++r;
        // Where the flanks cross half the prominence, between samples.
        const double left = l == 0 ? 0.0 : double(l) - (s[l] - level) / (s[l] - s[l - 1]);
        const double right = r + 1 >= n ? double(n - 1) : double(r) + (s[r] - level) / (s[r] - s[r + 1]);
        const double width = right - left;
        // A hump as wide as an eighth of the band is a phosphor's glow, not a line.
        if (width > double(n) / 8)
            continue;
        peaks.push_back({(left + right) / 2, c.prominence, width, s[c.top]});
    }
    // Lines share the instrument's width; a peak several times wider than
    // most is a phosphor's glow or a fold of the continuum.
    if (peaks.size() >= 3) {
        std::vector<double> widths;
        for (const SpectralPeak& p : peaks)
            widths.push_back(p.width);
        std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
        const double usual = widths[widths.size() / 2];
        peaks.erase(std::remove_if(peaks.begin(), peaks.end(),
                                   [usual](const SpectralPeak& p) { return p.width > 4 * usual && p.width > 8; }),
                    peaks.end());
    }
    return peaks;
}

double WavelengthFit::at(double position) const
{
    double v = 0;
    for (std::size_t k = coefficients.size(); k-- > 0;)
        v = v * position + coefficients[k];
    return v;
}

namespace {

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
            throw CalibrationError("The lamp lines lie too close together to fit a curve through them.");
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

double evaluate(const std::vector<double>& c, double p)
{
    double v = 0;
    for (std::size_t k = c.size(); k-- > 0;)
        v = v * p + c[k];
    return v;
}

// The rms of each point predicted by the fit of the others.
double leaveOneOut(const std::vector<std::array<double, 3>>& points, int degree)
{
    if (points.size() <= std::size_t(degree + 1))
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::vector<std::array<double, 3>> others = points;
        others.erase(others.begin() + std::ptrdiff_t(i));
        const double miss = points[i][1] - evaluate(solveFit(others, degree), points[i][0]);
        sum += miss * miss;
    }
    return std::sqrt(sum / double(points.size()));
}

// Pairs each line with the nearest peak within the tolerance, each peak
// with one line at most (the nearer); returns (line index, peak index).
std::vector<std::pair<std::size_t, std::size_t>> match(const std::vector<LampLine>& lines,
                                                      const std::vector<SpectralPeak>& peaks,
                                                      const std::vector<double>& fitted,  // c0, c1[, c2]
                                                      double toleranceNm)
{
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::vector<double> distance(peaks.size(), HUGE_VAL);
    std::vector<std::ptrdiff_t> owner(peaks.size(), -1);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        std::ptrdiff_t best = -1;
        double bestMiss = toleranceNm;
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            // Blurred as a photograph may be, a lamp's line is no broader than
            // this; a broader peak is a glow or a fold of a continuum.
            const double slope = fitted[1] + (fitted.size() == 3 ? 2 * fitted[2] * peaks[i].position : 0);
            if (peaks[i].width * std::fabs(slope) > kWidestLineNm)
                continue;
            // A lamp's line rises well above what lies under it; a ripple on
            // a bright continuum does not.
            if (peaks[i].prominence < kLeastRise * peaks[i].height)
                continue;
            const double miss = std::fabs(evaluate(fitted, peaks[i].position) - lines[j].nm);
            if (miss <= bestMiss) {
                bestMiss = miss;
                best = std::ptrdiff_t(i);
            }
        }
        if (best < 0)
            continue;
        const auto i = std::size_t(best);
        if (bestMiss < distance[i]) {
            distance[i] = bestMiss;
            owner[i] = std::ptrdiff_t(j);
        }
    }
    // One peak on one line of an unresolved pair, none on the other: the
    // peak is the pair's blend.
    for (std::size_t b = 0; b < lines.size(); ++b) {
        if (!lines[b].blend)
            continue;
        std::ptrdiff_t shared = -1;
        int onComponents = 0;
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            if (owner[i] < 0 || std::size_t(owner[i]) == b)
                continue;
            const LampLine& line = lines[std::size_t(owner[i])];
            if (!line.blend && std::fabs(line.nm - lines[b].nm) < 1.5) {
                ++onComponents;
                shared = std::ptrdiff_t(i);
            }
        }
        if (onComponents == 1 &&
            std::fabs(evaluate(fitted, peaks[std::size_t(shared)].position) - lines[b].nm) <= toleranceNm)
            owner[std::size_t(shared)] = std::ptrdiff_t(b);
    }
    for (std::size_t i = 0; i < peaks.size(); ++i)
        if (owner[i] >= 0)
            pairs.emplace_back(std::size_t(owner[i]), i);
    std::sort(pairs.begin(), pairs.end(), [&](const auto& x, const auto& y) { return x.second < y.second; });
    return pairs;
}

struct Hypothesis {
    std::vector<double> fit;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    double score = -1;
    double rms = 0;
};

// Refines a straight-line guess: match, fit, match again more tightly.
Hypothesis refine(const std::vector<LampLine>& lines, const std::vector<SpectralPeak>& peaks, Line2 guess,
                  double strongest, double points)
{
    Hypothesis h;
    h.fit = {guess.a, guess.b};
    double tolerance = std::max(1.5, 2.5 * std::fabs(guess.b));
    for (int round = 0; round < 4; ++round) {
        h.pairs = match(lines, peaks, h.fit, tolerance);
        // Fewer than three lines make no calibration: not worth refining.
        if (h.pairs.size() < kMinimumLampLines)
            return h;
        std::vector<std::array<double, 3>> used;
        for (const auto& [j, i] : h.pairs)
            used.push_back({peaks[i].position, lines[j].nm, weightOf(lines[j])});
        // A bent dispersion strays from any straight line at the band's ends:
        // with enough lines the matching follows a curve, if a gentle one.
        std::vector<double> next = solveFit(used, 1);
        if (used.size() >= 5) {
            const std::vector<double> bent = solveFit(used, 2);
            if (std::fabs(bent[2]) * points * points < 0.2 * std::fabs(bent[1]) * points)
                next = bent;
        }
        const double slopeStart = next[1];
        const double slopeEnd = next[1] + (next.size() == 3 ? 2 * next[2] * points : 0);
        if (slopeStart * guess.b <= 0 || slopeEnd * guess.b <= 0)
            return h;  // the refit turned the direction over: no hypothesis of this side
        h.fit = next;
        tolerance = std::max(1.2, 2.0 * std::fabs(guess.b));
    }
    double sum = 0;
    double prominence = 0;
    for (const auto& [j, i] : h.pairs) {
        const double miss = lines[j].nm - evaluate(h.fit, peaks[i].position);
        sum += miss * miss;
        prominence += peaks[i].prominence / strongest;
    }
    h.rms = std::sqrt(sum / double(h.pairs.size()));
    std::size_t distinct = 0;
    for (const auto& [j, i] : h.pairs)
        distinct += lines[j].blend ? 0 : 1;
    // More lines first; among as many, the stronger peaks and the closer fit.
    h.score = double(distinct) + 0.5 * double(h.pairs.size() - distinct) + 0.2 * prominence / double(h.pairs.size()) -
              0.05 * h.rms;
    return h;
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
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string signedFixed(double value, int decimals)
{
    std::string text = value >= 0 ? "+" : "";
    text += fixed(value, decimals);
    return text;
}

}  // namespace

WavelengthFit fitLines(std::vector<IdentifiedLine>& lines)
{
    std::vector<std::array<double, 3>> used;
    for (const IdentifiedLine& l : lines)
        if (l.used)
            used.push_back({l.position, l.line.nm, weightOf(l.line)});
    if (used.size() < 2)
        throw CalibrationError("At least two lamp lines are needed for a calibration.");
    WavelengthFit fit;
    fit.coefficients = solveFit(used, 1);
    fit.leaveOneOut = leaveOneOut(used, 1);
    if (used.size() >= 4) {
        const double quadraticMiss = leaveOneOut(used, 2);
        if (quadraticMiss < fit.leaveOneOut) {
            fit.coefficients = solveFit(used, 2);
            fit.leaveOneOut = quadraticMiss;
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

Calibration calibrate(const std::vector<double>& intensity, LampKind kind)
{
    Calibration result;
    result.lamp = kind;
    result.points = intensity.size();
    result.peaks = findPeaks(intensity);
    const std::vector<LampLine>& lines = lampLines(kind);
    const std::vector<SpectralPeak>& peaks = result.peaks;

    // Hypotheses come from pairs of the strongest peaks and pairs of lines.
    std::vector<std::size_t> strong(peaks.size());
    std::iota(strong.begin(), strong.end(), 0);
    std::sort(strong.begin(), strong.end(),
              [&](std::size_t x, std::size_t y) { return peaks[x].prominence > peaks[y].prominence; });
    strong.resize(std::min<std::size_t>(strong.size(), 12));
    const double strongestProminence = peaks.empty() ? 1.0 : peaks[strong.front()].prominence;
    const double last = double(std::max<std::size_t>(intensity.size(), 2) - 1);

    Hypothesis rising;
    Hypothesis falling;
    for (const std::size_t x : strong)
        for (const std::size_t y : strong) {
            if (peaks[y].position <= peaks[x].position)
                continue;
            const double span = peaks[y].position - peaks[x].position;
            for (std::size_t j = 0; j < lines.size(); ++j)
                for (std::size_t k = j + 1; k < lines.size(); ++k) {
                    if (lines[j].blend || lines[k].blend)
                        continue;
                    for (const int direction : {1, -1}) {
                        const double b = direction * (lines[k].nm - lines[j].nm) / span;
                        // Between 50 points a nanometre and 5 nm a point.
                        if (std::fabs(b) < 0.02 || std::fabs(b) > 5)
                            continue;
                        const double at = direction > 0 ? lines[j].nm : lines[k].nm;
                        const double a = at - b * peaks[x].position;
                        const double lo = std::min(a, a + b * last);
                        const double hi = std::max(a, a + b * last);
                        if (lo < 200 || hi > 1200)
                            continue;
                        const Hypothesis h = refine(lines, peaks, {a, b}, strongestProminence, last);
                        Hypothesis& best = direction > 0 ? rising : falling;
                        if (h.score > best.score)
                            best = h;
                    }
                }
        }

    const auto distinctLines = [&](const Hypothesis& h) {
        std::size_t count = 0;
        for (const auto& [j, i] : h.pairs)
            count += lines[j].blend ? 0 : 1;
        return count;
    };
    // A band marked backwards may still match three lines by chance the
    // right way round; it matches clearly more the wrong way round.
    const bool backwards = distinctLines(falling) >= kMinimumLampLines &&
                           distinctLines(falling) >= distinctLines(rising) + 2;
    if (distinctLines(rising) < kMinimumLampLines || backwards) {
        if (distinctLines(falling) >= kMinimumLampLines)
            throw CalibrationError(joined({"The ", lampName(kind),
                                           "'s lines were found in reverse order: the band's blue end seems to lie "
                                           "at its red end.  Mark the ends the other way round."}));
        throw CalibrationError(joined({"No lamp lines found in this band: ", std::to_string(peaks.size()),
                                       " peaks stand out, and fewer than three of them match the ", lampName(kind),
                                       "'s lines.  Mark the band along the lamp's spectrum, or choose another lamp."}));
    }
    for (const auto& [j, i] : rising.pairs) {
        IdentifiedLine line;
        line.line = lines[j];
        line.position = peaks[i].position;
        line.prominence = peaks[i].prominence;
        result.lines.push_back(line);
    }
    result.fit = fitLines(result.lines);
    // A line that misses the curve of the others by far (a blend of two
    // lines, a reflection beside a line) is left out while enough remain.
    for (;;) {
        std::size_t used = 0;
        IdentifiedLine* worst = nullptr;
        for (IdentifiedLine& l : result.lines)
            if (l.used) {
                ++used;
                if (!worst || std::fabs(l.residual) > std::fabs(worst->residual))
                    worst = &l;
            }
        if (used <= 4 || !worst || std::fabs(worst->residual) <= std::max(0.6, 3 * result.fit.rms))
            break;
        worst->used = false;
        result.fit = fitLines(result.lines);
    }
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
                                 l.used ? "" : " (not used)"}));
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

double lampPosition(const LampBand& lamp, double x, double y)
{
    const double dx = lamp.xRed - lamp.xBlue;
    const double dy = lamp.yRed - lamp.yBlue;
    const double length = std::hypot(dx, dy);
    if (length == 0 || lamp.points < 2)
        return 0;
    const double along = ((x - lamp.xBlue) * dx + (y - lamp.yBlue) * dy) / length;
    return along * double(lamp.points - 1) / length;
}

double lampWavelength(const LampBand& lamp, double x, double y)
{
    return lamp.fit.at(lampPosition(lamp, x, y));
}

void followLampCurve(TSpectrum& band, const LampBand& lamp)
{
    const auto n = static_cast<std::size_t>(std::max(band.numlambda, 0));
    std::vector<double> wavelengths(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = n > 1 ? double(i) / double(n - 1) : 0.0;
        wavelengths[i] = lampWavelength(lamp, band.xminpixel + t * (band.xmaxpixel - band.xminpixel),
                                        band.yminpixel + t * (band.ymaxpixel - band.yminpixel));
    }
    band.wavelength = SpectrumArray(wavelengths);
}

namespace {

constexpr std::string_view kFileHeading = "Vantrel Spectrometer lamp calibration 1";

std::string shortest(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

double numberIn(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        throw CalibrationError("This is not a calibration file: \"" + std::string(text) + "\" is not a number.");
    return value;
}

}  // namespace

std::string calibrationFileText(const LampBand& lamp, LampKind kind, const std::vector<IdentifiedLine>& lines)
{
    std::string text(kFileHeading);
    text += "\nlamp\t";
    text += kind == LampKind::neon ? "neon" : kind == LampKind::hydrogen ? "hydrogen" : "fluorescent";
    text += joined({"\nband\t", shortest(lamp.xBlue), "\t", shortest(lamp.yBlue), "\t", shortest(lamp.xRed), "\t",
                    shortest(lamp.yRed), "\t", std::to_string(lamp.points), "\nfit"});
    for (const double c : lamp.fit.coefficients)
        text += joined({"\t", shortest(c)});
    text += joined({"\nrms\t", shortest(lamp.fit.rms), "\n"});
    for (const IdentifiedLine& l : lines)
        text += joined({"line\t", shortest(l.line.nm), "\t", shortest(l.position), "\t", l.used ? "used" : "unused", "\n"});
    return text;
}

LampBand readCalibrationFile(const std::string& text)
{
    std::string_view rest(text);
    const auto nextLine = [&rest]() {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    };
    if (nextLine() != kFileHeading)
        throw CalibrationError("This is not a calibration file of this program.");
    LampBand lamp;
    bool band = false;
    while (!rest.empty()) {
        const std::vector<std::string_view> fields = fieldsOf(nextLine());
        if (fields.front() == "band" && fields.size() == 6) {
            lamp.xBlue = numberIn(fields[1]);
            lamp.yBlue = numberIn(fields[2]);
            lamp.xRed = numberIn(fields[3]);
            lamp.yRed = numberIn(fields[4]);
            lamp.points = static_cast<std::int64_t>(numberIn(fields[5]));
            band = true;
        } else if (fields.front() == "fit" && (fields.size() == 3 || fields.size() == 4)) {
            lamp.fit.coefficients.clear();
            for (std::size_t i = 1; i < fields.size(); ++i)
                lamp.fit.coefficients.push_back(numberIn(fields[i]));
        } else if (fields.front() == "rms" && fields.size() == 2) {
            lamp.fit.rms = numberIn(fields[1]);
        }
    }
    if (!band || lamp.points < 2 || lamp.fit.coefficients.size() < 2)
        throw CalibrationError("The calibration file lacks its band or its fit.");
    return lamp;
}
