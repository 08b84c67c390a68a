#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

// What became of a JPEG decoding; the caller turns it into its own message.
enum class JpegOutcome {
    decoded,
    damaged,      // not a JPEG, or its data is corrupt or ends too early
    tooLarge,     // beyond the decoding limit, refused before any allocation
    outOfMemory,  // the pixels or the decoder's tables could not be had
};

struct JpegResult {
    JpegOutcome outcome = JpegOutcome::damaged;
    QImage image;                // Format_RGB32, opaque, when decoded
    std::int32_t width = 0;      // from the header, when it could be read
    std::int32_t height = 0;
    std::string detail;          // what is wrong with a damaged or too large file
};

// Decodes a whole JPEG file held in memory into 32 bits a pixel.  Every
// warning libjpeg gives about the entropy-coded data (premature end,
// corrupt data, bad codes) fails the decoding: the library would fill the
// rest with grey and carry on.  `limitBytes` bounds the decoded picture.
JpegResult decodeJpeg(const std::uint8_t* data, std::size_t size, std::size_t limitBytes);
