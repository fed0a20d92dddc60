#include "emu/common/pixel_memory.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>

#include <sys/mman.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKINKIT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SKINKIT_ASAN 1
#endif
#ifdef SKINKIT_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace emu {

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kHugePage = size_t(2) << 20;
// Below this a block comes from the heap.
constexpr size_t kMappedFrom = size_t(128) << 10;
// Kept for the next windows: a few blocks, and no more than a large window's worth.
constexpr size_t kKeptBlocks = 4;
constexpr size_t kKeptBytes = size_t(16) << 20;

size_t whole_pages(size_t bytes) {
    return (bytes + kPage - 1) / kPage * kPage;
}

void poison(void* p, size_t bytes) {
#ifdef SKINKIT_ASAN
    ASAN_POISON_MEMORY_REGION(p, bytes);
#else
    (void)p, (void)bytes;
#endif
}

void unpoison(void* p, size_t bytes) {
#ifdef SKINKIT_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#else
    (void)p, (void)bytes;
#endif
}

void* map_block(size_t size) {
    if (size < kHugePage) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return p;
    }
    // One huge page more than needed, so that an aligned start lies inside; the rest is
    // given back.
    void* raw =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t first = uintptr_t(raw);
    const uintptr_t start = (first + kHugePage - 1) / kHugePage * kHugePage;
    if (start > first) munmap(raw, start - first);
    if (const size_t tail = first + kHugePage - start; tail > 0)
        munmap(reinterpret_cast<void*>(start + size), tail);
#ifdef MADV_HUGEPAGE
    // Only advice: where the system has no huge pages to give, pages stay small.
    madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(start);
}

struct KeptBlock {
    void* p = nullptr;
    size_t size = 0; // whole pages
};
// Oldest first; the first g_kept_count are in use.
KeptBlock g_kept[kKeptBlocks];
size_t g_kept_count = 0;
size_t g_kept_bytes = 0;
std::mutex g_kept_lock;

void unmap(void* p, size_t size) {
    unpoison(p, size);
    munmap(p, size);
}

// Takes block `i` out of the kept ones.
KeptBlock take(size_t i) {
    const KeptBlock k = g_kept[i];
    std::copy(g_kept + i + 1, g_kept + g_kept_count, g_kept + i);
    --g_kept_count;
    g_kept_bytes -= k.size;
    return k;
}

// The smallest kept block that holds `size` and is not more than twice as large (a far
// larger one would keep resident what the window does not need), or kKeptBlocks.
size_t kept_block_for(size_t size) {
    size_t best = kKeptBlocks;
    for (size_t i = 0; i < g_kept_count; ++i)
        if (g_kept[i].size >= size && g_kept[i].size <= 2 * size &&
            (best == kKeptBlocks || g_kept[i].size < g_kept[best].size))
            best = i;
    return best;
}

} // namespace

void* allocate_pixels(size_t bytes) {
    if (bytes < kMappedFrom) return ::operator new(bytes);
    const size_t size = whole_pages(bytes);
    {
        std::lock_guard<std::mutex> hold(g_kept_lock);
        if (const size_t i = kept_block_for(size); i < kKeptBlocks) {
            const KeptBlock k = take(i);
            // The part past what was asked for goes back.
            if (k.size > size) unmap(static_cast<char*>(k.p) + size, k.size - size);
            unpoison(k.p, size);
            return k.p;
        }
    }
    return map_block(size);
}

void free_pixels(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (bytes < kMappedFrom) {
        ::operator delete(p);
        return;
    }
    const size_t size = whole_pages(bytes);
    if (size > kKeptBytes) {
        unmap(p, size);
        return;
    }
    std::lock_guard<std::mutex> hold(g_kept_lock);
    while (g_kept_count > 0 && (g_kept_count == kKeptBlocks || g_kept_bytes + size > kKeptBytes)) {
        const KeptBlock oldest = take(0);
        unmap(oldest.p, oldest.size);
    }
    poison(p, size);
    g_kept[g_kept_count++] = KeptBlock{p, size};
    g_kept_bytes += size;
}

void populate_pixels(void* p, size_t bytes) noexcept {
#ifdef MADV_POPULATE_WRITE
    const uintptr_t first = (uintptr_t(p) + kPage - 1) / kPage * kPage;
    const uintptr_t end = (uintptr_t(p) + bytes) / kPage * kPage;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)p, (void)bytes;
#endif
}

size_t kept_pixel_bytes() {
    std::lock_guard<std::mutex> hold(g_kept_lock);
    return g_kept_bytes;
}

} // namespace emu
