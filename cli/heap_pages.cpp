// SPDX-License-Identifier: GPL-3.0-or-later
#include "heap_pages.h"

// Before the test: it names the C library.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

// A sanitizer's allocator has a heap of its own, which this would not touch.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define VANTREL_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(VANTREL_OWN_ALLOCATOR)

#include <malloc.h>
#include <sys/mman.h>

void backHeapWithLargePages()
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    constexpr int kReach = 32 << 20;
    // One arena: the decoding threads' few allocations share the heap made
    // ready here instead of starting arenas of their own in small pages.
    mallopt(M_ARENA_MAX, 1);
    // Blocks up to the reach come from the heap and stay there when freed.
    mallopt(M_MMAP_THRESHOLD, kReach);
    mallopt(M_TRIM_THRESHOLD, 2 * kReach);
    mallopt(M_TOP_PAD, kReach);
    // Growing the heap once now puts the reach in one mapping, which the
    // kernel may then fill a large page at a time as it is first written.
    // The block asked for spans the part given large pages: malloc writes
    // a header after it, and one small page written in a range keeps the
    // kernel from using a large page there.
    const std::size_t span = std::size_t(kReach) - kLargePage;
    void* nudge = std::malloc(span);
    if (!nudge)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(nudge);
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (start + span) & ~(kLargePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    // The block shrinks to the part before the first large page and stays:
    // what the tool asks for next comes from the large pages, not from the
    // small ones below them.
    static void* const below = std::realloc(nudge, std::max<std::size_t>(first - start, 1));
    (void)below;
#endif
}
#else
void backHeapWithLargePages() {}
#endif
