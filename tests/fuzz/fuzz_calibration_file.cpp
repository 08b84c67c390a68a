// SPDX-License-Identifier: GPL-3.0-or-later
// Any text read as a calibration file.  What is read is usable: a whole
// number of band points no band exceeds, a finite fit giving every point of
// its own band a wavelength in range and rising; and written out again it
// reads back the same.  Anything else is refused with CalibrationError.

#include "core/calibration.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_calibration_file: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    LampBand lamp;
    try {
        lamp = readCalibrationFile(text);
    } catch (const CalibrationError&) {
        return 0;
    }
    require(lamp.points >= 2 && lamp.points <= 1000000, "a band's number of points");
    require(lamp.fit.coefficients.size() == 2 || lamp.fit.coefficients.size() == 3, "a line or a curve");
    for (const double k : lamp.fit.coefficients)
        require(std::isfinite(k), "finite coefficients");
    require(lampSpanAlong(lamp, lamp.xBlue, lamp.yBlue, lamp.xRed, lamp.yRed, lamp.points).usable(),
            "every point of the lamp's own band in range and rising");

    std::vector<IdentifiedLine> pinned;
    for (const PinnedLine& p : lamp.pinned) {
        IdentifiedLine l;
        l.line.nm = p.nm;
        l.position = p.position;
        l.used = false;  // the curve's hold comes from its own row, not from these
        l.pinned = true;
        pinned.push_back(l);
    }
    const LampBand back = readCalibrationFile(calibrationFileText(lamp, pinned));
    require(back.points == lamp.points && back.lamp == lamp.lamp, "the band back");
    require(back.xBlue == lamp.xBlue && back.yBlue == lamp.yBlue && back.xRed == lamp.xRed && back.yRed == lamp.yRed,
            "the ends back");
    require(back.fit.coefficients == lamp.fit.coefficients, "the fit back, every digit");
    require(back.pinned.size() == lamp.pinned.size(), "the pinned lines back");
    return 0;
}
