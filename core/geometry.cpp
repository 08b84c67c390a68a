// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry.h"

#include "core/rounding.h"
#include "core/translatable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The angle constants are multiples of this value, not of the exact pi.
// Intended: the classes of bands near the boundaries depend on it.
constexpr double kPiApprox = 3.14159265358979;
constexpr double kTwoPiApprox = 6.28318530717958;
constexpr double kTolerance = 0.001;

std::int64_t squaredDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // 64-bit so that ends far outside a picture cannot overflow; equal to the
    // 32-bit sum for every pair of ends inside a picture.
    const std::int64_t dx = std::int64_t{x1} - x2;
    const std::int64_t dy = std::int64_t{y1} - y2;
    return dx * dx + dy * dy;
}

double inverseSlope(const IntPoint& a, const IntPoint& b)
{
    const double slope = static_cast<double>(a.y - b.y) / static_cast<double>(b.x - a.x);
    // A vertical edge has an infinite slope and so an inverse slope of 0; a
    // near-horizontal one gets 1e31 for its infinite inverse slope, as
    // designed (the spans are computed with that value).
    return std::fabs(slope) > 1e-6 ? 1.0 / slope : 1e31;
}

}  // namespace

double pixdistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    return std::sqrt(static_cast<double>(squaredDistance(x1, y1, x2, y2)));
}

BandDirection bandDirection(std::int32_t xB, std::int32_t yB, std::int32_t xR, std::int32_t yR)
{
    const float dy = static_cast<float>(std::int64_t{yB} - yR);
    const float dx = static_cast<float>(std::int64_t{xR} - xB);
    float angle = 0.0f;
    if (dx == 0.0f) {
        angle = dy > 0.0f ? static_cast<float>(std::numbers::pi / 2) : dy < 0.0f ? static_cast<float>(-std::numbers::pi / 2) : 0.0f;
    } else {
        const float quotient = dy / dx;
        double a = std::atan(static_cast<double>(quotient));
        if (dx < 0.0f)
            a += dy < 0.0f ? -std::numbers::pi : std::numbers::pi;
        angle = static_cast<float>(a);
    }
    BandDirection dir;
    dir.theta = static_cast<double>(angle);
    if (dir.theta < 0.0)
        dir.theta += kTwoPiApprox;
    dir.c = std::cos(dir.theta);
    dir.s = std::sin(dir.theta);
    dir.t = std::tan(dir.theta);
    return dir;
}

std::int64_t bandLength(std::int32_t xB, std::int32_t yB, std::int32_t xR, std::int32_t yR)
{
    return roundToInt64(std::sqrt(static_cast<double>(squaredDistance(xB, yB, xR, yR)))) + 1;
}

bool nearHorizontal(double theta)
{
    return theta < 0.7853981633974475 || (theta >= 2.3561944901923426 && theta < 3.9269908169872374)
        || theta >= 5.497787143782133;
}

TOrient classifyLine(const BandDirection& dir, std::int32_t xB, std::int32_t yB,
                     std::int32_t xR, std::int32_t yR)
{
    const double theta = dir.theta;
    if (std::fabs(theta) < kTolerance || std::fabs(theta - kPiApprox) < kTolerance)
        return xR > xB ? TOrient::lineright : TOrient::lineleft;
    if (std::fabs(theta - 1.570796326794895) < kTolerance
        || std::fabs(theta - 4.712388980384685) < kTolerance)
        return yB > yR ? TOrient::lineup : TOrient::linedown;
    return nearHorizontal(theta) ? TOrient::linexdominant : TOrient::lineydominant;
}

std::array<IntPoint, 4> findcorners(std::int32_t xB, std::int32_t yB, std::int32_t xR,
                                    std::int32_t yR, std::int32_t h, const BandDirection& dir)
{
    const double hs = h * dir.s;
    const double hc = h * dir.c;
    // At the blue end the offset is rounded, at the red end the coordinate.
    return {{
        {xB - roundToInt64(hs), yB - roundToInt64(hc)},
        {roundToInt64(xR - hs), roundToInt64(yR - hc)},
        {roundToInt64(xR + hs), roundToInt64(yR + hc)},
        {xB + roundToInt64(hs), yB + roundToInt64(hc)},
    }};
}

