// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/geometry.h"
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Checks half-even rounding and the integer geometry of a band drawn from pixel (xB, yB) to pixel
// (xR, yR). The two helpers chain the calls under test: bandDirection yields the angle,
// findcorners offsets both ends by half the width, orderBox sorts the corners and derives edge
// slopes, and classifyBox picks the orientation. The span functions then turn one picture row into
// an inclusive range of columns. Expected values are literal pixels, so a change in rounding or in
// the order of these steps shows up as a shifted corner or span.
struct Ends {
    std::int32_t xB, yB, xR, yR;
};

// Integer division drops the odd pixel of the width, so width 11 gives a half-width of 5 and
// widths 2 and 3 both give 1.
BandBox boxOf(const Ends& e, std::int32_t width)
{
    return orderBox(findcorners(e.xB, e.yB, e.xR, e.yR, width / 2, bandDirection(e.xB, e.yB, e.xR, e.yR)));
}

// An empty result means the band does not run along an axis, yet its rounded box came out
// untilted. The end points go in beside the direction because a single pixel and a rightward band
// share angle 0.
std::optional<TOrient> boxClass(const Ends& e, std::int32_t width)
{
    return classifyBox(boxOf(e, width), bandDirection(e.xB, e.yB, e.xR, e.yR), e.xB, e.yB, e.xR, e.yR);
}

}  // namespace

