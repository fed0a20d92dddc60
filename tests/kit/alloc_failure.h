// Making the kit's allocations fail on purpose (alloc_failure_hook.cpp replaces the
// program's operator new). Sizes pick the allocation: sizeof the kit class in question.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit_test {

// The n-th (from 0) new (std::nothrow) allocations of `size` bytes whose bit n is set in
// `mask` return null.
void FailNothrowAllocations(size_t size, uint32_t mask);
// The next plain new of exactly `size` bytes throws std::bad_alloc.
void FailNextAllocation(size_t size);
// Disarms both.
void StopFailingAllocations();

} // namespace kit_test
