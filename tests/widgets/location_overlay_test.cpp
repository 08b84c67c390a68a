// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls.h"
#include "widgets/location_overlay.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kLime = qRgb(0, 255, 0);
const QRgb kGreen = qRgb(0, 128, 0);

// No pixel of the pattern has an outline colour, and neighbours differ, so a
// missed or misplaced restore shows.
QImage patterned(int width, int height, int seed = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 13 + seed) % 256, 10 + (x * 3 + y * 5 + seed) % 100,
                                      (x * y + seed) % 256));
    return image;
}

TSpectrum band(std::int32_t xBlue, std::int32_t yBlue, std::int32_t xRed, std::int32_t yRed, std::int32_t width)
{
    TSpectrum s;
    s.xminpixel = xBlue;
    s.yminpixel = yBlue;
    s.xmaxpixel = xRed;
    s.ymaxpixel = yRed;
    s.pixheight = width;
    return s;
}

// Empty when both rasters hold the same bytes, the unused fourth byte included.
std::string firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return "size differs";
    if (actual.format() != expected.format())
        return "format differs";
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (std::memcmp(actual.constScanLine(y) + 4 * x, expected.constScanLine(y) + 4 * x, 4) != 0)
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       std::to_string(actual.pixel(x, y)) + ", expected " + std::to_string(expected.pixel(x, y));
    return {};
}

// The expected picture, painted pixel by pixel from explicit lists.
struct Expected {
    QImage image;

    void set(long long x, long long y, QRgb colour)
    {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            image.setPixel(int(x), int(y), colour);
    }
    void square(long long cx, long long cy, QRgb colour)
    {
        for (long long k = -4; k <= 3; ++k) {
            set(cx + k, cy - 4, colour);
            set(cx + k, cy + 3, colour);
            set(cx - 4, cy + k, colour);
            set(cx + 3, cy + k, colour);
        }
    }
};

QImage drawn(const QImage& working, const TSpectrum& s, bool* fits = nullptr)
{
    LocationOverlay overlay;
    const bool ok = overlay.draw(working.size(), s);
    if (fits)
        *fits = ok;
    return withOutline(working, overlay.pixels());
}

std::vector<OutlinePixel> drawnPixels(const QImage& working, const TSpectrum& s)
{
    LocationOverlay overlay;
    overlay.draw(working.size(), s);
    return overlay.pixels();
}

}  // namespace

TEST(LocationOverlay, BothEndsOnOnePixelGiveTheBlueSquareOnly)
{
    const QImage working = patterned(kWidth, kHeight);
    for (const int width : {1, 5, 9}) {
        Expected expected{working.copy()};
        expected.square(20, 15, kBlue);
        bool fits = false;
        const QImage displayed = drawn(working, band(20, 15, 20, 15, width), &fits);
        EXPECT_TRUE(fits);
        EXPECT_EQ(firstDifference(displayed, expected.image), "") << "width " << width;
    }
}

// After the first click the other end is still at (0, 0), where the fields
// start: no line runs to the picture's corner, the marked end shows alone.
TEST(LocationOverlay, AnEndStillAtTheOriginIsNotDrawnNorJoined)
{
    const QImage working = patterned(kWidth, kHeight);
    const struct {
        int x0, y0, x1, y1;
        QRgb colour;  // of the one square drawn
        int cx, cy;
    } cases[] = {{20, 15, 0, 0, kBlue, 20, 15}, {0, 0, 30, 20, kRed, 30, 20}};
    for (const auto& c : cases) {
        Expected expected{working.copy()};
        expected.square(c.cx, c.cy, c.colour);
        EXPECT_EQ(firstDifference(drawn(working, band(c.x0, c.y0, c.x1, c.y1, 9)), expected.image), "")
            << "(" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")";
    }
    // Neither end marked: nothing at all.
    EXPECT_TRUE(drawnPixels(working, band(0, 0, 0, 0, 9)).empty());
}

