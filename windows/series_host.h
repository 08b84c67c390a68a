// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calibration_file.h"
#include "core/spectrum.h"
#include "imaging/picture.h"

#include <QLocale>

#include <cstdint>
#include <optional>

// A pane's band as the plot reads it: its record (ends, wavelengths and
// photograph name, read from the fields), the extraction width, and the lamp
// calibration that gives it its wavelengths when one does.
struct SeriesBand {
    TSpectrum record;
    std::int32_t width = 1;
    bool marked = false;             // both ends marked
    std::optional<LampBand> lamp;    // the calibration the band takes its wavelengths from
    bool followsCurve = false;       // every band point follows the lamp's bent curve
};

// What the concentration series window needs of the window that opens it:
// the reference pane's photograph, the two panes' bands, the main window's
// linear-light choice and number format.  The main window implements it.
class SeriesHost {
public:
    virtual ~SeriesHost() = default;

    virtual bool paneLoaded(TSpecImData which) const = 0;
    // The pane's band with its fields read; throws VantrelError when a field
    // does not hold a number.
    virtual SeriesBand paneBand(TSpecImData which) = 0;
    // The photograph the pane's band is read from.
    virtual const Picture& workingPicture(TSpecImData which) const = 0;
    // Whether the plot sums linear light (the sRGB curve undone).
    virtual bool sumsLinearLight() const = 0;
    // The dark photograph in force, taken off every band; none when none.
    virtual std::optional<Picture> darkPicture() const = 0;
    // The number format of the main window's fields.
    virtual const QLocale& formatSettings() const = 0;
};
