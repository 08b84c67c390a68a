#include "band_finding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

int brightness(const std::uint8_t* p) { return std::max({p[0], p[1], p[2]}); }

// The smallest and largest index whose value reaches `level`.
std::pair<int, int> reach(const std::vector<double>& profile, double level)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < int(profile.size()); ++i)
        if (profile[std::size_t(i)] >= level) {
            if (first < 0)
                first = i;
            last = i;
        }
    return {first, last};
}

std::vector<double> smoothedProfile(const std::vector<double>& v, int radius)
{
    std::vector<double> out(v.size());
    double sum = 0;
    const int n = int(v.size());
    for (int i = 0; i < n + radius; ++i) {
        if (i < n)
            sum += v[std::size_t(i)];
        if (i - 2 * radius - 1 >= 0)
            sum -= v[std::size_t(i - 2 * radius - 1)];
        if (i - radius >= 0 && i - radius < n)
            out[std::size_t(i - radius)] = sum / (2 * radius + 1);
    }
    return out;
}

}  // namespace

std::optional<BandProposal> findBand(const RasterView& picture)
{
    const int w = picture.width;
    const int h = picture.height;
    if (!picture.pixels || w < 8 || h < 8)
        return std::nullopt;
    // A sample every `step` pixels is plenty to find a strip.
    const int step = std::max(1, int(std::ceil(std::sqrt(double(w) * h / 400000.0))));

    std::array<long long, 256> histogram{};
    long long samples = 0;
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            ++histogram[std::size_t(brightness(picture.row(y) + 4 * x))];
            ++samples;
        }
    const auto percentile = [&](double fraction) {
        long long count = 0;
        for (int b = 0; b < 256; ++b) {
            count += histogram[std::size_t(b)];
            if (count >= fraction * double(samples))
                return b;
        }
        return 255;
    };
    const int background = percentile(0.5);
    const int bright = percentile(0.999);
    if (bright - background < 24)
        return std::nullopt;  // nothing stands out
    const double threshold = background + 0.05 * (bright - background);

    // The principal directions of the bright pixels, counted alike: a
    // lamp's strongest line must not outweigh the rest.
    double total = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            if (brightness(picture.row(y) + 4 * x) <= threshold)
                continue;
            total += 1;
            sx += x;
            sy += y;
            sxx += double(x) * x;
            syy += double(y) * y;
            sxy += double(x) * y;
        }
    if (total <= 0)
        return std::nullopt;
    const double cx = sx / total;
    const double cy = sy / total;
    const double vxx = sxx / total - cx * cx;
    const double vyy = syy / total - cy * cy;
    const double vxy = sxy / total - cx * cy;
    const double angle = 0.5 * std::atan2(2 * vxy, vxx - vyy);

    // Every sample above the threshold, with its weight: how far above.
    const auto eachBright = [&](const auto& visit) {
        for (int y = 0; y < h; y += step)
            for (int x = 0; x < w; x += step) {
                const std::uint8_t* p = picture.row(y) + 4 * x;
                const double weight = brightness(p) - threshold;
                if (weight > 0)
                    visit(double(x - cx), double(y - cy), p, weight);
            }
    };

    // A continuous strip is long along its spectrum, but a lamp's lines are
    // bars across it: of the two directions, the spectrum's is the one along
    // which the colour turns from blue to red.
    const auto colourTurn = [&](double ux, double uy) {
        double n = 0, ss = 0, sr = 0, sss = 0, srr = 0, ssr = 0;
        eachBright([&](double dx, double dy, const std::uint8_t* p, double weight) {
            const double pos = dx * ux + dy * uy;
            const double redness = (double(p[2]) - double(p[0])) / (1.0 + p[0] + p[1] + p[2]);
            n += weight;
            ss += weight * pos;
            sr += weight * redness;
            sss += weight * pos * pos;
            srr += weight * redness * redness;
            ssr += weight * pos * redness;
        });
        const double cov = ssr / n - (ss / n) * (sr / n);
        const double spread = std::sqrt(std::max(0.0, sss / n - (ss / n) * (ss / n)) *
                                        std::max(0.0, srr / n - (sr / n) * (sr / n)));
        return spread > 0 ? cov / spread : 0.0;
    };
    double ux = std::cos(angle), uy = std::sin(angle);  // along the strip
    const double turnAlong = colourTurn(ux, uy);
    const double turnAcross = colourTurn(-uy, ux);
    if (std::fabs(turnAcross) > std::fabs(turnAlong) + 0.1) {
        const double t = ux;
        ux = -uy;
        uy = t;
    }
    const double nx = -uy, ny = ux;  // across it

    // Profiles along and across, one bin a pixel.
    const int reachOut = int(std::ceil(std::hypot(double(w), double(h))));
    std::vector<double> along(std::size_t(2 * reachOut + 1), 0.0);
    std::vector<double> across(std::size_t(2 * reachOut + 1), 0.0);
    eachBright([&](double dx, double dy, const std::uint8_t*, double weight) {
        along[std::size_t(std::lround(dx * ux + dy * uy) + reachOut)] += weight;
        across[std::size_t(std::lround(dx * nx + dy * ny) + reachOut)] += weight;
    });
    const std::vector<double> alongSmooth = smoothedProfile(along, std::max(2, step));
    const std::vector<double> acrossSmooth = smoothedProfile(across, std::max(1, step / 2));
    const double alongPeak = *std::max_element(alongSmooth.begin(), alongSmooth.end());
    const double acrossPeak = *std::max_element(acrossSmooth.begin(), acrossSmooth.end());
    const auto [start, end] = reach(alongSmooth, 0.015 * alongPeak);
    const auto [low, high] = reach(acrossSmooth, 0.5 * acrossPeak);
    if (start < 0 || low < 0 || end - start < 8)
        return std::nullopt;
    const double s0 = start - reachOut, s1 = end - reachOut;
    const double offset = 0.5 * (low + high) - reachOut;  // the centre line across the strip

    // Which end is blue: the one whose light leans to blue rather than red.
    const double length = s1 - s0;
    double lean0 = 0, lean1 = 0;
    eachBright([&](double dx, double dy, const std::uint8_t* p, double weight) {
        const double s = dx * ux + dy * uy;
        const double blueOverRed = double(p[0]) - double(p[2]);
        if (s <= s0 + 0.25 * length)
            lean0 += weight * blueOverRed;
        else if (s >= s1 - 0.25 * length)
            lean1 += weight * blueOverRed;
    });
    const bool startIsBlue = lean0 >= lean1;

    const auto point = [&](double s) {
        const double x = cx + s * ux + offset * nx;
        const double y = cy + s * uy + offset * ny;
        return std::pair{std::clamp<std::int32_t>(std::int32_t(std::lround(x)), 0, w - 1),
                         std::clamp<std::int32_t>(std::int32_t(std::lround(y)), 0, h - 1)};
    };
    const auto [xa, ya] = point(s0);
    const auto [xb, yb] = point(s1);
    BandProposal band;
    std::tie(band.xBlue, band.yBlue) = startIsBlue ? std::pair{xa, ya} : std::pair{xb, yb};
    std::tie(band.xRed, band.yRed) = startIsBlue ? std::pair{xb, yb} : std::pair{xa, ya};
    // Across: the strip's width at half its brightest, odd, as the width field takes it.
    int width = std::clamp(high - low + 1, 1, 99);
    if (width % 2 == 0)
        width = std::min(99, width + 1);
    band.width = width;
    return band;
}
