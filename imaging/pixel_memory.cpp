// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_memory.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

PixelRows newPixelRows(std::int32_t width, std::int32_t height)
{
    if (width <= 0 || height <= 0)
        return {};
    const std::size_t bytesPerLine = std::size_t(width) * 4;
    const std::size_t bytes = bytesPerLine * std::size_t(height);
    void* memory = nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // A photograph's pixels written into fresh small pages spend much of the
    // decoding time in page faults; memory the kernel may back with 2 MB
    // pages avoids most of them.
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    if (bytes >= 4 * hugePage) {
        const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
        memory = std::aligned_alloc(hugePage, rounded);
        if (memory)
            madvise(memory, rounded, MADV_HUGEPAGE);
    } else {
        memory = std::malloc(bytes);
    }
#else
    memory = std::malloc(bytes);
#endif
    if (!memory)
        return {};
    std::shared_ptr<void> owner;
    try {
        owner = std::shared_ptr<void>(memory, [](void* m) { std::free(m); });
    } catch (const std::bad_alloc&) {
        return {};  // the memory went back through the deleter
    }
    return PixelRows(std::move(owner), static_cast<std::uint8_t*>(memory), width, height,
                     static_cast<std::ptrdiff_t>(bytesPerLine));
}
