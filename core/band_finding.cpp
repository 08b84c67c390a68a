// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_finding.h"

#include "core/geometry.h"
#include "core/limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace {

// One sample of the picture's grid.
struct Sample {
    float x, y;        // picture pixels
    float blue, green, red;
    float value;       // the brightest channel
    float colour;      // chroma squared over value: high only for bright, saturated colour
    float hue;         // 0 for red, rising through green (0.44) and blue (0.89) to violet (1)
};

// Where a colour lies from red (0) to violet (1) and beyond to magenta;
// pinks just short of red count as red, so a dim red end does not jump to
// the blue one.
float spectralHue(float b, float g, float r)
{
    const float top = std::max({r, g, b});
    const float chroma = top - std::min({r, g, b});
    if (chroma <= 0)
        return 0;
    float degrees;
    if (top == r)
        degrees = 60 * (g - b) / chroma;
    else if (top == g)
        degrees = 60 * ((b - r) / chroma + 2);
    else
        degrees = 60 * ((r - g) / chroma + 4);
    if (degrees < 0)
        degrees += 360;
    if (degrees >= 330)
        degrees -= 360;
    return degrees / 270;
}

class Histogram final {
public:
    void add(float v) { ++counts_[std::size_t(std::clamp(int(v), 0, 255))]; ++total_; }

    float percentile(double fraction) const
    {
        long long count = 0;
        for (int b = 0; b < 256; ++b) {
            count += counts_[std::size_t(b)];
            if (double(count) >= fraction * double(total_))
                return float(b);
        }
        return 255;
    }

private:
    std::array<long long, 256> counts_{};
    long long total_ = 0;
};

struct Axis {
    double ux = 1, uy = 0;  // along, from blue to red
    double nx() const { return -uy; }
    double ny() const { return ux; }
    double along(const Sample& p) const { return p.x * ux + p.y * uy; }
    double across(const Sample& p) const { return p.x * nx() + p.y * ny(); }
};

// The direction in which the colour turns from blue to red: hue against
// position over the coloured samples.  The covariance, not a regression, so
// that a thin strip's few rows across cannot swing it.  When the colour
// hardly turns (a single-coloured strip), the long direction of the shape.
template <class Take>
Axis colourAxis(const std::vector<Sample>& samples, Take weightOf)
{
    double n = 0, sx = 0, sy = 0, sq = 0, sxx = 0, syy = 0, sxy = 0, sxq = 0, syq = 0, sqq = 0;
    for (const Sample& p : samples) {
        const double w = weightOf(p);
        if (w <= 0)
            continue;
        n += w;
        sx += w * p.x;
        sy += w * p.y;
        sq += w * p.hue;
        sxx += w * p.x * p.x;
        syy += w * p.y * p.y;
        sxy += w * p.x * p.y;
        sxq += w * p.x * p.hue;
        syq += w * p.y * p.hue;
        sqq += w * p.hue * p.hue;
    }
    Axis axis;
    if (n <= 0)
        return axis;
    const double mx = sx / n, my = sy / n, mq = sq / n;
    const double vxx = sxx / n - mx * mx, vyy = syy / n - my * my, vxy = sxy / n - mx * my;
    const double cx = sxq / n - mx * mq, cy = syq / n - my * mq;
    const double vqq = std::max(0.0, sqq / n - mq * mq);
    const double turn = std::hypot(cx, cy);
    if (turn > 0) {
        // Hue falls towards red.
        const double ux = -cx / turn, uy = -cy / turn;
        const double spread = ux * ux * vxx + 2 * ux * uy * vxy + uy * uy * vyy;
        if (spread > 0 && vqq > 0 && turn / std::sqrt(spread * vqq) > 0.3)
            return {ux, uy};
    }
    // The long direction, pointed the way the hue falls, as little as it does.
    const double angle = 0.5 * std::atan2(2 * vxy, vxx - vyy);
    const double sign = std::cos(angle) * cx + std::sin(angle) * cy > 0 ? -1 : 1;
    return {sign * std::cos(angle), sign * std::sin(angle)};
}

// Profile bins one grid step wide over positions from -reach to reach.
struct Bins {
    double step;
    double reach;
    int count() const { return int(2 * reach / step) + 1; }
    int of(double position) const { return std::clamp(int(std::lround((position + reach) / step)), 0, count() - 1); }
    double at(int bin) const { return bin * step - reach; }
};

