// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_memory.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Photographs' memory in blocks of its own, kept for reuse (below), on
// Linux.  A sanitized build takes each block from malloc at its exact size:
// the sanitizer then sees a read past the last row, and its allocation
// limits (which tests use to run short of memory) apply.
#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_PIXELS_FROM_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define VANTREL_PIXELS_FROM_MALLOC 1
#endif
#endif

#if defined(__linux__) && defined(MADV_HUGEPAGE)
#define VANTREL_PIXEL_BLOCKS 1
#endif

namespace {

#if defined(VANTREL_PIXEL_BLOCKS)
constexpr std::size_t kHugePage = std::size_t{2} << 20;

struct Block {
    void* memory;
    std::size_t bytes;
};

#if defined(VANTREL_PIXELS_FROM_MALLOC)
std::size_t blockBytes(std::size_t bytes) { return bytes; }
void* newBlock(std::size_t bytes) { return std::malloc(bytes); }
void releaseBlock(const Block& block) { std::free(block.memory); }
void letGo(const Block&) {}
#else
std::size_t blockBytes(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// Fresh pages straight from the kernel, on a large page's boundary, which
// the kernel may back with 2 MB pages.  Not from malloc: its heap may have
// written into some page of the range already (a freed block's header), and
// one small page there keeps the kernel from using a large one for the
// whole range.
void* newBlock(std::size_t bytes)
{
    void* mapped = mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~std::uintptr_t{kHugePage - 1};
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t after = kHugePage - (aligned - start))
        munmap(reinterpret_cast<void*>(aligned + bytes), after);
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void releaseBlock(const Block& block) { munmap(block.memory, block.bytes); }

// A spare block's pages are the kernel's to take back when memory runs short.
void letGo(const Block& block)
{
#if defined(MADV_FREE)
    madvise(block.memory, block.bytes, MADV_FREE);
#else
    (void)block;
#endif
}
#endif

// The memory of the last photograph let go, kept for the next one of the
// same size: loading one photograph after another into a pane then writes
// into pages already there, which the kernel need neither fault in nor
// clear (a tenth of a load).  One block at most.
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
        letGo(block);
        Block old;
        {
            const std::lock_guard<std::mutex> hold(lock_);
            old = std::exchange(spare_, block);
        }
        if (old.memory)
            releaseBlock(old);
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
#if defined(VANTREL_PIXEL_BLOCKS)
    // A photograph's pixels written into fresh small pages spend much of the
    // decoding time in page faults; memory the kernel may back with 2 MB
    // pages avoids most of them.
    if (bytes >= kHugePage) {
        const std::size_t size = blockBytes(bytes);
        void* memory = spareBlock().take(size);
        if (!memory)
            memory = newBlock(size);
        if (!memory)
            return {};
        return rowsOver(
            memory, [size](void* m) { spareBlock().keep(Block{m, size}); }, width, height);
    }
#endif
    void* memory = std::malloc(bytes);
    if (!memory)
        return {};
    return rowsOver(memory, [](void* m) { std::free(m); }, width, height);
}
