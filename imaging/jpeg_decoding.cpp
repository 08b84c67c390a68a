// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_decoding.h"

#include "pixel_memory.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cerrno>
#include <cstring>

#include <unistd.h>

// jpeglib.h needs FILE and size_t declared first, and its configuration
// decides which messages jerror.h declares.
#include <jpeglib.h>

#include <jerror.h>

namespace {

// Where a failure inside the library lands.  Everything the library's
// callbacks and the decoding steps touch is plain data held here, so a long
// jump back leaves no C++ object half-built or undestroyed.
struct Session {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf landing;
    int failureCode;
    char failureText[JMSG_LENGTH_MAX];
    int readErrno;  // when reading the file failed
};

// Where the coded bytes come from: memory, or a file read a piece at a
// time into one small buffer, so that a photograph's file is never held
// whole in memory nor copied into fresh pages.
struct Input {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    int fd = -1;
};

constexpr std::size_t kReadPiece = std::size_t{1} << 16;

struct FileSource {
    jpeg_source_mgr pub;
    int fd;
    JOCTET* buffer;
};

void startFile(j_decompress_ptr) {}
void endFile(j_decompress_ptr) {}

Session& sessionOf(j_common_ptr info);

boolean fillFromFile(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<FileSource*>(info->src);
    ssize_t n;
    do
        n = ::read(source->fd, source->buffer, kReadPiece);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        sessionOf(reinterpret_cast<j_common_ptr>(info)).readErrno = errno;
        ERREXIT(info, JERR_FILE_READ);
    }
    if (n == 0) {
        // The file ends before the picture: a warning, which fails the
        // decoding; should it not, the usual end marker closes the data.
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        n = 2;
    }
    source->pub.next_input_byte = source->buffer;
    source->pub.bytes_in_buffer = static_cast<std::size_t>(n);
    return TRUE;
}

void skipInFile(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* source = info->src;
    while (count > static_cast<long>(source->bytes_in_buffer)) {
        count -= static_cast<long>(source->bytes_in_buffer);
        fillFromFile(info);
    }
    if (count > 0) {
        source->next_input_byte += count;
        source->bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

void readFromFile(j_decompress_ptr info, int fd)
{
    auto* source = static_cast<FileSource*>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(FileSource)));
    source->buffer = static_cast<JOCTET*>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, kReadPiece));
    source->fd = fd;
    source->pub.init_source = startFile;
    source->pub.fill_input_buffer = fillFromFile;
    source->pub.skip_input_data = skipInFile;
    source->pub.resync_to_restart = jpeg_resync_to_restart;
    source->pub.term_source = endFile;
    source->pub.bytes_in_buffer = 0;
    source->pub.next_input_byte = nullptr;
    info->src = &source->pub;
}

Session& sessionOf(j_common_ptr info)
{
    // The error manager is the first thing the library reaches through, and
    // it lives in the same session as the decompressor.
    return *reinterpret_cast<Session*>(reinterpret_cast<char*>(info) - offsetof(Session, info));
}

[[noreturn]] void fail(j_common_ptr info)
{
    Session& s = sessionOf(info);
    s.failureCode = info->err->msg_code;
    (*info->err->format_message)(info, s.failureText);
    std::longjmp(s.landing, 1);
}

// The warnings that mean the entropy-coded data is damaged or cut short:
// the library would go on with grey or repeated blocks.  Coded bytes left
// over before the end marker are damage too: changed bytes most often put
// the decoder out of step until it has read all its blocks early.  Odd
// metadata (an unknown JFIF revision, a bad ICC chunk) leaves the pixels
// whole.
bool damagesPixels(const jpeg_error_mgr& errors)
{
    switch (errors.msg_code) {
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_TOO_MUCH_DATA:
        return true;
    default:
        return false;
    }
}

void onMessage(j_common_ptr info, int level)
{
    // Negative levels are warnings; the others are trace output.  Nothing is
    // printed: the caller reports in its own words.
    if (level < 0 && damagesPixels(*info->err))
        fail(info);
}

void printNothing(j_common_ptr) {}

void begin(Session& s)
{
    std::memset(&s, 0, sizeof s);
    s.info.err = jpeg_std_error(&s.errors);
    s.errors.error_exit = fail;
    s.errors.emit_message = onMessage;
    s.errors.output_message = printNothing;
}

bool isCmyk(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// Reads the header and chooses the output colour space.  False when the
// library gave up, with the reason in the session.
bool readHeader(Session& s, const Input& input)
{
    if (setjmp(s.landing))
        return false;
    jpeg_create_decompress(&s.info);
    if (input.fd >= 0)
        readFromFile(&s.info, input.fd);
    else
        jpeg_mem_src(&s.info, input.data, static_cast<unsigned long>(input.size));
    jpeg_read_header(&s.info, TRUE);
    switch (s.info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        s.info.out_color_space = JCS_EXT_BGRX;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        s.info.out_color_space = JCS_CMYK;
        break;
    default:
        s.failureCode = JERR_CONVERSION_NOTIMPL;
        std::snprintf(s.failureText, sizeof s.failureText, "unsupported colour space");
        return false;
    }
    jpeg_calc_output_dimensions(&s.info);
    return true;
}

// Four inks to one colour, the ink values taken as they are stored (Adobe
// writes them inverted, so this is the usual reading of such files).
void cmykRowToBgrx(const JSAMPLE* in, std::uint8_t* out, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, in += 4, out += 4) {
        const int k = in[3];
        out[0] = static_cast<std::uint8_t>(k * in[2] / 255);
        out[1] = static_cast<std::uint8_t>(k * in[1] / 255);
        out[2] = static_cast<std::uint8_t>(k * in[0] / 255);
        out[3] = 0xFF;
    }
}

