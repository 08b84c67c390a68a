// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kMantissas[] = {1.0, 2.0, 5.0, 10.0};

// The round step nearest `size` by ratio, 1 when there is none.
double roundStepNear(double size)
{
    if (!(size > 0.0) || !std::isfinite(size))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(size)));
    double best = power;
    for (const double m : kMantissas)
        if (std::fabs(std::log(m * power / size)) < std::fabs(std::log(best / size)))
            best = m * power;
    return best;
}

}  // namespace

long long tickCount(double lower, double upper, double step)
{
    if (!(step > 0.0) || !(upper >= lower) || !std::isfinite(lower) || !std::isfinite(upper))
        return 0;
    const double first = std::ceil(lower / step);
    const double last = std::floor(upper / step);
    if (!(last - first < 1e15))
        return std::numeric_limits<long long>::max();
    // The multiples at either end, computed as the chart computes them, may
    // fall a rounding error outside the range: those are tried one by one.
    long long count = last - first > 1 ? static_cast<long long>(last - first) - 1 : 0;
    std::vector<double> ends{first - 1, first, last, last + 1};
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    for (const double k : ends)
        if ((k <= first || k >= last) && k * step >= lower && k * step <= upper)
            ++count;
    return count;
}

bool isRoundStep(double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return false;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    return std::any_of(std::begin(kMantissas), std::end(kMantissas),
                       [mantissa](double m) { return std::fabs(mantissa - m) < 1e-9 * m; });
}

double tickStep(double lower, double upper, double increment, int mostTicks)
{
    const double size = upper - lower;
    if (!std::isfinite(lower) || !std::isfinite(upper) || !(size > 0.0) || !std::isfinite(size))
        return roundStepNear(std::isfinite(size) && size > 0.0 ? size / 5
                             : std::isfinite(lower)             ? std::fabs(lower) / 5
                                                                : 0.0);
    const long long most = std::clamp(mostTicks, 1, kMostTicks);
    const long long fewest = std::min<long long>(kFewestTicks, most);
    const bool asked = increment > 0.0 && std::isfinite(increment);
    if (asked && isRoundStep(increment)) {
        const long long count = tickCount(lower, upper, increment);
        if (count >= fewest && count <= most)
            return increment;
    }
    const double target = asked ? increment : size / 5;

    // Every round step from one giving over a hundred ticks to one giving
    // under one: the counts wanted lie between.
    const int exponent = static_cast<int>(std::floor(std::log10(size)));
    double best = 0.0;
    double bestMiss = std::numeric_limits<double>::infinity();   // ticks outside fewest .. most
    double bestAway = std::numeric_limits<double>::infinity();   // from the target, by ratio
    for (int e = exponent - 3; e <= exponent + 1; ++e) {
        for (const double m : {1.0, 2.0, 5.0}) {
            // A power of ten as the closest double, not a product of tenths.
            const double step = e < 0 ? m / std::pow(10.0, -e) : m * std::pow(10.0, e);
            const long long count = tickCount(lower, upper, step);
            const double miss = count < fewest ? double(fewest - count) : count > most ? double(count - most) : 0.0;
            const double away = std::fabs(std::log(step / target));
            // Ascending steps: on a tie the later, larger, wins among misses
            // (fewer labels to crowd), the nearer the target otherwise.
            if (miss < bestMiss || (miss == bestMiss && (miss > 0.0 || away <= bestAway))) {
                best = step;
                bestMiss = miss;
                bestAway = away;
            }
        }
    }
    return best;
}
