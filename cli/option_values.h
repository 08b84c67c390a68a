// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_options.h"

#include <cstdint>
#include <string>
#include <utility>

// The values the batch tool's options take, each read whole or refused
// with one line that starts with the option (BadInput).

[[noreturn]] void refuse(const std::string& option, const std::string& reason);

// X,Y: a pixel position, not negative.
PixelPosition position(const std::string& option, const std::string& text);

// BLUE,RED in nm, each rounded to one decimal as the window's fields keep it.
std::pair<double, double> wavelengths(const std::string& option, const std::string& text);

// --width: a band width from the narrowest to the widest band.
std::int32_t bandWidth(const std::string& text);

// --lamp-line NM@POINT: a wavelength from 200.0 to 999.9 nm at a band point
// no further than a band can run.
PinnedLine pinnedLine(const std::string& text);

// Refuses a named line that is not one of the lamp's; text is the value given.
void checkPinnedLine(const PinnedLine& pin, const std::string& text, LampKind kind);

LampKind lampKindOption(const std::string& text);
Trace traceNamed(const std::string& text);
Abscissa abscissaNamed(const std::string& text);

// --at NM: a wavelength from 200.0 to 999.9 nm.
double seriesWavelength(const std::string& option, const std::string& text);
// --average-nm N: half the width the absorbance is averaged over, 0 to 50 nm.
double averagingHalfWidth(const std::string& option, const std::string& text);
// --plot: a file name ending in .png, .svg or .pdf, in any letter case.
std::string plotFile(const std::string& text);

// --plot-size WxH: the chart's width and height.
std::pair<std::int32_t, std::int32_t> plotSize(const std::string& text);
