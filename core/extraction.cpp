#include "extraction.h"

#include "geometry.h"
#include "rounding.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Channel sums per index, four lanes in the pixel's byte order (blue, green,
// red, unused), kept as integers until the walk ends.
class ChannelSums final {
public:
    explicit ChannelSums(std::int64_t count) : sums_(static_cast<std::size_t>(count) * 4, 0) {}

    void add(std::int64_t index, const std::uint8_t* pixel)
    {
        std::uint64_t* lane = &sums_[static_cast<std::size_t>(index) * 4];
        lane[0] += pixel[0];
        lane[1] += pixel[1];
        lane[2] += pixel[2];
    }

    std::vector<double> channel(int lane) const
    {
        std::vector<double> out(sums_.size() / 4);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<double>(sums_[i * 4 + lane]);
        return out;
    }

private:
    std::vector<std::uint64_t> sums_;
};

class BandWalk final {
public:
    BandWalk(const TSpectrum& spectrum, const RasterView& image, std::int32_t width,
             MessageSink& sink)
        : image_(image), sink_(sink), xB_(spectrum.xminpixel), yB_(spectrum.yminpixel),
          xR_(spectrum.xmaxpixel), yR_(spectrum.ymaxpixel), w_(width), h_(width / 2),
          dir_(banddirection(xB_, yB_, xR_, yR_)), n_(bandlength(xB_, yB_, xR_, yR_)),
          sums_(n_)
    {
    }

    std::int64_t length() const { return n_; }

    // The class this extraction walks; `kept` is the class of the previous one.
    TOrient classify(TOrient kept)
    {
        if (w_ == 1)
            return classifyline(dir_, xB_, yB_, xR_, yR_);
        box_ = orderbox(findcorners(xB_, yB_, xR_, yR_, h_, dir_));
        if (const auto cls = classifybox(box_, dir_, xB_, yB_, xR_, yR_))
            return *cls;
        sink_.message("Is the box a point?");
        return kept;
    }

    void walk(TOrient cls)
    {
        switch (cls) {
        case TOrient::lineup:
        case TOrient::linedown:
            for (std::int64_t y = std::min(yB_, yR_); y <= std::max(yB_, yR_); ++y) {
                const std::uint8_t* row = fetch(y);
                if (insideColumns(xB_))
                    sums_.add(clampPosition(std::abs(y - yB_)), row + 4 * std::int64_t{xB_});
            }
            break;
        case TOrient::lineleft:
        case TOrient::lineright:
            addRowByColumn(fetch(yB_), std::min(xB_, xR_), std::max(xB_, xR_));
            break;
        case TOrient::linexdominant:
            for (std::int64_t x = std::min(xB_, xR_); x <= std::max(xB_, xR_); ++x) {
                const std::int64_t y = roundToInt64(yB_ - static_cast<double>(x - xB_) * dir_.t);
                const std::uint8_t* row = fetch(y);
                if (insideColumns(x))
                    sums_.add(distanceIndex(x, y), row + 4 * x);
            }
            break;
        case TOrient::lineydominant:
            for (std::int64_t y = std::min(yB_, yR_); y <= std::max(yB_, yR_); ++y) {
                const std::uint8_t* row = fetch(y);
                const std::int64_t x = roundToInt64(xB_ + static_cast<double>(yB_ - y) / dir_.t);
                if (insideColumns(x))
                    sums_.add(distanceIndex(x, y), row + 4 * x);
            }
            break;
        case TOrient::areahoriz:
            for (std::int64_t y = std::int64_t{yB_} - h_; y <= std::int64_t{yB_} + h_; ++y)
                addRowByColumn(fetch(y), std::min(xB_, xR_), std::max(xB_, xR_));
            break;
        case TOrient::areavert:
            for (std::int64_t y = std::min(yB_, yR_); y <= std::max(yB_, yR_); ++y)
                addRowAtIndex(fetch(y), box_.corners[0].x, box_.corners[1].x,
                              clampPosition(std::abs(y - yB_)));
            break;
        case TOrient::xdominant:
            if (!box_.tilted)
                walkParallelogram();
            else if (box_.corners[3].y - box_.corners[0].y <= 3)
                walkShortBox();
            else
                walkTiltedBox([this](std::int64_t y) { return spanxdominant(box_, y, image_.width); });
            break;
        case TOrient::ydominant:
            if (!box_.tilted)
                walkParallelogram();
            else
                walkTiltedBox([this](std::int64_t y) { return spanydominant(box_, y, sink_); });
            break;
        }
    }

