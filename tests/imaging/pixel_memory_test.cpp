// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/pixel_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Large enough for the photographs' own memory (several 2 MB pages).
constexpr std::int32_t kWidth = 2000;
constexpr std::int32_t kHeight = 1500;
constexpr std::int32_t kOtherHeight = 1600;

void fill(PixelRows& rows, char value)
{
    ASSERT_FALSE(rows.isNull());
    ASSERT_EQ(rows.bytesPerLine(), rows.width() * 4);
    std::memset(rows.bits(), value, std::size_t(rows.bytesPerLine()) * std::size_t(rows.height()));
}

}  // namespace

// A photograph let go lends its memory to the next of its size only, and
// never while a copy of it is still in use.
TEST(PixelMemory, FreedPhotographMemoryGoesOnlyToTheNextOfItsSizeOnceNoCopyHoldsIt)
{
    PixelRows first = newPixelRows(kWidth, kHeight);
    fill(first, 1);
    const std::uint8_t* const firstMemory = first.constBits();
    first = PixelRows();

    PixelRows other = newPixelRows(kWidth, kOtherHeight);
    fill(other, 2);
    EXPECT_NE(other.constBits(), firstMemory);

    PixelRows again = newPixelRows(kWidth, kHeight);
    fill(again, 3);
    EXPECT_EQ(again.constBits(), firstMemory);
    EXPECT_EQ(again.width(), kWidth);
    EXPECT_EQ(again.height(), kHeight);

    // The pane and the working copy share one picture: the memory stays
    // theirs until both let go.
    const PixelRows shown = again;
    again = PixelRows();
    PixelRows next = newPixelRows(kWidth, kHeight);
    fill(next, 4);
    EXPECT_NE(next.constBits(), shown.constBits());
    EXPECT_EQ(shown.constBits()[0], 3);
}
