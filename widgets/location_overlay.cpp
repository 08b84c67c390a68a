// SPDX-License-Identifier: GPL-3.0-or-later
#include "location_overlay.h"

#include <algorithm>

namespace {

const QRgb redPen = qRgb(255, 0, 0);
const QRgb bluePen = qRgb(0, 0, 255);
const QRgb limePen = qRgb(0, 255, 0);
const QRgb greenPen = qRgb(0, 128, 0);

std::int64_t magnitude(std::int64_t v)
{
    return v < 0 ? -v : v;
}

}  // namespace

// Collects the pixels of one colour at a time that fall inside the picture,
// in drawing order.
class LocationOverlay::Canvas final {
public:
    Canvas(QSize picture, std::vector<OutlinePixel>& drawn)
        : width_(picture.width()), height_(picture.height()), drawn_(drawn)
    {
    }

    void setPen(QRgb c) { pen_ = c; }

    // The outline of the 8 x 8 square whose columns and rows run from the
    // centre - 4 to the centre + 3.
    void square(std::int64_t cx, std::int64_t cy)
    {
        row(cy - 4, cx - 4, cx + 3);
        row(cy + 3, cx - 4, cx + 3);
        column(cx - 4, cy - 4, cy + 3);
        column(cx + 3, cy - 4, cy + 3);
    }

    // Bresenham's line from (x0, y0) towards (x1, y1), the end point left
    // out; only the steps that land inside the raster along the major axis
    // are walked, so ends far outside cost nothing.
    void line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
    {
        const std::int64_t dx = x1 - x0;
        const std::int64_t dy = y1 - y0;
        const bool acrossX = magnitude(dx) >= magnitude(dy);
        const std::int64_t steps = acrossX ? magnitude(dx) : magnitude(dy);
        if (steps == 0)
            return;
        const std::int64_t rise = acrossX ? magnitude(dy) : magnitude(dx);
        const std::int64_t major0 = acrossX ? x0 : y0;
        const std::int64_t minor0 = acrossX ? y0 : x0;
        const std::int64_t majorStep = (acrossX ? dx : dy) > 0 ? 1 : -1;
        const std::int64_t minorStep = (acrossX ? dy : dx) >= 0 ? 1 : -1;
        const std::int64_t majorSize = acrossX ? width_ : height_;
        const std::int64_t minorSize = acrossX ? height_ : width_;

        std::int64_t first = 0;
        std::int64_t end = steps;
        if (majorStep > 0) {
            first = std::max<std::int64_t>(first, -major0);
            end = std::min(end, majorSize - major0);
        } else {
            first = std::max(first, major0 - (majorSize - 1));
            end = std::min(end, major0 + 1);
        }
        if (first >= end)
            return;

        // After j steps the minor offset is j * rise / steps rounded to the
        // nearest integer; an exact half rounds towards the start point
        // (the midpoint itself does not take the minor step).
        using Wide = __int128;
        const Wide twiceSteps = Wide(2) * steps;
        std::int64_t offset = std::int64_t((Wide(2) * first * rise + steps - 1) / twiceSteps);
        std::int64_t decision = std::int64_t(Wide(2) * rise * (first + 1) - steps - twiceSteps * offset);
        for (std::int64_t j = first; j < end; ++j) {
            const std::int64_t major = major0 + majorStep * j;
            const std::int64_t minor = minor0 + minorStep * offset;
            if (minor >= 0 && minor < minorSize) {
                if (acrossX)
                    plot(major, minor);
                else
                    plot(minor, major);
            }
            if (decision > 0) {
                ++offset;
                decision -= 2 * steps;
            }
            decision += 2 * rise;
        }
    }

private:
    void row(std::int64_t y, std::int64_t xFrom, std::int64_t xTo)
    {
        if (y < 0 || y >= height_)
            return;
        for (std::int64_t x = std::max<std::int64_t>(xFrom, 0); x <= std::min<std::int64_t>(xTo, width_ - 1); ++x)
            plot(x, y);
    }

    void column(std::int64_t x, std::int64_t yFrom, std::int64_t yTo)
    {
        if (x < 0 || x >= width_)
            return;
        for (std::int64_t y = std::max<std::int64_t>(yFrom, 0); y <= std::min<std::int64_t>(yTo, height_ - 1); ++y)
            plot(x, y);
    }

    // (x, y) lies inside the picture.
    void plot(std::int64_t x, std::int64_t y) { drawn_.push_back({std::int32_t(x), std::int32_t(y), pen_}); }

    std::int64_t width_;
    std::int64_t height_;
    std::vector<OutlinePixel>& drawn_;
    QRgb pen_ = qRgb(0, 0, 0);
};

bool LocationOverlay::draw(QSize picture, const TSpectrum& spectrum)
{
    pixels_.clear();
    const bool fits = spectrum.xmaxpixel <= picture.width() && spectrum.ymaxpixel <= picture.height();
    if (!fits)
        return false;
    Canvas canvas(picture, pixels_);
    const std::int64_t x0 = spectrum.xminpixel;
    const std::int64_t y0 = spectrum.yminpixel;
    const std::int64_t x1 = spectrum.xmaxpixel;
    const std::int64_t y1 = spectrum.ymaxpixel;
    // An end still at (0, 0), where the fields start, is not marked yet: the
    // end that is stands alone rather than joined to the picture's corner.
    const bool blueMarked = x0 != 0 || y0 != 0;
    const bool redMarked = x1 != 0 || y1 != 0;
    if (redMarked) {
        canvas.setPen(redPen);
        canvas.square(x1, y1);
    }
    if (blueMarked) {
        canvas.setPen(bluePen);
        canvas.square(x0, y0);
    }
    if (blueMarked && redMarked)
        drawBand(canvas, x0, y0, x1, y1, spectrum.pixheight);
    sortAndMerge();
    return true;
}

void LocationOverlay::drawBand(Canvas& canvas, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                               std::int32_t pixheight)
{
    canvas.setPen(limePen);
    canvas.line(x0, y0, x1, y1);
    if (pixheight >= 5) {
        const std::int64_t h = pixheight / 2;
        canvas.setPen(greenPen);
        if (magnitude(x1 - x0) > magnitude(y1 - y0)) {
            canvas.line(x0, y0 - h, x1, y1 - h);
            canvas.line(x0, y0 + h, x1, y1 + h);
        } else {
            canvas.line(x0 - h, y0, x1 - h, y1);
            canvas.line(x0 + h, y0, x1 + h, y1);
        }
    }
}

void LocationOverlay::sortAndMerge()
{
    // Row order for the painter and the read-out; where strokes cross, the
    // one drawn last is the one shown.
    std::stable_sort(pixels_.begin(), pixels_.end(), [](const OutlinePixel& a, const OutlinePixel& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    auto kept = pixels_.begin();
    for (auto p = pixels_.begin(); p != pixels_.end(); ++p) {
        const auto next = p + 1;
        if (next == pixels_.end() || next->x != p->x || next->y != p->y)
            *kept++ = *p;
    }
    pixels_.erase(kept, pixels_.end());
}

void LocationOverlay::reset()
{
    pixels_.clear();
}

QImage withOutline(const QImage& picture, const std::vector<OutlinePixel>& outline)
{
    QImage shown = picture.format() == QImage::Format_RGB32 ? picture.copy()
                                                            : picture.convertToFormat(QImage::Format_RGB32);
    if (shown.isNull())
        return shown;
    for (const OutlinePixel& p : outline)
        if (p.x < shown.width() && p.y < shown.height())
            reinterpret_cast<QRgb*>(shown.scanLine(p.y))[p.x] = p.colour;
    return shown;
}