// From the peak of a profile, the bins on either side still at `fraction`
// of it: one lobe, so that a dimmer copy beside it stays out.
std::pair<int, int> lobe(const std::vector<double>& profile, double fraction)
{
    const auto peak = int(std::max_element(profile.begin(), profile.end()) - profile.begin());
    const double level = fraction * profile[std::size_t(peak)];
    int low = peak, high = peak;
    while (low > 0 && profile[std::size_t(low - 1)] >= level)
        --low;
    while (high + 1 < int(profile.size()) && profile[std::size_t(high + 1)] >= level)
        ++high;
    return {low, high};
}

std::vector<double> smoothed(const std::vector<double>& v, int radius)
{
    std::vector<double> out(v.size(), 0.0);
    const int n = int(v.size());
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int j = std::max(0, i - radius); j <= std::min(n - 1, i + radius); ++j)
            sum += v[std::size_t(j)];
        out[std::size_t(i)] = sum / (2 * radius + 1);
    }
    return out;
}

// What one bin along the strip holds, over the strip's extent across.
struct Slice {
    double samples = 0;
    double coloured = 0;  // samples of strong colour
    double lit = 0;       // samples above the dim level
    double value = 0, blue = 0, green = 0, red = 0, hueWeight = 0, hueSum = 0;

    double meanValue() const { return samples > 0 ? value / samples : 0; }
    double hue() const { return hueWeight > 0 ? hueSum / hueWeight : 0; }
    // Colour of the slice's average pixel, as the samples' colour measure.
    double colour() const
    {
        if (samples <= 0)
            return 0;
        const double b = blue / samples, g = green / samples, r = red / samples;
        const double top = std::max({b, g, r});
        const double chroma = top - std::min({b, g, r});
        return top > 0 ? chroma * chroma / top : 0;
    }
};

struct Extent {
    double start, end;        // along
    double low, high;         // across, the strip's half-brightness edges
};

// How far two neighbouring pieces of one spectrum may differ in hue: the
// colour turns steadily, so a piece of a different colour beyond an end
// (glare, a label) does not belong to it.
constexpr double kHueStep = 0.3;
// The least the mean hue falls from a band's blue third to its red third
// (0 red, 0.44 green, 0.89 blue): even a coloured LED's narrow band turns.
constexpr double kLeastHueTurn = 0.05;

// A band this short says nothing of a spectrum: the finder never proposes one.
constexpr double kShortestBand = 8;
// A slit's image is one colour across the strip, so its pixels a quarter of
// its width apart are nearly alike; noise is alike nowhere.  Below this
// correlation (0 for noise, near 1 for a strip) the strip is noise.
constexpr double kLeastLikenessAcross = 0.5;
// Fewer pairs than this cannot tell a strip from noise.
constexpr std::size_t kFewestPairs = 16;

// Whether extracting the band reads only the picture's pixels: its ends and
// the ends of the lines of its width across them lie inside.
bool fitsPicture(const BandProposal& band, std::int32_t width, std::int32_t height)
{
    const auto inside = [&](std::int64_t x, std::int64_t y) { return x >= 0 && x < width && y >= 0 && y < height; };
    if (!inside(band.xBlue, band.yBlue) || !inside(band.xRed, band.yRed))
        return false;
    const auto corners = findcorners(band.xBlue, band.yBlue, band.xRed, band.yRed, band.width / 2,
                                     bandDirection(band.xBlue, band.yBlue, band.xRed, band.yRed));
    return std::all_of(corners.begin(), corners.end(), [&](const IntPoint& c) { return inside(c.x, c.y); });
}

