// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extraction.h"
#include "core/spectrum.h"
#include "support/test_raster.h"

#include <gtest/gtest.h>

#include <type_traits>

// Pins what other code may rely on in the spectrum and ratio records: their start values, the
// numbers behind two enums and what a copy shares. The two checks here fail at compile time, the
// tests below at run time. The last test extracts from one raster, copies the record, then
// extracts from another raster into the original, so its steps depend on their order.
static_assert(sizeof(TOrient) == 1, "the orientation class is stored in one byte");
static_assert(std::is_copy_assignable_v<TSpectrum>);

TEST(SpectrumRecord, StartsWithTheStartUpValues)
{
    const TSpectrum s;
    EXPECT_EQ(s.MinLambda, 400.0);
    EXPECT_EQ(s.MaxLambda, 720.0);
    EXPECT_EQ(s.xminpixel, 0);
    EXPECT_EQ(s.yminpixel, 0);
    EXPECT_EQ(s.xmaxpixel, 0);
    EXPECT_EQ(s.ymaxpixel, 0);
    EXPECT_EQ(s.pixheight, 1);
    EXPECT_EQ(s.numlambda, 0);
    EXPECT_EQ(s.extorient, TOrient::lineup);
    EXPECT_FALSE(s.Speccurrent);
    EXPECT_TRUE(s.Filename.empty());
    for (const SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense})
        EXPECT_TRUE(a->empty());
    for (EntryField* field : s.SpecInputs)
        EXPECT_EQ(field, nullptr);

    const TTA ratio;
    EXPECT_EQ(ratio.numlambda, 0);
    EXPECT_TRUE(ratio.wavelength.empty());
    EXPECT_TRUE(ratio.trans.empty());
    EXPECT_TRUE(ratio.abs.empty());
}

TEST(SpectrumRecord, OrientationOrdinalsFollowTheDeclaredOrder)
{
    const TOrient order[] = {TOrient::lineup,        TOrient::linedown,      TOrient::lineleft,
                             TOrient::lineright,     TOrient::linexdominant, TOrient::lineydominant,
                             TOrient::areahoriz,     TOrient::areavert,      TOrient::xdominant,
                             TOrient::ydominant};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(static_cast<int>(order[i]), i);
    // The image kinds are pinned to 0 and 1 in the same way, so reordering them fails here.
    EXPECT_EQ(static_cast<int>(TSpecImData::sample), 0);
    EXPECT_EQ(static_cast<int>(TSpecImData::reference), 1);
}

TEST(SpectrumRecord, CopyIsASnapshotThatSharesTheArrays)
{
    TestRaster white(30, 20, 255, 255, 255);
    TestRaster dark(30, 20, 10, 20, 30);
    MessageLog log;

    TSpectrum original;
    original.xminpixel = 2;
    original.yminpixel = 5;
    original.xmaxpixel = 12;
    original.ymaxpixel = 5;
    // Columns 2 to 12 on row 5 give 11 points, so 400 to 720 nm is stepped by (720 - 400) / 10 =
    // 32 nm.
    extractspectrum(original, white.view(), 1, log);

    twavpair entry;
    entry.noninterpspectrum = original;
    // Copying handed over the same arrays instead of duplicating them.
    EXPECT_EQ(entry.noninterpspectrum.redintense.data(), original.redintense.data());
    EXPECT_EQ(entry.noninterpspectrum.wavelength.data(), original.wavelength.data());

    // Columns 2 to 22 now give 21 points. An extraction that wrote into the shared arrays instead
    // of giving the original new ones would change the copy checked below.
    original.xmaxpixel = 22;
    original.MaxLambda = 700.0;
    extractspectrum(original, dark.view(), 1, log);
    ASSERT_EQ(original.numlambda, 21);
    EXPECT_EQ(original.redintense[0], 30.0);

    const TSpectrum& copy = entry.noninterpspectrum;
    EXPECT_EQ(copy.numlambda, 11);
    EXPECT_EQ(copy.xmaxpixel, 12);
    ASSERT_EQ(copy.redintense.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(copy.redintense[i], 255.0);
        // White adds up to 3 * 255 = 765.
        EXPECT_EQ(copy.totalintense[i], 765.0);
        EXPECT_EQ(copy.wavelength[i], 400.0 + 32.0 * static_cast<double>(i));
    }
    EXPECT_TRUE(log.messages.empty());
}