// Decodes rows first to last into the pixels given.  The rows before and
// after are skipped, which still reads their coded data, and the file is
// read on to its end marker: damage anywhere in it is found.
bool readPixels(Session& s, std::uint8_t* pixels, std::size_t stride, JDIMENSION first, JDIMENSION last)
{
    if (setjmp(s.landing))
        return false;
    jpeg_start_decompress(&s.info);
    const JDIMENSION width = s.info.output_width;
    const JDIMENSION height = s.info.output_height;
    const bool cmyk = isCmyk(s.info.out_color_space);
    JSAMPARRAY spare = (*s.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s.info), JPOOL_IMAGE,
                                                    width * 4, 1);
    const auto readRow = [&](std::uint8_t* target) {
        if (cmyk) {
            if (jpeg_read_scanlines(&s.info, spare, 1) == 1 && target)
                cmykRowToBgrx(spare[0], target, width);
        } else {
            JSAMPROW row = target ? target : spare[0];
            jpeg_read_scanlines(&s.info, &row, 1);
        }
    };
    if (first > 0)
        jpeg_skip_scanlines(&s.info, first);
    while (s.info.output_scanline <= last)
        readRow(pixels + stride * (s.info.output_scanline - first));
    // Skipping to the very end would take the rest as read; skipping to the
    // last row and decoding that one reads every coded byte.
    if (s.info.output_scanline + 1 < height)
        jpeg_skip_scanlines(&s.info, height - 1 - s.info.output_scanline);
    while (s.info.output_scanline < height)
        readRow(nullptr);
    jpeg_finish_decompress(&s.info);
    return true;
}

JpegOutcome outcomeOf(const Session& s)
{
    if (s.readErrno != 0)
        return JpegOutcome::unreadable;
    return s.failureCode == JERR_OUT_OF_MEMORY ? JpegOutcome::outOfMemory : JpegOutcome::damaged;
}

// What went wrong, in words a user can act on.
std::string damageOf(const Session& s)
{
    if (s.readErrno != 0)
        return std::strerror(s.readErrno);
    switch (s.failureCode) {
    case JWRN_JPEG_EOF:
    case JERR_INPUT_EOF:
    case JERR_INPUT_EMPTY:
        return "the file ends before the picture does";
    case JERR_NO_SOI:
        return "it is not a JPEG file";
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_TOO_MUCH_DATA:
        return "its compressed data is damaged";
    default:
        return std::string("its structure is damaged (") + s.failureText + ")";
    }
}

JpegResult decode(const Input& input, std::size_t limitBytes, const RowChoice& rows)
{
    JpegResult result;
    Session s;
    begin(s);
    // Safe on a decompressor never created: the session starts zeroed.
    struct Ending {
        Session& s;
        ~Ending() { jpeg_destroy_decompress(&s.info); }
    } ending{s};

    if (!readHeader(s, input)) {
        result.outcome = outcomeOf(s);
        result.detail = damageOf(s);
        return result;
    }
    result.width = static_cast<std::int32_t>(s.info.output_width);
    result.height = static_cast<std::int32_t>(s.info.output_height);
    const std::size_t bytes = std::size_t(s.info.output_width) * s.info.output_height * 4;
    if (bytes > limitBytes) {
        result.outcome = JpegOutcome::tooLarge;
        result.detail = "its " + std::to_string(result.width) + " x " + std::to_string(result.height) +
                        " pixels would take more than the " + std::to_string(limitBytes >> 20) +
                        " MB a picture may take";
        return result;
    }
    RowRange kept{0, result.height - 1};
    if (rows) {
        kept = rows(result.width, result.height);
        kept.first = std::clamp(kept.first, 0, result.height - 1);
        kept.last = std::clamp(kept.last, kept.first, result.height - 1);
    }
    PixelRows image = newPixelRows(result.width, kept.last - kept.first + 1);
    if (image.isNull()) {
        result.outcome = JpegOutcome::outOfMemory;
        return result;
    }
    result.firstRow = kept.first;
    if (!readPixels(s, image.bits(), static_cast<std::size_t>(image.bytesPerLine()), JDIMENSION(kept.first),
                    JDIMENSION(kept.last))) {
        result.outcome = outcomeOf(s);
        result.detail = damageOf(s);
        return result;
    }
    result.outcome = JpegOutcome::decoded;
    result.image = std::move(image);
    return result;
}

}  // namespace

JpegResult decodeJpeg(const std::uint8_t* data, std::size_t size, std::size_t limitBytes, const RowChoice& rows)
{
    Input input;
    input.data = data;
    input.size = size;
    return decode(input, limitBytes, rows);
}

JpegResult decodeJpegFile(int fd, std::size_t limitBytes, const RowChoice& rows)
{
    Input input;
    input.fd = fd;
    return decode(input, limitBytes, rows);
}