// The part of the centre line from (x0, y0) to (x1, y1) that fits the
// picture at this width, its ends moved inward along it and rounded to
// pixels; empty when less than kShortestBand of it is left.
std::optional<BandProposal> placed(double x0, double y0, double x1, double y1, std::int32_t bandWidth,
                                   std::int32_t width, std::int32_t height)
{
    const double length = std::hypot(x1 - x0, y1 - y0);
    if (!(length >= kShortestBand))
        return std::nullopt;
    const BandProposal asItIs{std::int32_t(std::lround(x0)), std::int32_t(std::lround(y0)),
                              std::int32_t(std::lround(x1)), std::int32_t(std::lround(y1)), bandWidth};
    if (fitsPicture(asItIs, width, height))
        return asItIs;
    const double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    // The width's lines reach this far across from each end, and a pixel
    // more is left for the rounding of the ends and corners.
    const double half = bandWidth / 2;
    const double insetX = half * std::fabs(uy) + 1, insetY = half * std::fabs(ux) + 1;
    double from = 0, to = length;
    // Keeps the stretch where start + u t lies between low and high.
    const auto keep = [&](double start, double u, double low, double high) {
        if (u == 0) {
            if (start < low || start > high)
                to = -1;
            return;
        }
        const double a = (low - start) / u, b = (high - start) / u;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    };
    keep(x0, ux, insetX, width - 1 - insetX);
    keep(y0, uy, insetY, height - 1 - insetY);
    // The rounding rarely needs more than the pixel left for it; a few more
    // steps inward settle it.
    for (int step = 0; step < 4 && to - from >= kShortestBand; ++step, from += 1, to -= 1) {
        BandProposal band;
        band.xBlue = std::int32_t(std::lround(x0 + ux * from));
        band.yBlue = std::int32_t(std::lround(y0 + uy * from));
        band.xRed = std::int32_t(std::lround(x0 + ux * to));
        band.yRed = std::int32_t(std::lround(y0 + uy * to));
        band.width = bandWidth;
        if (fitsPicture(band, width, height))
            return band;
    }
    return std::nullopt;
}

// The strip's band, at the width that reads the most of it inside the
// picture: a strip cut by an edge keeps its width and loses a little of
// its length there, while a wide one along an edge narrows instead.
std::optional<BandProposal> proposal(const RasterView& picture, const Axis& axis, const Extent& extent)
{
    const double centre = 0.5 * (extent.low + extent.high);
    const double x0 = extent.start * axis.ux + centre * axis.nx(), y0 = extent.start * axis.uy + centre * axis.ny();
    const double x1 = extent.end * axis.ux + centre * axis.nx(), y1 = extent.end * axis.uy + centre * axis.ny();
    // Odd, as the width field takes it.
    std::int32_t widest = std::int32_t(std::lround(extent.high - extent.low));
    widest = std::clamp(widest - (widest % 2 == 0 ? 1 : 0), kNarrowestBand, kWidestBand);
    std::optional<BandProposal> best;
    double most = 0;
    for (std::int32_t bandWidth = widest; bandWidth >= kNarrowestBand; bandWidth -= 2) {
        const std::optional<BandProposal> band = placed(x0, y0, x1, y1, bandWidth, picture.width, picture.height);
        if (!band)
            continue;
        const double read = bandWidth * pixdistance(band->xBlue, band->yBlue, band->xRed, band->yRed);
        if (read > most) {
            most = read;
            best = band;
        }
    }
    return best;
}

// How alike the strip's pixels are across it, -1 to 1: the correlation of
// each sample's colour with the pixel a quarter of the strip's width further
// across.
double likenessAcross(const RasterView& picture, const std::vector<Sample>& samples, const Axis& axis,
                      const Extent& extent)
{
    const double offset = std::max(1.0, 0.25 * (extent.high - extent.low));
    const auto dx = int(std::lround(axis.nx() * offset)), dy = int(std::lround(axis.ny() * offset));
    std::size_t n = 0;
    double a[3] = {}, b[3] = {}, aa = 0, bb = 0, ab = 0;
    for (const Sample& p : samples) {
        const double s = axis.along(p), t = axis.across(p);
        if (s < extent.start || s > extent.end || t < extent.low || t + offset > extent.high)
            continue;
        const int x = int(p.x) + dx, y = int(p.y) + dy;
        if (x < 0 || x >= picture.width || y < 0 || y >= picture.height)
            continue;
        const std::uint8_t* q = picture.row(y) + 4 * x;
        const double here[3] = {p.blue, p.green, p.red};
        for (int c = 0; c < 3; ++c) {
            a[c] += here[c];
            b[c] += q[c];
            aa += here[c] * here[c];
            bb += double(q[c]) * q[c];
            ab += here[c] * q[c];
        }
        ++n;
    }
    if (n < kFewestPairs)
        return 0;
    const double count = double(n);
    double covariance = ab / count, varianceA = aa / count, varianceB = bb / count;
    for (int c = 0; c < 3; ++c) {
        covariance -= a[c] / count * b[c] / count;
        varianceA -= a[c] / count * a[c] / count;
        varianceB -= b[c] / count * b[c] / count;
    }
    return varianceA > 0 && varianceB > 0 ? covariance / std::sqrt(varianceA * varianceB) : 0;
}

