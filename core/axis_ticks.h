// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many labelled ticks an axis shows, whatever its range and the
// increment asked for.
inline constexpr int kFewestTicks = 4;
inline constexpr int kMostTicks = 8;

// The number of whole multiples of `step` from lower to upper, both
// included, as the chart places its ticks (from the origin, 0); 0 for a
// step that is not positive or an empty range.
long long tickCount(double lower, double upper, double step);

// True for 1, 2 or 5 times a power of ten.
bool isRoundStep(double step);

// The step between the labelled ticks of an axis from lower to upper: a
// round step (isRoundStep) that gives kFewestTicks to `mostTicks` ticks
// (kMostTicks at most, fewer where their labels need the room): the
// increment asked for when it is such a step, else the one nearest it (for
// an increment of 0, nearest a fifth of the range).  Where no round step
// gives such a count (between steps of 2 and 5 a range can have 9 ticks at
// the one and 3 at the other), the count nearest it, fewer on a tie.  A
// range that is empty or not finite gets a round step near a fifth of its
// size, 1 for none.
double tickStep(double lower, double upper, double increment, int mostTicks = kMostTicks);
