// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include "pixel_memory.h"

#include "core/quoting.h"
#include "core/translatable.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Picture loadJpeg(int fd, const std::string& path, const RowChoice& rows)
{
    JpegResult decoded = decodeJpegFile(fd, std::size_t(kDecodeLimitMegabytes) << 20, rows);
    switch (decoded.outcome) {
    case JpegOutcome::decoded:
        break;
    case JpegOutcome::outOfMemory:
        throwOutOfMemory(path, decoded.width, decoded.height);
    case JpegOutcome::unreadable:
        throwUnreadable(path, decoded.detail);
    case JpegOutcome::damaged:
    case JpegOutcome::tooLarge:
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText, decoded.detail);
    }
    if (decoded.firstRow == 0) {
        const std::uint32_t black = 0xFF000000u;  // as QRgb holds it: opaque, no colour
        std::memcpy(decoded.image.bits(), &black, sizeof black);
    }
    return Picture(std::move(decoded.image), decoded.firstRow, decoded.height);
}

}  // namespace

void throwOutOfMemory(const std::string& path, std::int32_t width, std::int32_t height, std::size_t bytes)
{
    if (bytes == 0)
        bytes = std::size_t(width) * std::size_t(height) * 4;
    const std::size_t megabytes = (bytes + (1u << 20) - 1) >> 20;
    throw PictureError(PictureFailure::outOfMemory,
                       filled(VANTREL_TEXT("Picture", "Not enough memory to load the picture %1: its %2 x %3 pixels "
                                                      "need %4 MB"),
                              {quotedText(path), std::to_string(width), std::to_string(height),
                               std::to_string(megabytes)}));
}

void throwUnreadable(const std::string& path, const std::string& reason)
{
    throw PictureError(PictureFailure::unreadable,
                       //: %2 says why, often in the system's words
                       filled(VANTREL_TEXT("Picture", "Cannot read the picture %1: %2"), {quotedText(path), reason}));
}

RasterView Picture::view() const
{
    return {rows_.constBits(), rows_.width(), height_, rows_.bytesPerLine(), firstRow_};
}

std::string refusalReason(const std::string& path, const PictureError& error)
{
    const std::string quoted = quotedText(path);
    const std::string format = pictureFormat(path);
    if (format.empty())
        return filled(VANTREL_TEXT("Picture", "%1 is not a picture file (the name must end in .bmp, .jpg, .jpeg or .png)"),
                      {quoted});
    const char* const type = format == "bmp" ? "BMP" : format == "png" ? "PNG" : "JPEG";
    //: %2 is the picture format: BMP, PNG or JPEG
    if (error.detail().empty())
        return filled(VANTREL_TEXT("Picture", "%1 does not decode as a %2 picture"), {quoted, type});
    //: %2 is the picture format: BMP, PNG or JPEG; %3 the decoder's own words
    return filled(VANTREL_TEXT("Picture", "%1 does not decode as a %2 picture: %3"), {quoted, type, error.detail()});
}

std::string pictureFormat(const std::string& path)
{
    // What follows the last dot of the file's own name; only ASCII letters
    // can spell the names below, so ASCII lower case is enough.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    std::string suffix = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (suffix == "bmp")
        return "bmp";
    if (suffix == "jpg" || suffix == "jpeg")
        return "jpeg";
    if (suffix == "png")
        return "png";
    return {};
}

Picture loadPictureWith(const std::string& path, const BmpPngDecoder& bmpPng, const RowChoice& rows)
{
    const std::string format = pictureFormat(path);
    if (format.empty())
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText);

    // Opened without blocking and kept only when it is a regular file: a
    // FIFO or a device named like a picture would wait for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throwUnreadable(path, std::system_category().message(errno));
    const struct Closing {
        int fd;
        ~Closing() { ::close(fd); }
    } closing{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throwUnreadable(path, filled(VANTREL_TEXT("Picture", "not a regular file")));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (format == "jpeg")
        return loadJpeg(fd, path, rows);
    return bmpPng(fd, path, format);
}
