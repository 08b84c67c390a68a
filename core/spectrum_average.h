// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"
#include "core/spectrum.h"

#include <vector>

// Shots that cannot be combined: bands of different lengths.
class ShotsError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// The point-by-point mean of several extractions of one band (the first
// shot's record otherwise): the noise of a mean of n falls as 1/sqrt(n).
// Throws ShotsError when the shots' bands differ in length.
TSpectrum averagedSpectrum(const std::vector<TSpectrum>& shots);

// Takes the dark photograph's extraction along the same band off each of
// the band's intensities, point by point: what the camera records with the
// light blocked is not the sample's light.  A point darker than the dark
// frame goes below zero, as measured.  Throws ShotsError when the two
// differ in length.
void subtractDark(TSpectrum& band, const TSpectrum& dark);
