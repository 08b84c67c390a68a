// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// Rows first to last of a picture, both included; empty when last < first.
struct RowRange {
    std::int32_t first = 0;
    std::int32_t last = -1;

    bool empty() const { return last < first; }
};

// A read-only view of a 32-bit picture: rows from the top, each pixel four
// bytes in the order blue, green, red, unused.  The view may hold only some
// rows of the picture (those a band can touch): `pixels` is then the row
// `firstRow`, and only the rows held may be read.
struct RasterView {
    const std::uint8_t* pixels = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;    // of the whole picture
    std::ptrdiff_t stride = 0;  // bytes from one row to the next
    std::int32_t firstRow = 0;

    bool containsRow(std::int64_t y) const { return y >= 0 && y < height; }
    const std::uint8_t* row(std::int32_t y) const { return pixels + stride * (y - firstRow); }
};
