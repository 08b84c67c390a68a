#pragma once

#include "clipping.h"
#include "messages.h"
#include "spectrum.h"

class ChartAdapter;

// The traces a plot shows, in the order of the trace selection's items.
enum class Trace { intensitySample, intensityReference, intensityBoth, transmittance, absorbance };

// What the bottom axis counts, in the order of the abscissa selection.
enum class Abscissa { pixelNumber, wavelength };

// The chart as the program starts: its title, its axis titles and the
// eight coloured line series in their fixed order.
void designchart(ChartAdapter& chart);
void seriessetup(ChartAdapter& chart);
// The six text sizes the font-size slider sets, in points.
void setplotfontsize(ChartAdapter& chart, int points);

// True when the trace needs that photograph.
bool needssample(Trace trace);
bool needsreference(Trace trace);

// The pixel axis needs both bands to have a length: false when either has
// both ends on one pixel (the sink is told why).
bool pixelrangeok(const TSpectrum& sample, const TSpectrum& reference, MessageSink& sink);

// Sets the bottom axis for a plot; false when the plot must stop (after
// telling the sink why).
bool setabscissa(ChartAdapter& chart, Abscissa abscissa, const TSpectrum& sample,
                 const TSpectrum& reference, MessageSink& sink);

// The points where each photograph's last extraction met a channel at 255;
// null where nothing is known.
struct PlotClipping {
    const BandClipping* sample = nullptr;
    const BandClipping* reference = nullptr;
};

// Shows the bottom axis title, sets the left axis, the legend and the
// series' roles, fills the series from the records and marks the clipped
// stretches (markClipping); then redraws.
void drawtraces(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                const TSpectrum& reference, const TTA& ratio, const PlotClipping& clipping = {});

// Shades, behind the traces, the stretches of the photographs the trace uses
// where a channel reached 255, in the units the traces are drawn in, and
// names them in the chart's note; clears both when nothing is clipped.
void markClipping(ChartAdapter& chart, Trace trace, Abscissa abscissa, const TSpectrum& sample,
                  const TSpectrum& reference, const PlotClipping& clipping);

// The decimal separator of the user's number format, for the export file
// and for numbers in messages; the point when it is not one ASCII character
// (the export is single-byte text).
char userdecimalseparator();

// The left axis maximum for intensities up to imax: e to the smallest
// integer power not below ln(imax), as an integer; 0 for no light at all.
double intensityaxismaximum(double imax);
