// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipping.h"
#include "core/messages.h"
#include "core/plot_rules.h"
#include "core/spectrum.h"

class ChartAdapter;

// The chart as the program starts: its title, its axis titles and the
// eight coloured line series in their fixed order.
void designChart(ChartAdapter& chart);
void seriesSetup(ChartAdapter& chart);
// The six text sizes the font-size slider sets, in points.
void setPlotFontSize(ChartAdapter& chart, int points);

// Sets the bottom axis for a plot; false when the plot must stop (after
// telling the sink why: pixelRangeOk, wavelengthRangeOk).  A wavelength
// range the axis cannot take in order is reported and the axis left alone.
bool setAbscissa(ChartAdapter& chart, Abscissa abscissa, const TSpectrum& sample,
                 const TSpectrum& reference, MessageSink& sink);

// Shows the bottom axis title, sets the left axis, the legend and the
// series' roles, fills the series from the records and marks the clipped
// stretches (markClipping), those too dark to measure (markDarkStretches)
// and the main peaks (labelPeaks); then redraws.
void drawTraces(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                const TSpectrum& reference, const TTA& ratio, const PlotClipping& clipping = {});

// Labels the plot's main peaks (or a transmittance's dips) with their
// abscissa in the user's number format, in their trace's pen colour: each
// trace's most prominent feature first and shown always, then the others
// by prominence.
void labelPeaks(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                const TSpectrum& reference, const TTA& ratio);

// Shades, behind the traces, the stretches of the photographs the trace uses
// where a channel reached 255, in the units the traces are drawn in, and
// names them in the chart's note; clears both when nothing is clipped.
void markClipping(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                  const TSpectrum& reference, const PlotClipping& clipping);

// After markClipping: adds, behind the traces, a shading for each stretch of
// the photographs the trace depends on that is too dark to measure
// (plotDarkStretches), and a sentence for each such photograph to the note.
void markDarkStretches(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                       const TSpectrum& reference);
