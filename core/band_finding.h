// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/raster.h"

#include <cstdint>
#include <optional>

// The band the program proposes on a photograph of a spectrum: the bright
// coloured strip's axis, its extent along it, and its width across it, the
// blue end told from the red one by hue.
struct BandProposal {
    std::int32_t xBlue = 0;
    std::int32_t yBlue = 0;
    std::int32_t xRed = 0;
    std::int32_t yRed = 0;
    // Odd, kNarrowestBand to kWidestBand (core/limits.h).  The ends and the
    // lines of this width across them lie in the picture, so extracting the
    // band reads only the picture's pixels.
    std::int32_t width = 1;
};

// Empty when no strip stands out of the background (noise is none).
std::optional<BandProposal> findBand(const RasterView& picture);

// The band at another width, its ends moved inward along it until it fits
// the picture as a proposal does; empty when too little of it is left.
std::optional<BandProposal> fittedBand(const BandProposal& band, std::int32_t width, std::int32_t pictureWidth,
                                       std::int32_t pictureHeight);
