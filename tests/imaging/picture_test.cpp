// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/picture.h"
#include "imaging/qt_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The name is defined in builds with AddressSanitizer alone. Elsewhere #if takes the undefined
// name as 0, so the hooks and the size check drop out and the tests still check which files are
// refused.
#define VANTREL_WATCH_ALLOCATIONS 1
// From AddressSanitizer's runtime; not every compiler ships its header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

// Channels are widened to int so that failures print as numbers, not characters, and sums such as
// red + green + blue cannot wrap at 255.
struct Bgr {
    int blue, green, red;
};

// Relies on four bytes a pixel with blue first, so pixel 8 of a row starts at byte 32; the fourth
// byte is ignored. There is no bounds check: x and y must lie inside the view.
Bgr pixelAt(const RasterView& r, int x, int y)
{
    const std::uint8_t* p = r.row(y) + 4 * x;
    return {p[0], p[1], p[2]};
}

// Every pixel a different colour, so a misplaced row or a swapped channel
// shows; the width is odd so that 24-bit BMP rows carry padding.
QImage codedImage(int width, int height)
{
    // 7 and 23 are odd, so red tells up to 256 columns apart and green up to 256 rows. Pixel (36,
    // 10) gets red 252, green 230 and blue 46 * 5 = 230. Pixel (0, 0) comes out black by itself,
    // so this image cannot show whether the loader blackened it.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 23 % 256, (x + y) * 5 % 256));
    return image;
}

// GoogleTest builds a new fixture for each test, so each has its own temporary directory, deleted
// with the fixture. Tests may therefore reuse file names without meeting one another's files.
class PictureFiles : public ::testing::Test {
protected:
    // Joins the name to the directory without touching the disk, so it also serves for files that
    // are meant to be missing.
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    // The encoder is chosen by format, not by the extension in name. The two can be made to
    // disagree, as in a JPEG saved as "jpeg-inside.png". A quality of -1 leaves Qt's default.
    std::string save(const QImage& image, const std::string& name, const char* format, int quality = -1)
    {
        const std::string p = path(name);
        // An EXPECT rather than an ASSERT, because a GoogleTest ASSERT returns without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(image.save(QString::fromStdString(p), format, quality)) << p;
        return p;
    }

    std::string write(const std::string& name, const QByteArray& bytes)
    {
        const std::string p = path(name);
        // Opening for writing truncates, so a loop can reuse a name like "cut.bmp" for shorter and
        // shorter files. The file is flushed and closed when f goes out of scope, before the
        // caller can load it.
        QFile f(QString::fromStdString(p));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }

    QTemporaryDir dir;
};

// Turns the exception into a value to compare. The text is filled in only when a PictureError was
// caught.
PictureFailure failureOf(const std::string& path, std::string* text = nullptr)
{
    try {
        loadPicture(path);
    } catch (const PictureError& e) {
        if (text)
            *text = e.what();
        return e.kind();
    }
    // This line is what fails the test when the file loads. The value returned after it is a
    // filler, and would by itself satisfy a caller expecting notAPicture.
    ADD_FAILURE() << "loaded: " << path;
    return PictureFailure::notAPicture;
}

// A BMP header (14 + 40 bytes, 24 bits a pixel, uncompressed) claiming the
// given size, followed by a few bytes of pixels.
QByteArray bmpHeader(std::int32_t width, std::int32_t height)
{
    QByteArray b;
    // BMP numbers are little-endian: the low byte goes first, whatever the byte order of the
    // machine.
    auto put16 = [&b](std::uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    b.append("BM");
    // The size written is the true one, 54 + 64 = 118 bytes, whatever picture size is claimed. The
    // claimed width and height are thus the part that does not fit the file.
    put32(54 + 64);  // file size as written
    put32(0);
    put32(54);  // offset of the pixels
    put32(40);
    put32(static_cast<std::uint32_t>(width));
    // A negative height keeps its two's complement bits, which BMP reads as rows stored from the
    // top. The lowest int32 becomes 0x80000000.
    put32(static_cast<std::uint32_t>(height));
    put16(1);
    put16(24);
    put32(0);  // no compression
    put32(0);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    b.append(QByteArray(64, '\x40'));
    return b;
}

// PNG numbers go high byte first: 17000 is 0x4268 and is appended as 00 00 42 68.
void appendBigEndian(QByteArray& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((v >> shift) & 0xFF));
}

