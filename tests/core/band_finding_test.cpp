// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/band_finding.h"
#include "core/extraction.h"
#include "core/geometry.h"
#include "core/limits.h"
#include "support/test_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A spectrum's strip from its blue end to its red end, `width` across with
// soft edges, over a dark noisy background; its colour runs violet, blue,
// green, yellow, red along it.  With `lines`, only narrow bright lines show,
// as a lamp's.  With `fade`, the light falls over that fraction of the length
// at each end to a fifth at the very end.
struct Strip {
    double xBlue, yBlue, xRed, yRed;
    double width;
    bool lines = false;
    int noise = 12;
    double fade = 0;
};

// A picture being drawn, channel levels 0 to 255 before the camera's grain;
// what is drawn later covers what was there where it is brighter.
class Canvas final {
public:
    Canvas(int w, int h) : w_(w), h_(h), bgr_(std::size_t(w) * h) {}

    void light(int x, int y, double b, double g, double r)
    {
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return;
        auto& p = bgr_[std::size_t(y) * w_ + x];
        p = {std::max(p[0], b), std::max(p[1], g), std::max(p[2], r)};
    }

    void strip(const Strip& s, double gain = 1)
    {
        const double dx = s.xRed - s.xBlue, dy = s.yRed - s.yBlue;
        const double length = std::hypot(dx, dy);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const double along = ((x - s.xBlue) * dx + (y - s.yBlue) * dy) / length;  // 0 at blue, length at red
                const double across = std::fabs((x - s.xBlue) * dy - (y - s.yBlue) * dx) / length;
                if (along < 0 || along > length || across > s.width / 2 + 2)
                    continue;
                double level = across <= s.width / 2 ? 1.0 : (s.width / 2 + 2 - across) / 2;
                if (s.lines) {
                    const double phase = std::fmod(along / length * 6.0, 1.0);
                    level *= std::exp(-std::pow((phase - 0.5) / 0.04, 2));
                }
                const double f = along / length;  // colour along the strip
                if (s.fade > 0)
                    level *= 0.2 + 0.8 * std::min(1.0, std::min(f, 1 - f) / s.fade);
                const double red = std::clamp(2 * f - 0.6, 0.0, 1.0) + (f < 0.15 ? 0.5 - 2 * f : 0);
                const double green = 1 - std::fabs(f - 0.5) * 2.2;
                const double blue = std::clamp(1.0 - 2 * f, 0.0, 1.0);
                const auto channel = [&](double c) { return 220 * gain * level * std::max(0.0, c); };
                light(x, y, channel(blue), channel(green), channel(red));
            }
    }

    // A lamp's glare: white, burnt out in the middle, a soft rim.
    void glare(double cx, double cy, double radius)
    {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const double d = std::hypot(x - cx, y - cy) / radius;
                const double level = d < 0.6 ? 255 : 255 * std::exp(-std::pow((d - 0.6) / 0.3, 2));
                light(x, y, level, level * 0.97, level * 0.92);
            }
    }

    // A drawn line of one colour, `thickness` pixels across.
    void line(double x0, double y0, double x1, double y1, double thickness, double b, double g, double r)
    {
        const double length = std::hypot(x1 - x0, y1 - y0);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const double along = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / length;
                const double across = std::fabs((x - x0) * (y1 - y0) - (y - y0) * (x1 - x0)) / length;
                if (along >= 0 && along <= length && across <= thickness / 2)
                    light(x, y, b, g, r);
            }
    }

    // A label: letters of three strokes each, `size` high, from (x, y).
    void label(double x, double y, int letters, double size, double b, double g, double r)
    {
        for (int k = 0; k < letters; ++k) {
            const double left = x + k * 0.8 * size;
            line(left, y, left, y + size, 2, b, g, r);
            line(left, y, left + 0.5 * size, y, 2, b, g, r);
            line(left, y + 0.5 * size, left + 0.4 * size, y + 0.5 * size, 2, b, g, r);
        }
    }

    // The same picture turned over its diagonal: rows become columns.
    Canvas transposed() const
    {
        Canvas t(h_, w_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                t.bgr_[std::size_t(x) * h_ + y] = bgr_[std::size_t(y) * w_ + x];
        return t;
    }

    TestRaster photograph(int noise, unsigned seed = 1) const
    {
        TestRaster r(w_, h_);
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> grain(0, noise);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const auto& p = bgr_[std::size_t(y) * w_ + x];
                const auto channel = [&](double c) { return std::uint8_t(std::clamp(int(std::lround(c)) + grain(rng), 0, 255)); };
                const std::uint8_t b = channel(p[0]), g = channel(p[1]), red = channel(p[2]);
                r.set(x, y, b, g, red);
            }
        return r;
    }

