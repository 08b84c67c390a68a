// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Rows of 32-bit pixels in the pane layout (bytes blue, green, red, unused),
// from the top.  Copies share the memory, which lives as long as the last
// of them: the decoder that fills it writes, everyone after only reads.
class PixelRows final {
public:
    PixelRows() = default;
    // Memory another object owns (a QImage, say), kept alive by `owner`.
    PixelRows(std::shared_ptr<void> owner, std::uint8_t* bits, std::int32_t width, std::int32_t height,
              std::ptrdiff_t bytesPerLine)
        : owner_(std::move(owner)), bits_(bits), width_(width), height_(height), bytesPerLine_(bytesPerLine)
    {
    }

    bool isNull() const { return bits_ == nullptr; }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    std::ptrdiff_t bytesPerLine() const { return bytesPerLine_; }
    std::uint8_t* bits() { return bits_; }
    const std::uint8_t* constBits() const { return bits_; }
    const std::uint8_t* constScanLine(std::int32_t y) const { return bits_ + bytesPerLine_ * y; }
    // The memory's keeper, for a wrapper (a QImage) that must keep it too.
    const std::shared_ptr<void>& owner() const { return owner_; }

private:
    std::shared_ptr<void> owner_;
    std::uint8_t* bits_ = nullptr;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::ptrdiff_t bytesPerLine_ = 0;
};

// Fresh rows of the given size, their contents undefined, or null rows when
// the memory cannot be had (or the size is empty).
PixelRows newPixelRows(std::int32_t width, std::int32_t height);
