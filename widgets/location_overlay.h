// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spectrum.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

// One pixel of a band's outline and the colour shown there.
struct OutlinePixel {
    std::int32_t x;
    std::int32_t y;
    QRgb colour;  // opaque
};

// The band outline of one pane: squares at both ends, the centre line and,
// for wide bands, the two width lines.  While one end is still unmarked (at
// (0, 0)) only the other end's square is drawn.  It is shown over the picture, never
// written into it, so the pane shows the working copy itself and needs no
// second copy of a large photograph.
class LocationOverlay final {
public:
    // Works out the outline of the band of `spectrum` on a picture of this
    // size, clipped to it.  Returns false, with no outline, when the red end
    // lies beyond the picture (a coordinate equal to the width or height
    // passes).
    bool draw(QSize picture, const TSpectrum& spectrum);

    // No outline.
    void reset();

    // Each covered pixel once, with the colour drawn last on it, ordered by
    // row and then column.
    const std::vector<OutlinePixel>& pixels() const { return pixels_; }

private:
    class Canvas;
    void drawBand(Canvas& canvas, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                  std::int32_t pixheight);
    void sortAndMerge();

    std::vector<OutlinePixel> pixels_;
};

// The picture as the pane shows it: a copy with the outline drawn in.
QImage withOutline(const QImage& picture, const std::vector<OutlinePixel>& outline);