TEST(LocationOverlay, HorizontalBandGetsWidthLinesAboveAndBelow)
{
    const struct {
        int width;
        int shift;  // 0: no width lines
    } cases[] = {{1, 0}, {4, 0}, {5, 2}, {6, 3}, {8, 4}, {99, 49}};
    const QImage working = patterned(kWidth, kHeight);
    for (const auto& c : cases) {
        Expected expected{working.copy()};
        expected.square(50, 20, kRed);
        expected.square(8, 20, kBlue);
        for (int x = 8; x < 50; ++x) {
            expected.set(x, 20, kLime);
            if (c.shift > 0) {
                expected.set(x, 20 - c.shift, kGreen);
                expected.set(x, 20 + c.shift, kGreen);
            }
        }
        const QImage displayed = drawn(working, band(8, 20, 50, 20, c.width));
        EXPECT_EQ(firstDifference(displayed, expected.image), "") << "width " << c.width;
    }

    // The pane layout: blue, green, red, then 0xFF.
    const QImage displayed = drawn(working, band(8, 20, 50, 20, 1));
    const uchar* corner = displayed.constScanLine(16) + 4 * 53;
    EXPECT_EQ(std::vector<uchar>(corner, corner + 4), (std::vector<uchar>{0, 0, 255, 0xFF}));
}

TEST(LocationOverlay, DiagonalAndSteepBandsGetWidthLinesLeftAndRight)
{
    const QImage working = patterned(kWidth, kHeight);
    const struct {
        int x0, y0, x1, y1;
    } diagonals[] = {{10, 8, 30, 28}, {30, 8, 10, 28}, {40, 35, 20, 15}, {12, 30, 20, 2}};
    for (const auto& d : diagonals) {
        const int sx = d.x1 > d.x0 ? 1 : -1;
        const int sy = d.y1 > d.y0 ? 1 : -1;
        const int steps = std::abs(d.x1 - d.x0);
        const int across = std::abs(d.y1 - d.y0);
        Expected expected{working.copy()};
        expected.square(d.x1, d.y1, kRed);
        expected.square(d.x0, d.y0, kBlue);
        if (steps == across) {
            for (int j = 0; j < steps; ++j)
                expected.set(d.x0 + sx * j, d.y0 + sy * j, kLime);
            for (int j = 0; j < steps; ++j) {
                expected.set(d.x0 + sx * j - 2, d.y0 + sy * j, kGreen);
                expected.set(d.x0 + sx * j + 2, d.y0 + sy * j, kGreen);
            }
        } else {
            // (12, 30) to (20, 2): 28 rows up, 8 columns right, each row's column
            // the nearest to 12 + 2j / 7 (no halves occur); listed by hand.
            const int xs[] = {12, 12, 13, 13, 13, 13, 14, 14, 14, 15, 15, 15, 15, 16,
                              16, 16, 17, 17, 17, 17, 18, 18, 18, 19, 19, 19, 19, 20};
            ASSERT_EQ(across, 28);
            for (int j = 0; j < across; ++j)
                expected.set(xs[j], d.y0 + sy * j, kLime);
            for (int j = 0; j < across; ++j) {
                expected.set(xs[j] - 2, d.y0 + sy * j, kGreen);
                expected.set(xs[j] + 2, d.y0 + sy * j, kGreen);
            }
        }
        const QImage displayed = drawn(working, band(d.x0, d.y0, d.x1, d.y1, 5));
        EXPECT_EQ(firstDifference(displayed, expected.image), "")
            << "(" << d.x0 << ", " << d.y0 << ") to (" << d.x1 << ", " << d.y1 << ")";
    }
}

