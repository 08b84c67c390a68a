// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/raster.h"
#include "imaging/pixel_memory.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// What became of a JPEG decoding; the caller turns it into its own message.
enum class JpegOutcome {
    decoded,
    damaged,      // not a JPEG, or its data is corrupt or ends too early
    tooLarge,     // beyond the decoding limit, refused before any allocation
    outOfMemory,  // the pixels or the decoder's tables could not be had
    unreadable,   // reading the file failed
};

// The rows to keep of a picture of the given size; they must lie inside it
// and not be empty.
using RowChoice = std::function<RowRange(std::int32_t width, std::int32_t height)>;

struct JpegResult {
    JpegOutcome outcome = JpegOutcome::damaged;
    PixelRows image;             // opaque, when decoded: the rows kept
    std::int32_t firstRow = 0;   // the picture's row that is the image's first
    std::int32_t width = 0;      // of the whole picture, from the header
    std::int32_t height = 0;
    std::string detail;          // what is wrong with a damaged or too large file
};

// Decodes a JPEG file held in memory into 32 bits a pixel: every row, or
// only those `rows` chooses.  Every coded block of the file is decoded all
// the same, to its end marker (the rows not kept only entropy-decoded, with
// no colour conversion): libjpeg sees damage to the coded data only where
// it decodes it, often no sooner than at the next marker, and would fill
// the rest with grey and carry on.  Every warning it gives about that data
// (premature end, corrupt data, bad codes) fails the decoding, wherever in
// the file it lies.  `limitBytes` bounds the whole decoded picture.
JpegResult decodeJpeg(const std::uint8_t* data, std::size_t size, std::size_t limitBytes,
                      const RowChoice& rows = {});

// The same, reading an open file from where it stands, a piece at a time.
JpegResult decodeJpegFile(int fd, std::size_t limitBytes, const RowChoice& rows = {});
