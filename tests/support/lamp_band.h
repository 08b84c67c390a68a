// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calibration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// Lamp bands as a camera behind a grating records them: the lamp's lines
// and glow, blurred by the optics, coloured by the sensor's three channels,
// summed over the band's rows with noise, each channel stopping at 255.
// Plain C++ so that the core's tests and the measuring tools share it.

enum class LampSource {
    fluorescent,  // a triphosphor compact fluorescent
    blackLight,   // mercury behind a violet filter, over a UV phosphor's tail
    neon,
    hydrogen,
};

inline LampKind lampKindOf(LampSource source)
{
    switch (source) {
    case LampSource::neon:
        return LampKind::neon;
    case LampSource::hydrogen:
        return LampKind::hydrogen;
    case LampSource::fluorescent:
    case LampSource::blackLight:
        break;
    }
    return LampKind::fluorescent;
}

// A line as the camera sees it: its light relative to the lamp's brightest
// line, and its own width (a phosphor's lines are a nanometre or two wide).
struct EmissionLine {
    double nm = 0;
    double strength = 0;
    double sigmaNm = 0;
};

// Every line a lamp shows, including the weak ones the program's tables
// leave out: they are what a real band has besides the tabled lines.
inline std::vector<EmissionLine> emissionLines(LampSource source)
{
    switch (source) {
    case LampSource::fluorescent:
        return {
            {404.656, 0.3},       {407.783, 0.02},     {435.833, 0.7},      {487.7, 0.35, 1.6},
            {491.604, 0.015},     {490.8, 0.08, 1.2},  {542.4, 0.3, 0.8},   {546.074, 1.0},
            {576.960, 0.15},      {579.066, 0.15},     {584.5, 0.05, 1.0},  {587.6, 0.15, 0.7},
            {593.0, 0.07, 0.8},   {599.4, 0.05, 0.8},  {611.6, 0.9, 0.8},   {615.2, 0.1, 0.8},
            {620.5, 0.04, 1.0},   {623.437, 0.01},     {625.5, 0.08, 0.9},  {650.0, 0.04, 1.0},
            {690.752, 0.005},     {705.0, 0.05, 1.0},  {708.5, 0.04, 1.0},  {711.0, 0.03, 1.0},
        };
    case LampSource::blackLight:
        return {{404.656, 1.0}, {407.783, 0.07}, {435.833, 0.6}, {546.074, 0.25}, {576.960, 0.03}, {579.066, 0.03}};
    case LampSource::neon:
        // NIST-like relative intensities, dimmed beyond 650 nm by the
        // camera's infrared filter.
        return {
            {533.078, 0.03}, {534.109, 0.03}, {540.056, 0.08}, {576.442, 0.03}, {582.016, 0.02},
            {585.249, 0.8},  {588.190, 0.45}, {594.483, 0.5},  {597.553, 0.15}, {602.999, 0.25},
            {607.434, 0.45}, {609.616, 0.55}, {612.845, 0.03}, {614.306, 0.7},  {616.359, 0.3},
            {621.728, 0.3},  {626.650, 0.45}, {630.479, 0.3},  {633.443, 0.55}, {638.299, 0.65},
            {640.225, 1.0},  {650.653, 0.6},  {653.288, 0.25}, {659.895, 0.35}, {665.209, 0.03},
            {667.828, 0.25}, {671.704, 0.2},  {692.947, 0.15}, {703.241, 0.15},
        };
    case LampSource::hydrogen:
        break;
    }
    // The Balmer lines over the molecule's many faint lines, placed the
    // same way every time.
    std::vector<EmissionLine> lines = {{410.174, 0.05}, {434.047, 0.1}, {486.133, 0.3}, {656.279, 1.0}};
    std::mt19937 molecule(2);
    std::uniform_real_distribution<double> where(450, 640), faint(0.002, 0.008);
    for (int i = 0; i < 40; ++i) {
        const double nm = where(molecule);
        lines.push_back({nm, faint(molecule)});
    }
    return lines;
}

// The glow under the lines, per nm, relative to the brightest line's light.
inline double lampGlow(LampSource source, double nm)
{
    const auto hump = [nm](double centre, double width) { return std::exp(-std::pow((nm - centre) / width, 2)); };
    switch (source) {
    case LampSource::fluorescent:
        // The phosphors' broad bands and the europium's red tail.
        return 0.02 * hump(450, 25) + 0.03 * hump(490, 30) + 0.035 * hump(600, 25) +
               (nm > 615 && nm < 715 ? 0.012 * hump(660, 45) : 0.0);
    case LampSource::blackLight:
        return 0.4 * hump(368, 20);  // its violet edge shows at the blue end
    case LampSource::neon:
        return 0.004 * hump(620, 80);
    case LampSource::hydrogen:
        return 0.006 * hump(560, 90);
    }
    return 0;
}

