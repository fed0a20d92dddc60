// Replaces the program's non-throwing operator new so tests can make the kit's
// allocations fail one by one. Unarmed, it is the standard behaviour.
#include <cstddef>
#include <cstdint>
#include <new>

namespace kit_test {

namespace {
size_t s_nFailSize = 0;
uint32_t s_nFailMask = 0;
int s_nSeen = 0;
} // namespace

void FailNothrowAllocations(size_t size, uint32_t mask) {
    s_nFailSize = size;
    s_nFailMask = mask;
    s_nSeen = 0;
}

void StopFailingAllocations() {
    s_nFailSize = 0;
    s_nFailMask = 0;
}

} // namespace kit_test

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    using namespace kit_test;
    if (s_nFailSize != 0 && size == s_nFailSize) {
        int n = s_nSeen++;
        if (n < 32 && (s_nFailMask >> n) & 1u) return nullptr;
    }
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
