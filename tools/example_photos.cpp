// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the example photographs of examples/: a fluorescent lamp, white
// light through an empty cell and through a coloured solution, as a webcam
// behind a grating would take them.  Same bytes on every run.

#include <QImage>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 240;

// The band's centre line passes through (kCentreX, kCentreY) and climbs to
// the right by kTiltDegrees; wavelength is linear in the x of its points.
constexpr double kCentreX = 400.0;
constexpr double kCentreY = 120.0;
constexpr double kTiltDegrees = 1.4;
constexpr double kBlueNm = 380.0;
constexpr double kBlueX = 60.0;
constexpr double kRedNm = 750.0;
constexpr double kRedX = 740.0;

// Half height of the lit band, across it, and the softness of its edges (px).
constexpr double kBandHalfHeight = 78.0;
constexpr double kBandEdge = 4.0;
// Blur of the optics, as a Gaussian sigma in pixels.
constexpr double kBlurSigma = 1.6;

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

// Linear light per pixel, three planes.
struct Plane {
    std::vector<Rgb> px = std::vector<Rgb>(static_cast<std::size_t>(kWidth) * kHeight);
    Rgb& at(int x, int y) { return px[static_cast<std::size_t>(y) * kWidth + x]; }
};

// splitmix64: a fixed, portable sequence (the standard distributions are not).
class Random final {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double uniform()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return (static_cast<double>(z >> 11) + 0.5) / 9007199254740992.0;
    }

    double normal()
    {
        if (spare_) {
            spare_ = false;
            return spareValue_;
        }
        const double radius = std::sqrt(-2.0 * std::log(uniform()));
        const double angle = 2.0 * kPi * uniform();
        spare_ = true;
        spareValue_ = radius * std::sin(angle);
        return radius * std::cos(angle);
    }

private:
    std::uint64_t state_;
    bool spare_ = false;
    double spareValue_ = 0.0;
};

// Approximate colour of monochromatic light as a webcam renders it: violet,
// blue, cyan, green, yellow, orange, red, each channel piecewise linear,
// with the response fading toward both ends of the visible range.
Rgb wavelengthColour(double nm)
{
    if (nm < 380.0 || nm > 750.0)
        return {};
    auto ramp = [nm](double from, double to) { return std::clamp((nm - from) / (to - from), 0.0, 1.0); };
    const double violet = 0.45 * (1.0 - ramp(380.0, 440.0));
    const double red = std::max(violet, ramp(540.0, 600.0));
    const double green = std::min(ramp(460.0, 510.0), 1.0 - ramp(565.0, 615.0));
    const double blue = 1.0 - ramp(470.0, 520.0);
    double fade = 1.0;
    if (nm < 430.0)
        fade = (nm - 380.0) / 50.0;
    else if (nm > 680.0)
        fade = (750.0 - nm) / 70.0;
    fade = fade * fade * (3.0 - 2.0 * fade);
    fade *= fade;
    return {red * fade, green * fade, blue * fade};
}

// Where a pixel lies relative to the band: its wavelength and its distance
// across the band from the centre line.
struct BandPoint {
    double nm;
    double across;
};

BandPoint locate(double x, double y)
{
    const double angle = kTiltDegrees * kPi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Image y grows downward, so climbing to the right is a direction (c, -s).
    const double along = (x - kCentreX) * c - (y - kCentreY) * s;
    const double across = (x - kCentreX) * s + (y - kCentreY) * c;
    const double footX = kCentreX + along * c;
    const double nm = kBlueNm + (footX - kBlueX) * (kRedNm - kBlueNm) / (kRedX - kBlueX);
    return {nm, across};
}

double nmToCentreX(double nm)
{
    return kBlueX + (nm - kBlueNm) * (kRedX - kBlueX) / (kRedNm - kBlueNm);
}

double centreY(double x)
{
    return kCentreY - (x - kCentreX) * std::tan(kTiltDegrees * kPi / 180.0);
}

// Lit fraction across the band: a slit image with soft ends and a little
// fall-off toward its edges.
double bandProfile(double across)
{
    const double edge = 0.5 * std::erfc((std::abs(across) - kBandHalfHeight) / kBandEdge);
    const double u = across / kBandHalfHeight;
    return edge * (1.0 - 0.12 * u * u);
}