// A camera's channels, each a smooth curve: blue peaks near 455 nm, green
// near 535, red near 600 with a small violet lobe; none falls quite to zero.
struct SensorResponse {
    double red, green, blue;
};

inline SensorResponse sensorResponse(double nm)
{
    const auto hump = [nm](double centre, double below, double above) {
        const double d = (nm - centre) / (nm < centre ? below : above);
        return std::exp(-d * d);
    };
    constexpr double kFloor = 0.03;
    return {hump(600, 32, 60) + 0.25 * hump(395, 14, 14) + kFloor, hump(535, 42, 42) + kFloor,
            hump(455, 40, 32) + kFloor};
}

// The same band seen in a mirror: its arrays run the other way.
inline LampTrace mirrored(LampTrace trace)
{
    for (auto* v : {&trace.red, &trace.green, &trace.blue, &trace.total})
        std::reverse(v->begin(), v->end());
    std::reverse(trace.clipping.points.begin(), trace.clipping.points.end());
    return trace;
}

// What the camera looks at and how.
struct LampScene {
    LampSource source = LampSource::fluorescent;
    double blueNm = 380, redNm = 720;  // at the band's two ends
    double dispersion = 0.5;           // mean nm a point
    // The slope of wavelength against point at the red end over that at the
    // blue end, minus one: 0 for a straight dispersion.
    double bend = 0;
    double sigma = 1.5;        // the optics' blur of a line, points
    double noise = 1.0;        // a pixel's read noise, counts
    double brightest = 200;    // the highest channel's top before clipping, counts a row; above 255 clips
    double glow = 1;           // the lamp's continuum, times its usual
    int rows = 8;              // pixel rows summed into a point
    bool reversed = false;     // marked from red to blue, or a mirror image
    std::vector<double> dropped;        // lamp lines left out, nm
    std::vector<EmissionLine> stray;    // lines of some other light
    unsigned seed = 1;

    std::size_t points() const
    {
        return static_cast<std::size_t>(std::max(2L, std::lround((redNm - blueNm) / dispersion) + 1));
    }

    // The true wavelength at a point of the band as marked.
    double wavelengthAt(double p) const
    {
        const double q = fromBlue_(p);
        return blueNm + slope_() * q + curve_() * q * q;
    }

    double positionOf(double nm) const
    {
        const double b = slope_(), c = curve_();
        const double q = std::fabs(c) < 1e-15 ? (nm - blueNm) / b
                                               : (-b + std::sqrt(b * b - 4 * c * (blueNm - nm))) / (2 * c);
        return fromBlue_(q);
    }

    // nm a point at a point, however the band runs.
    double dispersionAt(double p) const { return slope_() + 2 * curve_() * fromBlue_(p); }

    LampTrace render() const
    {
        const std::size_t n = points();
        std::vector<EmissionLine> lines;
        for (const EmissionLine& line : emissionLines(source))
            if (std::none_of(dropped.begin(), dropped.end(), [&](double nm) { return std::fabs(nm - line.nm) < 0.01; }))
                lines.push_back(line);
        lines.insert(lines.end(), stray.begin(), stray.end());

        // The light of each channel from the blue end, free of noise and unclipped.
        std::vector<SensorResponse> light(n);
        double top = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double p = fromBlue_(double(i));
            const double nm = wavelengthAt(p);
            const double perPoint = dispersionAt(p);
            double value = glow * lampGlow(source, nm);
            for (const EmissionLine& line : lines) {
                const double s = std::hypot(sigma * perPoint, line.sigmaNm);
                const double d = (nm - line.nm) / s;
                if (std::fabs(d) < 8)
                    value += line.strength * std::exp(-d * d / 2) / (s * 2.5066282746);
            }
            value *= perPoint;  // the light a point gathers
            const SensorResponse r = sensorResponse(nm);
            const double sum = r.red + r.green + r.blue;
            light[i] = {value * r.red / sum, value * r.green / sum, value * r.blue / sum};
            top = std::max({top, light[i].red, light[i].green, light[i].blue});
        }
        const double scale = top > 0 ? brightest / top : 0;

        constexpr double kBlack = 3;  // counts a dark pixel reads
        LampTrace trace;
        trace.red.assign(n, 0);
        trace.green.assign(n, 0);
        trace.blue.assign(n, 0);
        trace.total.assign(n, 0);
        trace.clipping.points.assign(n, 0);
        std::mt19937 rng(seed);
        std::normal_distribution<double> gauss(0, 1);
        const auto pixel = [&](double level, std::uint8_t bit, std::uint8_t& clipped) {
            // Read noise and the light's own shot noise, then the 8-bit ceiling.
            const double sd = noise * std::sqrt(1 + level / 64);
            const double v = std::clamp(std::round(kBlack + level + sd * gauss(rng)), 0.0, 255.0);
            if (v >= 255)
                clipped |= bit;
            return v;
        };
        for (std::size_t i = 0; i < n; ++i) {
            std::uint8_t& clipped = trace.clipping.points[i];
            for (int row = 0; row < rows; ++row) {
                trace.red[i] += pixel(scale * light[i].red, std::uint8_t(ClippedChannel::red), clipped);
                trace.green[i] += pixel(scale * light[i].green, std::uint8_t(ClippedChannel::green), clipped);
                trace.blue[i] += pixel(scale * light[i].blue, std::uint8_t(ClippedChannel::blue), clipped);
            }
            trace.total[i] = trace.red[i] + trace.green[i] + trace.blue[i];
        }
        return reversed ? mirrored(std::move(trace)) : trace;
    }

