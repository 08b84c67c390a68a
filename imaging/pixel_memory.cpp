// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_memory.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

QImage newRgb32Image(QSize size)
{
    if (size.isEmpty())
        return {};
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // A photograph's pixels written into fresh small pages spend much of the
    // decoding time in page faults; memory the kernel may back with 2 MB
    // pages avoids most of them.
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    if (bytes >= 4 * hugePage) {
        const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
        void* memory = std::aligned_alloc(hugePage, rounded);
        if (!memory)
            return {};
        madvise(memory, rounded, MADV_HUGEPAGE);
        QImage image(static_cast<uchar*>(memory), size.width(), size.height(), qsizetype(size.width()) * 4,
                     QImage::Format_RGB32, [](void* m) { std::free(m); }, memory);
        // A size QImage refuses leaves the memory with us, not with its cleanup.
        if (image.isNull())
            std::free(memory);
        return image;
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}
