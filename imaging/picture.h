// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"
#include "core/raster.h"
#include "core/translatable.h"
#include "imaging/jpeg_decoding.h"
#include "imaging/pixel_memory.h"

#include <functional>
#include <string>
#include <utility>

// What the user is told of a file that does not decode as a picture (the
// window shows it in the user's language).
//: A message box's heading over why the file was refused
inline constexpr TextTemplate kNotAPicture = VANTREL_TEXT("Picture", "When is a graphic file not a graphic file?");
inline constexpr const char* kNotAPictureText = kNotAPicture.english;

// Why a picture did not load: the two kinds are reported differently.
enum class PictureFailure {
    notAPicture,  // unknown extension, or content a BMP or JPEG decoder rejects
    unreadable,   // missing, no access, or a PNG the decoder finds damaged
    outOfMemory,  // the decoded picture does not fit in the memory there is
};

class PictureError final : public VantrelError {
public:
    PictureError(PictureFailure kind, const std::string& text, std::string detail = {})
        : VantrelError(text), kind_(kind), detail_(std::move(detail))
    {
    }
    PictureFailure kind() const { return kind_; }
    // For a file that is not a picture, what is wrong with it when that is
    // known ("the file ends before the picture does"); the window's message
    // stays the fixed one, the batch tool adds this.
    const std::string& detail() const { return detail_; }

private:
    PictureFailure kind_;
    std::string detail_;
};

// Why a file was refused as a picture, naming it: "\"s.jpg\" does not decode
// as a JPEG picture: the file ends before the picture does", or that its
// name is not a picture's.
std::string refusalReason(const std::string& path, const PictureError& error);

// A decoded photograph in the pane layout: 32 bits a pixel, bytes blue,
// green, red, unused, rows from the top.  It may hold only some of the
// photograph's rows (see loadPictureWith); rows() is then those rows.
// Copies share the pixels.
class Picture final {
public:
    Picture() = default;
    explicit Picture(PixelRows rows) : rows_(std::move(rows)), height_(rows_.height()) {}
    Picture(PixelRows rows, std::int32_t firstRow, std::int32_t height)
        : rows_(std::move(rows)), firstRow_(firstRow), height_(height)
    {
    }

    std::int32_t width() const { return rows_.width(); }
    // Of the whole photograph.
    std::int32_t height() const { return height_; }
    bool isNull() const { return rows_.isNull(); }
    RasterView view() const;
    const PixelRows& rows() const { return rows_; }

private:
    PixelRows rows_;
    std::int32_t firstRow_ = 0;
    std::int32_t height_ = 0;
};

// The decoder a file name asks for: "bmp", "jpeg" or "png" after its
// extension in any letter case, or empty when it names none of them.
std::string pictureFormat(const std::string& path);

// Decodes a BMP or PNG file: `fd` is the file `path`, open for reading at
// its start and a regular file; `format` is "bmp" or "png".  The descriptor
// stays open (the caller closes it).  Throws PictureError.
using BmpPngDecoder = std::function<Picture(int fd, const std::string& path, const std::string& format)>;

// Decodes the file, the decoder chosen by the extension (.bmp, .jpg, .jpeg,
// .png, any letter case), transparency flattened onto black and the
// top-left pixel set to black.  JPEG is decoded here; BMP and PNG by
// `bmpPng`, which needs Qt Gui (imaging/qt_pictures.h has both in one
// call, loadPicture).  Given `rows`, a JPEG keeps only the rows it chooses
// (damage anywhere in the file still refuses it); other formats keep every
// row.  Throws PictureError.
Picture loadPictureWith(const std::string& path, const BmpPngDecoder& bmpPng, const RowChoice& rows = {});

// The errors both halves of the decoding raise, in the same words.
[[noreturn]] void throwUnreadable(const std::string& path, const std::string& reason);
// `bytes` is what decoding needs at once; by default the 32-bit picture's.
[[noreturn]] void throwOutOfMemory(const std::string& path, std::int32_t width, std::int32_t height,
                                   std::size_t bytes = 0);

// Large enough for a 100-megapixel photograph even when its decoder first
// makes 64 bits a pixel (a 16-bit PNG with alpha, 800 MB) and small enough
// that a header claiming an absurd size is refused before any allocation.
inline constexpr int kDecodeLimitMegabytes = 1024;