// A tie such as 122.5 goes down to 122 while 127.5 goes up to 128. The last case, 2^52 + 1, is
// already an integer; adding a half and truncating would turn it into 2^52 + 2.
TEST(Rounding, TiesGoToTheEvenInteger)
{
    const struct {
        double in;
        double out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999999999999996, 2},
                 {127.5, 128}, {122.5, 122}, {-0.4, 0}, {1e300, 1e300}, {4503599627370497.0, 4503599627370497.0}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    // Casting NaN or an out-of-range double to an integer is undefined in C++, so the conversion
    // must settle these inputs itself: NaN becomes 0 and huge values stick at the nearest limit.
    EXPECT_EQ(roundToInt64(std::nan("")), 0);
    EXPECT_EQ(roundToInt64(1e31), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(roundToInt64(-1e31), std::numeric_limits<std::int64_t>::min());
}

// Length counts pixels with both ends included: the distance is rounded, then 1 is added. Thus
// 141.42 gives 142, and a single pixel has distance 0 but length 1.
TEST(Geometry, PixelDistanceAndBandLength)
{
    const struct {
        Ends e;
        double distance;
        std::int64_t length;
    } cases[] = {
        {{0, 0, 3, 4}, 5.0, 6},
        {{3, 4, 0, 0}, 5.0, 6},
        {{7, 7, 7, 7}, 0.0, 1},
        {{0, 100, 100, 0}, std::sqrt(20000.0), 142},
        {{100, 200, 600, 198}, std::sqrt(250004.0), 501},
        {{100, 300, 130, 100}, std::sqrt(40900.0), 203},
        {{0, 0, 1, 2}, std::sqrt(5.0), 3},  // 2.236 rounds down
        {{0, 0, 2, 1}, std::sqrt(5.0), 3},
        {{0, 0, 1, 1}, std::sqrt(2.0), 2},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(pixdistance(c.e.xB, c.e.yB, c.e.xR, c.e.yR), c.distance);
        EXPECT_EQ(bandLength(c.e.xB, c.e.yB, c.e.xR, c.e.yR), c.length);
    }
    // Ends far apart must not overflow the squared sum.
    EXPECT_DOUBLE_EQ(pixdistance(-1000000, 0, 1000000, 0), 2000000.0);
}

TEST(Geometry, DirectionIsWorkedOutInSinglePrecision)
{
    // Angles in the upper half-turn are the single-precision arc tangent.
    const Ends upper[] = {{0, 4, 3, 0}, {5, 9, 1, 5}, {10, 10, 2, 3}, {0, 1, 1001, 0}, {0, 0, -7, 0}};
    for (const Ends& e : upper) {
        const BandDirection d = bandDirection(e.xB, e.yB, e.xR, e.yR);
        // Rows grow downwards, so the vertical difference is yB - yR, which makes an upward band's
        // angle positive.
        const double exact = std::atan2(static_cast<double>(e.yB - e.yR), e.xR - e.xB);
        // Surviving a round trip through float shows that theta holds a single-precision value
        // although it is stored as a double.
        EXPECT_EQ(static_cast<double>(static_cast<float>(d.theta)), d.theta);
        // Guards against a switch to a double-precision arc tangent, which would pass the
        // tolerance check below but could move angles across a sector limit.
        EXPECT_NE(d.theta, exact);
        EXPECT_NEAR(d.theta, exact, 1e-6);
        // Cosine, sine and tangent must come from the already rounded theta, not from the exact
        // angle, so that all four fields agree.
        EXPECT_DOUBLE_EQ(d.c, std::cos(d.theta));
        EXPECT_DOUBLE_EQ(d.s, std::sin(d.theta));
        EXPECT_DOUBLE_EQ(d.t, std::tan(d.theta));
    }
    // Angles below zero are turned by the approximate full turn.
    const BandDirection down = bandDirection(0, 0, 3, 4);
    // Here atan2 gives about -0.927, so the stored angle is about 5.356.
    EXPECT_NEAR(down.theta, 6.28318530717958 + std::atan2(-4.0, 3.0), 1e-6);
    EXPECT_LT(down.theta, 6.28318530717958);
    // Both ends on one pixel: no direction, angle 0.
    EXPECT_EQ(bandDirection(4, 4, 4, 4).theta, 0.0);
    // Straight up is the single-precision quarter turn, not the exact one.
    EXPECT_EQ(bandDirection(0, 9, 0, 0).theta, static_cast<double>(static_cast<float>(std::numbers::pi / 2)));
}

// Sector limits are uneven, so the cases sit close to them. A rise of 1 in 1001 columns is about
// 0.000999 and counts as horizontal, while 1 in 999 is about 0.001001 and does not. The same small
// slope downwards lands just below a full turn and stays linexdominant. Exact diagonals to the
// right go to lineydominant, those to the left to linexdominant.
TEST(Geometry, LineClassFollowsTheAngleSectors)
{
    const struct {
        Ends e;
        TOrient cls;
    } cases[] = {
        {{5, 5, 5, 5}, TOrient::lineleft},          // one pixel: angle 0, not to the right
        {{5, 5, 9, 5}, TOrient::lineright},
        {{9, 5, 5, 5}, TOrient::lineleft},
        {{5, 9, 5, 1}, TOrient::lineup},
        {{5, 1, 5, 9}, TOrient::linedown},
        {{0, 100, 100, 0}, TOrient::lineydominant},  // diagonal up and right
        {{100, 100, 0, 0}, TOrient::linexdominant},  // up and left
        {{100, 0, 0, 100}, TOrient::linexdominant},  // down and left
        {{0, 0, 100, 100}, TOrient::lineydominant},  // down and right
        {{0, 10, 1001, 9}, TOrient::lineright},      // just under 0.001 above horizontal
        {{0, 10, 1001, 11}, TOrient::linexdominant}, // just under a full turn
        {{0, 10, 999, 9}, TOrient::linexdominant},   // just over 0.001
        {{10, 0, 11, 1200}, TOrient::linedown},      // within 0.001 of vertical
        {{10, 1200, 11, 0}, TOrient::lineup},
        {{0, 0, 10, 3}, TOrient::linexdominant},
        {{0, 0, 3, 10}, TOrient::lineydominant},
        {{10, 0, 0, 3}, TOrient::linexdominant},
        {{10, 10, 7, 0}, TOrient::lineydominant},
    };
    for (const auto& c : cases) {
        const BandDirection d = bandDirection(c.e.xB, c.e.yB, c.e.xR, c.e.yR);
        EXPECT_EQ(classifyLine(d, c.e.xB, c.e.yB, c.e.xR, c.e.yR), c.cls)
            << c.e.xB << "," << c.e.yB << " -> " << c.e.xR << "," << c.e.yR << " theta " << d.theta;
    }
}

TEST(Geometry, NearlyHorizontalBoxWorkedExample)
{
    const Ends e{100, 200, 600, 198};
    const BandDirection d = bandDirection(e.xB, e.yB, e.xR, e.yR);
    EXPECT_LT(d.theta, 0.01);
    // The half-width is passed directly here. With an angle near 0.004 the column offset, 2 *
    // 0.004, rounds to 0 and the row offset to 2, so each end yields corners straight above and
    // below it.
    const auto raw = findcorners(e.xB, e.yB, e.xR, e.yR, 2, d);
    EXPECT_EQ(raw[0], (IntPoint{100, 198}));
    EXPECT_EQ(raw[1], (IntPoint{600, 196}));
    EXPECT_EQ(raw[2], (IntPoint{600, 200}));
    EXPECT_EQ(raw[3], (IntPoint{100, 202}));

    // Ordering puts the topmost corner first and the lowest last, here rows 196, 198, 200 and 202.
    const BandBox box = orderBox(raw);
    ASSERT_TRUE(box.tilted);
    EXPECT_EQ(box.corners[0], (IntPoint{600, 196}));
    EXPECT_EQ(box.corners[1], (IntPoint{100, 198}));
    EXPECT_EQ(box.corners[2], (IntPoint{600, 200}));
    EXPECT_EQ(box.corners[3], (IntPoint{100, 202}));
    // A slope is the number of columns an edge moves left per row down: from (600,196) to
    // (100,198) that is 500 / 2 = 250.
    EXPECT_DOUBLE_EQ(box.kTL, 250.0);
    EXPECT_DOUBLE_EQ(box.kRB, 250.0);
    // Vertical end edges: an infinite slope, inverse slope 0 and no error.
    EXPECT_EQ(box.kLB, 0.0);
    EXPECT_EQ(box.kTR, 0.0);
    EXPECT_EQ(classifyBox(box, d, e.xB, e.yB, e.xR, e.yR), TOrient::xdominant);

    // Row 197 starts at 600 - 250 = 350. From row 198 the left end edge holds the start at 100,
    // and after row 200 the lower long edge pulls the end back to 350 and then 100.
    const ColumnSpan spans[] = {{600, 600}, {350, 600}, {100, 600}, {100, 600},
                                {100, 600}, {100, 350}, {100, 100}};
    for (int r = 196; r <= 202; ++r)
        EXPECT_EQ(spanxdominant(box, r, 1000), spans[r - 196]) << "row " << r;
    // Clipped to the picture's last column.
    EXPECT_EQ(spanxdominant(box, 198, 400), (ColumnSpan{100, 399}));
}

TEST(Geometry, SteepBoxWorkedExample)
{
    const Ends e{100, 300, 130, 100};
    const BandDirection d = bandDirection(e.xB, e.yB, e.xR, e.yR);
    // Width 11 gives half-width 5. At about 81 degrees the offsets 4.94 and 0.74 round to 5
    // columns and 1 row.
    const BandBox box = boxOf(e, 11);
    ASSERT_TRUE(box.tilted);
    EXPECT_EQ(box.corners[0], (IntPoint{125, 99}));
    EXPECT_EQ(box.corners[1], (IntPoint{95, 299}));
    EXPECT_EQ(box.corners[2], (IntPoint{135, 101}));
    EXPECT_EQ(box.corners[3], (IntPoint{105, 301}));
    EXPECT_DOUBLE_EQ(box.kTL, 0.15);
    EXPECT_DOUBLE_EQ(box.kRB, 0.15);
    // Negative because the short end edges move right going down: 10 columns over 2 rows.
    EXPECT_DOUBLE_EQ(box.kLB, -5.0);
    EXPECT_DOUBLE_EQ(box.kTR, -5.0);
    EXPECT_EQ(classifyBox(box, d, e.xB, e.yB, e.xR, e.yR), TOrient::ydominant);
    EXPECT_EQ(bandLength(e.xB, e.yB, e.xR, e.yR), 203);

    MessageLog log;
    // At row 200 the left edge is at 125 - 0.15 * 101 = 109.85 and the right edge at 135 - 0.15 *
    // 99 = 120.15, which round to 110 and 120.
    const struct {
        int row;
        ColumnSpan span;
    } spans[] = {{99, {125, 125}}, {100, {125, 130}}, {200, {110, 120}}, {301, {105, 105}}};
    for (const auto& s : spans)
        EXPECT_EQ(spanydominant(box, s.row, log), s.span) << "row " << s.row;
    EXPECT_TRUE(log.messages.empty());
}

TEST(Geometry, PairedWidthsGiveTheSameBox)
{
    const Ends bands[] = {{100, 200, 600, 198}, {100, 300, 130, 100}, {50, 50, 10, 90}, {10, 10, 60, 40}};
    for (const Ends& e : bands) {
        for (const auto& [narrow, wide] : {std::pair{2, 3}, std::pair{98, 99}, std::pair{4, 5}}) {
            const BandBox a = boxOf(e, narrow);
            const BandBox b = boxOf(e, wide);
            EXPECT_EQ(a.corners, b.corners);
            EXPECT_EQ(a.tilted, b.tilted);
            // Narrow steep bands can come out untilted, such as the second band at half-width 1,
            // where the row offset 0.15 rounds to 0. spanydominant refuses such boxes, so there
            // are no spans to compare.
            if (!a.tilted)
                continue;
            MessageLog log;
            // Both span functions run on each tilted box whatever its class, since only equality
            // between the paired widths matters here.
            for (std::int64_t r = a.corners[0].y; r <= a.corners[3].y; ++r) {
                EXPECT_EQ(spanxdominant(a, r, 2000), spanxdominant(b, r, 2000));
                EXPECT_EQ(spanydominant(a, r, log), spanydominant(b, r, log));
            }
        }
    }
}

// Away from the axes, a box tilts when the half-width times |cos| rounds to at least one row. At
// half-width 1, 56 degrees gives 0.55 and tilts, while 72 degrees gives 0.32 and yields no class.
TEST(Geometry, BoxClassCases)
{
    const struct {
        Ends e;
        int width;
        std::optional<TOrient> cls;
    } cases[] = {
        {{7, 7, 7, 7}, 3, TOrient::areavert},       // one pixel
        {{7, 7, 7, 70}, 9, TOrient::areavert},
        {{7, 70, 7, 7}, 9, TOrient::areavert},
        {{10, 50, 20, 50}, 3, TOrient::areahoriz},
        {{20, 50, 10, 50}, 99, TOrient::areahoriz},
        {{0, 100, 100, 0}, 9, TOrient::ydominant},  // diagonals split like the lines
        {{100, 100, 0, 0}, 9, TOrient::xdominant},
        {{100, 0, 0, 100}, 9, TOrient::xdominant},
        {{0, 0, 100, 100}, 9, TOrient::ydominant},
        {{50, 150, 53, 50}, 11, std::nullopt},       // near vertical, h*|c| < 0.5
        {{10, 10, 11, 40}, 3, std::nullopt},         // over 60 degrees with h = 1
        {{10, 10, 20, 40}, 3, std::nullopt},         // 72 degrees
        {{10, 10, 30, 40}, 3, TOrient::ydominant},   // 56 degrees: h = 1 still tilts
        {{100, 200, 600, 198}, 5, TOrient::xdominant},
        {{0, 10, 1001, 9}, 3, TOrient::xdominant},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boxClass(c.e, c.width), c.cls)
            << c.e.xB << "," << c.e.yB << " -> " << c.e.xR << "," << c.e.yR << " w " << c.width;
}

TEST(Geometry, SteepSpanOfAnAxisAlignedBoxIsRefused)
{
    // Half-width 5 at about 88 degrees gives a row offset of 0.15, which rounds to 0 and leaves
    // the box upright.
    const BandBox box = boxOf({50, 150, 53, 50}, 11);
    ASSERT_FALSE(box.tilted);
    MessageLog log;
    // The refused span {0, 0} looks like a valid one covering column 0, so the logged message is
    // what tells a caller of the refusal.
    EXPECT_EQ(spanydominant(box, 100, log), (ColumnSpan{0, 0}));
    EXPECT_EQ(log.messages, std::vector<std::string>{"This is a pure rectangle, aligned with an axis. Program bug!"});
}