private:
    int w_, h_;
    std::vector<std::array<double, 3>> bgr_;
};

TestRaster render(int w, int h, const Strip& s, unsigned seed = 1)
{
    Canvas c(w, h);
    c.strip(s);
    return c.photograph(s.noise, seed);
}

// Extracting the proposed band at the proposed width, as the window and the
// batch tool do next.
void extractProposal(const BandProposal& band, const RasterView& picture)
{
    TSpectrum spectrum;
    spectrum.xminpixel = band.xBlue;
    spectrum.yminpixel = band.yBlue;
    spectrum.xmaxpixel = band.xRed;
    spectrum.ymaxpixel = band.yRed;
    spectrum.MinLambda = 400;
    spectrum.MaxLambda = 700;
    MessageLog log;
    extractspectrum(spectrum, picture, band.width, log);
}

}  // namespace

TEST(BandFinding, StripsAtAnyAngleAreFoundTheRightWayRound)
{
    const struct Case {
        const char* name;
        int w, h;
        Strip strip;
    } cases[] = {
        {"horizontal", 640, 240, {100, 120, 560, 120, 60}},
        {"tilted", 800, 240, {97, 127, 685, 113, 80}},
        {"reversed", 640, 240, {560, 110, 90, 130, 50}},
        {"vertical", 240, 640, {120, 60, 118, 580, 40}},
        {"thirty degrees", 700, 500, {80, 420, 600, 120, 30}},
        {"steep and reversed", 400, 600, {300, 560, 120, 50, 25}},
        {"lamp lines", 700, 240, {80, 120, 620, 110, 70, true}},
        {"noisy", 640, 240, {100, 120, 560, 120, 60, false, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestRaster picture = render(c.w, c.h, c.strip);
        const std::optional<BandProposal> band = findBand(picture.view());
        ASSERT_TRUE(band.has_value());
        const Strip& s = c.strip;
        // A lamp's strip shows from its first line to its last, a twelfth
        // of the length in from each end.
        const double in = s.lines ? 1.0 / 12 : 0.0;
        const double xBlue = s.xBlue + in * (s.xRed - s.xBlue), yBlue = s.yBlue + in * (s.yRed - s.yBlue);
        const double xRed = s.xRed - in * (s.xRed - s.xBlue), yRed = s.yRed - in * (s.yRed - s.yBlue);
        const double length = std::hypot(xRed - xBlue, yRed - yBlue);
        EXPECT_LT(std::hypot(band->xBlue - xBlue, band->yBlue - yBlue), 0.03 * length)
            << band->xBlue << "," << band->yBlue;
        EXPECT_LT(std::hypot(band->xRed - xRed, band->yRed - yRed), 0.03 * length)
            << band->xRed << "," << band->yRed;
        EXPECT_EQ(band->width % 2, 1);
        EXPECT_NEAR(band->width, std::min(s.width, 99.0), 0.25 * s.width + 3);
        EXPECT_NO_THROW(extractProposal(*band, picture.view()));
    }
}

// What real photographs add to the strip: drawings over it, glare, a
// reflection, a strip too big or too short for the usual shape, a strip at
// the picture's edge.  Each is tried as drawn and turned to run down the
// picture.
TEST(BandFinding, TroubleOnPhotographsLeavesTheStripItsEnds)
{
    const struct Case {
        const char* name;
        int w, h;
        Strip strip;
        void (*more)(Canvas&);
    } cases[] = {
        {"a line along it and a label beyond its red end", 640, 240, {100, 120, 540, 120, 40},
         [](Canvas& c) {
             c.line(0, 128, 639, 128, 2, 40, 230, 230);
             c.label(560, 108, 4, 24, 40, 230, 230);
         }},
        {"a label beyond its blue end", 640, 240, {140, 120, 600, 120, 40},
         [](Canvas& c) { c.label(20, 108, 5, 24, 240, 240, 240); }},
        {"glare against its blue end", 640, 240, {160, 120, 600, 120, 40}, [](Canvas& c) { c.glare(90, 120, 70); }},
        {"glare beside it", 640, 320, {120, 100, 560, 100, 40}, [](Canvas& c) { c.glare(330, 240, 90); }},
        {"a dimmer tilted reflection beside it", 640, 320, {100, 110, 540, 110, 40},
         [](Canvas& c) {
             Strip reflection{110, 190, 550, 240, 40};
             c.strip(reflection, 0.45);
         }},
        {"a dimmer reflection right against it", 640, 240, {100, 90, 540, 90, 40},
         [](Canvas& c) {
             Strip reflection{104, 130, 544, 130, 40};
             c.strip(reflection, 0.45);
         }},
        {"filling most of the picture, dim ends", 640, 160, {20, 80, 620, 80, 150, false, 12, 0.15}, nullptr},
        {"shorter than it is wide", 400, 500, {100, 250, 300, 250, 300}, nullptr},
        {"as high as the picture", 640, 66, {60, 33, 580, 33, 80}, nullptr},
        {"wide and tilted at the picture's edge", 640, 200, {80, 150, 560, 172, 60}, nullptr},
    };
    for (const Case& c : cases)
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (turned ? ", running down" : ""));
            Canvas canvas(c.w, c.h);
            canvas.strip(c.strip);
            if (c.more)
                c.more(canvas);
            const TestRaster picture = (turned ? canvas.transposed() : canvas).photograph(c.strip.noise);
            const std::optional<BandProposal> band = findBand(picture.view());
            ASSERT_TRUE(band.has_value());
            Strip s = c.strip;
            if (turned)
                s = {s.yBlue, s.xBlue, s.yRed, s.xRed, s.width};
            const double length = std::hypot(s.xRed - s.xBlue, s.yRed - s.yBlue);
            EXPECT_LT(std::hypot(band->xBlue - s.xBlue, band->yBlue - s.yBlue), 0.03 * length)
                << band->xBlue << "," << band->yBlue;
            EXPECT_LT(std::hypot(band->xRed - s.xRed, band->yRed - s.yRed), 0.03 * length)
                << band->xRed << "," << band->yRed;
            // The centre line runs inside the strip.
            const double midX = 0.5 * (band->xBlue + band->xRed), midY = 0.5 * (band->yBlue + band->yRed);
            const double off = std::fabs((midX - s.xBlue) * (s.yRed - s.yBlue) - (midY - s.yBlue) * (s.xRed - s.xBlue))
                               / length;
            EXPECT_LT(off, s.width / 2) << midX << "," << midY;
            EXPECT_EQ(band->width % 2, 1);
            EXPECT_GE(band->width, kNarrowestBand);
            EXPECT_LE(band->width, kWidestBand);
            EXPECT_NO_THROW(extractProposal(*band, picture.view())) << "width " << band->width;
        }
}