// An ideal position exactly half-way between two pixels takes the one on the
// start's side, so a line and its reverse differ there.
TEST(LocationOverlay, HalfwayStepsLeanTowardsTheStart)
{
    const struct {
        int x0, y0, x1, y1;
        bool acrossX;
        int minor[8];  // the minor coordinate after 0..7 steps
    } lines[] = {
        {20, 4, 22, 12, false, {20, 20, 20, 21, 21, 21, 21, 22}},
        {22, 12, 20, 4, false, {22, 22, 22, 21, 21, 21, 21, 20}},
        {10, 30, 18, 32, true, {30, 30, 30, 31, 31, 31, 31, 32}},
        {18, 32, 10, 30, true, {32, 32, 32, 31, 31, 31, 31, 30}},
        {40, 10, 32, 8, true, {10, 10, 10, 9, 9, 9, 9, 8}},
    };
    const QImage working = patterned(kWidth, kHeight);
    for (const auto& l : lines) {
        Expected expected{working.copy()};
        expected.square(l.x1, l.y1, kRed);
        expected.square(l.x0, l.y0, kBlue);
        const int majorStep = l.acrossX ? (l.x1 > l.x0 ? 1 : -1) : (l.y1 > l.y0 ? 1 : -1);
        for (int j = 0; j < 8; ++j) {
            if (l.acrossX)
                expected.set(l.x0 + majorStep * j, l.minor[j], kLime);
            else
                expected.set(l.minor[j], l.y0 + majorStep * j, kLime);
        }
        const QImage displayed = drawn(working, band(l.x0, l.y0, l.x1, l.y1, 1));
        EXPECT_EQ(firstDifference(displayed, expected.image), "")
            << "(" << l.x0 << ", " << l.y0 << ") to (" << l.x1 << ", " << l.y1 << ")";
    }
}

// Clipping leaves exactly the pixels that the same outline has inside the
// picture when drawn on a larger picture with room all round.
TEST(LocationOverlay, ClippedOutlineEqualsTheVisiblePartOfTheWholeOne)
{
    constexpr int margin = 300;
    const QImage big = patterned(kWidth + 2 * margin, kHeight + 2 * margin);
    const QImage working = big.copy(margin, margin, kWidth, kHeight);
    const struct {
        int x0, y0, x1, y1, width;
    } cases[] = {
        {-3, 20, 40, 22, 9},        // left edge
        {10, 10, 60, 15, 7},        // right edge, red end at x = width
        {30, -2, 35, 30, 11},       // top edge, steep
        {5, 38, 55, 40, 5},         // bottom edge, red end at y = height
        {-200, -150, 59, 39, 21},   // from far above and left into the corner
        {250, -100, 0, 39, 99},     // from far right and above
        {30, 20, -120, -80, 13},    // red end at negative coordinates
        {-100, 50, -50, -10, 31},   // wholly outside
        {-100, 45, 60, -5, 17},     // crossing from outside to outside
        {-50, 0, 60, 0, 5},         // along the top row
        {0, -50, 0, 40, 5},         // along the left column
        {59, 100, 59, 39, 1},       // into the bottom-right pixel
        {70, 45, 60, 40, 8},        // squares only just outside
    };
    for (const auto& c : cases) {
        bool fits = false;
        const QImage clipped = drawn(working, band(c.x0, c.y0, c.x1, c.y1, c.width), &fits);
        EXPECT_TRUE(fits);
        const QImage whole =
            drawn(big, band(c.x0 + margin, c.y0 + margin, c.x1 + margin, c.y1 + margin, c.width))
                .copy(margin, margin, kWidth, kHeight);
        EXPECT_EQ(firstDifference(clipped, whole), "")
            << "(" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ") width " << c.width;
    }
}

