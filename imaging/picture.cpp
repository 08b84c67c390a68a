// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include "pixel_memory.h"

#include "core/quoting.h"
#include "core/translatable.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include <cstdlib>
#include <limits>
#include <memory>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace {


// Large enough for a 100-megapixel photograph even when its decoder first
// makes 64 bits a pixel (a 16-bit PNG with alpha, 800 MB) and small enough
// that a header claiming an absurd size is refused before any allocation.
constexpr int decodeLimitMegabytes = 1024;

QString qtPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Whether the memory a decoded picture of this size needs cannot be had:
// asked for once, and given back at once.
bool memoryShort(QSize size)
{
    if (size.isEmpty())
        return false;
    const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    if (bytes > std::size_t(decodeLimitMegabytes) << 20)
        return false;  // refused by the size limit, whatever the memory
    void* probe = std::malloc(bytes);
    if (!probe)
        return true;
    std::free(probe);
    return false;
}

[[noreturn]] void outOfMemory(const std::string& path, QSize size)
{
    const std::size_t megabytes = (std::size_t(size.width()) * std::size_t(size.height()) * 4 + (1u << 20) - 1) >> 20;
    throw PictureError(PictureFailure::outOfMemory,
                       filled(VANTREL_TEXT("Picture", "Not enough memory to load the picture %1: its %2 x %3 pixels "
                                                      "need %4 MB"),
                              {quotedText(path), std::to_string(size.width()), std::to_string(size.height()),
                               std::to_string(megabytes)}));
}

[[noreturn]] void unreadable(const std::string& path, const QString& reason)
{
    throw PictureError(PictureFailure::unreadable,
                       //: %2 says why, often in the system's words
                       filled(VANTREL_TEXT("Picture", "Cannot read the picture %1: %2"),
                              {quotedText(path), reason.toStdString()}));
}

// The Qt decoders fill an image of the right size and format in place;
// anything else (or a size beyond the decoding limit) is left to the
// decoder's own allocation and checks.
QImage preallocated(QImageReader& reader)
{
    const QSize size = reader.size();
    if (reader.imageFormat() != QImage::Format_RGB32 || size.isEmpty() ||
        std::size_t(size.width()) * std::size_t(size.height()) * 4 > std::size_t(decodeLimitMegabytes) << 20)
        return {};
    return newRgb32Image(size);
}

// Composites any transparency onto black.  Qt's own conversions to RGB32
// keep the colour as if it were opaque (and undo a premultiplication), so
// the premultiplied values, which are the colour over black, are kept as
// they stand and only made opaque.
void toPaneLayout(QImage& image)
{
    if (image.format() == QImage::Format_RGB32)
        return;
    if (!image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_RGB32);
        return;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !image.reinterpretAsFormat(QImage::Format_RGB32))
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xFF000000u;
    }
}

Picture loadJpeg(int fd, const std::string& path, const RowChoice& rows, JpegTail tail)
{
    JpegResult decoded = decodeJpegFile(fd, std::size_t(decodeLimitMegabytes) << 20, rows, tail);
    switch (decoded.outcome) {
    case JpegOutcome::decoded:
        break;
    case JpegOutcome::outOfMemory:
        outOfMemory(path, QSize(decoded.width, decoded.height));
    case JpegOutcome::unreadable:
        unreadable(path, QString::fromStdString(decoded.detail));
    case JpegOutcome::damaged:
    case JpegOutcome::tooLarge:
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText, decoded.detail);
    }
    if (decoded.firstRow == 0)
        decoded.image.setPixel(0, 0, qRgb(0, 0, 0));
    return Picture(std::move(decoded.image), decoded.firstRow, decoded.height);
}

