// Drawing a scroll bar. Observed under Wine with the classic colours:
// - arrows and thumb are raised boxes (3D light and highlight above and left, dark shadow
//   and shadow below and right) on face; a disabled arrow has highlight outside and light
//   inside, and its glyph is drawn in shadow over a copy in highlight one pixel lower right;
// - the glyph of a box whose shorter side is n is n/4 rows deep and 2*(n/4)-1 wide;
//   up and left glyphs end at the middle row, down and right ones start one before it;
// - the track is a checkerboard of highlight (where x + y is odd) and face.
// Pressed parts (not measured): an arrow flat with a shadow line and its glyph one pixel
// lower right; the pressed part of the track in dark shadow.
#include "emu/user/scroll_bar.h"

#include <algorithm>

namespace emu::user {

namespace {

enum class Arrow { up, down, left, right };

void fill(HDC dc, int l, int t, int r, int b, COLORREF color) {
    if (r <= l || b <= t) return;
    RECT rc{l, t, r, b};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

COLORREF sys(int index) {
    return GetSysColor(index);
}

void raised_box(HDC dc, RECT r, bool disabled_look) {
    const int outer_tl = disabled_look ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT;
    const int inner_tl = disabled_look ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT;
    fill(dc, r.left, r.top, r.right, r.bottom, sys(COLOR_3DDKSHADOW));
    fill(dc, r.left, r.top, r.right - 1, r.bottom - 1, sys(outer_tl));
    fill(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, sys(COLOR_BTNSHADOW));
    fill(dc, r.left + 1, r.top + 1, r.right - 2, r.bottom - 2, sys(inner_tl));
    fill(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, sys(COLOR_BTNFACE));
}

void glyph(HDC dc, const RECT& r, Arrow a, int dx, int dy, COLORREF color) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    const int depth = std::min(w, h) / 4;
    if (depth <= 0) return;
    const bool vertical = a == Arrow::up || a == Arrow::down;
    const int along_size = vertical ? h : w;
    const int across_mid = (vertical ? w : h) / 2;
    const bool backwards = a == Arrow::up || a == Arrow::left;
    const int first = backwards ? along_size / 2 - depth + 1 : along_size / 2 - 1;
    for (int i = 0; i < depth; ++i) {
        // Row i of the glyph from its first line; its half-width grows toward the base.
        const int half = backwards ? i : depth - 1 - i;
        const int along = first + i;
        if (vertical)
            fill(dc, r.left + across_mid - half + dx, r.top + along + dy,
                 r.left + across_mid + half + 1 + dx, r.top + along + 1 + dy, color);
        else
            fill(dc, r.left + along + dx, r.top + across_mid - half + dy, r.left + along + 1 + dx,
                 r.top + across_mid + half + 1 + dy, color);
    }
}

void arrow_button(HDC dc, const RECT& r, Arrow a, bool pressed, bool disabled) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (pressed && !disabled) {
        fill(dc, r.left, r.top, r.right, r.bottom, sys(COLOR_BTNSHADOW));
        fill(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, sys(COLOR_BTNFACE));
        glyph(dc, r, a, 1, 1, sys(COLOR_BTNTEXT));
        return;
    }
    raised_box(dc, r, disabled);
    if (disabled) {
        glyph(dc, r, a, 1, 1, sys(COLOR_BTNHIGHLIGHT));
        glyph(dc, r, a, 0, 0, sys(COLOR_BTNSHADOW));
    } else {
        glyph(dc, r, a, 0, 0, sys(COLOR_BTNTEXT));
    }
}

void track(HDC dc, const RECT& r, bool pressed) {
    if (pressed) {
        fill(dc, r.left, r.top, r.right, r.bottom, sys(COLOR_3DDKSHADOW));
        return;
    }
    fill(dc, r.left, r.top, r.right, r.bottom, sys(COLOR_BTNFACE));
    const COLORREF light = sys(COLOR_BTNHIGHLIGHT);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left + ((r.left + y + 1) & 1); x < r.right; x += 2)
            SetPixel(dc, x, y, light);
}

// A rectangle along the bar: from..to along, the whole width across.
RECT span(const RECT& bar, bool vertical, int from, int to) {
    return vertical ? RECT{bar.left, bar.top + from, bar.right, bar.top + to}
                    : RECT{bar.left + from, bar.top, bar.left + to, bar.bottom};
}

} // namespace

ScrollDrawn scroll_look(HWND hwnd, int bar, const RECT& r, ScrollPart pressed) {
    ScrollState s = scroll_state(hwnd, bar);
    if (s.tracking) s.pos = s.track_pos; // the thumb follows the pointer while dragged
    const bool vertical = scroll_bar_is_vertical(hwnd, bar);
    ScrollDrawn look;
    look.valid = true;
    look.layout = scroll_layout(vertical ? r.bottom - r.top : r.right - r.left, s);
    look.disabled = s.disabled | (!IsWindowEnabled(hwnd) && bar == SB_CTL ? ESB_DISABLE_BOTH : 0);
    look.pressed = pressed;
    return look;
}

void draw_scroll_bar(HWND hwnd, HDC dc, int bar, const RECT& r, ScrollPart pressed) {
    const ScrollDrawn look = scroll_look(hwnd, bar, r, pressed);
    ScrollState& s = scroll_state(hwnd, bar);
    s.drawn = look;
    const bool vertical = scroll_bar_is_vertical(hwnd, bar);
    const int length = vertical ? r.bottom - r.top : r.right - r.left;
    const ScrollLayout& l = look.layout;
    const bool window_off = !IsWindowEnabled(hwnd) && bar == SB_CTL;
    const bool up_off = window_off || (s.disabled & ESB_DISABLE_LTUP);
    const bool down_off = window_off || (s.disabled & ESB_DISABLE_RTDN);
    arrow_button(dc, span(r, vertical, 0, l.arrow), vertical ? Arrow::up : Arrow::left,
                 pressed == ScrollPart::line_up, up_off);
    arrow_button(dc, span(r, vertical, length - l.arrow, length),
                 vertical ? Arrow::down : Arrow::right, pressed == ScrollPart::line_down, down_off);
    const int track_end = length - l.arrow;
    if (!l.thumb_size) {
        track(dc, span(r, vertical, l.arrow, track_end), false);
        return;
    }
    track(dc, span(r, vertical, l.arrow, l.thumb_pos), pressed == ScrollPart::page_up);
    raised_box(dc, span(r, vertical, l.thumb_pos, l.thumb_pos + l.thumb_size), false);
    track(dc, span(r, vertical, l.thumb_pos + l.thumb_size, track_end),
          pressed == ScrollPart::page_down);
}

} // namespace emu::user
