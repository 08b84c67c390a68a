// SPDX-License-Identifier: GPL-3.0-or-later
#include "linear_light.h"

#include "core/extraction.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

double srgbToLinear(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Each value's light in 16 bits: 65535 is full scale, 257 times 255.
const std::array<std::uint16_t, 256>& sixteenBitLight()
{
    static const std::array<std::uint16_t, 256> table = [] {
        std::array<std::uint16_t, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[static_cast<std::size_t>(v)] = static_cast<std::uint16_t>(std::lround(65535.0 * srgbToLinear(v / 255.0)));
        return t;
    }();
    return table;
}

class Silent final : public MessageSink {
public:
    void message(const std::string&) override {}
};

// The rows a band reads, each value replaced by the high or the low byte of
// its 16-bit light: two ordinary pictures whose sums together give the
// light's sums, since a sum of 256 h + l is 256 times the sum of h plus the
// sum of l.
struct LightBytes {
    std::unique_ptr<std::uint8_t[]> high;  // left uninitialised: every byte is written
    std::unique_ptr<std::uint8_t[]> low;
    RasterView highView;
    RasterView lowView;
};

LightBytes lightBytes(const RasterView& image, RowRange rows)
{
    LightBytes bytes;
    const std::size_t pixels = static_cast<std::size_t>(image.width);
    const std::size_t rowBytes = pixels * 4;
    const std::size_t count = rows.empty() ? 0 : static_cast<std::size_t>(rows.last - rows.first + 1);
    bytes.high.reset(new std::uint8_t[std::max<std::size_t>(rowBytes * count, 1)]);
    bytes.low.reset(new std::uint8_t[std::max<std::size_t>(rowBytes * count, 1)]);
    const std::array<std::uint16_t, 256>& light = sixteenBitLight();
    for (std::size_t r = 0; r < count; ++r) {
        const std::uint8_t* from = image.row(rows.first + static_cast<std::int32_t>(r));
        std::uint8_t* high = &bytes.high[r * rowBytes];
        std::uint8_t* low = &bytes.low[r * rowBytes];
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                const std::uint16_t l = light[from[i + c]];
                high[i + c] = static_cast<std::uint8_t>(l >> 8);
                low[i + c] = static_cast<std::uint8_t>(l & 0xFF);
            }
            // The fourth byte of a pixel is not a colour: kept as it is (its
            // value times 257 has it for both bytes).
            high[i + 3] = from[i + 3];
            low[i + 3] = from[i + 3];
        }
    }
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(rowBytes);
    bytes.highView = {bytes.high.get(), image.width, image.height, stride, rows.first};
    bytes.lowView = {bytes.low.get(), image.width, image.height, stride, rows.first};
    return bytes;
}

SpectrumArray combined(const SpectrumArray& high, const SpectrumArray& low)
{
    std::vector<double> values(high.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = (256.0 * high[i] + (i < low.size() ? low[i] : 0.0)) / 257.0;
    return SpectrumArray(values);
}

}  // namespace

double linearLevel(std::uint8_t value) { return 255.0 * srgbToLinear(value / 255.0); }

void extractLinearLight(TSpectrum& spectrum, const RasterView& image, std::int32_t width, MessageSink& sink,
                        BandClipping* clipping)
{
    // A band the extraction refuses outright is refused in its words,
    // before any row is copied for it.
    const auto withinReach = [](std::int32_t v) { return v >= -kMaxBandCoordinate && v <= kMaxBandCoordinate; };
    if (width < 1 || width > kMaxBandCoordinate || !withinReach(spectrum.xminpixel) ||
        !withinReach(spectrum.yminpixel) || !withinReach(spectrum.xmaxpixel) || !withinReach(spectrum.ymaxpixel)) {
        extractspectrum(spectrum, image, width, sink, clipping);
        return;
    }
    const LightBytes bytes = lightBytes(image, bandRows(spectrum, width, image.height));
    // Both passes start from the record as it was, so both walk the same
    // band and class; the low bytes' pass tells nothing twice.
    TSpectrum low = spectrum;
    Silent silent;
    try {
        extractspectrum(low, bytes.lowView, width, silent);
    } catch (const ScanLineError&) {
        // The high bytes' pass meets the same row and reports it.
    }
    // A value is 255 only where its light is full scale, so the high bytes
    // are clipped exactly where the picture is.
    const auto combine = [&] {
        spectrum.redintense = combined(spectrum.redintense, low.redintense);
        spectrum.greenintense = combined(spectrum.greenintense, low.greenintense);
        spectrum.blueintense = combined(spectrum.blueintense, low.blueintense);
    };
    try {
        extractspectrum(spectrum, bytes.highView, width, sink, clipping);
    } catch (const ScanLineError&) {
        combine();  // the sums made so far, as a plain extraction leaves them
        throw;
    }
    combine();
    std::vector<double> total(spectrum.redintense.size());
    for (std::size_t i = 0; i < total.size(); ++i)
        total[i] = spectrum.redintense[i] + spectrum.greenintense[i] + spectrum.blueintense[i];
    spectrum.totalintense = SpectrumArray(total);
}

void extractBand(TSpectrum& spectrum, const RasterView& image, std::int32_t width, bool linearLight, MessageSink& sink,
                 BandClipping* clipping)
{
    if (linearLight)
        extractLinearLight(spectrum, image, width, sink, clipping);
    else
        extractspectrum(spectrum, image, width, sink, clipping);
}
