// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_pictures.h"

#include "imaging/pixel_memory.h"

#include "core/translatable.h"

#include <QFile>
#include <QImageReader>
#include <QString>

#include <cstdlib>
#include <limits>
#include <memory>

namespace {

[[noreturn]] void unreadable(const std::string& path, const QString& reason)
{
    throwUnreadable(path, reason.toStdString());
}

[[noreturn]] void outOfMemory(const std::string& path, QSize size, std::size_t bytes = 0)
{
    throwOutOfMemory(path, size.width(), size.height(), bytes);
}

// The memory shared with the rows stays alive while the image does.
void releaseOwner(void* owner)
{
    delete static_cast<std::shared_ptr<void>*>(owner);
}

// Sharing the rows' memory: a decoder writes into a writable one; a
// read-only one copies the pixels before any write, so the picture stays.
QImage imageOf(PixelRows rows, bool writable)
{
    if (rows.isNull())
        return {};
    auto* owner = new std::shared_ptr<void>(rows.owner());
    const auto bytesPerLine = qsizetype(rows.bytesPerLine());
    QImage image = writable ? QImage(rows.bits(), rows.width(), rows.height(), bytesPerLine, QImage::Format_RGB32,
                                     releaseOwner, owner)
                            : QImage(rows.constBits(), rows.width(), rows.height(), bytesPerLine,
                                     QImage::Format_RGB32, releaseOwner, owner);
    // A size QImage refuses leaves the owner with us, not with its cleanup.
    if (image.isNull())
        delete owner;
    return image;
}

// A fresh Format_RGB32 image of the given size, its contents undefined, or
// a null image when the memory cannot be had.
QImage newRgb32Image(QSize size)
{
    return imageOf(newPixelRows(size.width(), size.height()), true);
}

// The image's own memory, kept by the rows.
PixelRows rowsOf(QImage image)
{
    if (image.isNull())
        return {};
    auto kept = std::make_shared<QImage>(std::move(image));
    // bits() would copy a shared image; this one is the only holder now.
    std::uint8_t* bits = kept->bits();
    const std::int32_t width = kept->width();
    const std::int32_t height = kept->height();
    const std::ptrdiff_t bytesPerLine = kept->bytesPerLine();
    return PixelRows(std::move(kept), bits, width, height, bytesPerLine);
}

// The memory decoding a picture of the header's size and format needs at
// once: the pane's 32-bit picture, and the decoder's own image beside it
// when its format differs (a 16-bit PNG's is twice as large).
std::size_t bytesToDecode(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return 0;
    const std::size_t pixels = std::size_t(size.width()) * std::size_t(size.height());
    std::size_t bytes = pixels * 4;
    if (format != QImage::Format_RGB32) {
        const int depth = format == QImage::Format_Invalid ? 64 : QImage::toPixelFormat(format).bitsPerPixel();
        bytes += pixels * std::size_t(depth) / 8;
    }
    return bytes;
}

// Whether that much memory cannot be had: asked for once, and given back
// at once.
bool memoryShort(QSize size, std::size_t bytes)
{
    if (size.isEmpty() || bytes == 0)
        return false;
    if (std::size_t(size.width()) * std::size_t(size.height()) * 4 > std::size_t(kDecodeLimitMegabytes) << 20)
        return false;  // refused by the size limit, whatever the memory
    void* probe = std::malloc(bytes);
    if (!probe)
        return true;
    std::free(probe);
    return false;
}

// The Qt decoders fill an image of the right size and format in place;
// anything else (or a size beyond the decoding limit) is left to the
// decoder's own allocation and checks.
QImage preallocated(QImageReader& reader)
{
    const QSize size = reader.size();
    if (reader.imageFormat() != QImage::Format_RGB32 || size.isEmpty() ||
        std::size_t(size.width()) * std::size_t(size.height()) * 4 > std::size_t(kDecodeLimitMegabytes) << 20)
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

QImage pictureImage(const Picture& picture)
{
    return imageOf(picture.rows(), false);
}

Picture decodeWithQt(int fd, const std::string& path, const std::string& format)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        unreadable(path, file.errorString());

    if (format == "bmp" && bmpEndsTooEarly(file))
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText,
                           filled(VANTREL_TEXT("Picture", "the file ends before the picture does")));

    QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
    QImageReader reader(&file, QByteArray::fromStdString(format));
    reader.setAutoDetectImageFormat(false);
    // Known from the header: a decoder short of memory says only that it
    // cannot read the file.
    const std::size_t needed = bytesToDecode(reader.size(), reader.imageFormat());
    if (memoryShort(reader.size(), needed))
        outOfMemory(path, reader.size(), needed);
    QImage image = preallocated(reader);
    const bool decoded = reader.read(&image);
    if (!decoded) {
        if (file.error() != QFileDevice::NoError)
            unreadable(path, file.errorString());
        if (memoryShort(reader.size(), needed))
            outOfMemory(path, reader.size(), needed);
        if (format == "png")
            unreadable(path, reader.errorString());
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText);
    }
    if (file.error() != QFileDevice::NoError)
        unreadable(path, file.errorString());

    const QSize decodedSize = image.size();
    toPaneLayout(image);
    if (image.isNull() && memoryShort(decodedSize, bytesToDecode(decodedSize, QImage::Format_RGB32)))
        outOfMemory(path, decodedSize);
    if (image.format() != QImage::Format_RGB32 || image.isNull())
        throw PictureError(PictureFailure::notAPicture, kNotAPictureText);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    return Picture(rowsOf(std::move(image)));
}

Picture loadPicture(const std::string& path, const RowChoice& rows)
{
    return loadPictureWith(path, decodeWithQt, rows);
}
