// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/raster.h"
#include "core/spectrum.h"
#include "imaging/jpeg_decoding.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// The rows of a picture a band reads, for loadPicture: a JPEG then decodes
// only those.  Every row when `whole` (a band still to be found).
RowChoice bandRowChoice(const TSpectrum& band, std::int32_t width, bool whole = false);

// Runs job(0) .. job(count - 1) on as many threads as the process may use
// cores (fewer when no more threads can be made), each job on one thread.  Plain threads: Qt frees what its
// decoders keep for such a thread when the thread ends.  Once `cancelled` says so no job starts.
// `finished` hears of each job done, on the job's thread.  When jobs throw,
// the others still run, and the exception of the first such job by index
// is rethrown at the end.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job,
                   const std::function<bool()>& cancelled = {},
                   const std::function<void(std::size_t)>& finished = {});
