#include "emu/gdi/span_fill.h"

#include "emu/gdi_internal.h"

namespace emu::gdi {
namespace {

// Eight pixels per store where the processor has 32-byte stores (chosen once, when the
// program is loaded), two 16-byte stores otherwise. Unaligned: rows start anywhere.
typedef uint32_t Pixels8 __attribute__((vector_size(32), aligned(4)));

__attribute__((target_clones("avx2", "default"))) void fill_run(uint32_t* p, size_t n, uint32_t v) {
    const Pixels8 eight = {v, v, v, v, v, v, v, v};
    for (; n >= 32; n -= 32, p += 32) {
        *reinterpret_cast<Pixels8*>(p) = eight;
        *reinterpret_cast<Pixels8*>(p + 8) = eight;
        *reinterpret_cast<Pixels8*>(p + 16) = eight;
        *reinterpret_cast<Pixels8*>(p + 24) = eight;
    }
    for (; n >= 8; n -= 8, p += 8)
        *reinterpret_cast<Pixels8*>(p) = eight;
    while (n-- > 0)
        *p++ = v;
}

} // namespace

void fill_clipped(Surface& s, const RECT& r, uint32_t pixel) {
    const size_t width = size_t(r.right - r.left), rows = size_t(r.bottom - r.top);
    if (width == size_t(s.stride)) {
        // Whole rows lie end to end: one run.
        fill_run(s.row(r.top), width * rows, pixel);
    } else {
        for (int y = r.top; y < r.bottom; ++y)
            fill_run(s.row(y) + r.left, width, pixel);
    }
    count_pixels(uint64_t(width) * rows);
    observe_drawn(s, r);
    s.mark_dirty(r.left, r.top, r.right, r.bottom);
}

void fill_rect(Dc& dc, const RECT& r, uint32_t pixel) {
    if (rect_empty(r)) return;
    for (const RECT& c : dc.clip.rects()) {
        RECT part = rect_intersection(r, c);
        if (!rect_empty(part)) fill_clipped(*dc.surface, part, pixel);
    }
}

void xor_rect(Dc& dc, const RECT& r, uint32_t mask) {
    if (rect_empty(r)) return;
    for (const RECT& c : dc.clip.rects()) {
        const RECT part = rect_intersection(r, c);
        if (rect_empty(part)) continue;
        Surface& s = *dc.surface;
        for (int y = part.top; y < part.bottom; ++y) {
            uint32_t* row = s.row(y);
            for (int x = part.left; x < part.right; ++x)
                row[x] ^= mask;
        }
        count_pixels(uint64_t(part.right - part.left) * uint64_t(part.bottom - part.top));
        observe_drawn(s, part);
        s.mark_dirty(part.left, part.top, part.right, part.bottom);
    }
}

} // namespace emu::gdi
