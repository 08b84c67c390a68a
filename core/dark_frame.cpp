// SPDX-License-Identifier: GPL-3.0-or-later
#include "dark_frame.h"

#include "core/extraction.h"
#include "core/linear_light.h"
#include "core/spectrum_average.h"
#include "core/translatable.h"

#include <algorithm>

namespace {

class Unheard final : public MessageSink {
public:
    void message(const std::string&) override {}
};

}  // namespace

std::string darkReachProblem(const TSpectrum& band, std::int32_t width, std::int32_t photographWidth,
                             std::int32_t photographHeight, std::int32_t darkWidth, std::int32_t darkHeight,
                             const std::string& bandName)
{
    // The box reaches half the width from the centre line, two more pixels
    // for the rounding of its corners (as bandRows counts); the photograph's
    // extraction skips columns outside it and has no rows outside it.
    const std::int64_t margin = std::int64_t{std::max(width, 1)} / 2 + 2;
    const std::int64_t column = std::min<std::int64_t>(
        std::int64_t{std::max(band.xminpixel, band.xmaxpixel)} + margin, std::int64_t{photographWidth} - 1);
    const std::int64_t row = std::min<std::int64_t>(std::int64_t{std::max(band.yminpixel, band.ymaxpixel)} + margin,
                                                    std::int64_t{photographHeight} - 1);
    if (column < darkWidth && row < darkHeight)
        return {};
    //: A clause, also said as a sentence of its own; %3 names the band's photograph ("sample", "reference")
    return filled(VANTREL_TEXT("DarkFrame", "the dark photograph is %1 x %2 pixels, smaller than the %3's band reaches "
                                            "(column %4, row %5); take it through the same set-up, at the "
                                            "photographs' size"),
                  {std::to_string(darkWidth), std::to_string(darkHeight), bandName, std::to_string(column),
                   std::to_string(row)});
}

void subtractDarkFrame(TSpectrum& band, const RasterView& photograph, const RasterView& dark, std::int32_t width,
                       bool linearLight, const std::string& bandName)
{
    std::string problem =
        darkReachProblem(band, width, photograph.width, photograph.height, dark.width, dark.height, bandName);
    if (!problem.empty()) {
        // A sentence of its own; a translation may begin with a letter
        // outside ASCII, which is left as it is.
        if (problem[0] >= 'a' && problem[0] <= 'z')
            problem[0] = static_cast<char>(problem[0] - 'a' + 'A');
        throw DarkFrameError(problem + ".");
    }
    // Cut to the photograph's size, the dark extraction reads the very
    // pixels the photograph's did.
    RasterView cut = dark;
    cut.width = std::min(dark.width, photograph.width);
    cut.height = std::min(dark.height, photograph.height);
    TSpectrum darkBand = band;
    Unheard unheard;
    extractBand(darkBand, cut, width, linearLight, unheard);
    subtractDark(band, darkBand);
}
