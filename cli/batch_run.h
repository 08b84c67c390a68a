// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_options.h"

#include <ostream>

// Does what the window's plot request and export do with the same inputs:
// decodes and checks the photographs, extracts them, computes the ratio
// when the trace needs it, draws the chart into the plot file and appends
// the export block.  A plot file needs the application object.  Messages go
// to err, one a line; the block to out when the export is "-".  Returns the
// exit status: 0 done, 1 the computation, the chart or the export failed or
// the plot stopped, 2 bad input.
int runBatch(const BatchOptions& options, std::ostream& out, std::ostream& err);