// The CRC-32 that PNG uses, worked bit by bit without a table. The checksums must be right, or a
// decoder could refuse the header for them before it looked at the size.
std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and
        // would disturb the upper 24 bits of the sum.
        crc ^= static_cast<std::uint8_t>(c);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied just when the bit shifted out was 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG signature and header chunk (8-bit RGBA) claiming the given size,
// and the start of a data chunk, so that a decoder gets as far as
// making room for the pixels.
QByteArray pngHeader(std::uint32_t width, std::uint32_t height)
{
    // The chunk begins with its type because the checksum covers type and data together.
    QByteArray chunk("IHDR");
    appendBigEndian(chunk, width);
    appendBigEndian(chunk, height);
    // The length is given because the bytes contain zeros; without it the append would stop at the
    // first one.
    chunk.append("\x08\x06\x00\x00\x00", 5);
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    // The length field counts the data alone, 4 + 4 + 5 = 13 bytes, leaving out the four letters
    // of the type.
    appendBigEndian(b, 13);
    b.append(chunk);
    appendBigEndian(b, crc32(chunk));
    const QByteArray data("IDAT\x78\x9c\x62\x60", 8);
    // Again the data without the type: eight bytes in the array less the four of "IDAT".
    appendBigEndian(b, 4);
    b.append(data);
    appendBigEndian(b, crc32(data));
    return b;
}

#if VANTREL_WATCH_ALLOCATIONS
// Shared by the whole process, since the hook is a plain function with nowhere else to keep its
// result. A test must set it to zero before the part it measures.
std::size_t largestAllocation = 0;
// Runs inside every allocation, so it must not allocate anything itself; it keeps a maximum and no
// list.
void noteAllocation(const volatile void*, std::size_t size) { largestAllocation = std::max(largestAllocation, size); }
// Does nothing, but the runtime takes the two hooks as a pair.
void noteFree(const volatile void*) {}
#endif

}  // namespace

// Compares every pixel exactly, for two formats and for extensions in mixed case.
TEST_F(PictureFiles, LosslessFormatsGiveTheExactPixels)
{
    const QImage image = codedImage(37, 11);
    for (const auto& [name, format] : {std::pair{"coded.bmp", "BMP"}, {"coded.png", "PNG"}, {"CODED.PNG", "PNG"},
                                       {"Coded.Bmp", "BMP"}}) {
        SCOPED_TRACE(name);
        const Picture picture = loadPicture(save(image, name, format));
        const RasterView view = picture.view();
        ASSERT_EQ(view.width, 37);
        ASSERT_EQ(view.height, 11);
        // Rows must be stepped through by stride, not by width * 4 = 148, because a row may be
        // longer than its pixels.
        EXPECT_EQ(view.stride, picture.rows().bytesPerLine());
        EXPECT_GE(view.stride, 37 * 4);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 37; ++x) {
                const QRgb want = (x == 0 && y == 0) ? qRgb(0, 0, 0) : image.pixel(x, y);
                const Bgr got = pixelAt(view, x, y);
                ASSERT_EQ(got.blue, qBlue(want)) << x << "," << y;
                ASSERT_EQ(got.green, qGreen(want)) << x << "," << y;
                ASSERT_EQ(got.red, qRed(want)) << x << "," << y;
            }
    }
}

