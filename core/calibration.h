// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lamp calibration: the lamps' lines, the peaks of a band, naming the lines
// and fitting the wavelengths, and the calibration file.
#include "core/calibration_file.h"
#include "core/lamp_lines.h"
#include "core/line_identification.h"
#include "core/spectral_peaks.h"