private:
    // A point counted from the blue end, for a point as marked (its own inverse).
    double fromBlue_(double p) const { return reversed ? double(points() - 1) - p : p; }
    // nm = blueNm + slope q + curve q^2, q counted from the blue end.
    double slope_() const { return dispersion / (1 + bend / 2); }
    double curve_() const { return slope_() * bend / (2 * double(points() - 1)); }
};

// How far a named line lies from the wavelength truly at its position, nm.
inline double lineMiss(const IdentifiedLine& line, const LampScene& scene)
{
    return std::fabs(scene.wavelengthAt(line.position) - line.line.nm);
}

// How far a calibration's lines and fit lie from the truth of its band.
struct CalibrationMiss {
    double worstLineNm = 0;      // a named line's wavelength against the truth at its position
    double worstLinePoints = 0;  // the same in points
    double worstFitNm = 0;       // the fit against the truth, between the outermost lines used
};

inline CalibrationMiss calibrationMiss(const Calibration& calibration, const LampScene& scene)
{
    CalibrationMiss miss;
    double first = HUGE_VAL, last = -HUGE_VAL;
    for (const IdentifiedLine& line : calibration.lines) {
        const double off = lineMiss(line, scene);
        miss.worstLineNm = std::max(miss.worstLineNm, off);
        miss.worstLinePoints = std::max(miss.worstLinePoints, off / std::fabs(scene.dispersionAt(line.position)));
        if (line.used) {
            first = std::min(first, line.position);
            last = std::max(last, line.position);
        }
    }
    for (double p = std::ceil(first); p <= last; ++p)
        miss.worstFitNm = std::max(miss.worstFitNm, std::fabs(calibration.fit.at(p) - scene.wavelengthAt(p)));
    return miss;
}

// The failure that matters most: offered as sure with a line misnamed by
// more than two nm and more than two and a half points.
inline bool sureAndWrong(const Calibration& calibration, const LampScene& scene)
{
    if (!calibration.sure)
        return false;
    return std::any_of(calibration.lines.begin(), calibration.lines.end(), [&](const IdentifiedLine& line) {
        const double off = lineMiss(line, scene);
        return off > 2.0 && off > 2.5 * std::fabs(scene.dispersionAt(line.position));
    });
}

// How near a sure calibration must come: each line within 1 nm or 2 points
// of the truth, the fit within 1 nm between its outermost lines.  A blurred
// line's peak leans towards its neighbours, so blur earns a little more.
inline double blurNm(const LampScene& scene) { return scene.sigma * scene.dispersion; }

inline double lineTolerance(const LampScene& scene, double position)
{
    return std::max(1.0, 2 * std::fabs(scene.dispersionAt(position))) + 0.5 * blurNm(scene);
}

inline double fitTolerance(const LampScene& scene) { return 1.0 + 0.15 * blurNm(scene); }

// Whether a line is named as the lamp's tabled line (or blend) nearest to
// the wavelength truly at its peak: a pair the band does not resolve is
// their blend, not one of them.
inline bool namedAsNearest(const IdentifiedLine& line, const LampScene& scene)
{
    const double truth = scene.wavelengthAt(line.position);
    // A blend's peak leans to whichever of its lines, and the lamp's
    // untabled neighbours, the blur mixes in most.
    if (line.line.blend)
        return std::fabs(truth - line.line.nm) <= 1.5;
    const std::vector<LampLine>& table = lampLines(lampKindOf(scene.source));
    const auto nearest = std::min_element(table.begin(), table.end(), [&](const LampLine& a, const LampLine& b) {
        return std::fabs(a.nm - truth) < std::fabs(b.nm - truth);
    });
    return nearest != table.end() && nearest->nm == line.line.nm;
}

inline bool closeEnough(const Calibration& calibration, const LampScene& scene)
{
    if (calibrationMiss(calibration, scene).worstFitNm > fitTolerance(scene))
        return false;
    return std::all_of(calibration.lines.begin(), calibration.lines.end(), [&](const IdentifiedLine& line) {
        return namedAsNearest(line, scene) && lineMiss(line, scene) <= lineTolerance(scene, line.position);
    });
}
