// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ChartAdapter;

// What a screen reader is told of a chart (through AT-SPI): a chart named
// by its spoken name and described by chartDescription, holding one table
// for each trace drawn (its points: abscissa, value) and, while peak labels
// are shown, a table of the labelled peaks (label, abscissa, value, trace).
// The cells read the numbers to six significant digits in the user's number
// format; all of it follows the chart at each replot().  Installed by the
// first chart made; nothing changes on screen.
void installChartAccessibility();

// The name a series goes by: its legend text while the legend lists it; the
// left axis title for a trace drawn without a legend entry (a ratio, which
// the axis names); otherwise its title, or "Series N" (counted from 1).
QString spokenSeriesName(const ChartAdapter& chart, int series);

// What is plotted, in a few sentences: the traces against the abscissa,
// how many points, each axis with its shown range, and the labelled peaks.
QString chartDescription(const ChartAdapter& chart);
