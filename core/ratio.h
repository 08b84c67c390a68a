// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"
#include "core/spectrum.h"

#include <cstddef>
#include <vector>

// The two spectra a ratio is computed from.
struct SpectrumPair {
    const TSpectrum& sample;
    const TSpectrum& reference;

    const TSpectrum& of(TSpecImData which) const
    {
        return which == TSpecImData::sample ? sample : reference;
    }
};

// Sorts the entries in ascending wavelength; not-a-number wavelengths come
// after all others.
void sort(std::vector<twavpair>& datarray);

// True when the entry was made from that spectrum (a merged entry counts as
// a reference entry).
bool samespectrum(const twavpair& entry, TSpecImData spectrum);

// Transmittance at entry a, interpolating the other spectrum between the
// entries b (before a) and c (after a).
double ratiointerpolated(const twavpair& a, const twavpair& b, const twavpair& c,
                         const SpectrumPair& spectra, MessageSink& sink);

// The start rule and the end rule for entry i of the merged list.
double ratiofromnext(std::size_t i, const std::vector<twavpair>& entries, const SpectrumPair& spectra);
double ratiofromprevious(std::size_t i, const std::vector<twavpair>& entries,
                         const SpectrumPair& spectra);

// Merges the wavelengths of both spectra into ratio and computes a
// transmittance and an absorbance for every entry.  When the ranges do not
// overlap the sink is told and ratio keeps what it held.  A spectrum without
// points, or with fewer wavelengths or intensities than numlambda, is refused
// with a VantrelError and ratio keeps what it held.
void computeratio(const SpectrumPair& spectra, TTA& ratio, MessageSink& sink);