// Spectral radiance of a tungsten filament, relative to its value at 560 nm.
double tungsten(double nm)
{
    constexpr double c2 = 1.4388e7; // nm K
    constexpr double kelvin = 2900.0;
    auto planck = [](double l) { return 1.0 / (std::pow(l, 5.0) * (std::exp(c2 / (l * kelvin)) - 1.0)); };
    return planck(nm) / planck(560.0);
}

// Sensor gains after white balance; the blue channel is pushed as a webcam
// does under tungsten light.
constexpr Rgb kGain{0.70, 0.80, 1.10};

// Renders a continuum band: radiance(nm) per unit wavelength.
Plane renderContinuum(const std::function<double(double)>& radiance)
{
    Plane plane;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const BandPoint p = locate(x + 0.5, y + 0.5);
            const double lit = bandProfile(p.across);
            if (lit < 1e-6)
                continue;
            const Rgb c = wavelengthColour(p.nm);
            const double e = radiance(p.nm) * lit;
            plane.at(x, y) = {c.r * e, c.g * e, c.b * e};
        }
    }
    return plane;
}

struct Line {
    double nm;
    double strength;
};

// Renders narrow lines, each a Gaussian along the band, plus a faint
// phosphor glow beneath them.
Plane renderLines(const std::vector<Line>& lines, double sigmaPx)
{
    const double nmPerPx = (kRedNm - kBlueNm) / (kRedX - kBlueX);
    Plane plane;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const BandPoint p = locate(x + 0.5, y + 0.5);
            const double lit = bandProfile(p.across);
            if (lit < 1e-6)
                continue;
            Rgb sum;
            for (const Line& line : lines) {
                const double d = (p.nm - line.nm) / nmPerPx / sigmaPx;
                if (std::abs(d) > 8.0)
                    continue;
                const Rgb c = wavelengthColour(line.nm);
                const double e = line.strength * std::exp(-0.5 * d * d) * lit;
                sum.r += c.r * e;
                sum.g += c.g * e;
                sum.b += c.b * e;
            }
            const Rgb glow = wavelengthColour(p.nm);
            const double g = 0.0025 * lit;
            plane.at(x, y) = {sum.r + glow.r * g, sum.g + glow.g * g, sum.b + glow.b * g};
        }
    }
    return plane;
}

// Separable Gaussian blur with clamped edges.
void blur(Plane& plane, double sigma)
{
    const int radius = static_cast<int>(std::ceil(3.5 * sigma));
    std::vector<double> kernel(static_cast<std::size_t>(2 * radius + 1));
    double total = 0.0;
    for (int i = -radius; i <= radius; ++i) {
        kernel[static_cast<std::size_t>(i + radius)] = std::exp(-0.5 * i * i / (sigma * sigma));
        total += kernel[static_cast<std::size_t>(i + radius)];
    }
    for (double& k : kernel)
        k /= total;

    auto pass = [&](bool horizontal) {
        Plane out;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                Rgb sum;
                for (int i = -radius; i <= radius; ++i) {
                    const int sx = horizontal ? std::clamp(x + i, 0, kWidth - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + i, 0, kHeight - 1);
                    const Rgb& v = plane.at(sx, sy);
                    const double k = kernel[static_cast<std::size_t>(i + radius)];
                    sum.r += v.r * k;
                    sum.g += v.g * k;
                    sum.b += v.b * k;
                }
                out.at(x, y) = sum;
            }
        }
        plane = std::move(out);
    };
    pass(true);
    pass(false);
}

// Light scattered inside the box: a wide, dim halo of the band's mean colour.
void addStrayLight(Plane& plane, double amount)
{
    Rgb mean;
    for (const Rgb& v : plane.px) {
        mean.r += v.r;
        mean.g += v.g;
        mean.b += v.b;
    }
    const double n = static_cast<double>(plane.px.size());
    mean = {mean.r / n, mean.g / n, mean.b / n};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const BandPoint p = locate(x + 0.5, y + 0.5);
            const double dx = (x - kCentreX) / 420.0;
            const double dy = p.across / 150.0;
            const double halo = amount * std::exp(-(dx * dx + dy * dy)) * (1.0 + 0.3 * x / kWidth);
            Rgb& v = plane.at(x, y);
            v.r += mean.r * halo;
            v.g += mean.g * halo;
            v.b += mean.b * halo;
        }
    }
}

