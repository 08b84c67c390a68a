// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_options.h"
#include "core/clipping.h"
#include "core/messages.h"
#include "core/spectrum.h"

#include <ostream>

// The chart of the run's records into the plot file or, without one, the
// messages of the plot request's axis step; then, with --peaks, the peaks
// the chart labels, unless the plot stopped.  A plot file needs the Qt
// module, already loaded, and its application object.  Returns the exit
// status: 1 when the chart was not drawn or not written, else 0.
int writeChartAndPeaks(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference,
                       const TTA& ratio, const PlotClipping& clipping, MessageSink& sink, std::ostream& err);
