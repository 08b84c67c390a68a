// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own warnings (a decoder's, the chart's) would break the
// one-line-per-message rule of standard error; what a failure means is
// reported by the tool itself.  A fatal one ends the tool, so it is the last
// line anyway.  Each Qt module calls it when loaded; calling it again does
// nothing more.
void keepQtQuiet();
