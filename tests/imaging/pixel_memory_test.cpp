// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/pixel_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Large enough for the photographs' own memory (several 2 MB pages).
const QSize kPhotograph(2000, 1500);
const QSize kOther(2000, 1600);

void fill(QImage& image, char value)
{
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    std::memset(image.bits(), value, std::size_t(image.sizeInBytes()));
}

}  // namespace

// A photograph let go lends its memory to the next of its size only, and
// never while a copy of it is still in use.
TEST(PixelMemory, FreedPhotographMemoryGoesOnlyToTheNextOfItsSizeOnceNoCopyHoldsIt)
{
    QImage first = newRgb32Image(kPhotograph);
    fill(first, 1);
    const uchar* const firstMemory = first.constBits();
    first = QImage();

    QImage other = newRgb32Image(kOther);
    fill(other, 2);
    EXPECT_NE(other.constBits(), firstMemory);

    QImage again = newRgb32Image(kPhotograph);
    fill(again, 3);
    EXPECT_EQ(again.constBits(), firstMemory);
    EXPECT_EQ(again.size(), kPhotograph);

    // The pane and the working copy share one picture: the memory stays
    // theirs until both let go.
    const QImage shown = again;
    again = QImage();
    QImage next = newRgb32Image(kPhotograph);
    fill(next, 4);
    EXPECT_NE(next.constBits(), shown.constBits());
    EXPECT_EQ(shown.constBits()[0], 3);
}