TEST(LocationOverlay, EndsAtTheLimitsOfTheCoordinates)
{
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    const QImage working = patterned(kWidth, kHeight);

    {  // 45 degrees through the whole picture: width lines left and right
        Expected expected{working.copy()};
        for (int k = 0; k < kHeight; ++k) {
            expected.set(k, k, kLime);
            expected.set(k - 2, k, kGreen);
            expected.set(k + 2, k, kGreen);
        }
        EXPECT_EQ(firstDifference(drawn(working, band(hi, hi, lo, lo, 5)), expected.image), "");
    }
    {  // across the picture from far right to far left, rising 20 rows on the way
        Expected expected{working.copy()};
        for (int x = 0; x < kWidth; ++x) {
            expected.set(x, 20, kLime);
            expected.set(x, 18, kGreen);
            expected.set(x, 22, kGreen);
        }
        EXPECT_EQ(firstDifference(drawn(working, band(hi, 10, lo, 30, 5)), expected.image), "");
    }
    {  // blue end far to the right, red end inside
        Expected expected{working.copy()};
        expected.square(30, 20, kRed);
        for (int x = 31; x < kWidth; ++x) {
            expected.set(x, 20, kLime);
            expected.set(x, 18, kGreen);
            expected.set(x, 22, kGreen);
        }
        EXPECT_EQ(firstDifference(drawn(working, band(hi, 20, 30, 20, 5)), expected.image), "");
    }
    {  // from the far top-left corner into (59, 39): one lime pixel per column, nearest the ideal line
        const QImage displayed = drawn(working, band(lo, lo, 59, 39, 99));
        const long double dx = 59.0L - lo;
        const long double dy = 39.0L - lo;
        for (int x = 0; x < 59; ++x) {
            const long double ideal = 39.0L - (59 - x) * dy / dx;
            int found = 0;
            for (int y = 0; y < kHeight; ++y) {
                if (displayed.pixel(x, y) == kLime) {
                    ++found;
                    EXPECT_LE(std::fabs(double(y - ideal)), 0.5) << "column " << x;
                }
            }
            EXPECT_EQ(found, ideal > -0.5L && ideal < kHeight - 0.5L ? 1 : 0) << "column " << x;
        }
    }
}

TEST(LocationOverlay, RedEndBeyondThePictureDrawsNothing)
{
    const QImage working = patterned(kWidth, kHeight);
    const struct {
        int xRed, yRed;
        bool fits;
        int probeX, probeY;  // a pixel that shows the red square when drawn
    } cases[] = {
        {60, 20, true, 56, 16},  {61, 20, false, 57, 16}, {30, 40, true, 26, 36},
        {30, 41, false, 26, 37}, {60, 40, true, 59, 36},  {61, 41, false, 57, 37},
        {-4, -4, true, -1, -1},  {1000, 5, false, 0, 0},
    };
    for (const auto& c : cases) {
        LocationOverlay overlay;
        ASSERT_TRUE(overlay.draw(working.size(), band(10, 10, 40, 30, 9)));
        const bool fits = overlay.draw(working.size(), band(12, 15, c.xRed, c.yRed, 1));
        const QImage displayed = withOutline(working, overlay.pixels());
        EXPECT_EQ(fits, c.fits) << c.xRed << ", " << c.yRed;
        if (c.fits) {
            EXPECT_NE(firstDifference(displayed, working), "");
            if (c.probeX >= 0) {
                EXPECT_EQ(displayed.pixel(c.probeX, c.probeY), kRed) << c.xRed << ", " << c.yRed;
            }
        } else {
            EXPECT_EQ(firstDifference(displayed, working), "") << c.xRed << ", " << c.yRed;
        }
    }
}

