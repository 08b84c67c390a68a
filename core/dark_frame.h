// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"
#include "core/raster.h"
#include "core/spectrum.h"

#include <cstdint>
#include <string>

// A dark photograph that cannot be taken off a band: it does not hold
// every pixel the band reads.
class DarkFrameError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// Why a dark photograph darkWidth x darkHeight cannot be taken off the
// record's band at this width on a photograph photographWidth x
// photographHeight: "the dark photograph is 40 x 20 pixels, smaller than
// the sample's band reaches (column 63, row 14); ...".  Empty when it holds
// every pixel the band reads there (the band's box and a few pixels more).
std::string darkReachProblem(const TSpectrum& band, std::int32_t width, std::int32_t photographWidth,
                             std::int32_t photographHeight, std::int32_t darkWidth, std::int32_t darkHeight,
                             const std::string& bandName);

// Extracts the dark photograph along the extracted record's band, at the
// same width and with the same sums (of the light when linearLight), over
// the pixels the photograph's extraction read, and takes it off the
// record's intensities (subtractDark).  Its messages are not repeated: the
// photograph's extraction gave them.  Throws DarkFrameError when
// darkReachProblem finds one.
void subtractDarkFrame(TSpectrum& band, const RasterView& photograph, const RasterView& dark, std::int32_t width,
                       bool linearLight, const std::string& bandName);