TEST_F(PictureFiles, JpegDecodesWithinTolerance)
{
    // Flat 16 x 16 blocks keep the compression error small inside them.
    const QRgb colours[] = {qRgb(200, 30, 40), qRgb(20, 180, 60), qRgb(30, 50, 220), qRgb(250, 250, 250)};
    QImage image(64, 16, QImage::Format_RGB32);
    for (int b = 0; b < 4; ++b)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                image.setPixel(b * 16 + x, y, colours[b]);
    for (const char* name : {"blocks.jpg", "blocks.jpeg", "BLOCKS.JPG", "Blocks.JPEG"}) {
        SCOPED_TRACE(name);
        const Picture picture = loadPicture(save(image, name, "JPEG", 95));
        ASSERT_EQ(picture.width(), 64);
        ASSERT_EQ(picture.height(), 16);
        for (int b = 0; b < 4; ++b) {
            // Samples the middle of each block, at x = 8, 24, 40 and 56, away from the edges where
            // JPEG lets neighbouring colours run into each other.
            const Bgr got = pixelAt(picture.view(), b * 16 + 8, 8);
            EXPECT_NEAR(got.red, qRed(colours[b]), 6) << b;
            EXPECT_NEAR(got.green, qGreen(colours[b]), 6) << b;
            EXPECT_NEAR(got.blue, qBlue(colours[b]), 6) << b;
        }
        // The corner lies in the first, red block, so decoding alone would leave it near (200, 30,
        // 40). Exact zero shows that it was blackened after decoding; channels are not negative,
        // so a zero sum means three zeros.
        const Bgr corner = pixelAt(picture.view(), 0, 0);
        EXPECT_EQ(corner.red + corner.green + corner.blue, 0);
    }
}

TEST_F(PictureFiles, TopLeftPixelOnlyBecomesBlack)
{
    // White shows what the coded image cannot: the corner must change from 255 to 0 while its
    // neighbours (1, 0) and (0, 1) stay at 255.
    QImage white(3, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    const Picture picture = loadPicture(save(white, "white.png", "PNG"));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const Bgr p = pixelAt(picture.view(), x, y);
            const int expected = (x == 0 && y == 0) ? 0 : 255;
            EXPECT_EQ(p.blue, expected);
            EXPECT_EQ(p.green, expected);
            EXPECT_EQ(p.red, expected);
        }
}

TEST_F(PictureFiles, PngTransparencyIsFlattenedOntoBlack)
{
    struct Case {
        QColor colour;
        Bgr expected;
    };
    // Expected values are channel * alpha / 255, listed blue first. For (100, 60, 200) at alpha
    // 51, a fifth, that gives red 20, green 12 and blue 40, written {40, 12, 20}.
    const Case cases[] = {
        {QColor(10, 200, 30, 255), {30, 200, 10}},     {QColor(255, 255, 255, 128), {128, 128, 128}},
        {QColor(255, 255, 255, 0), {0, 0, 0}},          {QColor(255, 0, 0, 128), {0, 0, 128}},
        {QColor(100, 60, 200, 51), {40, 12, 20}},       {QColor(0, 0, 0, 0), {0, 0, 0}},
    };
    const int n = static_cast<int>(std::size(cases));
    // Pixel 0 is set black by the loader, so the cases start at column 1;
    // 8 and 16 bits a channel take different decoder paths.
    for (const auto format : {QImage::Format_ARGB32, QImage::Format_RGBA64}) {
        SCOPED_TRACE(format);
        QImage image(n + 1, 1, QImage::Format_ARGB32);
        image.setPixelColor(0, 0, Qt::white);
        for (int i = 0; i < n; ++i)
            image.setPixelColor(i + 1, 0, cases[i].colour);
        // The format's number goes into the name, so the two depths are saved as separate files.
        const Picture picture =
            loadPicture(save(image.convertToFormat(format), "alpha" + std::to_string(format) + ".png", "PNG"));
        for (int i = 0; i < n; ++i) {
            const Bgr got = pixelAt(picture.view(), i + 1, 0);
            // One step of tolerance leaves room for rounding when 8 or 16 bit channels are
            // multiplied by alpha.
            EXPECT_NEAR(got.blue, cases[i].expected.blue, 1) << i;
            EXPECT_NEAR(got.green, cases[i].expected.green, 1) << i;
            EXPECT_NEAR(got.red, cases[i].expected.red, 1) << i;
        }
    }
}