TEST(BandFinding, NothingStandsOutOfNoise)
{
    Strip none{0, 0, 1, 0, 0};
    none.noise = 30;
    TestRaster noise = render(300, 200, none);
    EXPECT_FALSE(findBand(noise.view()).has_value());
    EXPECT_FALSE(findBand(TestRaster(300, 200, 40, 40, 40).view()).has_value());
    EXPECT_FALSE(findBand(TestRaster(4, 4, 255, 255, 255).view()).has_value());

    // A strip of one colour is no spectrum: a thick line drawn in red, or in
    // yellow, across a dark picture gives no band rather than a wrong one.
    for (const auto& [b, g, r] : {std::tuple{20, 30, 230}, {20, 220, 230}}) {
        TestRaster line(400, 120, 10, 10, 10);
        for (int y = 50; y < 70; ++y)
            for (int x = 20; x < 380; ++x)
                line.set(x, y, std::uint8_t(b), std::uint8_t(g), std::uint8_t(r));
        EXPECT_FALSE(findBand(line.view()).has_value()) << r << "," << g << "," << b;
    }
}

// A band fits its picture: its ends and the ends of its width's lines lie
// inside, and its extraction reads no row outside.
void expectFits(const BandProposal& band, const RasterView& picture)
{
    const int w = picture.width, h = picture.height;
    const auto corners = findcorners(band.xBlue, band.yBlue, band.xRed, band.yRed, band.width / 2,
                                     bandDirection(band.xBlue, band.yBlue, band.xRed, band.yRed));
    for (const IntPoint& c : {IntPoint{band.xBlue, band.yBlue}, IntPoint{band.xRed, band.yRed}, corners[0], corners[1],
                              corners[2], corners[3]}) {
        EXPECT_TRUE(c.x >= 0 && c.x < w && c.y >= 0 && c.y < h)
            << c.x << "," << c.y << " of the band " << band.xBlue << "," << band.yBlue << " to " << band.xRed << ","
            << band.yRed << ", width " << band.width;
    }
    EXPECT_NO_THROW(extractProposal(band, picture))
        << band.xBlue << "," << band.yBlue << " to " << band.xRed << "," << band.yRed << ", width " << band.width;
}

