// DrawFrameControl: the check box, radio button, push button and scroll arrow faces, drawn
// with DrawEdge, fills and shapes measured from Wine's pictures (Wine draws the marks with
// its Marlett font; these are the pixels it shows at the sizes the controls use).
//
// Observed under Wine:
// - Check box: a sunken edge round a window-coloured square (face-coloured when pushed or
//   inactive; dithered highlight and face for a checked three-state box); the 7 x 7 mark
//   in the button text colour, the shadow colour when inactive or three-state. At 13 x 13
//   the mark starts 3 pixels in; other sizes centre the same mark (Wine scales it).
// - Radio button: the 13 x 13 picture below, whatever the rectangle's size.
// - Push button: a soft raised edge, sunken when pushed or checked, over the face colour
//   (dithered when checked).
// - Scroll arrow: a raised edge (soft when inactive, soft sunken when pushed) over the
//   face, and a triangle of min(width, height) / 4 rows, moved one pixel right and down
//   when pushed and embossed in shadow over highlight when inactive. DFCS_SCROLLCOMBOBOX
//   is the down arrow.
#include "emu/win32.h"

#include <algorithm>

namespace {

void fill(HDC dc, int l, int t, int r, int b, int colour) {
    const RECT rect{l, t, r, b};
    FillRect(dc, &rect, GetSysColorBrush(colour));
}

// Highlight where x + y is odd, face elsewhere.
void dither(HDC dc, const RECT& r) {
    fill(dc, r.left, r.top, r.right, r.bottom, COLOR_3DFACE);
    const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left + ((r.left + y + 1) & 1); x < r.right; x += 2)
            SetPixel(dc, x, y, light);
}

void draw_shape(HDC dc, int left, int top, const char* const* rows, int count, char mark,
                int colour) {
    const COLORREF c = GetSysColor(colour);
    for (int y = 0; y < count; ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] == mark) SetPixel(dc, left + x, top + y, c);
}

const char* const kCheckMark[] = {
    "......#", ".....##", "....###", "#..###.", "#####..", "####...", ".##....",
};

