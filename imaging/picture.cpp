// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include "pixel_memory.h"

#include "core/quoting.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Picture loadJpeg(int fd, const std::string& path, const RowChoice& rows, JpegTail tail)
{
    JpegResult decoded = decodeJpegFile(fd, std::size_t(kDecodeLimitMegabytes) << 20, rows, tail);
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

void throwOutOfMemory(const std::string& path, std::int32_t width, std::int32_t height)
{
    const std::size_t megabytes = (std::size_t(width) * std::size_t(height) * 4 + (1u << 20) - 1) >> 20;
    throw PictureError(PictureFailure::outOfMemory,
                       "Not enough memory to load the picture " + quotedText(path) + ": its " +
                           std::to_string(width) + " x " + std::to_string(height) + " pixels need " +
                           std::to_string(megabytes) + " MB");
}

void throwUnreadable(const std::string& path, const std::string& reason)
{
    throw PictureError(PictureFailure::unreadable, "Cannot read the picture " + quotedText(path) + ": " + reason);
}

RasterView Picture::view() const
{
    return {rows_.constBits(), rows_.width(), height_, rows_.bytesPerLine(), firstRow_};
}

std::string refusalReason(const std::string& path, const PictureError& error)
{
    std::string reason = quotedText(path);
    const std::string format = pictureFormat(path);
    if (format.empty()) {
        reason += " is not a picture file (the name must end in .bmp, .jpg, .jpeg or .png)";
        return reason;
    }
    reason += " does not decode as a ";
    reason += format == "bmp" ? "BMP" : format == "png" ? "PNG" : "JPEG";
    reason += " picture";
    if (!error.detail().empty()) {
        reason += ": ";
        reason += error.detail();
    }
    return reason;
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

Picture loadPictureWith(const std::string& path, const BmpPngDecoder& bmpPng, const RowChoice& rows,
                        JpegTail tail)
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
        throwUnreadable(path, "not a regular file");
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (format == "jpeg")
        return loadJpeg(fd, path, rows, tail);
    return bmpPng(fd, path, format);
}
