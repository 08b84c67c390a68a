// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum_average.h"

#include "core/translatable.h"

namespace {

// Combines extractions of one band: the mean of several shots, or a band less its dark frame. Both
// go through this table of member pointers, so the four intensity arrays are checked and computed
// alike, and both compare lengths before indexing. Results become new arrays, as a SpectrumArray
// is immutable and may be shared.
constexpr SpectrumArray TSpectrum::*kIntensities[] = {&TSpectrum::redintense, &TSpectrum::greenintense,
                                                       &TSpectrum::blueintense, &TSpectrum::totalintense};

// SpectrumArray's indexing has no bounds check, so the loops below rely on this.
void checkLengths(const TSpectrum& a, const TSpectrum& b)
{
    for (const auto array : kIntensities)
        if ((a.*array).size() != (b.*array).size())
            throw ShotsError(filled(VANTREL_TEXT("Series", "The bands to combine differ in length: photograph them "
                                                           "through one set-up, with the same ends.")));
}

}  // namespace

TSpectrum averagedSpectrum(const std::vector<TSpectrum>& shots)
{
    if (shots.empty())
        return {};
    TSpectrum mean = shots.front();
    if (shots.size() == 1)
        return mean;
    for (const TSpectrum& s : shots)
        checkLengths(mean, s);
    for (const auto array : kIntensities) {
        std::vector<double> sum((mean.*array).size(), 0.0);
        // Sums the shots, not mean, whose array already holds the first one.
        for (const TSpectrum& s : shots)
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] += (s.*array)[i];
        for (double& v : sum)
            v /= static_cast<double>(shots.size());
        mean.*array = SpectrumArray(sum);
    }
    return mean;
}

void subtractDark(TSpectrum& band, const TSpectrum& dark)
{
    // Checked before the first array is replaced, so a throw leaves band unchanged.
    checkLengths(band, dark);
    for (const auto array : kIntensities) {
        std::vector<double> values = (band.*array).toVector();
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] -= (dark.*array)[i];
        band.*array = SpectrumArray(values);
    }
}