// The samples of the picture's grid, a sample every `step` pixels, and
// how their values and colours spread.
struct SampleGrid {
    std::vector<Sample> samples;
    Histogram values, colours;
};

SampleGrid sampleGrid(const RasterView& picture, int step)
{
    const int w = picture.width;
    const int h = picture.height;
    SampleGrid grid;
    grid.samples.reserve(std::size_t((w + step - 1) / step) * std::size_t((h + step - 1) / step));
    for (int y = 0; y < h; y += step) {
        const std::uint8_t* row = picture.row(y);
        for (int x = 0; x < w; x += step) {
            const std::uint8_t* p = row + 4 * x;
            const float b = p[0], g = p[1], r = p[2];
            const float top = std::max({b, g, r});
            const float chroma = top - std::min({b, g, r});
            Sample s{float(x), float(y), b, g, r, top, top > 0 ? chroma * chroma / top : 0, spectralHue(b, g, r)};
            grid.values.add(s.value);
            grid.colours.add(s.colour);
            grid.samples.push_back(s);
        }
    }
    return grid;
}

// The picture's colour measure at its background and near its most
// colourful, and the level above which a sample counts as coloured.
struct ColourLevels {
    float floor;
    float top;
    float level;
};

// Empty when nothing stands out of the background, or nothing bright has
// colour.
std::optional<ColourLevels> colourLevels(const SampleGrid& grid)
{
    // Low percentiles for the background: a strip may fill most of the picture.
    const float dark = grid.values.percentile(0.05);
    if (grid.values.percentile(0.999) - dark < 24)
        return std::nullopt;  // nothing stands out
    const float colourFloor = grid.colours.percentile(0.05);
    const float colourTop = grid.colours.percentile(0.995);
    if (colourTop - colourFloor < 12)
        return std::nullopt;  // bright, but no colour anywhere: no spectrum
    return ColourLevels{colourFloor, colourTop, colourFloor + 0.25f * (colourTop - colourFloor)};
}

// The strip's edges across its axis.
struct Across {
    double low, high;
};

// A run of slices along the strip, first and last included.
struct Run {
    int start, end;
};

// The strip and the axis it lies along, from blue to red.
struct Strip {
    Axis axis;
    Extent extent;
};

// Whether at least `share` of a slice's samples, half unless told, are of
// strong colour.
bool mostlyColoured(const Slice& s, double share = 0.5) { return s.samples > 0 && s.coloured >= share * s.samples; }

// Whether a hue beyond an end carries on the turn from blue to red: the
// axis points from blue to red, so hue falls along it.
bool carriesOn(double hue, double next, int direction)
{
    return direction > 0 ? next <= hue + kHueStep : next >= hue - kHueStep;
}

// Finds the strip among the picture's samples, in profiles one grid step wide.
class StripFinder final {
public:
    StripFinder(const std::vector<Sample>& samples, int step, const ColourLevels& levels, double reach)
        : samples_(samples), step_(step), levels_(levels), bins_{double(step), reach}, count_(bins_.count()),
          inRegion_(samples.size(), 1)
    {
    }

    // Each round looks only at the strip the last one found, so that glare,
    // labels and reflections elsewhere stop pulling on its axis.
    std::optional<Strip> find()
    {
        Axis axis = colourAxis(samples_, [&](const Sample& p) { return colouredWeight(p); });
        std::optional<Extent> extent;
        for (int round = 0;; ++round) {
            extent = extentAlong(axis);
            if (!extent || round == 2)
                break;
            keepAround(axis, *extent);
            axis = colourAxis(samples_, [&](const Sample& p) {
                return inRegion_[std::size_t(&p - samples_.data())] ? colouredWeight(p) : 0.0;
            });
        }
        if (!extent)
            return std::nullopt;
        return Strip{axis, *extent};
    }

private:
    double colouredWeight(const Sample& p) const { return double(p.colour - levels_.level); }