BandBox orderBox(std::array<IntPoint, 4> p)
{
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 3; ++i)
            if (p[i].y > p[i + 1].y)
                std::swap(p[i], p[i + 1]);

    BandBox box;
    if (p[0].y == p[1].y) {
        if (p[0].x > p[1].x)
            std::swap(p[0], p[1]);
        if (p[2].x > p[3].x)
            std::swap(p[2], p[3]);
        box.corners = p;
        return box;
    }
    if (p[1].x > p[2].x)
        std::swap(p[1], p[2]);
    box.corners = p;
    box.tilted = true;
    const IntPoint& T = p[0];
    const IntPoint& Lm = p[1];
    const IntPoint& Rm = p[2];
    const IntPoint& Bt = p[3];
    box.kTL = inverseSlope(T, Lm);
    box.kLB = inverseSlope(Lm, Bt);
    box.kTR = inverseSlope(T, Rm);
    box.kRB = inverseSlope(Rm, Bt);
    return box;
}

std::optional<TOrient> classifyBox(const BandBox& box, const BandDirection& dir,
                                   std::int32_t xB, std::int32_t yB, std::int32_t xR,
                                   std::int32_t yR)
{
    if (!box.tilted) {
        if (xB == xR)
            return TOrient::areavert;
        if (yB == yR)
            return TOrient::areahoriz;
        return std::nullopt;
    }
    return nearHorizontal(dir.theta) ? TOrient::xdominant : TOrient::ydominant;
}

std::int64_t leftBoundary(const BandBox& box, double y)
{
    const IntPoint& Lm = box.corners[1];
    const IntPoint& Bt = box.corners[3];
    if (y < static_cast<double>(Lm.y))
        return Lm.x + roundToInt64((static_cast<double>(Lm.y) - y) * box.kTL);
    return Bt.x + roundToInt64((static_cast<double>(Bt.y) - y) * box.kLB);
}

std::int64_t rightBoundary(const BandBox& box, double y)
{
    const IntPoint& Rm = box.corners[2];
    const IntPoint& Bt = box.corners[3];
    if (y < static_cast<double>(Rm.y))
        return Rm.x + roundToInt64((static_cast<double>(Rm.y) - y) * box.kTR);
    return Bt.x + roundToInt64((static_cast<double>(Bt.y) - y) * box.kRB);
}

ColumnSpan spanxdominant(const BandBox& box, std::int64_t r, std::int32_t imageWidth)
{
    const IntPoint& T = box.corners[0];
    const IntPoint& Bt = box.corners[3];
    if (r == T.y)
        return {T.x, T.x};
    if (r == Bt.y)
        return {Bt.x, Bt.x};
    double yLo = 0.0;
    double yHi = 0.0;
    if (r == T.y + 1) {
        yLo = static_cast<double>(T.y) + 0.2;
        yHi = static_cast<double>(T.y) + 1.49;
    } else if (r == Bt.y - 1) {
        yLo = static_cast<double>(Bt.y) - 1.5;
        yHi = static_cast<double>(Bt.y) - 0.49;
    } else {
        yLo = static_cast<double>(r) - 0.5;
        yHi = static_cast<double>(r) + 0.49;
    }
    const double row = static_cast<double>(r);
    // Right-boundary strip values bound the first column and left-boundary
    // ones the last; the sums of every tilted band depend on this pairing.
    const std::int64_t first = std::min({rightBoundary(box, yLo), rightBoundary(box, yHi), leftBoundary(box, row)});
    const std::int64_t last = std::max({leftBoundary(box, yLo), leftBoundary(box, yHi), rightBoundary(box, row)});
    return {std::max<std::int64_t>(0, first), std::min<std::int64_t>(std::int64_t{imageWidth} - 1, last)};
}

ColumnSpan spanydominant(const BandBox& box, std::int64_t r, MessageSink& sink)
{
    if (!box.tilted) {
        sink.message(filled(VANTREL_TEXT("Geometry", "This is a pure rectangle, aligned with an axis. Program bug!")));
        return {0, 0};
    }
    const IntPoint& T = box.corners[0];
    if (r == T.y)
        return {T.x, T.x};
    const double row = static_cast<double>(r);
    return {leftBoundary(box, row), rightBoundary(box, row)};
}
