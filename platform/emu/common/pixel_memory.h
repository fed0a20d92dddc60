// Memory for pixels. A block of a huge page or more (a large window's surface) is mapped
// on its own, aligned to huge pages and advised to use them: its first paint then costs a
// page fault per 2 MB rather than one per row, which in a virtual machine is most of the
// time to its first picture. Its tail past the last whole huge page stays on small
// pages, so a block is resident for no more than its size.
//
// Blocks of a window that closes are passed on: the last few freed mapped blocks are kept
// (already resident) and handed to the next allocation they fit, so a window opened after
// another closed pays no fresh page faults; what no longer fits among them goes back to
// the system. Under AddressSanitizer a kept block is poisoned until it is handed out.
#pragma once

#include <cstddef>

namespace emu {

// Uninitialised; throws std::bad_alloc when there is no memory.
void* allocate_pixels(size_t bytes);
// `bytes` as allocated.
void free_pixels(void* p, size_t bytes) noexcept;

// Backs the whole pages inside [p, p + bytes) in one call, before a caller writes all of
// them (a new surface cleared): one system call instead of a page fault per page, which
// in a virtual machine takes about half the time. Only advice: where the system cannot,
// the writes fault the pages in as before.
void populate_pixels(void* p, size_t bytes) noexcept;

// Mapped bytes kept for the next windows (for benchmarks and tests).
size_t kept_pixel_bytes();

} // namespace emu