// A proposal always fits its picture: its ends and the width's lines
// across them lie inside, so the extraction that follows reads only the
// picture's pixels.  Strips that run out of the picture, across each edge
// at several angles, with either end outside.
TEST(BandFinding, AProposalForAStripCutByAnEdgeFitsThePicture)
{
    constexpr int kW = 480, kH = 320;
    const double cx = kW / 2.0, cy = kH / 2.0;
    const struct {
        const char* name;
        double nx, ny;  // the edge's outward direction
        double toEdge;  // from the centre
    } edges[] = {{"right", 1, 0, cx}, {"left", -1, 0, cx}, {"bottom", 0, 1, cy}, {"top", 0, -1, cy}};
    for (const auto& edge : edges)
        for (const double degrees : {-30.0, -20.0, 20.0, 30.0, 60.0})
            for (const bool redOutside : {true, false})
                for (const double width : {40.0, 90.0}) {
                    const double a = degrees * 3.14159265358979 / 180;
                    const double dx = edge.nx * std::cos(a) - edge.ny * std::sin(a);
                    const double dy = edge.nx * std::sin(a) + edge.ny * std::cos(a);
                    // From well inside to 60 pixels beyond the edge, along the tilt.
                    const double reach = edge.toEdge / std::max(0.3, std::cos(a)) + 60;
                    const double inX = cx - 120 * dx, inY = cy - 120 * dy;
                    const double outX = cx + reach * dx, outY = cy + reach * dy;
                    Strip s{inX, inY, outX, outY, width};
                    if (!redOutside)
                        s = {outX, outY, inX, inY, width};
                    SCOPED_TRACE(std::string(edge.name) + " edge at " + std::to_string(int(degrees)) + " degrees, " +
                                 (redOutside ? "red" : "blue") + " end outside, width " + std::to_string(int(width)));
                    const TestRaster picture = render(kW, kH, s);
                    const std::optional<BandProposal> band = findBand(picture.view());
                    ASSERT_TRUE(band.has_value());
                    // Still the strip's band: its middle on the strip, most of its length kept.
                    const double midX = 0.5 * (band->xBlue + band->xRed), midY = 0.5 * (band->yBlue + band->yRed);
                    EXPECT_LT(std::fabs((midX - inX) * dy - (midY - inY) * dx), width / 2) << midX << "," << midY;
                    EXPECT_GT(std::hypot(band->xRed - band->xBlue, band->yRed - band->yBlue), 100);
                    expectFits(*band, picture.view());
                    // At the width a run fixes, narrower or wider, it still fits.
                    for (const std::int32_t fixed : {kNarrowestBand, 21, kWidestBand}) {
                        SCOPED_TRACE("refitted at width " + std::to_string(fixed));
                        const std::optional<BandProposal> refitted = fittedBand(*band, fixed, kW, kH);
                        ASSERT_TRUE(refitted.has_value());
                        EXPECT_EQ(refitted->width, fixed);
                        expectFits(*refitted, picture.view());
                    }
                }
}

