#pragma once

#include "batch_options.h"

#include <ostream>

// Does what the window's plot request and export do with the same inputs:
// decodes and checks the photographs, extracts them, computes the ratio
// when the trace needs it and appends the export block.  Messages go to err,
// one a line; the block to out when the export is "-".  Returns the exit
// status: 0 done, 1 the computation or the export failed, 2 bad input.
int runbatch(const BatchOptions& options, std::ostream& out, std::ostream& err);