TEST_F(PictureFiles, FailuresAreOfTheRightKind)
{
    const QImage image = codedImage(9, 9);
    save(image, "real.png", "PNG");
    // The result of the copy is not checked here, but a failed one would show: a missing .jpg is
    // expected to be unreadable, and this file notAPicture.
    QFile::copy(QString::fromStdString(path("real.png")), QString::fromStdString(path("png-inside.jpg")));
    QFile::copy(QString::fromStdString(path("real.png")), QString::fromStdString(path("png-inside.bmp")));
    save(image, "jpeg-inside.png", "JPEG");
    // Sound PNG bytes under an extension that is not supported, so the name alone must cause the
    // refusal.
    save(image, "real.gif", "PNG");
    QFile::copy(QString::fromStdString(path("real.png")), QString::fromStdString(path("real")));
    QFile realPng(QString::fromStdString(path("real.png")));
    ASSERT_TRUE(realPng.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = realPng.readAll();
    write("truncated.png", pngBytes.left(pngBytes.size() / 2));
    const QByteArray garbage("This is a text file, not a picture at all.\n");
    for (const char* name : {"garbage.bmp", "garbage.jpg", "garbage.jpeg", "garbage.png"})
        write(name, garbage);
    write("empty.jpg", {});
    write("empty.png", {});
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));

    // Bad content in a BMP or JPEG, or an unsupported extension, is notAPicture. Bad content in a
    // PNG is unreadable, as is a missing file or a folder under a supported extension.
    const struct {
        std::string name;
        PictureFailure kind;
    } cases[] = {
        {"garbage.bmp", PictureFailure::notAPicture},   {"garbage.jpg", PictureFailure::notAPicture},
        {"garbage.jpeg", PictureFailure::notAPicture},  {"empty.jpg", PictureFailure::notAPicture},
        {"png-inside.jpg", PictureFailure::notAPicture}, {"png-inside.bmp", PictureFailure::notAPicture},
        {"real.gif", PictureFailure::notAPicture},      {"real", PictureFailure::notAPicture},
        {"garbage.png", PictureFailure::unreadable},    {"truncated.png", PictureFailure::unreadable},
        {"empty.png", PictureFailure::unreadable},      {"jpeg-inside.png", PictureFailure::unreadable},
        {"missing.png", PictureFailure::unreadable},    {"missing.jpg", PictureFailure::unreadable},
        {"folder.png", PictureFailure::unreadable},     {"folder.jpg", PictureFailure::unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        EXPECT_EQ(failureOf(path(c.name), &text), c.kind);
        if (c.kind == PictureFailure::notAPicture) {
            EXPECT_EQ(text, "When is a graphic file not a graphic file?");
        } else {
            // An unreadable file's message must name the path and add more than 20 characters to
            // it, so that a bare path does not pass as an explanation.
            EXPECT_NE(text.find(path(c.name)), std::string::npos) << text;
            EXPECT_GT(text.size(), path(c.name).size() + 20) << text;
        }
    }
    // An empty path has no extension, so it falls under the same kind as an unsupported one.
    EXPECT_EQ(failureOf(""), PictureFailure::notAPicture);
    // The control: the picture from which the copies and the truncated file were made does load.
    EXPECT_NO_THROW(loadPicture(path("real.png")));
}

