// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_memory.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__linux__) && defined(MADV_HUGEPAGE)
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

struct Block {
    void* memory;
    std::size_t bytes;
};

// The memory of the last photograph let go, kept for the next one of the
// same size: loading one photograph after another into a pane then writes
// into pages already there, which the kernel need neither fault in nor
// clear (a tenth of a load).  One block at most, and the kernel may take
// its pages back when memory runs short.
class SpareBlock final {
public:
    void* take(std::size_t bytes)
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!spare_.memory || spare_.bytes != bytes)
            return nullptr;
        return std::exchange(spare_.memory, nullptr);
    }

    void keep(Block block)
    {
#if defined(MADV_FREE)
        madvise(block.memory, block.bytes, MADV_FREE);
#endif
        Block old;
        {
            const std::lock_guard<std::mutex> hold(lock_);
            old = std::exchange(spare_, block);
        }
        std::free(old.memory);
    }

private:
    std::mutex lock_;
    Block spare_{nullptr, 0};
};

SpareBlock& spareBlock()
{
    static SpareBlock spare;
    return spare;
}

void release(void* info)
{
    auto* block = static_cast<Block*>(info);
    spareBlock().keep(*block);
    delete block;
}

}  // namespace
#endif

QImage newRgb32Image(QSize size)
{
    if (size.isEmpty())
        return {};
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // A photograph's pixels written into fresh small pages spend much of the
    // decoding time in page faults; memory the kernel may back with 2 MB
    // pages avoids most of them.
    const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    if (bytes >= 4 * kHugePage) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* memory = spareBlock().take(rounded);
        if (!memory) {
            memory = std::aligned_alloc(kHugePage, rounded);
            if (!memory)
                return {};
            madvise(memory, rounded, MADV_HUGEPAGE);
        }
        auto* block = new Block{memory, rounded};
        QImage image(static_cast<uchar*>(memory), size.width(), size.height(), qsizetype(size.width()) * 4,
                     QImage::Format_RGB32, release, block);
        // A size QImage refuses leaves the memory with us, not with its cleanup.
        if (image.isNull()) {
            delete block;
            std::free(memory);
        }
        return image;
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}