// Noise has no strip: whatever its kind and the picture's size, no band is
// proposed.
TEST(BandFinding, NoiseOfAnyKindGivesNoBand)
{
    enum class Noise { uniform, faintOnDark, strongOnGrey, saltAndPepper, colouredSaltAndPepper };
    const struct {
        Noise noise;
        const char* name;
    } kinds[] = {{Noise::uniform, "uniform"},
                 {Noise::faintOnDark, "faint Gaussian on a dark ground"},
                 {Noise::strongOnGrey, "strong Gaussian on grey"},
                 {Noise::saltAndPepper, "salt and pepper"},
                 {Noise::colouredSaltAndPepper, "coloured salt and pepper"}};
    for (const auto& kind : kinds)
        for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
            for (const auto& [w, h] : {std::pair{32, 24}, {64, 48}, {160, 120}, {320, 240}}) {
                SCOPED_TRACE(std::string(kind.name) + ", seed " + std::to_string(seed) + ", " + std::to_string(w) + "x" +
                             std::to_string(h));
                std::mt19937 rng(seed);
                std::uniform_int_distribution<int> any(0, 255);
                std::normal_distribution<double> gauss(0, 1);
                std::uniform_real_distribution<double> chance(0, 1);
                const auto level = [](double v) { return std::uint8_t(std::clamp(int(std::lround(v)), 0, 255)); };
                TestRaster picture(w, h);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const double c = chance(rng);
                        switch (kind.noise) {
                        case Noise::uniform:
                            picture.set(x, y, level(any(rng)), level(any(rng)), level(any(rng)));
                            break;
                        case Noise::faintOnDark:
                            picture.set(x, y, level(10 + 8 * gauss(rng)), level(10 + 8 * gauss(rng)),
                                        level(10 + 8 * gauss(rng)));
                            break;
                        case Noise::strongOnGrey:
                            picture.set(x, y, level(60 + 50 * gauss(rng)), level(60 + 50 * gauss(rng)),
                                        level(60 + 50 * gauss(rng)));
                            break;
                        case Noise::saltAndPepper: {
                            const std::uint8_t v = c < 0.05 ? 255 : c < 0.1 ? 0 : 40;
                            picture.set(x, y, v, v, v);
                            break;
                        }
                        case Noise::colouredSaltAndPepper:
                            picture.set(x, y, c < 0.04 ? 255 : 20, c >= 0.04 && c < 0.08 ? 255 : 20,
                                        c >= 0.08 && c < 0.12 ? 255 : 20);
                            break;
                        }
                    }
                const std::optional<BandProposal> band = findBand(picture.view());
                EXPECT_FALSE(band.has_value()) << band->xBlue << "," << band->yBlue << " to " << band->xRed << ","
                                               << band->yRed << " width " << band->width;
            }
}
