#pragma once

#include <cstddef>
#include <cstdint>

// A read-only view of a 32-bit picture: rows from the top, each pixel four
// bytes in the order blue, green, red, unused.
struct RasterView {
    const std::uint8_t* pixels = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::ptrdiff_t stride = 0;  // bytes from one row to the next

    bool containsRow(std::int64_t y) const { return y >= 0 && y < height; }
    const std::uint8_t* row(std::int32_t y) const { return pixels + stride * y; }
};
