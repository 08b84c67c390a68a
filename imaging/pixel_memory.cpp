// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_memory.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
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
#endif

// Rows over memory that `release` gives back when the last copy lets go.
template <typename Release>
PixelRows rowsOver(void* memory, Release release, std::int32_t width, std::int32_t height)
{
    std::shared_ptr<void> owner;
    try {
        owner = std::shared_ptr<void>(memory, release);
    } catch (const std::bad_alloc&) {
        return {};  // the memory went back through the deleter
    }
    return PixelRows(std::move(owner), static_cast<std::uint8_t*>(memory), width, height,
                     static_cast<std::ptrdiff_t>(width) * 4);
}

}  // namespace

PixelRows newPixelRows(std::int32_t width, std::int32_t height)
{
    if (width <= 0 || height <= 0)
        return {};
    const std::size_t bytes = std::size_t(width) * 4 * std::size_t(height);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // A photograph's pixels written into fresh small pages spend much of the
    // decoding time in page faults; memory the kernel may back with 2 MB
    // pages avoids most of them.
    if (bytes >= 4 * kHugePage) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* memory = spareBlock().take(rounded);
        if (!memory) {
            memory = std::aligned_alloc(kHugePage, rounded);
            if (!memory)
                return {};
            madvise(memory, rounded, MADV_HUGEPAGE);
        }
        return rowsOver(
            memory, [rounded](void* m) { spareBlock().keep(Block{m, rounded}); }, width, height);
    }
#endif
    void* memory = std::malloc(bytes);
    if (!memory)
        return {};
    return rowsOver(memory, [](void* m) { std::free(m); }, width, height);
}
