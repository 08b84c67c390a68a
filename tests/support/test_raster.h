// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/raster.h"
#include "core/spectrum.h"

#include <cstdint>
#include <vector>

// A picture held in memory for tests, 32 bits a pixel (blue, green, red,
// unused), every pixel starting as the given colour.
class TestRaster final {
public:
    TestRaster(std::int32_t width, std::int32_t height, std::uint8_t blue = 0,
               std::uint8_t green = 0, std::uint8_t red = 0)
        : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4)
    {
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                set(x, y, blue, green, red);
    }

    void set(std::int32_t x, std::int32_t y, std::uint8_t blue, std::uint8_t green, std::uint8_t red)
    {
        std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        p[0] = blue;
        p[1] = green;
        p[2] = red;
        p[3] = 0xA5;  // never read
    }

    // Loaded pictures carry 255 in the unused byte; the walk must not care.
    void fillUnused(std::uint8_t value)
    {
        for (std::size_t i = 3; i < bytes_.size(); i += 4)
            bytes_[i] = value;
    }

    RasterView view() const { return {bytes_.data(), width_, height_, std::ptrdiff_t{width_} * 4}; }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<std::uint8_t> bytes_;
};

// A record whose band runs from its blue end (xB, yB) to its red end (xR, yR).
inline TSpectrum bandRecord(std::int32_t xB, std::int32_t yB, std::int32_t xR, std::int32_t yR)
{
    TSpectrum s;
    s.xminpixel = xB;
    s.yminpixel = yB;
    s.xmaxpixel = xR;
    s.ymaxpixel = yR;
    return s;
}
