// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_options.h"

#include <ostream>

// Reads a concentration series: each photograph of the series file along
// the sample's band against the reference, its absorbance at the series'
// wavelength, the line fitted to the standards and each unknown's
// concentration.  Scripts read its lines on err:
//   series fit: slope 0.812345, intercept 0.001234, r2 0.99912, at 522.0 nm over 5 standards
//   series unknown: u1.jpg concentration 0.412 +- 0.008
// Returns the exit status: 0 done, 1 a measurement or a write failed, 2 bad
// input (fewer than two standards, standards of one concentration, a
// photograph missing or damaged).
int runSeries(const BatchOptions& options, std::ostream& err);
