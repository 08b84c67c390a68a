// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spectrum.h"

#include <string>
#include <vector>

// The export as a comma-separated file a spreadsheet opens in any locale:
// the comment lines first, each one cell starting "# ", then the columns
// and rows of the tab-delimited export with a decimal point and without
// its blank cells' padding.  Lines end in CR LF.
std::string csvExport(const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                      const std::vector<std::string>& comments);
