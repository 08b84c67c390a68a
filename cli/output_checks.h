// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_options.h"

// The run's outputs checked before anything is read or written: each a
// regular file (or none yet) in a folder that is there, and none of them an
// input or another output.  Throws BadInput.
void checkOutputs(const BatchOptions& options);
