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
    // Odd, kNarrowestBand to kWidestBand (core/limits.h); the band's box at
    // this width lies on the picture's rows, so extracting it cannot stop.
    std::int32_t width = 1;
};

// Empty when no strip stands out of the background.
std::optional<BandProposal> findBand(const RasterView& picture);
