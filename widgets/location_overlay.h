#pragma once

#include "core/spectrum.h"

#include <QImage>

#include <cstdint>
#include <vector>

// The band outline of one pane: squares at both ends, the centre line and,
// for wide bands, the two width lines, drawn on the displayed raster over a
// clean copy of the working copy.  Only the pixels the last outline changed
// are restored before the next one, so a click on a large photograph costs
// the outline, not the picture.
class LocationOverlay final {
public:
    // Restores `displayed` from `working` and draws the outline of the band
    // of `spectrum` over it.  Returns false, with the picture restored and no
    // outline, when the red end lies beyond the working copy (a coordinate
    // equal to the width or height passes).  `working` is only read.
    bool draw(QImage& displayed, const QImage& working, const TSpectrum& spectrum);

    // The next draw restores the whole picture.
    void reset();

private:
    struct Pixel {
        std::int32_t x;
        std::int32_t y;
    };
    class Canvas;

    std::vector<Pixel> drawn_;  // every pixel the last outline wrote, repeats included
    bool restorable_ = false;
    // What the last draw left behind; a change to either image since then,
    // made by anyone, calls for a whole restore.
    qint64 displayedKey_ = 0;
    qint64 workingKey_ = 0;
};
