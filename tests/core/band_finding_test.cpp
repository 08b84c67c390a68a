#include "core/band_finding.h"
#include "support/test_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

// A spectrum's strip from its blue end to its red end, `width` across with
// soft edges, over a dark noisy background; its colour runs violet, blue,
// green, yellow, red along it.  With `lines`, only narrow bright lines show,
// as a lamp's.
struct Strip {
    double xBlue, yBlue, xRed, yRed;
    double width;
    bool lines = false;
    int noise = 12;
};

TestRaster render(int w, int h, const Strip& s, unsigned seed = 1)
{
    TestRaster r(w, h);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> grain(0, s.noise);
    const double dx = s.xRed - s.xBlue, dy = s.yRed - s.yBlue;
    const double length = std::hypot(dx, dy);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double along = ((x - s.xBlue) * dx + (y - s.yBlue) * dy) / length;  // 0 at blue, length at red
            const double across = std::fabs((x - s.xBlue) * dy - (y - s.yBlue) * dx) / length;
            double level = 0;
            if (along >= 0 && along <= length && across <= s.width / 2 + 2) {
                level = across <= s.width / 2 ? 1.0 : (s.width / 2 + 2 - across) / 2;
                if (s.lines) {
                    const double phase = std::fmod(along / length * 6.0, 1.0);
                    level *= std::exp(-std::pow((phase - 0.5) / 0.04, 2));
                }
            }
            const double f = along / length;  // colour along the strip
            const double red = std::clamp(2 * f - 0.6, 0.0, 1.0) + (f < 0.15 ? 0.5 - 2 * f : 0);
            const double green = 1 - std::fabs(f - 0.5) * 2.2;
            const double blue = std::clamp(1.0 - 2 * f, 0.0, 1.0);
            const auto channel = [&](double c) {
                return std::uint8_t(std::clamp(int(std::lround(220 * level * std::max(0.0, c))) + grain(rng), 0, 255));
            };
            r.set(x, y, channel(blue), channel(green), channel(red));
        }
    return r;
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
}
