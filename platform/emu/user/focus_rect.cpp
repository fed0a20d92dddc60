// InvertRect and DrawFocusRect: both invert, so drawing twice restores the picture.
// InvertRect is PatBlt's DSTINVERT, inverted corners included; DrawFocusRect orders them.
//
// Observed under Wine: the focus rectangle's dots alternate along its outline, which is
// walked as one closed path starting on a dot at the top-right pixel; the text and
// background colours play no part. In a rectangle one pixel wide or high the path runs
// over the same pixels twice and the two passes cancel, leaving only the ends.
#include "emu/win32.h"

#include <utility>

namespace {

RECT ordered(const RECT& r) {
    RECT o = r;
    if (o.left > o.right) std::swap(o.left, o.right);
    if (o.top > o.bottom) std::swap(o.top, o.bottom);
    return o;
}

} // namespace

BOOL InvertRect(HDC hDC, const RECT* lprc) {
    if (!lprc) return FALSE;
    const RECT& r = *lprc;
    return PatBlt(hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, DSTINVERT);
}

BOOL DrawFocusRect(HDC hDC, const RECT* lprc) {
    if (!lprc) return FALSE;
    const RECT r = ordered(*lprc);
    if (r.left == r.right || r.top == r.bottom) return TRUE;
    const int w = r.right - r.left, h = r.bottom - r.top;
    // The outline clockwise from the top-right pixel: down, left, up, right.
    struct Leg {
        int dx, dy, steps;
    };
    const Leg legs[] = {{0, 1, h - 1}, {-1, 0, w - 1}, {0, -1, h - 1}, {1, 0, w - 1}};
    int x = r.right - 1, y = r.top, distance = 0;
    for (const Leg& leg : legs)
        for (int i = 0; i < leg.steps; ++i, ++distance) {
            if (distance % 2 == 0 && !PatBlt(hDC, x, y, 1, 1, DSTINVERT)) return FALSE;
            x += leg.dx, y += leg.dy;
        }
    return TRUE;
}