// For the tall header, a row of five pixels takes 15 bytes, padded to 16, so about 272 MB are
// claimed. The last pair uses the lowest int as a height, whose negation does not fit an int; it
// is written as a subtraction because the literal would not fit either.
TEST_F(PictureFiles, BmpThatEndsTooEarlyIsNotAPicture)
{
    // 40 pixels of three bytes make 120, a multiple of four, so rows have no padding and the
    // file's last byte belongs to a pixel.
    const std::string whole = save(codedImage(40, 30), "whole.bmp", "BMP");
    QFile file(QString::fromStdString(whole));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_NO_THROW(loadPicture(whole));
    // One byte short of the last row, half the rows, only the header.
    for (const qsizetype cut : {bytes.size() - 1, bytes.size() / 2, qsizetype{60}})
        EXPECT_EQ(failureOf(write("cut.bmp", bytes.left(cut))), PictureFailure::notAPicture) << cut;
    // A header claiming 5 x 16973824 pixels in a file of 118 bytes is
    // refused before anything is allocated for it.
    EXPECT_EQ(failureOf(write("tall.bmp", bmpHeader(5, 16973824))), PictureFailure::notAPicture);
    // Sizes whose byte count passes 2^63: still short, and no signed
    // overflow on the way (the sanitizers would stop the test).
    for (const auto& [w, h] : {std::pair{0x7FFFFFFF, 0x7FFFFFFF}, {0x7FFFFFFF, -0x7FFFFFFF - 1}})
        EXPECT_EQ(failureOf(write("vast.bmp", bmpHeader(w, h))), PictureFailure::notAPicture) << w << " x " << h;
}

// A BMP with the given info header (12 bytes for OS/2, 40 for Windows),
// palette and pixel data.
QByteArray bmpFile(int headerBytes, int width, int height, int bits, int compression,
                   const std::vector<QRgb>& palette, const QByteArray& pixels)
{
    QByteArray b;
    auto put16 = [&b](std::uint32_t v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    // Palette entries take three bytes after an OS/2 header and four after a Windows one.
    const int entryBytes = headerBytes == 12 ? 3 : 4;
    // Pixels follow both headers and the palette: 14 + 40 + 4 * 4 = 70 with four colours, 14 + 12
    // = 26 for the OS/2 file without a palette.
    const int offset = 14 + headerBytes + entryBytes * static_cast<int>(palette.size());
    b.append("BM");
    put32(static_cast<std::uint32_t>(offset + pixels.size()));
    put32(0);
    put32(static_cast<std::uint32_t>(offset));
    put32(static_cast<std::uint32_t>(headerBytes));
    // The short header has 16-bit sizes and no compression field, so the compression argument is
    // ignored in this branch.
    if (headerBytes == 12) {
        put16(static_cast<std::uint32_t>(width));
        put16(static_cast<std::uint32_t>(height));
        put16(1);
        put16(static_cast<std::uint32_t>(bits));
    } else {
        put32(static_cast<std::uint32_t>(width));
        put32(static_cast<std::uint32_t>(height));
        put16(1);
        put16(static_cast<std::uint32_t>(bits));
        put32(static_cast<std::uint32_t>(compression));
        put32(static_cast<std::uint32_t>(pixels.size()));
        put32(2835);
        put32(2835);
        // The number of colours must be written: zero would mean a full palette, 256 entries at 8
        // bits, and pixel data would be taken for colours.
        put32(static_cast<std::uint32_t>(palette.size()));
        put32(0);
    }
    for (const QRgb c : palette) {
        b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (entryBytes == 4)
            b.append('\0');
    }
    return b + pixels;
}

// Takes ints because values such as 200 do not fit a signed char and could not stand in a braced
// list of char. The cast keeps the low eight bits.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (const int v : values)
        b.append(char(v));
    return b;
}