    // Moves the results into the record; the totals and wavelengths only
    // when the walk finished.
    void publish(TSpectrum& spectrum, bool complete) const
    {
        std::vector<double> red = sums_.channel(2);
        std::vector<double> green = sums_.channel(1);
        std::vector<double> blue = sums_.channel(0);
        std::vector<double> total(red.size(), 0.0);
        std::vector<double> wavelength(red.size(), 0.0);
        if (complete) {
            const double minLambda = spectrum.MinLambda;
            const double maxLambda = spectrum.MaxLambda;
            const double last = static_cast<double>(n_ - 1);
            for (std::size_t i = 0; i < total.size(); ++i) {
                total[i] = red[i] + green[i] + blue[i];
                // A one-pixel band divides 0 by 0 here and gets not-a-number.
                wavelength[i] = ((maxLambda - minLambda) * static_cast<double>(i)) / last + minLambda;
            }
        }
        spectrum.wavelength = SpectrumArray(std::move(wavelength));
        spectrum.redintense = SpectrumArray(std::move(red));
        spectrum.greenintense = SpectrumArray(std::move(green));
        spectrum.blueintense = SpectrumArray(std::move(blue));
        spectrum.totalintense = SpectrumArray(std::move(total));
    }

private:
    const std::uint8_t* fetch(std::int64_t y) const
    {
        if (!image_.containsRow(y))
            throw ScanLineError();
        return image_.row(static_cast<std::int32_t>(y));
    }

    bool insideColumns(std::int64_t x) const { return x >= 0 && x < image_.width; }

    std::int64_t clampPosition(std::int64_t i) const { return std::clamp<std::int64_t>(i, 0, n_ - 1); }

    std::int64_t clampIndex(double d) const
    {
        if (!(d > 0.0))
            return 0;
        const double top = static_cast<double>(n_ - 1);
        return d >= top ? n_ - 1 : static_cast<std::int64_t>(d);
    }

    // D(x, y): the rounded distance along the band, clamped to the arrays.
    std::int64_t distanceIndex(std::int64_t x, std::int64_t y) const
    {
        return clampIndex(roundHalfEven(static_cast<double>(x - xB_) * dir_.c
                                        + static_cast<double>(yB_ - y) * dir_.s));
    }

    // Columns first..last of one row, indexed by their distance from the blue
    // end's column.
    void addRowByColumn(const std::uint8_t* row, std::int64_t first, std::int64_t last)
    {
        first = std::max<std::int64_t>(first, 0);
        last = std::min<std::int64_t>(last, std::int64_t{image_.width} - 1);
        for (std::int64_t x = first; x <= last; ++x)
            sums_.add(clampPosition(std::abs(x - xB_)), row + 4 * x);
    }

    void addRowAtIndex(const std::uint8_t* row, std::int64_t first, std::int64_t last,
                       std::int64_t index)
    {
        first = std::max<std::int64_t>(first, 0);
        last = std::min<std::int64_t>(last, std::int64_t{image_.width} - 1);
        for (std::int64_t x = first; x <= last; ++x)
            sums_.add(index, row + 4 * x);
    }

