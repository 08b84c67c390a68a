// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipping.h"
#include "core/messages.h"
#include "core/raster.h"
#include "core/spectrum.h"

#include <cstdint>
#include <functional>
#include <vector>

// The traces a plot shows, in the order of the trace selection's items.
enum class Trace { intensitySample, intensityReference, intensityBoth, transmittance, absorbance };

// What the bottom axis counts, in the order of the abscissa selection.
enum class Abscissa { pixelNumber, wavelength };

// True when the trace needs that photograph, or the ratio of the two.
bool needsSample(Trace trace);
bool needsReference(Trace trace);
bool needsRatio(Trace trace);

// The pixel axis needs both bands to have a length: false when either has
// both ends on one pixel (the sink is told why).
bool pixelRangeOk(const TSpectrum& sample, const TSpectrum& reference, MessageSink& sink);

// The wavelength axis needs its lowest and highest end wavelengths apart:
// false, after telling the sink, when they are not.
bool wavelengthRangeOk(double lowest, double highest, MessageSink& sink);

// The left axis maximum for intensities up to imax: e to the smallest
// integer power not below ln(imax), as an integer; 0 for no light at all.
double intensityAxisMaximum(double imax);

// One photograph of a plot request: its record, its picture (null when none
// is loaded) and where its clipped points go.
struct PlotPhotograph {
    TSpectrum* record = nullptr;
    const RasterView* picture = nullptr;
    BandClipping* clipping = nullptr;
    // More shots of the same band through the same set-up, at the picture's
    // size: each is extracted like the picture and the record holds the
    // point-by-point mean of all.  `clipping` then gets the points clipped
    // in any shot, and shotClipping (when given) each shot's own, the
    // picture's first.
    std::vector<const RasterView*> moreShots = {};
    std::vector<BandClipping>* shotClipping = nullptr;
};

// The computation of a plot request, the same for the window and the batch
// tool: every loaded photograph is extracted, the sample first, then the
// ratio is computed when the trace needs it and both are loaded.  A dark
// photograph given is taken off each band right after its extraction
// (subtractDarkFrame), before the ratio.  Messages go to the sink in that
// order; `extracted` hears of each photograph right after its extraction.
// Errors of the extraction, the dark photograph and the ratio end it.
struct PlotComputation {
    Trace trace = Trace::intensityBoth;
    std::int32_t width = 1;
    PlotPhotograph sample;
    PlotPhotograph reference;
    TTA* ratio = nullptr;
    // Sums of the light rather than of the camera's values (extractLinearLight).
    bool linearLight = false;
    // The same set-up with the light blocked; null for none.
    const RasterView* dark = nullptr;
};
void computePlot(const PlotComputation& plot, MessageSink& sink,
                 const std::function<void(TSpecImData)>& extracted = {});