TEST_F(PictureFiles, CompressedAndOs2BmpsLoadOnlyWhole)
{
    const std::vector<QRgb> palette = {qRgb(0, 0, 0), qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(10, 10, 200)};
    const QRgb k = palette[0], r = palette[1], g = palette[2], u = palette[3];
    // Rows bottom first.  The top row is stored literally with no end-of-row
    // mark, so a cut of three bytes or more from the end loses pixels.
    const QByteArray rle8 = bytesOf({4, 1, 2, 2, 0, 0,              // bottom: r r r r g g, end of row
                                     2, 2, 1, 3, 3, 2, 0, 0,        // g g u g g g, end of row
                                     0, 6, 3, 2, 1, 3, 2, 1, 0, 1}); // u g r u g r as stored, end
    // In both run-length codings a first byte above zero is a run length. After a zero, 0 ends the
    // row, 1 ends the picture, and 3 or more counts pixels stored as they are, padded to an even
    // number of bytes. Here six pixels fill three bytes, hence one of padding; in the 8-bit data
    // six bytes need none.
    const QByteArray rle4 = bytesOf({6, 0x12, 0, 0,                  // r g r g r g, end of row
                                     0, 6, 0x33, 0x22, 0x11, 0, 0, 1}); // u u g g r r, padding, end
    // 24-bit rows of three pixels, blue first: nine bytes and three of padding.
    const QByteArray os2 = bytesOf({10, 200, 10, 200, 10, 10, 200, 10, 10, 0, 0, 0,    // g u u
                                    10, 10, 200, 10, 200, 10, 200, 10, 10, 0, 0, 0});  // r g u
    // The expected rows run from the top while the data runs from the bottom, so each list is in
    // the reverse order of its bytes.
    const struct {
        const char* name;
        QByteArray file;
        std::vector<std::vector<QRgb>> rows;  // from the top
    } cases[] = {
        {"rle8.bmp", bmpFile(40, 6, 3, 8, 1, palette, rle8),
         {{u, g, r, u, g, r}, {g, g, u, g, g, g}, {r, r, r, r, g, g}}},
        {"rle4.bmp", bmpFile(40, 6, 2, 4, 2, palette, rle4), {{u, u, g, g, r, r}, {r, g, r, g, r, g}}},
        {"os2.bmp", bmpFile(12, 3, 2, 24, 0, {}, os2), {{r, g, u}, {g, u, u}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = loadPicture(write(c.name, c.file));
        ASSERT_EQ(picture.height(), static_cast<int>(c.rows.size()));
        ASSERT_EQ(picture.width(), static_cast<int>(c.rows[0].size()));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb want = (x == 0 && y == 0) ? k : c.rows[y][x];
                // Compares whole 32-bit values, alpha included; qRgb makes opaque colours, so the
                // picture must be opaque too.
                EXPECT_EQ(pictureImage(picture).pixel(x, y), want) << x << "," << y;
            }
        // In the OS/2 file the last three bytes are just padding, and it is refused even so; five
        // bytes reach into the last pixel and twelve take the whole top row. For the 4-bit file
        // twelve bytes are all of the pixel data.
        for (const qsizetype cut : {c.file.size() - 3, c.file.size() - 5, c.file.size() - 12})
            EXPECT_EQ(failureOf(write("cut.bmp", c.file.left(cut))), PictureFailure::notAPicture) << cut;
    }
}

TEST_F(PictureFiles, OnlyRegularFilesAreOpened)
{
    // A FIFO nobody writes to would block the open and the read for ever.
    ASSERT_EQ(::mkfifo(path("pipe.jpg").c_str(), 0600), 0);
    // Both names have supported extensions, so it is the type of the file that must be refused.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    for (const char* name : {"pipe.jpg", "folder.png"}) {
        SCOPED_TRACE(name);
        try {
            loadPicture(path(name));
            ADD_FAILURE() << "loaded";
        } catch (const PictureError& e) {
            EXPECT_EQ(e.kind(), PictureFailure::unreadable);
            // The wording matters here, since unreadable by itself would also fit a file that
            // failed to open for another reason.
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
        }
    }
}

