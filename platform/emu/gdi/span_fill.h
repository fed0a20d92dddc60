// The raster core: solid fills of rectangles and spans on a DC's surface, clipped once
// against the DC's clip rectangles, counted and marked dirty.
#pragma once

#include "emu/gdi/gdi_state.h"
#include "emu/gdi_internal.h"

#include <algorithm>
#include <cstdint>

namespace emu::gdi {

inline bool rect_empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

inline RECT rect_intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// Rows of the surface filled with one value. The rectangle is clipped and non-empty.
void fill_clipped(Surface& s, const RECT& r, uint32_t pixel);

// Fills `r` (surface coordinates) wherever the DC's clip allows.
void fill_rect(Dc& dc, const RECT& r, uint32_t pixel);

// XORs `mask` into every pixel of `r` (surface coordinates) that the DC's clip allows.
void xor_rect(Dc& dc, const RECT& r, uint32_t mask);

// Accounting for primitives that write pixels by other means (glyphs, lines).
void count_pixels(uint64_t n);
// Tells the write observer, if any, of drawing (painted, or erased while erasing).
void observe_drawn(const Surface& surface, const RECT& rect);

} // namespace emu::gdi
