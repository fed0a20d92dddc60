// Lines, rectangles and single pixels. Windows' rules, as seen under Wine:
// - LineTo leaves out its end point; diagonal lines take, along the major axis, the
//   nearest pixel on the minor axis, a tie going to the smaller coordinate.
// - FrameRect of an empty or inverted rectangle draws nothing and fails.
// - FillRect of an inverted rectangle fills the mirrored span one pixel further on:
//   left 8, right 2 fills columns 3..8 (FillRect is a PatBlt with a negative width).
// - Rectangle swaps inverted corners.
#include "emu/gdi/gdi_state.h"
#include "emu/gdi/span_fill.h"

#include <cstdlib>

namespace emu::gdi {
namespace {

// ceil(a / b) for b > 0 and any a.
int ceil_div(long long a, long long b) {
    return static_cast<int>(a >= 0 ? (a + b - 1) / b : -((-a) / b));
}

// A diagonal line in surface coordinates, end point left out.
void draw_diagonal(Dc& dc, POINT from, POINT to, uint32_t pixel) {
    const bool x_major = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    const int m0 = x_major ? from.x : from.y, m1 = x_major ? to.x : to.y;
    const int n0 = x_major ? from.y : from.x, n1 = x_major ? to.y : to.x;
    const int steps = std::abs(m1 - m0), step = m1 > m0 ? 1 : -1;
    const long long dn = n1 - n0;
    RECT drawn{0, 0, 0, 0};
    uint64_t count = 0;
    for (const RECT& c : dc.clip.rects()) {
        const int lo = x_major ? c.left : c.top, hi = x_major ? c.right : c.bottom;
        const int nlo = x_major ? c.top : c.left, nhi = x_major ? c.bottom : c.right;
        // The steps whose major coordinate lies inside this clip rectangle.
        int first = step > 0 ? lo - m0 : m0 - (hi - 1);
        int last = step > 0 ? hi - 1 - m0 : m0 - lo;
        if (first < 0) first = 0;
        if (last > steps - 1) last = steps - 1;
        for (int i = first; i <= last; ++i) {
            const int m = m0 + i * step;
            const int n = n0 + ceil_div(2 * i * dn - steps, 2LL * steps);
            if (n < nlo || n >= nhi) continue;
            const int x = x_major ? m : n, y = x_major ? n : m;
            dc.surface->row(y)[x] = pixel;
            ++count;
            if (writes_observed()) observe_drawn(*dc.surface, RECT{x, y, x + 1, y + 1});
            if (drawn.right <= drawn.left) drawn = RECT{x, y, x + 1, y + 1};
            drawn = RECT{std::min<LONG>(drawn.left, x), std::min<LONG>(drawn.top, y),
                         std::max<LONG>(drawn.right, x + 1), std::max<LONG>(drawn.bottom, y + 1)};
        }
    }
    count_pixels(count);
    dc.surface->mark_dirty(drawn.left, drawn.top, drawn.right, drawn.bottom);
}

void draw_line(Dc& dc, POINT from, POINT to, uint32_t pixel) {
    if (from.y == to.y) {
        RECT r = to.x > from.x ? RECT{from.x, from.y, to.x, from.y + 1}
                               : RECT{to.x + 1, from.y, from.x + 1, from.y + 1};
        fill_rect(dc, r, pixel);
    } else if (from.x == to.x) {
        RECT r = to.y > from.y ? RECT{from.x, from.y, from.x + 1, to.y}
                               : RECT{from.x, to.y + 1, from.x + 1, from.y + 1};
        fill_rect(dc, r, pixel);
    } else {
        draw_diagonal(dc, from, to, pixel);
    }
}

// The one-pixel border of a non-empty surface rectangle, each pixel written once.
void frame(Dc& dc, const RECT& r, uint32_t pixel) {
    fill_rect(dc, RECT{r.left, r.top, r.right, r.top + 1}, pixel);
    if (r.bottom - r.top > 1) fill_rect(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, pixel);
    fill_rect(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, pixel);
    if (r.right - r.left > 1)
        fill_rect(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, pixel);
}

} // namespace
} // namespace emu::gdi

using namespace emu;
using namespace emu::gdi;

BOOL LineTo(HDC hdc, int x, int y) {
    Dc* dc = find_dc(hdc);
    if (!dc) return FALSE;
    POINT from = dc->attr.position;
    dc->attr.position = POINT{x, y};
    GdiObject* pen = selected_pen(*dc);
    if (!pen || !pen->draws) return TRUE;
    // Wider pens are drawn one pixel wide.
    POINT a{from.x + dc->origin.x, from.y + dc->origin.y};
    POINT b{x + dc->origin.x, y + dc->origin.y};
    draw_line(*dc, a, b, pixel_from_colorref(pen->color));
    return TRUE;
}

int FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    Dc* dc = find_dc(hDC);
    GdiObject* brush = find_brush(hbr);
    if (!dc || !lprc || !brush) return 0;
    if (rect_empty(*lprc)) return 0;
    if (brush->draws) frame(*dc, dc->to_surface(*lprc), pixel_from_colorref(brush->color));
    return 1;
}

int FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    Dc* dc = find_dc(hDC);
    GdiObject* brush = find_brush(hbr);
    if (!dc || !lprc || !brush) return 0;
    RECT r = *lprc;
    if (r.left > r.right) r = RECT{r.right + 1, r.top, r.left + 1, r.bottom};
    if (r.top > r.bottom) r = RECT{r.left, r.bottom + 1, r.right, r.top + 1};
    if (brush->draws) fill_rect(*dc, dc->to_surface(r), pixel_from_colorref(brush->color));
    return 1;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    Dc* dc = find_dc(hdc);
    if (!dc) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    RECT r = dc->to_surface(RECT{left, top, right, bottom});
    if (rect_empty(r)) return TRUE;
    GdiObject* pen = selected_pen(*dc);
    GdiObject* brush = selected_brush(*dc);
    const bool outline = pen && pen->draws;
    if (brush && brush->draws) {
        // Without an outline the fill is one pixel smaller on the right and at the bottom.
        RECT inside = outline ? RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                              : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
        fill_rect(*dc, inside, pixel_from_colorref(brush->color));
    }
    if (outline) frame(*dc, r, pixel_from_colorref(pen->color));
    return TRUE;
}

// Documented Windows behaviour: a pixel outside the clipping region cannot be read or set
// (CLR_INVALID). Wine only refuses pixels outside the bitmap.
COLORREF GetPixel(HDC hdc, int x, int y) {
    Dc* dc = find_dc(hdc);
    if (!dc) return CLR_INVALID;
    POINT p{x + dc->origin.x, y + dc->origin.y};
    if (!dc->clip.contains(p)) return CLR_INVALID;
    return colorref_from_pixel(dc->surface->at(p.x, p.y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    Dc* dc = find_dc(hdc);
    if (!dc) return CLR_INVALID;
    POINT p{x + dc->origin.x, y + dc->origin.y};
    if (!dc->clip.contains(p)) return CLR_INVALID;
    fill_clipped(*dc->surface, RECT{p.x, p.y, p.x + 1, p.y + 1}, pixel_from_colorref(color));
    return color & 0xFFFFFF;
}