    void addRowByDistance(const std::uint8_t* row, std::int64_t y, std::int64_t first,
                          std::int64_t last)
    {
        first = std::max<std::int64_t>(first, 0);
        last = std::min<std::int64_t>(last, std::int64_t{image_.width} - 1);
        const double rowTerm = static_cast<double>(yB_ - y) * dir_.s;
        for (std::int64_t x = first; x <= last; ++x)
            sums_.add(clampIndex(roundHalfEven(static_cast<double>(x - xB_) * dir_.c + rowTerm)),
                      row + 4 * x);
    }

    void walkShortBox()
    {
        const IntPoint& T = box_.corners[0];
        const IntPoint& Bt = box_.corners[3];
        for (std::int64_t y = T.y + 1; y <= Bt.y - 1; ++y)
            addRowByColumn(fetch(y), box_.corners[1].x, box_.corners[2].x);
    }

    template <class SpanOf>
    void walkTiltedBox(SpanOf spanOf)
    {
        for (std::int64_t y = box_.corners[0].y; y <= box_.corners[3].y; ++y) {
            const ColumnSpan span = spanOf(y);
            if (span.first == 0 && span.last <= 0) {
                sink_.message("Unexpected x span. y = " + std::to_string(y) + ", x values "
                              + std::to_string(span.first) + ", " + std::to_string(span.last));
                continue;
            }
            addRowByDistance(fetch(y), y, span.first, span.last);
        }
    }

    // A tilted band whose box came out with horizontal and vertical edges
    // (the "Is the box a point?" case) after an earlier tilted extraction:
    // the rows between the end rows, each from the left side edge to the
    // right one.
    void walkParallelogram()
    {
        const auto& p = box_.corners;
        const std::int64_t bottom = std::max(p[2].y, p[3].y);
        for (std::int64_t y = p[0].y; y <= bottom; ++y) {
            const std::uint8_t* row = fetch(y);
            addRowByDistance(row, y, edgeColumn(p[0], p[2], y, true), edgeColumn(p[1], p[3], y, false));
        }
    }

    static std::int64_t edgeColumn(const IntPoint& a, const IntPoint& b, std::int64_t y, bool left)
    {
        if (a.y == b.y)
            return left ? std::min(a.x, b.x) : std::max(a.x, b.x);
        const std::int64_t yy = std::clamp(y, std::min(a.y, b.y), std::max(a.y, b.y));
        return a.x + roundToInt64(static_cast<double>(yy - a.y) * static_cast<double>(b.x - a.x)
                                  / static_cast<double>(b.y - a.y));
    }

    const RasterView& image_;
    MessageSink& sink_;
    const std::int64_t xB_;
    const std::int64_t yB_;
    const std::int64_t xR_;
    const std::int64_t yR_;
    const std::int32_t w_;
    const std::int32_t h_;
    const BandDirection dir_;
    const std::int64_t n_;
    BandBox box_;
    ChannelSums sums_;
};

bool withinReach(std::int32_t v) { return v >= -kMaxBandCoordinate && v <= kMaxBandCoordinate; }

}  // namespace

void extractspectrum(TSpectrum& spectrum, const RasterView& image, std::int32_t width,
                     MessageSink& sink)
{
    if (width < 1 || width > kMaxBandCoordinate)
        throw VantrelError("The band width must be between 1 and "
                           + std::to_string(kMaxBandCoordinate) + " pixels, not "
                           + std::to_string(width) + ".");
    if (!withinReach(spectrum.xminpixel) || !withinReach(spectrum.yminpixel)
        || !withinReach(spectrum.xmaxpixel) || !withinReach(spectrum.ymaxpixel))
        throw VantrelError("The band's ends lie too far outside the picture.");

    BandWalk band(spectrum, image, width, sink);
    spectrum.numlambda = static_cast<std::int32_t>(band.length());
    spectrum.extorient = band.classify(spectrum.extorient);
    try {
        band.walk(spectrum.extorient);
    } catch (const ScanLineError&) {
        band.publish(spectrum, false);
        throw;
    }
    band.publish(spectrum, true);
}
