// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"
#include "core/spectrum.h"

#include <array>
#include <cstdint>
#include <optional>

struct IntPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

// First and last column to sample on one row.
struct ColumnSpan {
    std::int64_t first = 0;
    std::int64_t last = 0;
    friend bool operator==(const ColumnSpan&, const ColumnSpan&) = default;
};

// The band's direction: theta in [0, 6.28318530717958), with its cosine,
// sine and tangent.
struct BandDirection {
    double theta = 0.0;
    double c = 1.0;
    double s = 0.0;
    double t = 0.0;
};

// The sampling box of a band wider than one pixel, corners in sampling order.
struct BandBox {
    // After ordering: T, Lm, Rm, Bt for a tilted box; for a box with
    // horizontal and vertical edges the two top corners, then the two bottom
    // ones, each pair left to right.
    std::array<IntPoint, 4> corners{};
    bool tilted = false;
    // Inverse slopes of the edges T-Lm, Lm-Bt, T-Rm, Rm-Bt (tilted box only).
    double kTL = 0.0;
    double kLB = 0.0;
    double kTR = 0.0;
    double kRB = 0.0;
};

// The straight distance between two pixels.
double pixdistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Direction from the blue end (xB, yB) to the red end (xR, yR); the angle is
// worked out in single precision, as the classification constants expect.
BandDirection bandDirection(std::int32_t xB, std::int32_t yB, std::int32_t xR, std::int32_t yR);

// Rounded distance between the ends plus one.
std::int64_t bandLength(std::int32_t xB, std::int32_t yB, std::int32_t xR, std::int32_t yR);

// Class of a band one pixel wide.
TOrient classifyLine(const BandDirection& dir, std::int32_t xB, std::int32_t yB,
                     std::int32_t xR, std::int32_t yR);

// True for angles within 45 degrees of horizontal, as the classes use it.
bool nearHorizontal(double theta);

// The four corners of the box reaching h pixels to each side of the centre
// line, in the order blue-left, red-left, red-right, blue-right (unordered).
std::array<IntPoint, 4> findcorners(std::int32_t xB, std::int32_t yB, std::int32_t xR,
                                    std::int32_t yR, std::int32_t h, const BandDirection& dir);

// Orders the corners and, for a tilted box, works out the edge inverse slopes.
BandBox orderBox(std::array<IntPoint, 4> corners);

// Class of a band wider than one pixel; empty when the ends lie in different
// rows and columns but the box has horizontal and vertical edges (the caller
// says "Is the box a point?" and keeps the earlier class).
std::optional<TOrient> classifyBox(const BandBox& box, const BandDirection& dir,
                                   std::int32_t xB, std::int32_t yB, std::int32_t xR,
                                   std::int32_t yR);

// Left and right boundary columns of a tilted box at a (real) row position.
std::int64_t leftBoundary(const BandBox& box, double y);
std::int64_t rightBoundary(const BandBox& box, double y);

// Columns to sample on row r of a tilted box, clipped to a picture
// imageWidth pixels wide.
ColumnSpan spanxdominant(const BandBox& box, std::int64_t r, std::int32_t imageWidth);

// Columns to sample on row r of a tilted box, not clipped.  A box with
// horizontal and vertical edges has no such span: the sink is told and (0, 0)
// comes back.
ColumnSpan spanydominant(const BandBox& box, std::int64_t r, MessageSink& sink);
