// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a picture file: the first byte picks the extension,
// the rest is the file.  A refusal is fine; anything else must be a
// well-formed raster with its top-left pixel black.

#include "imaging/qt_pictures.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

// Removes the input file however the load ends.
struct RemovedAtEnd {
    std::filesystem::path path;
    ~RemovedAtEnd()
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_picture: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const extensions[] = {".bmp", ".jpg", ".jpeg", ".png", ".BMP", ".Jpg", ".PNG", ".JPEG"};
    static const std::string stem = "vantrel-fuzz-" + std::to_string(getpid());
    const RemovedAtEnd input{std::filesystem::temp_directory_path() / (stem + extensions[data[0] % 8])};
    const std::filesystem::path& path = input.path;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        require(out.good(), "cannot write the input file");
    }

    try {
        const Picture picture = loadPicture(path.string());
        const RasterView view = picture.view();
        require(!picture.isNull() && view.pixels, "a loaded picture is null");
        require(view.width > 0 && view.height > 0, "a loaded picture has no pixels");
        require(view.stride >= std::ptrdiff_t{4} * view.width, "rows overlap");
        require(pictureImage(picture).format() == QImage::Format_RGB32, "not 32 bits a pixel");
        const std::uint8_t* origin = view.row(0);
        require(origin[0] == 0 && origin[1] == 0 && origin[2] == 0, "top-left pixel is not black");
        // Touch every pixel the view claims, so that a short buffer shows.
        unsigned sum = 0;
        for (std::int32_t y = 0; y < view.height; ++y) {
            const std::uint8_t* row = view.row(y);
            for (std::int32_t x = 0; x < 4 * view.width; ++x)
                sum += row[x];
        }
        volatile unsigned sink = sum;
        (void)sink;
    } catch (const PictureError&) {
    }
    return 0;
}
