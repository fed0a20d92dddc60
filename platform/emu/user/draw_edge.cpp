// DrawEdge: up to two one-pixel borders, outer then inner, each drawn as its left and top
// lines in one colour and then its right and bottom lines in another (so the top-right
// and bottom-left pixels take the second colour), the rectangle shrinking by one on each
// side drawn before the next border and the middle.
//
// Observed under Wine: every line and the middle are FillRect calls, also when the
// rectangle has run out: the middle of a 3 x 3 raised edge is the inverted rectangle
// (2, 2, 1, 1), which FillRect paints at (2, 2). BF_SOFT swaps the top-left colours of
// raised borders for the other light one and of sunken borders for the other dark one;
// BF_FLAT draws outer borders in the shadow colour and inner ones in the face colour,
// BF_MONO in the window frame and window colours. BF_ADJUST shrinks the rectangle by the
// borders on the sides drawn.
#include "emu/win32.h"

namespace {

struct BorderColours {
    int top_left, bottom_right;
};

BorderColours colours_of(bool outer, bool raised, UINT flags) {
    if (flags & BF_MONO)
        return outer ? BorderColours{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME}
                     : BorderColours{COLOR_WINDOW, COLOR_WINDOW};
    if (flags & BF_FLAT)
        return outer ? BorderColours{COLOR_3DSHADOW, COLOR_3DSHADOW}
                     : BorderColours{COLOR_3DFACE, COLOR_3DFACE};
    const bool soft = flags & BF_SOFT;
    if (outer)
        return raised ? BorderColours{soft ? COLOR_3DHILIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW}
                      : BorderColours{soft ? COLOR_3DDKSHADOW : COLOR_3DSHADOW, COLOR_3DHILIGHT};
    return raised ? BorderColours{soft ? COLOR_3DLIGHT : COLOR_3DHILIGHT, COLOR_3DSHADOW}
                  : BorderColours{soft ? COLOR_3DSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

void fill(HDC dc, LONG l, LONG t, LONG r, LONG b, int colour) {
    const RECT rect{l, t, r, b};
    FillRect(dc, &rect, GetSysColorBrush(colour));
}

// One border inside `r`, which then shrinks past it.
void border(HDC dc, RECT& r, BorderColours c, UINT flags) {
    if (flags & BF_LEFT) fill(dc, r.left, r.top, r.left + 1, r.bottom, c.top_left);
    if (flags & BF_TOP) fill(dc, r.left, r.top, r.right, r.top + 1, c.top_left);
    if (flags & BF_RIGHT) fill(dc, r.right - 1, r.top, r.right, r.bottom, c.bottom_right);
    if (flags & BF_BOTTOM) fill(dc, r.left, r.bottom - 1, r.right, r.bottom, c.bottom_right);
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_RIGHT) --r.right;
    if (flags & BF_BOTTOM) --r.bottom;
}

} // namespace

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
    if (!qrc) return FALSE;
    RECT r = *qrc;
    if (edge & BDR_OUTER)
        border(hdc, r, colours_of(true, edge & BDR_RAISEDOUTER, grfFlags), grfFlags);
    if (edge & BDR_INNER)
        border(hdc, r, colours_of(false, edge & BDR_RAISEDINNER, grfFlags), grfFlags);
    if (grfFlags & BF_MIDDLE)
        fill(hdc, r.left, r.top, r.right, r.bottom,
             (grfFlags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE);
    if (grfFlags & BF_ADJUST) *qrc = r;
    return TRUE;
}
