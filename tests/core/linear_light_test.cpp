// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extraction.h"
#include "core/linear_light.h"
#include "support/test_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(LinearLight, UndoesTheSrgbCurve)
{
    EXPECT_EQ(linearLevel(0), 0.0);
    EXPECT_DOUBLE_EQ(linearLevel(255), 255.0);
    EXPECT_NEAR(linearLevel(10), 255.0 * 10 / 255.0 / 12.92, 1e-12);  // the straight foot of the curve
    EXPECT_NEAR(linearLevel(128), 255.0 * 0.2158605, 1e-5);           // half the code is a fifth of the light
    for (int v = 1; v < 256; ++v)
        EXPECT_GT(linearLevel(static_cast<std::uint8_t>(v)), linearLevel(static_cast<std::uint8_t>(v - 1))) << v;
}

// On a picture of one colour every point sums some number of equal pixels:
// the light's sums are the plain sums scaled by each channel's light per
// level, whatever the band's direction and width.
TEST(LinearLight, SumsTheLightOfTheSamePixels)
{
    const TestRaster picture(120, 90, 30, 128, 200);
    const struct {
        TSpectrum band;
        std::int32_t width;
    } cases[] = {
        {bandRecord(10, 40, 110, 40), 1}, {bandRecord(10, 40, 110, 47), 9}, {bandRecord(60, 5, 50, 85), 4}, {bandRecord(100, 80, 15, 10), 13},
    };
    for (const auto& c : cases) {
        TSpectrum plain = c.band;
        TSpectrum light = c.band;
        MessageLog plainLog;
        MessageLog lightLog;
        extractspectrum(plain, picture.view(), c.width, plainLog);
        extractLinearLight(light, picture.view(), c.width, lightLog);
        ASSERT_EQ(light.numlambda, plain.numlambda);
        EXPECT_EQ(light.extorient, plain.extorient);
        EXPECT_EQ(lightLog.messages, plainLog.messages);
        for (std::size_t i = 0; i < static_cast<std::size_t>(plain.numlambda); ++i) {
            const double pixels = plain.blueintense[i] / 30;
            const double tolerance = pixels * 0.5 / 257 + 1e-9;
            EXPECT_NEAR(light.blueintense[i], pixels * linearLevel(30), tolerance) << i;
            EXPECT_NEAR(light.greenintense[i], pixels * linearLevel(128), tolerance) << i;
            EXPECT_NEAR(light.redintense[i], pixels * linearLevel(200), tolerance) << i;
            EXPECT_EQ(light.totalintense[i], light.redintense[i] + light.greenintense[i] + light.blueintense[i]);
            EXPECT_EQ(light.wavelength[i], plain.wavelength[i]);
        }
    }
}

TEST(LinearLight, ClipsWhereThePictureClipsAndFailsAsThePlainWalkFails)
{
    TestRaster picture(80, 40);
    std::mt19937 random(7);
    for (std::int32_t y = 0; y < 40; ++y)
        for (std::int32_t x = 0; x < 80; ++x)
            picture.set(x, y, static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256),
                        static_cast<std::uint8_t>(250 + random() % 6));
    BandClipping plainClips;
    BandClipping lightClips;
    TSpectrum plain = bandRecord(5, 20, 75, 24);
    TSpectrum light = plain;
    MessageLog log;
    extractspectrum(plain, picture.view(), 5, log, &plainClips);
    extractLinearLight(light, picture.view(), 5, log, &lightClips);
    EXPECT_EQ(lightClips.points, plainClips.points);

    // A band that leaves the picture's rows fails alike, with the sums made
    // so far and no totals.
    TSpectrum plainOut = bandRecord(5, 20, 60, 70);
    TSpectrum lightOut = plainOut;
    EXPECT_THROW(extractspectrum(plainOut, picture.view(), 3, log), ScanLineError);
    EXPECT_THROW(extractLinearLight(lightOut, picture.view(), 3, log), ScanLineError);
    ASSERT_EQ(lightOut.numlambda, plainOut.numlambda);
    for (std::size_t i = 0; i < static_cast<std::size_t>(plainOut.numlambda); ++i) {
        EXPECT_EQ(lightOut.totalintense[i], 0.0);
        EXPECT_EQ(lightOut.redintense[i] == 0.0, plainOut.redintense[i] == 0.0) << i;
    }
    TSpectrum refused = bandRecord(5, 20, 60, 30);
    EXPECT_THROW(extractLinearLight(refused, picture.view(), 0, log), VantrelError);
}

}  // namespace
