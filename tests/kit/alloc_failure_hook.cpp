// Replaces the program's operator new so tests can make the kit's allocations fail one
// by one: the throwing form for objects made with plain new, the non-throwing form for
// those made with new (std::nothrow). Unarmed, both behave as the standard ones.
#include "kit/alloc_failure.h"

#include <cstdlib>
#include <new>

namespace kit_test {

namespace {
size_t s_nFailSize = 0;
uint32_t s_nFailMask = 0;
int s_nSeen = 0;
size_t s_nThrowSize = 0;
} // namespace

void FailNothrowAllocations(size_t size, uint32_t mask) {
    s_nFailSize = size;
    s_nFailMask = mask;
    s_nSeen = 0;
}

void FailNextAllocation(size_t size) {
    s_nThrowSize = size;
}

void StopFailingAllocations() {
    s_nFailSize = 0;
    s_nFailMask = 0;
    s_nThrowSize = 0;
}

} // namespace kit_test

// The replacement pair is malloc and free; GCC sees them meet the operators inline.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    using namespace kit_test;
    if (size != 0 && size == s_nThrowSize) {
        s_nThrowSize = 0;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    using namespace kit_test;
    if (s_nFailSize != 0 && size == s_nFailSize) {
        int n = s_nSeen++;
        if (n < 32 && (s_nFailMask >> n) & 1u) return nullptr;
    }
    return std::malloc(size ? size : 1);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