std::uint32_t littleEndian(const QByteArray& b, qsizetype at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

// Whether run-length coded rows starting at `at` reach their end-of-bitmap
// mark, or fill every row, before the file ends.
bool rleReachesEnd(const QByteArray& b, qsizetype at, std::int64_t width, std::int64_t rows, bool fourBits)
{
    std::int64_t x = 0;
    std::int64_t y = 0;
    const qsizetype n = b.size();
    while (at + 1 < n) {
        const int count = static_cast<std::uint8_t>(b[at]);
        const int code = static_cast<std::uint8_t>(b[at + 1]);
        at += 2;
        if (count > 0) {
            x += count;
            continue;
        }
        if (code == 0) {  // end of a row
            x = 0;
            if (++y >= rows)
                return true;
        } else if (code == 1) {  // end of the bitmap
            return true;
        } else if (code == 2) {  // move right and up
            if (at + 1 >= n)
                return false;
            x += static_cast<std::uint8_t>(b[at]);
            y += static_cast<std::uint8_t>(b[at + 1]);
            at += 2;
            if (y >= rows)
                return true;
        } else {  // `code` pixels stored as they are, padded to two bytes
            const qsizetype bytes = fourBits ? (code + 1) / 2 : code;
            at += (bytes + 1) / 2 * 2;
            if (at > n)
                return false;
            x += code;
        }
    }
    return y == rows - 1 && x >= width;
}

// True when a BMP holds fewer bytes than its header's rows need, or its
// run-length coded rows stop before their end.  The decoder would fill the
// missing rows with black, and a half-copied photograph must not pass for
// a whole one.
bool bmpEndsTooEarly(QFile& file)
{
    const QByteArray head = file.peek(34);
    if (head.size() < 26 || !head.startsWith("BM"))
        return false;
    const std::uint32_t headerBytes = littleEndian(head, 14, 4);
    const std::int64_t offset = littleEndian(head, 10, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t bits = 0;
    std::uint32_t compression = 0;
    if (headerBytes == 12) {  // the OS/2 header: 16-bit sizes, never compressed
        width = static_cast<std::int16_t>(littleEndian(head, 18, 2));
        height = static_cast<std::int16_t>(littleEndian(head, 20, 2));
        bits = littleEndian(head, 24, 2);
    } else if (headerBytes >= 40 && head.size() >= 34) {
        width = static_cast<std::int32_t>(littleEndian(head, 18, 4));
        height = static_cast<std::int32_t>(littleEndian(head, 22, 4));
        bits = littleEndian(head, 28, 2);
        compression = littleEndian(head, 30, 4);
    } else {
        return false;
    }
    if (width <= 0 || height == 0 || bits == 0)
        return false;
    const std::int64_t rows = height < 0 ? -height : height;
    if (compression == 1 || compression == 2) {
        const QByteArray whole = file.peek(file.size());
        return !rleReachesEnd(whole, static_cast<qsizetype>(offset), width, rows, compression == 2);
    }
    if (compression != 0 && compression != 3)  // only plain and bit-field rows have a fixed size
        return false;
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    // The product can pass 2^63 for a hostile header: such a file is short.
    if (rowBytes > (std::numeric_limits<std::int64_t>::max() - offset) / rows)
        return true;
    return file.size() < offset + rowBytes * rows;
}

}  // namespace

Picture::Picture(QImage image) : image_(std::move(image)), height_(image_.height()) {}

Picture::Picture(QImage rows, std::int32_t firstRow, std::int32_t height)
    : image_(std::move(rows)), firstRow_(firstRow), height_(height)
{
}

RasterView Picture::view() const
{
    return {image_.constBits(), image_.width(), height_, image_.bytesPerLine(), firstRow_};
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
    const QString suffix = QFileInfo(qtPath(path)).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return "bmp";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    if (suffix == QLatin1String("png"))
        return "png";
    return {};
}

Picture loadPicture(const std::string& path, const RowChoice& rows, JpegTail tail)
{
    const std::string format = pictureFormat(path);
    if (format.empty())
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText);

    // Opened without blocking and kept only when it is a regular file: a
    // FIFO or a device named like a picture would wait for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        unreadable(path, QString::fromStdString(std::system_category().message(errno)));
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        unreadable(path, QString::fromStdString(filled(VANTREL_TEXT("Picture", "not a regular file"))));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (format == "jpeg") {
        const struct Closing {
            int fd;
            ~Closing() { ::close(fd); }
        } closing{fd};
        return loadJpeg(fd, path, rows, tail);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        unreadable(path, file.errorString());
    }

    if (format == "bmp" && bmpEndsTooEarly(file))
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText,
                           filled(VANTREL_TEXT("Picture", "the file ends before the picture does")));

    QImageReader::setAllocationLimit(decodeLimitMegabytes);
    QImageReader reader(&file, QByteArray::fromStdString(format));
    reader.setAutoDetectImageFormat(false);
    QImage image = preallocated(reader);
    const bool decoded = reader.read(&image);
    if (!decoded) {
        if (file.error() != QFileDevice::NoError)
            unreadable(path, file.errorString());
        if (memoryShort(reader.size()))
            outOfMemory(path, reader.size());
        if (format == "png")
            unreadable(path, reader.errorString());
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText);
    }
    if (file.error() != QFileDevice::NoError)
        unreadable(path, file.errorString());

    const QSize decodedSize = image.size();
    toPaneLayout(image);
    if (image.isNull() && memoryShort(decodedSize))
        outOfMemory(path, decodedSize);
    if (image.format() != QImage::Format_RGB32 || image.isNull())
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    return Picture(std::move(image));
}
