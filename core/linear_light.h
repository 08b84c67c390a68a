// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipping.h"
#include "core/messages.h"
#include "core/raster.h"
#include "core/spectrum.h"

#include <cstdint>

// A camera's 8-bit value as the light it stands for: the sRGB transfer
// curve undone, on the same 0 to 255 scale (0 stays 0, 255 stays 255).
double linearLevel(std::uint8_t value);

// extractspectrum with each pixel value taken as linearLevel of it, so that
// the sums are proportional to the light.  The same band, class, messages,
// clipped points and errors as extractspectrum; the sums hold the light to
// 1/257 of a level.
void extractLinearLight(TSpectrum& spectrum, const RasterView& image, std::int32_t width, MessageSink& sink,
                        BandClipping* clipping = nullptr);

// The band extracted with extractspectrum, or with extractLinearLight when
// the light is to be summed.
void extractBand(TSpectrum& spectrum, const RasterView& image, std::int32_t width, bool linearLight, MessageSink& sink,
                 BandClipping* clipping = nullptr);
