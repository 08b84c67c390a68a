// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calibration_file.h"
#include "core/spectrum.h"
#include "imaging/picture.h"

#include <QLocale>
#include <QString>

// What the lamp calibration window needs of the window that opens it, and
// nothing more: the two panes' photographs and bands, the band width and
// number format in use, and a way to put a calibration in force.  The main
// window implements it, so that either window can change without the other.
class CalibrationHost {
public:
    virtual ~CalibrationHost() = default;

    // Whether the pane holds a photograph.
    virtual bool paneLoaded(TSpecImData which) const = 0;
    // The pane's band record: its marked ends and its photograph's name.
    virtual const TSpectrum& paneSpectrum(TSpecImData which) const = 0;
    // The photograph the pane's band is read from.
    virtual const Picture& workingPicture(TSpecImData which) const = 0;
    // The band width the extraction uses, pixels.
    virtual int bandWidth() const = 0;
    // The number format of the main window's fields.
    virtual const QLocale& formatSettings() const = 0;
    // Puts a lamp calibration in force; `from` names its photograph or file.
    virtual void applyLamp(const LampBand& lamp, const QString& from) = 0;
};
