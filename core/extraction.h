// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipping.h"
#include "core/messages.h"
#include "core/raster.h"
#include "core/spectrum.h"

#include <cstdint>

// Largest distance, in pixels, of a band's end from the picture's origin and
// largest band width that an extraction accepts; far beyond any photograph,
// small enough that no coordinate arithmetic can overflow.
inline constexpr std::int32_t kMaxBandCoordinate = 1 << 20;

// Walks the band between the record's blue and red ends, width pixels wide,
// over the picture and replaces the record's length, class and five arrays.
// Messages go to the sink in the order the walk meets them.  A row outside
// the picture ends the walk with ScanLineError; the record then holds the new
// length and class, the channel sums made so far, and zero totals and
// wavelengths.  Columns outside the picture are skipped.  When clipping is
// given it receives, for every point, the channels that reached 255 in any
// pixel summed into it (as far as the walk got).
void extractspectrum(TSpectrum& spectrum, const RasterView& image, std::int32_t width,
                     MessageSink& sink, BandClipping* clipping = nullptr);

// The rows of a picture `height` rows high that extracting the record's band
// at this width may read, and a few more: a view holding only these rows
// gives the same spectrum, messages and errors as the whole picture.
RowRange bandRows(const TSpectrum& spectrum, std::int32_t width, std::int32_t height);
