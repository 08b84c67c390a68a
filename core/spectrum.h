// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Orientation class of a marked band; stored in one byte, ordinals 0 to 9.
enum class TOrient : std::uint8_t {
    lineup,
    linedown,
    lineleft,
    lineright,
    linexdominant,
    lineydominant,
    areahoriz,
    areavert,
    xdominant,
    ydominant,
};

enum class TSpecImData { sample, reference };

// An immutable array shared between snapshots of a record.  An extraction
// builds new arrays and replaces the old ones as a whole, so copying a
// TSpectrum costs a few reference counts, never the data.
class SpectrumArray final {
public:
    SpectrumArray() = default;
    explicit SpectrumArray(const std::vector<double>& values)
        : SpectrumArray(copyOf(values), values.size())
    {
    }
    // size values at data, kept alive by data's owner (which may hold more).
    SpectrumArray(std::shared_ptr<const double> data, std::size_t size)
        : data_(size ? std::move(data) : nullptr), size_(size)
    {
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    double operator[](std::size_t i) const { return data_.get()[i]; }
    const double* data() const { return data_.get(); }
    const double* begin() const { return data_.get(); }
    const double* end() const { return data_.get() + size_; }
    std::vector<double> toVector() const { return {begin(), end()}; }

private:
    static std::shared_ptr<const double> copyOf(const std::vector<double>& values)
    {
        if (values.empty())
            return nullptr;
        std::shared_ptr<double[]> block(new double[values.size()]);
        std::copy(values.begin(), values.end(), block.get());
        return {block, block.get()};
    }

    std::shared_ptr<const double> data_;
    std::size_t size_ = 0;
};

// An entry field of the window; the core only carries the pointers.
class EntryField;

// The slots of TSpectrum::SpecInputs: each holds the field whose text is
// read into the record value named beside it.
namespace SpecInput {
enum Slot : std::size_t {
    blueWavelength,  // MinLambda
    redWavelength,   // MaxLambda
    blueX,           // xminpixel
    blueY,           // yminpixel
    redX,            // xmaxpixel
    redY,            // ymaxpixel
    width,           // pixheight; the sample's and the reference's are one field
};
}  // namespace SpecInput

struct TSpectrum {
    double MinLambda = 400.0;
    double MaxLambda = 720.0;
    std::int32_t xminpixel = 0;
    std::int32_t yminpixel = 0;
    std::int32_t xmaxpixel = 0;
    std::int32_t ymaxpixel = 0;
    std::int32_t pixheight = 1;
    std::int32_t numlambda = 0;
    TOrient extorient = TOrient::lineup;
    SpectrumArray wavelength;
    std::array<EntryField*, 7> SpecInputs{};
    std::string Filename;
    bool Speccurrent = false;
    SpectrumArray redintense;
    SpectrumArray greenintense;
    SpectrumArray blueintense;
    SpectrumArray totalintense;
};

struct twavpair {
    double wavelengthd = 0.0;
    TSpectrum noninterpspectrum;
    bool bothaligned = false;
    std::int32_t ptnum = 0;
    std::int32_t othptnum = 0;
    // Which of the two spectra the entry was made from; a merged entry is a
    // reference entry.  Equal contents never make two sources one.
    TSpecImData source = TSpecImData::sample;
};

struct TTA {
    double Minlambda = 0.0;
    double Maxlambda = 0.0;
    std::int32_t numlambda = 0;
    std::vector<twavpair> wavelength;
    std::vector<double> trans;
    std::vector<double> abs;
};