TEST(LocationOverlay, SuccessiveDrawsMatchDrawingFromScratch)
{
    const QImage working = patterned(kWidth, kHeight, 17);
    const QImage untouched = working.copy();
    LocationOverlay overlay;
    std::uint32_t state = 12345;
    const auto next = [&state](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + int((state >> 8) % std::uint32_t(hi - lo + 1));
    };
    for (int round = 0; round < 400; ++round) {
        const TSpectrum s = band(next(-80, 140), next(-60, 100), next(-80, 70), next(-60, 50), next(1, 99));
        const bool fits = overlay.draw(working.size(), s);
        bool freshFits = false;
        const QImage fresh = drawn(working, s, &freshFits);
        ASSERT_EQ(fits, freshFits) << "round " << round;
        ASSERT_EQ(firstDifference(withOutline(working, overlay.pixels()), fresh), "") << "round " << round;
        // Each pixel once, in row order, inside the picture: what the pane's
        // painting and read-out search rely on.
        const auto& pixels = overlay.pixels();
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            ASSERT_TRUE(pixels[i].x >= 0 && pixels[i].y >= 0 && pixels[i].x < kWidth && pixels[i].y < kHeight);
            if (i > 0) {
                ASSERT_TRUE(pixels[i - 1].y < pixels[i].y || (pixels[i - 1].y == pixels[i].y && pixels[i - 1].x < pixels[i].x))
                    << "round " << round << ", pixel " << i;
            }
        }
    }
    EXPECT_EQ(firstDifference(working, untouched), "");
    overlay.reset();
    EXPECT_TRUE(overlay.pixels().empty());
}

TEST(LocationOverlay, PictureOutsideThePaneLayoutIsShownInIt)
{
    const QImage working = patterned(kWidth, kHeight);
    const QImage shown = withOutline(working.convertToFormat(QImage::Format_ARGB32), drawnPixels(working, band(1, 1, 60, 1, 5)));
    EXPECT_EQ(firstDifference(shown, drawn(working, band(1, 1, 60, 1, 5))), "");
}

TEST(LocationOverlay, PaneWithoutPicture)
{
    const struct {
        int xRed, yRed;
        bool fits;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {-3, -7, true}};
    for (const auto& c : cases) {
        LocationOverlay overlay;
        EXPECT_EQ(overlay.draw(QImage().size(), band(0, 0, c.xRed, c.yRed, 9)), c.fits) << c.xRed << ", " << c.yRed;
        EXPECT_TRUE(overlay.pixels().empty());
        EXPECT_EQ(overlay.draw(QImage().size(), band(5, 5, c.xRed, c.yRed, 9)), c.fits);
        EXPECT_TRUE(overlay.pixels().empty());
        EXPECT_TRUE(withOutline(QImage(), overlay.pixels()).isNull());
    }
}

// The pane shows the working copy itself, never a copy of it, and paints
// and reads out the outline over it.
TEST(PictureView, ShowsTheOutlineOverASharedPicture)
{
    const QImage working = patterned(kWidth, kHeight, 5);
    const TSpectrum s = band(8, 20, 50, 26, 9);
    PictureView view;
    view.setPicture(working);
    EXPECT_EQ(view.picture().constBits(), working.constBits());
    EXPECT_EQ(view.size(), working.size());
    view.setOutline(drawnPixels(working, s));

    const QImage expected = drawn(working, s);
    EXPECT_EQ(firstDifference(view.shownPicture(), expected), "");
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(view.shownPixel(QPoint(x, y)), expected.pixel(x, y)) << x << ", " << y;

    // What reaches the screen, whole and in a part that cuts the outline.
    EXPECT_EQ(firstDifference(view.grab().toImage().convertToFormat(QImage::Format_RGB32), expected), "");
    const QRect part(30, 10, 17, 20);
    EXPECT_EQ(firstDifference(view.grab(part).toImage().convertToFormat(QImage::Format_RGB32), expected.copy(part)),
              "");
    // The working copy was neither written nor detached from.
    EXPECT_EQ(view.picture().constBits(), working.constBits());
    EXPECT_EQ(firstDifference(working, patterned(kWidth, kHeight, 5)), "");

    // A new picture comes without outline.
    view.setPicture(patterned(20, 10));
    EXPECT_TRUE(view.outline().empty());
    EXPECT_EQ(view.size(), QSize(20, 10));
}