// sRGB-like transfer: linear toe near black, gamma above.
double encode(double v)
{
    v = std::max(v, 0.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

// Turns linear light (1 = a well exposed white) into an 8-bit camera picture:
// channel crosstalk, white balance, a soft shoulder, gamma, black level and
// noise, and a faint row-to-row ripple of the sensor's readout.
QImage expose(const Plane& plane, double exposure, std::uint64_t seed)
{
    Random random(seed);
    std::vector<double> rowGain(kHeight);
    for (double& g : rowGain)
        g = 1.0 + 0.012 * random.normal();

    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    for (int y = 0; y < kHeight; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            const Rgb& v = plane.px[static_cast<std::size_t>(y) * kWidth + x];
            const double cross = 0.03;
            const std::array<double, 3> mixed{
                (v.r * (1.0 - cross) + v.g * cross) * kGain.r,
                (v.g * (1.0 - 2.0 * cross) + (v.r + v.b) * cross) * kGain.g,
                (v.b * (1.0 - cross) + v.g * cross) * kGain.b,
            };
            for (int c = 0; c < 3; ++c) {
                const double linear = mixed[static_cast<std::size_t>(c)] * exposure * rowGain[y];
                const double shoulder = (1.0 - std::exp(-1.25 * linear)) / 1.25;
                const double level = 3.0 + 252.0 * encode(shoulder);
                const double noise = (0.28 + 0.004 * level) * random.normal();
                line[3 * x + c] = static_cast<uchar>(std::clamp(std::lround(level + noise), 0L, 255L));
            }
        }
    }
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name)
{
    bool ok = true;
    for (const auto& [suffix, quality] : {std::pair{"png", 0}, std::pair{"jpg", 90}}) {
        const QString path = folder + '/' + name + '.' + suffix;
        QImageWriter writer(path, suffix);
        writer.setQuality(quality);
        if (!writer.write(image)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            ok = false;
        }
    }
    return ok;
}

double absorptionDip(double nm, double centre, double halfWidth, double depth)
{
    const double d = (nm - centre) / halfWidth;
    return depth * std::exp(-0.5 * d * d);
}

// Transmittance of the coloured solution.
double solution(double nm)
{
    return 0.97 * (1.0 - absorptionDip(nm, 520.0, 32.0, 0.75)) * (1.0 - absorptionDip(nm, 660.0, 16.0, 0.45));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    // Relative line strengths of a compact fluorescent lamp as a webcam sees it.
    const std::vector<Line> lamp{
        {404.7, 0.35}, {435.8, 0.75}, {487.7, 0.45}, {546.1, 2.6},
        {577.0, 0.14}, {579.1, 0.14}, {611.6, 2.2},
    };
    Plane lines = renderLines(lamp, 0.9);
    blur(lines, kBlurSigma);
    addStrayLight(lines, 0.02);

    Plane white = renderContinuum(tungsten);
    blur(white, kBlurSigma);
    addStrayLight(white, 0.004);

    Plane cell = renderContinuum([](double nm) { return tungsten(nm) * solution(nm); });
    blur(cell, kBlurSigma);
    addStrayLight(cell, 0.004);

    bool ok = save(expose(lines, 1.0, 0x5EED0001), folder, "lamp");
    ok = save(expose(white, 0.55, 0x5EED0002), folder, "reference") && ok;
    ok = save(expose(cell, 0.55, 0x5EED0003), folder, "sample") && ok;

    std::printf("band centre line: y = %.3f at x = %.3f, climbing %.2f degrees to the right\n",
                kCentreY, kCentreX, kTiltDegrees);
    for (double nm : {400.0, 435.8, 546.1, 611.6, 720.0})
        std::printf("%6.1f nm at x = %.2f, y = %.2f\n", nm, nmToCentreX(nm), centreY(nmToCentreX(nm)));
    return ok ? 0 : 1;
}
