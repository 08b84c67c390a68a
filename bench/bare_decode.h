// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE declared before it
#include <vector>

#include <jpeglib.h>

// The floor of loading a JPEG: libjpeg-turbo alone, from bytes in memory
// into 32-bit pixels (blue, green, red, unused) of a picture `width` pixels
// wide whose memory is already there.
inline void bareDecode(const std::vector<unsigned char>& bytes, unsigned char* pixels, int width)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + std::size_t(info.output_scanline) * std::size_t(width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}
