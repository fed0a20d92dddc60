// Memory for pixels. A block of a huge page or more (a window's surface, which keeps room
// for the whole screen) is mapped on its own, aligned to huge pages and advised to use
// them: the first paint of a window then costs a page fault per 2 MB rather than one per
// row, which in a virtual machine is most of the time to its first picture.
#pragma once

#include <cstddef>

namespace emu {

// Uninitialised; throws std::bad_alloc when there is no memory.
void* allocate_pixels(size_t bytes);
// `bytes` as allocated.
void free_pixels(void* p, size_t bytes) noexcept;

} // namespace emu