TEST_F(PictureFiles, NoReadPermissionIsUnreadable)
{
    // Permission bits do not stop root from reading, so under root the file would load and the
    // test would fail for no fault of the loader.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string p = save(codedImage(4, 4), "locked.bmp", "BMP");
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(p), QFileDevice::WriteOwner));
    EXPECT_EQ(failureOf(p), PictureFailure::unreadable);
}

TEST_F(PictureFiles, AbsurdHeaderIsRefusedWithoutAllocatingIt)
{
#if VANTREL_WATCH_ALLOCATIONS
    ASSERT_EQ(__sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree), 1);
    // Cleared after the hook is installed and before the first header is written, so that earlier
    // allocations do not count.
    largestAllocation = 0;
#endif
    const std::string p = write("huge.bmp", bmpHeader(100000, 100000));
    EXPECT_EQ(failureOf(p), PictureFailure::notAPicture);
    // About 1.1 GB: an allocation the machine would grant, so only the
    // decoding limit refuses it (the BMP decoder stops at 16384 x 16384 itself).
    std::string text;
    // 17000 * 17000 * 4 is 1,156,000,000 bytes. The checksums are right, so the header itself
    // gives no reason for a refusal.
    EXPECT_EQ(failureOf(write("large.png", pngHeader(17000, 17000)), &text), PictureFailure::unreadable);
    EXPECT_EQ(failureOf(write("huge.png", pngHeader(100000, 100000))), PictureFailure::unreadable);
#if VANTREL_WATCH_ALLOCATIONS
    __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
    // 64 MiB is far below the 1.1 GB of the large PNG, so even one attempt to make room for its
    // pixels would fail the test.
    EXPECT_LT(largestAllocation, std::size_t{64} << 20);
#endif
    // The reader is unharmed: a sound picture still loads.
    EXPECT_EQ(loadPicture(save(codedImage(5, 5), "after.bmp", "BMP")).width(), 5);
}

TEST_F(PictureFiles, HundredMegapixelPhotographLoads)
{
    // Declared outside the block so that the path outlives the image. The image's 400,000,000
    // bytes are freed before loading, which needs as much again for the decoded picture.
    std::string p;
    {
        QImage image(10000, 10000, QImage::Format_RGB32);
        image.fill(qRgb(90, 140, 210));
        p = save(image, "large.jpg", "JPEG", 90);
    }
    const Picture picture = loadPicture(p);
    ASSERT_EQ(picture.width(), 10000);
    ASSERT_EQ(picture.height(), 10000);
    // The last pixel of the last row shows that decoding reached the end. The colour is flat, so a
    // tolerance of 3 is enough.
    const Bgr far = pixelAt(picture.view(), 9999, 9999);
    EXPECT_NEAR(far.red, 90, 3);
    EXPECT_NEAR(far.green, 140, 3);
    EXPECT_NEAR(far.blue, 210, 3);
}

// The extension of the file's own name picks the decoder, in any letter case.
TEST(PictureFormat, IsTheLastExtensionOfTheFileName)
{
    // These paths are plain strings and need not exist. An empty format means unsupported. A dot
    // in a folder's name does not count, as in "dir.png/photo", while ".png" counts although
    // nothing stands before its dot.
    const struct {
        const char* path;
        const char* format;
    } cases[] = {
        {"a.bmp", "bmp"},        {"a.PNG", "png"},          {"b.Jpg", "jpeg"},     {"c.jpeg", "jpeg"},
        {"d.JPEG", "jpeg"},      {"x.tar.BMP", "bmp"},      {".png", "png"},       {"dir/na\xc3\xafve.png", "png"},
        {"a.png.txt", ""},       {"photo", ""},             {"dir.png/photo", ""}, {"dir.png/", ""},
        {"a.pn", ""},            {"a.jpgx", ""},            {"a.", ""},            {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureFormat(c.path), c.format) << c.path;
}
