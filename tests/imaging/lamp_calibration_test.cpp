// SPDX-License-Identifier: GPL-3.0-or-later
// The example lamp photograph, as a user would calibrate with it: its band
// marked where the example's notes say, its lines found and named.
#include "core/calibration.h"
#include "core/extraction.h"
#include "imaging/qt_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(ExampleLamp, LinesAreFoundNamedAndGiveTheBandsWavelengths)
{
    const Picture lamp = loadPicture(std::string(VANTREL_EXAMPLES_DIR) + "/lamp.jpg");
    // The band's centre line runs from 400.0 nm at (96.8, 127.4) to 720.0 nm
    // at (684.9, 113.0); marked to the nearest pixels.
    TSpectrum band;
    band.xminpixel = 97;
    band.yminpixel = 127;
    band.xmaxpixel = 685;
    band.ymaxpixel = 113;
    band.MinLambda = 400;
    band.MaxLambda = 720;
    MessageLog log;
    extractspectrum(band, lamp.view(), 51, log);
    const std::vector<double> total(band.totalintense.begin(), band.totalintense.end());

    const Calibration c = calibrate(total);
    std::vector<double> named;
    for (const IdentifiedLine& line : c.lines)
        named.push_back(line.line.nm);
    for (const double expected : {404.656, 435.833, 487.7, 546.074, 611.6})
        EXPECT_NE(std::find(named.begin(), named.end(), expected), named.end()) << expected;
    EXPECT_NEAR(c.fit.at(0), 400.0, 0.8);
    EXPECT_NEAR(c.fit.at(double(band.numlambda - 1)), 720.0, 0.8);
    EXPECT_LT(c.fit.rms, 0.5);
}
