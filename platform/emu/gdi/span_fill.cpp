#include "emu/gdi/span_fill.h"

#include "emu/gdi_internal.h"

namespace emu::gdi {
namespace {

uint64_t g_pixels_written = 0;

// Eight stores per turn: solid fills run at memory speed without relying on the
// optimiser to vectorise a per-pixel loop.
inline void fill_row(uint32_t* p, int n, uint32_t v) {
    for (; n >= 8; n -= 8, p += 8) {
        p[0] = v, p[1] = v, p[2] = v, p[3] = v;
        p[4] = v, p[5] = v, p[6] = v, p[7] = v;
    }
    while (n-- > 0)
        *p++ = v;
}

} // namespace

void fill_clipped(Surface& s, const RECT& r, uint32_t pixel) {
    const int width = r.right - r.left;
    for (int y = r.top; y < r.bottom; ++y)
        fill_row(s.row(y) + r.left, width, pixel);
    g_pixels_written += uint64_t(width) * uint64_t(r.bottom - r.top);
    s.mark_dirty(r.left, r.top, r.right, r.bottom);
}

void fill_rect(Dc& dc, const RECT& r, uint32_t pixel) {
    if (rect_empty(r)) return;
    for (const RECT& c : dc.clip.rects()) {
        RECT part = rect_intersection(r, c);
        if (!rect_empty(part)) fill_clipped(*dc.surface, part, pixel);
    }
}

void count_pixels(uint64_t n) {
    g_pixels_written += n;
}

uint64_t pixels_written() {
    return g_pixels_written;
}

} // namespace emu::gdi