    // The next round's region: the strip found and a margin around it.
    void keepAround(const Axis& axis, const Extent& extent)
    {
        const double margin = 0.05 * (extent.end - extent.start) + step_;
        for (std::size_t k = 0; k < samples_.size(); ++k) {
            const double s = axis.along(samples_[k]), t = axis.across(samples_[k]);
            inRegion_[k] = s >= extent.start - margin && s <= extent.end + margin && t >= extent.low - margin
                           && t <= extent.high + margin;
        }
    }

    // The strip found along `axis` among the samples of the region: its ends
    // along and its half-brightness edges across.
    std::optional<Extent> extentAlong(const Axis& axis) const
    {
        const std::optional<Across> across = acrossEdges(axis);
        if (!across)
            return std::nullopt;
        std::vector<Slice> slices = slicesAlong(axis, *across);
        std::optional<Run> core = heaviestCore(slices);
        if (!core)
            return std::nullopt;
        core->start = joinedEnd(slices, core->start, -1);
        core->end = joinedEnd(slices, core->end, 1);
        countLit(slices, axis, *across, dimLevel(slices, *core));
        const double dimColour = levels_.floor + 0.04 * (levels_.top - levels_.floor);
        return Extent{bins_.at(dimEnd(slices, core->start, -1, dimColour)),
                      bins_.at(dimEnd(slices, core->end, 1, dimColour)), across->low, across->high};
    }

    // Weighed by colour, so that a dimmer reflection close beside the strip
    // falls below half of it and stays out.
    std::optional<Across> acrossEdges(const Axis& axis) const
    {
        std::vector<double> acrossProfile(std::size_t(count_), 0.0);
        for (std::size_t k = 0; k < samples_.size(); ++k)
            if (inRegion_[k] && samples_[k].colour > levels_.level)
                acrossProfile[std::size_t(bins_.of(axis.across(samples_[k])))] += samples_[k].colour - levels_.level;
        if (*std::max_element(acrossProfile.begin(), acrossProfile.end()) <= 0)
            return std::nullopt;
        const auto [low, high] = lobe(smoothed(acrossProfile, 1), 0.5);
        return Across{bins_.at(low) - 0.5 * step_, bins_.at(high) + 0.5 * step_};
    }

    std::vector<Slice> slicesAlong(const Axis& axis, const Across& across) const
    {
        std::vector<Slice> slices(static_cast<std::size_t>(count_));
        for (const Sample& p : samples_) {
            const double t = axis.across(p);
            if (t < across.low || t > across.high)
                continue;
            Slice& slice = slices[std::size_t(bins_.of(axis.along(p)))];
            slice.samples += 1;
            slice.value += p.value;
            slice.blue += p.blue;
            slice.green += p.green;
            slice.red += p.red;
            if (p.colour > levels_.level) {
                slice.coloured += 1;
                slice.hueWeight += p.colour - levels_.level;
                slice.hueSum += (p.colour - levels_.level) * p.hue;
            }
        }
        return slices;
    }

    // The core: the heaviest run of slices mostly of strong colour.  A thin
    // line or a label covers too little of the strip's width.
    std::optional<Run> heaviestCore(const std::vector<Slice>& slices) const
    {
        int coreStart = -1, coreEnd = -1;
        double best = 0;
        for (int i = 0; i < count_;) {
            if (!mostlyColoured(slices[std::size_t(i)])) {
                ++i;
                continue;
            }
            int j = i;
            double weight = 0;
            while (j < count_ && mostlyColoured(slices[std::size_t(j)]))
                weight += slices[std::size_t(j++)].coloured;
            if (weight > best) {
                best = weight;
                coreStart = i;
                coreEnd = j - 1;
            }
            i = j;
        }
        if (coreStart < 0)
            return std::nullopt;
        return Run{coreStart, coreEnd};
    }

