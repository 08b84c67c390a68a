// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/jpeg_decoding.h"
#include "imaging/picture.h"
#include "imaging/qt_pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <csetjmp>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// How a fixture is encoded: each is a path of its own through the decoder.
struct Encoding {
    const char* name;
    int components = 3;
    J_COLOR_SPACE space = JCS_YCbCr;
    bool progressive = false;
    bool arithmetic = false;
    unsigned restartRows = 0;
    int lumaH = 2, lumaV = 2;  // 2 x 2 is 4:2:0, 1 x 1 is 4:4:4
    bool exifRotated = false;   // an Exif block saying "rotate 90 degrees"
    bool optimised = false;
};

const Encoding encodings[] = {
    {"baseline"},
    {"progressive", 3, JCS_YCbCr, true},
    {"arithmetic", 3, JCS_YCbCr, false, true},
    {"arithmetic progressive", 3, JCS_YCbCr, true, true},
    {"restart markers", 3, JCS_YCbCr, false, false, 1},
    {"greyscale", 1, JCS_GRAYSCALE},
    {"greyscale progressive", 1, JCS_GRAYSCALE, true},
    {"cmyk", 4, JCS_CMYK},
    {"ycck", 4, JCS_YCCK},
    {"4:4:4", 3, JCS_YCbCr, false, false, 0, 1, 1},
    {"4:2:2", 3, JCS_YCbCr, false, false, 0, 2, 1},
    {"rgb", 3, JCS_RGB, false, false, 0, 1, 1},
    {"exif rotated", 3, JCS_YCbCr, false, false, 0, 2, 2, true},
    {"optimised huffman", 3, JCS_YCbCr, false, false, 0, 2, 2, false, true},
};

// A smooth field with fine detail and saturated corners, odd-sized so that
// the last blocks are partial.
std::uint8_t sampleAt(int x, int y, int c)
{
    const int v = (x * (3 + c) + y * (5 - c) + ((x * y) % 17) * 4) % 320;
    return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

std::vector<std::uint8_t> encode(const Encoding& e, int width, int height, int quality = 88)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = e.components;
    info.in_color_space = e.components == 1 ? JCS_GRAYSCALE : e.components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, e.space);
    jpeg_set_quality(&info, quality, TRUE);
    if (e.components == 3 && e.space == JCS_YCbCr) {
        info.comp_info[0].h_samp_factor = e.lumaH;
        info.comp_info[0].v_samp_factor = e.lumaV;
    }
    if (e.progressive)
        jpeg_simple_progression(&info);
    info.arith_code = e.arithmetic ? TRUE : FALSE;
    info.restart_in_rows = static_cast<int>(e.restartRows);
    info.optimize_coding = e.optimised ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    if (e.exifRotated) {
        // "Exif\0\0", a little-endian TIFF header, one entry: orientation 6.
        const unsigned char exif[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                      0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif, sizeof exif);
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * e.components);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < e.components; ++c)
                row[static_cast<std::size_t>(x) * e.components + c] = sampleAt(x, y, c);
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(out, out + outSize);
    std::free(out);
    return bytes;
}

// The pixels Qt's own JPEG reader gives, which is what the program showed
// and measured before it decoded JPEGs itself.
QImage qtDecoding(const std::vector<std::uint8_t>& bytes)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    QImage image = reader.read();
    return image.convertToFormat(QImage::Format_RGB32);
}

// Where each scan of the file begins (its SOS marker), read from the
// marker structure rather than searched for in the coded data.
std::vector<std::size_t> scanStarts(const std::vector<std::uint8_t>& b)
{
    std::vector<std::size_t> starts;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF)
            return starts;
        const int marker = b[at + 1];
        if (marker == 0xD9)
            return starts;
        const std::size_t length = std::size_t(b[at + 2]) << 8 | b[at + 3];
        if (marker != 0xDA) {
            at += 2 + length;
            continue;
        }
        starts.push_back(at);
        // Skip the coded data to the next marker that is not a stuffed byte
        // or a restart marker.
        at += 2 + length;
        while (at + 1 < b.size() && !(b[at] == 0xFF && b[at + 1] != 0 && (b[at + 1] < 0xD0 || b[at + 1] > 0xD7)))
            ++at;
    }
    return starts;
}

