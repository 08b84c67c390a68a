// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Round to nearest, ties to the even integer (2.5 -> 2, 3.5 -> 4).
// Adding and removing 1.5 * 2^52 rounds in the default mode without a
// library call; it is exact only for magnitudes below 2^51.
inline constexpr double kRoundingMagic = 6755399441055744.0;

inline double roundHalfEven(double v)
{
    if (std::fabs(v) < 2251799813685248.0)
        return (v + kRoundingMagic) - kRoundingMagic;
    return std::nearbyint(v);
}

// Round and convert, saturating instead of overflowing (not-a-number gives 0).
inline std::int64_t roundToInt64(double v)
{
    const double r = roundHalfEven(v);
    if (!(r == r))
        return 0;
    if (r <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    if (r >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(r);
}