void check_box(HDC dc, RECT r, UINT state) {
    UINT flags = BF_RECT | BF_ADJUST;
    if (state & DFCS_FLAT) flags |= BF_FLAT;
    if (state & DFCS_MONO) flags |= BF_MONO;
    const RECT box = r;
    DrawEdge(dc, &r, EDGE_SUNKEN, flags);
    const bool three_state = (state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED);
    if (three_state)
        dither(dc, r);
    else
        fill(dc, r.left, r.top, r.right, r.bottom,
             (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_3DFACE : COLOR_WINDOW);
    if (!(state & DFCS_CHECKED)) return;
    const int colour = (three_state || (state & DFCS_INACTIVE)) ? COLOR_3DSHADOW : COLOR_BTNTEXT;
    draw_shape(dc, box.left + (box.right - box.left - 7) / 2,
               box.top + (box.bottom - box.top - 7) / 2, kCheckMark, 7, '#', colour);
}

// S shadow, D dark shadow, W inside, L light, H highlight, # the dot of a checked button.
const char* const kRadio[] = {
    ".............", ".....SSSS....", "...SSDDDDSS..", "..SSDWWWWD.H.", "..SDWWWWWWLH.",
    ".SDWWWWWWWWLH", ".SDWWWWWWWWLH", ".SDWWWWWWWWLH", ".SDWWWWWWWWLH", "..SDWWWWWWLH.",
    "..HHLWWWWLHH.", "...HHLLLLHH..", ".....HHHH....",
};
const char* const kRadioDot[] = {
    ".....", ".....", ".....", ".....", ".....", "......##", ".....####", ".....####", "......##",
};

void radio_button(HDC dc, const RECT& r, UINT state) {
    const int left = r.left + (r.right - r.left - 13) / 2;
    const int top = r.top + (r.bottom - r.top - 13) / 2;
    const bool flat = state & (DFCS_FLAT | DFCS_MONO);
    const int outer = (state & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_3DSHADOW;
    draw_shape(dc, left, top, kRadio, 13, 'S', outer);
    draw_shape(dc, left, top, kRadio, 13, 'D', flat ? outer : COLOR_3DDKSHADOW);
    draw_shape(dc, left, top, kRadio, 13, 'L', flat ? outer : COLOR_3DLIGHT);
    draw_shape(dc, left, top, kRadio, 13, 'H', flat ? outer : COLOR_3DHILIGHT);
    draw_shape(dc, left, top, kRadio, 13, 'W',
               (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_3DFACE : COLOR_WINDOW);
    if (state & DFCS_CHECKED)
        draw_shape(dc, left, top, kRadioDot, 9, '#',
                   (state & DFCS_INACTIVE) ? COLOR_3DSHADOW : COLOR_BTNTEXT);
}

void push_button(HDC dc, RECT r, UINT state) {
    UINT flags = BF_RECT | BF_SOFT | BF_ADJUST;
    if (state & DFCS_FLAT) flags |= BF_FLAT;
    if (state & DFCS_MONO) flags |= BF_MONO;
    const bool down = state & (DFCS_PUSHED | DFCS_CHECKED);
    DrawEdge(dc, &r, down ? EDGE_SUNKEN : EDGE_RAISED, flags);
    if (state & DFCS_CHECKED)
        dither(dc, r);
    else
        fill(dc, r.left, r.top, r.right, r.bottom, COLOR_3DFACE);
}

// The triangle's rows (or columns), from its tip or its base, at (dx, dy) from its place.
void arrow(HDC dc, const RECT& r, UINT kind, int dx, int dy, int colour) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    const int n = std::max(1, std::min(w, h) / 4);
    const int cx = r.left + (w - 1) / 2 + dx, cy = r.top + (h - 1) / 2 + dy;
    for (int i = 0; i < n; ++i) {
        switch (kind) {
        case DFCS_SCROLLUP: {
            const int y = r.top + (h - 2 * n) / 2 + 1 + dy + i;
            fill(dc, cx - i, y, cx + i + 1, y + 1, colour);
            break;
        }
        case DFCS_SCROLLDOWN: {
            const int y = r.top + (h - 2 * n + 1) / 2 + 2 + dy + i, half = n - 1 - i;
            fill(dc, cx - half, y, cx + half + 1, y + 1, colour);
            break;
        }
        case DFCS_SCROLLLEFT: {
            const int x = r.left + (w - 2 * n) / 2 + 1 + dx + i;
            fill(dc, x, cy - i, x + 1, cy + i + 1, colour);
            break;
        }
        default: { // DFCS_SCROLLRIGHT
            const int x = r.left + (w - 2 * n + 1) / 2 + 2 + dx + i, half = n - 1 - i;
            fill(dc, x, cy - half, x + 1, cy + half + 1, colour);
            break;
        }
        }
    }
}

void scroll_arrow(HDC dc, const RECT& box, UINT state) {
    UINT kind = state & 0xF;
    if (kind == DFCS_SCROLLCOMBOBOX) kind = DFCS_SCROLLDOWN;
    UINT flags = BF_RECT | BF_MIDDLE | BF_ADJUST;
    if (state & DFCS_FLAT) flags |= BF_FLAT;
    if (state & DFCS_MONO) flags |= BF_MONO;
    if (state & (DFCS_PUSHED | DFCS_INACTIVE)) flags |= BF_SOFT;
    RECT inside = box;
    DrawEdge(dc, &inside, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, flags);
    const int shift = (state & DFCS_PUSHED) ? 1 : 0;
    if (state & DFCS_INACTIVE) {
        arrow(dc, box, kind, shift + 1, shift + 1, COLOR_3DHILIGHT);
        arrow(dc, box, kind, shift, shift, COLOR_3DSHADOW);
    } else {
        arrow(dc, box, kind, shift, shift, COLOR_BTNTEXT);
    }
}

} // namespace

BOOL DrawFrameControl(HDC hdc, LPRECT lprc, UINT uType, UINT uState) {
    if (!lprc) return FALSE;
    switch (uType) {
    case DFC_BUTTON:
        if (uState & DFCS_BUTTONPUSH)
            push_button(hdc, *lprc, uState);
        else if (uState & DFCS_BUTTONRADIO)
            radio_button(hdc, *lprc, uState);
        else
            check_box(hdc, *lprc, uState);
        return TRUE;
    case DFC_SCROLL: {
        const UINT kind = uState & 0xF;
        if (kind > DFCS_SCROLLRIGHT && kind != DFCS_SCROLLCOMBOBOX) return FALSE;
        scroll_arrow(hdc, *lprc, uState);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
