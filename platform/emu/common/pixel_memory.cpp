#include "emu/common/pixel_memory.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace emu {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

size_t whole_huge_pages(size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* allocate_pixels(size_t bytes) {
    if (bytes < kHugePage) return ::operator new(bytes);
    const size_t size = whole_huge_pages(bytes);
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

void free_pixels(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (bytes < kHugePage) {
        ::operator delete(p);
        return;
    }
    munmap(p, whole_huge_pages(bytes));
}

} // namespace emu
