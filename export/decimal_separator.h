// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal separator of the user's number format, for the export file
// and for numbers in messages; the point when it is not one ASCII character
// (the export is single-byte text).
char userDecimalSeparator();