class JpegFiles : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::size_t length)
    {
        const std::string p = dir.filePath(QString::fromStdString(name)).toStdString();
        std::FILE* f = std::fopen(p.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (f) {
            std::fwrite(bytes.data(), 1, length, f);
            std::fclose(f);
        }
        return p;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(JpegFiles, WholeFilesGiveExactlyTheQtReadersPixels)
{
    for (const Encoding& e : encodings) {
        SCOPED_TRACE(e.name);
        const std::vector<std::uint8_t> bytes = encode(e, 83, 61);
        const QImage expected = qtDecoding(bytes);
        ASSERT_FALSE(expected.isNull());
        const Picture picture = loadPicture(write("whole.jpg", bytes, bytes.size()));
        ASSERT_EQ(picture.width(), expected.width());
        ASSERT_EQ(picture.height(), expected.height());
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            const auto* want = reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y));
            const auto* got = reinterpret_cast<const std::uint32_t*>(picture.rows().constScanLine(y));
            for (int x = 0; x < expected.width(); ++x) {
                // The loader blacks out the top-left pixel on purpose.
                const std::uint32_t w = (x == 0 && y == 0) ? 0xFF000000u : want[x];
                if (got[x] != w && ++differing <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got[x] << " not " << w;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(JpegFiles, FilesCutShortOrDamagedAreNotPictures)
{
    // The check must not hang on Qt's logging: the decoder keeps its own counsel.
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
    for (const Encoding& e : encodings) {
        SCOPED_TRACE(e.name);
        const std::vector<std::uint8_t> bytes = encode(e, 83, 61);
        std::vector<std::size_t> cuts = {bytes.size() - 2, bytes.size() * 7 / 10, bytes.size() / 2,
                                         bytes.size() / 5};
        // Progressive files cut exactly where a scan begins hold a complete,
        // coarser picture: the library would show it without a word.
        for (const std::size_t start : scanStarts(bytes))
            if (start > scanStarts(bytes).front())
                cuts.push_back(start);
        if (e.progressive) {
            EXPECT_GT(cuts.size(), 5u);
        }
        for (const std::size_t cut : cuts) {
            try {
                loadPicture(write("cut.jpg", bytes, cut));
                ADD_FAILURE() << "loaded when cut at " << cut << " of " << bytes.size();
            } catch (const PictureError& error) {
                EXPECT_EQ(error.kind(), PictureFailure::notAPicture) << cut;
                EXPECT_STREQ(error.what(), kNotAPictureText);
            }
        }
        // An end marker halfway through the first scan's coded data.  (In
        // arithmetic coding a marker there is legal and means zeros follow,
        // so only Huffman-coded files can show it.)
        if (!e.arithmetic) {
            const std::vector<std::size_t> starts = scanStarts(bytes);
            const std::size_t next = starts.size() > 1 ? starts[1] : bytes.size() - 2;
            const std::size_t middle = (starts.front() + next) / 2;
            std::vector<std::uint8_t> stray = bytes;
            stray[middle] = 0xFF;
            stray[middle + 1] = 0xD9;
            EXPECT_THROW(loadPicture(write("stray.jpg", stray, stray.size())), PictureError);
        }
    }
    QLoggingCategory::setFilterRules({});
}

TEST_F(JpegFiles, DecoderReportsWhatBecameOfTheFile)
{
    const std::vector<std::uint8_t> bytes = encode(encodings[0], 40, 24);
    const std::size_t limit = std::size_t{1} << 30;
    const JpegResult whole = decodeJpeg(bytes.data(), bytes.size(), limit);
    EXPECT_EQ(whole.outcome, JpegOutcome::decoded);
    ASSERT_EQ(whole.image.width(), 40);
    ASSERT_EQ(whole.image.height(), 24);
    // Opaque everywhere: the fourth byte of each pixel is 255.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(whole.image.constScanLine(y)[4 * x + 3], 255) << x << "," << y;

    // Cut inside the coded data, after the header.
    const JpegResult cut = decodeJpeg(bytes.data(), bytes.size() - 10, limit);
    EXPECT_EQ(cut.outcome, JpegOutcome::damaged);
    EXPECT_EQ(cut.width, 40);
    EXPECT_EQ(cut.height, 24);
    EXPECT_EQ(cut.detail, "the file ends before the picture does");
    EXPECT_TRUE(cut.image.isNull());

    // 40 x 24 x 4 bytes is 3840: one byte less is refused before decoding.
    const JpegResult large = decodeJpeg(bytes.data(), bytes.size(), 3839);
    EXPECT_EQ(large.outcome, JpegOutcome::tooLarge);
    EXPECT_EQ(large.detail.rfind("its 40 x 24 pixels would take more than", 0), 0u) << large.detail;
    EXPECT_EQ(decodeJpeg(bytes.data(), bytes.size(), 3840).outcome, JpegOutcome::decoded);

    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{11}}) {
        const JpegResult bits = decodeJpeg(bytes.data(), n, limit);
        EXPECT_EQ(bits.outcome, JpegOutcome::damaged) << n;
        EXPECT_FALSE(bits.detail.empty()) << n;
    }
}

// Rows chosen from the middle of a picture are exactly those rows of the
// whole decoding, at every offset from the coding's blocks; a file cut
// short or damaged outside them is still refused.
TEST_F(JpegFiles, ChosenRowsAreThoseOfTheWholePictureAndDamageAnywhereCounts)
{
    const std::size_t limit = std::size_t{1} << 30;
    const RowRange ranges[] = {RowRange{0, 0},   RowRange{0, 60},  RowRange{1, 5},   RowRange{7, 9},
                               RowRange{8, 23},  RowRange{15, 16}, RowRange{16, 16}, RowRange{17, 40},
                               RowRange{30, 60}, RowRange{60, 60}, RowRange{-5, 3},  RowRange{50, 99}};
    for (const Encoding& e : encodings) {
        SCOPED_TRACE(e.name);
        const std::vector<std::uint8_t> bytes = encode(e, 83, 61);
        const JpegResult whole = decodeJpeg(bytes.data(), bytes.size(), limit);
        ASSERT_EQ(whole.outcome, JpegOutcome::decoded);
        for (const RowRange range : ranges) {
            SCOPED_TRACE(std::to_string(range.first) + " to " + std::to_string(range.last));
            int asked = 0;
            const auto choice = [&](std::int32_t w, std::int32_t h) {
                ++asked;
                EXPECT_EQ(w, 83);
                EXPECT_EQ(h, 61);
                return range;
            };
            const JpegResult part = decodeJpeg(bytes.data(), bytes.size(), limit, choice);
            ASSERT_EQ(asked, 1);
            ASSERT_EQ(part.outcome, JpegOutcome::decoded);
            const int first = std::max(range.first, 0);
            const int last = std::min(range.last, 60);
            EXPECT_EQ(part.firstRow, first);
            EXPECT_EQ(part.height, 61);
            ASSERT_EQ(part.image.height(), last - first + 1);
            ASSERT_EQ(part.image.width(), 83);
            for (int y = first; y <= last; ++y)
                ASSERT_EQ(std::memcmp(part.image.constScanLine(y - first), whole.image.constScanLine(y), 83 * 4), 0)
                    << "row " << y;
        }
        // Cut short, or a stray marker in the first scan, both far from the
        // rows kept.
        const auto lastRowsOnly = [](std::int32_t, std::int32_t h) { return RowRange{h - 2, h - 1}; };
        const auto firstRowsOnly = [](std::int32_t, std::int32_t) { return RowRange{0, 1}; };
        for (const std::size_t cut : {std::size_t{3}, bytes.size() / 4})
            EXPECT_EQ(decodeJpeg(bytes.data(), bytes.size() - cut, limit, firstRowsOnly).outcome, JpegOutcome::damaged)
                << cut;
        if (!e.arithmetic) {
            const std::vector<std::size_t> starts = scanStarts(bytes);
            const std::size_t next = starts.size() > 1 ? starts[1] : bytes.size() - 2;
            std::vector<std::uint8_t> stray = bytes;
            stray[(starts.front() + next) / 2] = 0xFF;
            stray[(starts.front() + next) / 2 + 1] = 0xD9;
            EXPECT_EQ(decodeJpeg(stray.data(), stray.size(), limit, lastRowsOnly).outcome, JpegOutcome::damaged);
            EXPECT_EQ(decodeJpeg(stray.data(), stray.size(), limit, firstRowsOnly).outcome, JpegOutcome::damaged);
        }
    }
}

// A marker that has no place inside coded data, far after the rows kept:
// the start of another file spliced in where this one was cut, or a table.
TEST_F(JpegFiles, StrayMarkersAfterTheRowsKeptRefuseTheFile)
{
    const std::size_t limit = std::size_t{1} << 30;
    const auto firstRowsOnly = [](std::int32_t, std::int32_t) { return RowRange{0, 1}; };
    const struct {
        const char* name;
        std::uint8_t marker;
    } strays[] = {{"another file's start", 0xD8}, {"a Huffman table", 0xC4}, {"a frame header", 0xC0}};
    for (const Encoding& e : encodings) {
        // Arithmetic coding takes a marker inside its data as zeros to follow.
        if (e.arithmetic)
            continue;
        const std::vector<std::uint8_t> bytes = encode(e, 83, 61);
        const std::size_t lastScan = scanStarts(bytes).back();
        const std::size_t at = lastScan + (bytes.size() - 2 - lastScan) * 3 / 4;
        for (const auto& stray : strays) {
            std::vector<std::uint8_t> damaged = bytes;
            damaged[at] = 0xFF;
            damaged[at + 1] = stray.marker;
            SCOPED_TRACE(std::string(e.name) + ", " + stray.name);
            const JpegResult result = decodeJpeg(damaged.data(), damaged.size(), limit, firstRowsOnly);
            EXPECT_EQ(result.outcome, JpegOutcome::damaged);
            EXPECT_TRUE(result.image.isNull());
        }
    }
}

// Whether libjpeg, left to its own ways, warns of anything while decoding
// every row of the file: what `djpeg` reports with its exit status.
bool libjpegWarns(const std::vector<std::uint8_t>& bytes)
{
    struct Failing : jpeg_error_mgr {
        std::jmp_buf landing;
    } errors;
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr c) { std::longjmp(static_cast<Failing*>(c->err)->landing, 1); };
    errors.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&info);
    bool warned = true;
    if (!setjmp(errors.landing)) {
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        std::vector<JSAMPLE> row(std::size_t(info.output_width) * info.output_components);
        JSAMPROW p = row.data();
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, &p, 1);
        jpeg_finish_decompress(&info);
        warned = errors.num_warnings > 0;
    }
    jpeg_destroy_decompress(&info);
    return warned;
}