    // Lamp lines lie apart: further pieces of colour join the core while
    // their hue carries on the turn from its ends.  A line is the slit's
    // image and fills the strip's width; a label's letters do not.
    int joinedEnd(const std::vector<Slice>& slices, int from, int direction) const
    {
        double hue = slices[std::size_t(from)].hue();
        int end = from;
        for (int i = from + direction; i >= 0 && i < count_; i += direction) {
            if (!mostlyColoured(slices[std::size_t(i)], 0.8))
                continue;
            const double next = slices[std::size_t(i)].hue();
            if (!carriesOn(hue, next, direction))
                break;
            hue = next;
            end = i;
        }
        return end;
    }

    // Dim ends: slices lit clearly above the darkest ones along the strip.
    static double dimLevel(const std::vector<Slice>& slices, const Run& core)
    {
        double darkest = 255, brightest = 0;
        for (const Slice& s : slices)
            if (s.samples > 0)
                darkest = std::min(darkest, s.meanValue());
        for (int i = core.start; i <= core.end; ++i)
            brightest = std::max(brightest, slices[std::size_t(i)].meanValue());
        return darkest + 0.1 * (brightest - darkest);
    }

    void countLit(std::vector<Slice>& slices, const Axis& axis, const Across& across, double dimLevel) const
    {
        for (const Sample& p : samples_) {
            const double t = axis.across(p);
            if (t >= across.low && t <= across.high && p.value > dimLevel)
                slices[std::size_t(bins_.of(axis.along(p)))].lit += 1;
        }
    }

    // Lit slices that are still coloured (white glare is not) reach further
    // out from the core's ends.
    int dimEnd(const std::vector<Slice>& slices, int from, int direction, double dimColour) const
    {
        const double hue = slices[std::size_t(from)].hue();
        int end = from;
        for (int i = from + direction; i >= 0 && i < count_; i += direction) {
            const Slice& s = slices[std::size_t(i)];
            if (s.samples <= 0 || s.lit < 0.5 * s.samples || s.colour() < dimColour
                || !carriesOn(hue, spectralHue(float(s.blue), float(s.green), float(s.red)), direction))
                break;
            end = i;
        }
        return end;
    }

    const std::vector<Sample>& samples_;
    int step_;
    ColourLevels levels_;
    Bins bins_;
    int count_;
    std::vector<char> inRegion_;  // the samples the next round looks at
};

// A spectrum's colour turns from its blue end to its red end; a strip of
// one colour (a line drawn along the band, a lamp's glare) is none.
bool hueTurns(const std::vector<Sample>& samples, const Strip& strip, float colourLevel)
{
    const Axis& axis = strip.axis;
    const Extent& extent = strip.extent;
    double hueSum[2] = {0, 0}, hueWeight[2] = {0, 0};
    const double third = 0.35 * (extent.end - extent.start);
    for (const Sample& p : samples) {
        const double along = axis.along(p), t = axis.across(p);
        if (p.colour <= colourLevel || t < extent.low || t > extent.high)
            continue;
        const int end = along <= extent.start + third ? 0 : along >= extent.end - third ? 1 : -1;
        if (end < 0)
            continue;
        hueSum[end] += (p.colour - colourLevel) * p.hue;
        hueWeight[end] += p.colour - colourLevel;
    }
    return !(hueWeight[0] <= 0 || hueWeight[1] <= 0
             || hueSum[0] / hueWeight[0] - hueSum[1] / hueWeight[1] < kLeastHueTurn);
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
    const SampleGrid grid = sampleGrid(picture, step);
    const std::optional<ColourLevels> levels = colourLevels(grid);
    if (!levels)
        return std::nullopt;
    const std::optional<Strip> strip =
        StripFinder(grid.samples, step, *levels, std::hypot(double(w), double(h))).find();
    if (!strip || strip->extent.end - strip->extent.start < kShortestBand)
        return std::nullopt;
    // No band beats a wrong one.
    if (!hueTurns(grid.samples, *strip, levels->level))
        return std::nullopt;
    if (likenessAcross(picture, grid.samples, strip->axis, strip->extent) < kLeastLikenessAcross)
        return std::nullopt;
    return proposal(picture, strip->axis, strip->extent);
}

std::optional<BandProposal> fittedBand(const BandProposal& band, std::int32_t width, std::int32_t pictureWidth,
                                       std::int32_t pictureHeight)
{
    return placed(band.xBlue, band.yBlue, band.xRed, band.yRed, width, pictureWidth, pictureHeight);
}