// Bytes changed anywhere in the coded data: libjpeg notices such damage
// only where it decodes it, often not before the end marker, so every
// block must be decoded whichever rows are kept.  Bands above, through and
// below the damage, read from memory and from a file, are refused wherever
// libjpeg's own full decoding warns.  (A change that keeps the codes in
// step, only a coefficient's value different, no decoder can see.)
TEST_F(JpegFiles, ChangedBytesAnywhereRefuseEveryBand)
{
    const std::size_t limit = std::size_t{1} << 30;
    const RowRange bands[] = {{0, 15}, {112, 127}, {224, 239}};
    for (const Encoding& e : {encodings[0], encodings[1]}) {
        const std::vector<std::uint8_t> bytes = encode(e, 320, 240);
        ASSERT_FALSE(libjpegWarns(bytes));
        const std::size_t begin = scanStarts(bytes).front();
        const std::size_t end = bytes.size() - 2;
        int seen = 0;
        for (int i = 0; i < 20; ++i) {
            std::vector<std::uint8_t> damaged = bytes;
            const std::size_t at = begin + (end - begin) * (2 * i + 1) / 40;
            for (std::size_t k = at; k < at + 4; ++k)
                damaged[k] ^= 0xA5;
            const std::string where = std::string(e.name) + ", 4 bytes at " + std::to_string(at);
            const JpegOutcome expected = libjpegWarns(damaged) ? JpegOutcome::damaged : JpegOutcome::decoded;
            seen += expected == JpegOutcome::damaged;
            EXPECT_EQ(decodeJpeg(damaged.data(), damaged.size(), limit).outcome, expected) << where;
            const std::string file = write("changed.jpg", damaged, damaged.size());
            for (const RowRange band : bands) {
                const auto choice = [band](std::int32_t, std::int32_t) { return band; };
                const std::string rows = where + ", rows " + std::to_string(band.first) + "-" + std::to_string(band.last);
                EXPECT_EQ(decodeJpeg(damaged.data(), damaged.size(), limit, choice).outcome, expected) << rows;
                if (expected == JpegOutcome::damaged)
                    EXPECT_THROW(loadPicture(file, choice), PictureError) << rows;
                else
                    EXPECT_NO_THROW(loadPicture(file, choice)) << rows;
            }
        }
        // The fixture shows the fault only if most changes are damage libjpeg can see.
        EXPECT_GE(seen, 12) << e.name;
    }
}
