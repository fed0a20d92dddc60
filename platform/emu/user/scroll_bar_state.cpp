// Scroll bar values and the functions that set and read them. Observed under Wine: a
// window's bars start at 0..100, a control at 0..0; the page is clamped to the range and
// the position to min..max - page + 1; a frame bar with nothing left to scroll hides
// (the window loses WS_VSCROLL or WS_HSCROLL) unless SIF_DISABLENOSCROLL asks for it to
// stay, disabled; a range set on a hidden bar shows it again.
#include "emu/user/non_client.h"
#include "emu/user/scroll_bar.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <unordered_map>

namespace emu::user {

namespace {

struct Bars {
    ScrollState horz = with_range(100), vert = with_range(100), ctl = with_range(0);

    static ScrollState with_range(int max) {
        ScrollState s;
        s.max = max;
        return s;
    }
};

std::unordered_map<HWND, Bars>& all_bars() {
    static std::unordered_map<HWND, Bars> bars;
    return bars;
}

DWORD bar_style(int bar) {
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

void set_frame_bar_shown(HWND hwnd, int bar, bool show) {
    Window* w = find(hwnd);
    if (!w || bar == SB_CTL) return;
    const DWORD bits = bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL) : bar_style(bar);
    const DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    if (style == w->style) return;
    w->style = style;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

ScrollState& scroll_state(HWND hwnd, int bar) {
    Bars& b = all_bars()[hwnd];
    return bar == SB_HORZ ? b.horz : bar == SB_VERT ? b.vert : b.ctl;
}

void forget_scroll_bars(HWND hwnd) {
    all_bars().erase(hwnd);
}

bool scroll_bar_is_vertical(HWND hwnd, int bar) {
    if (bar != SB_CTL) return bar == SB_VERT;
    Window* w = find(hwnd);
    return w && (w->style & SBS_VERT);
}

void redraw_scroll_bar(HWND hwnd, int bar, ScrollPart pressed) {
    Window* w = find(hwnd);
    if (!w || !is_visible(*w)) return;
    if (bar == SB_CTL) {
        if (scroll_look(hwnd, bar, client_rect(*w), pressed) == scroll_state(hwnd, bar).drawn)
            return;
        HDC dc = GetDC(hwnd);
        draw_scroll_bar(hwnd, dc, SB_CTL, client_rect(*w), pressed);
        ReleaseDC(hwnd, dc);
        return;
    }
    RECT r = nc_bar_rect(w->style, w->ex_style, w->width(), w->height(), bar);
    if (IsRectEmpty(&r) || scroll_look(hwnd, bar, r, pressed) == scroll_state(hwnd, bar).drawn)
        return;
    HDC dc = GetWindowDC(hwnd);
    draw_scroll_bar(hwnd, dc, bar, r, pressed);
    ReleaseDC(hwnd, dc);
}

void send_scroll(HWND hwnd, int bar, int code, int pos) {
    const UINT msg = scroll_bar_is_vertical(hwnd, bar) ? WM_VSCROLL : WM_HSCROLL;
    const WPARAM wParam = MAKEWPARAM(WORD(code), WORD(pos));
    if (bar == SB_CTL)
        SendMessageA(GetParent(hwnd), msg, wParam, LPARAM(hwnd));
    else
        SendMessageA(hwnd, msg, wParam, 0);
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO si, BOOL redraw) {
    if (!find(hwnd) || !si || bar < SB_HORZ || bar > SB_CTL) return 0;
    ScrollState& s = scroll_state(hwnd, bar);
    if ((si->fMask & SIF_RANGE) && si->nMin <= si->nMax) s.min = si->nMin, s.max = si->nMax;
    if (si->fMask & SIF_PAGE) s.page = si->nPage;
    if (si->fMask & SIF_POS) s.pos = si->nPos;
    s.page = UINT(std::min<long long>(s.page, (long long)s.max - s.min + 1));
    s.pos = std::max(s.min, std::min(s.pos, std::max(s.min, scroll_last_pos(s))));
    const int pos = s.pos;
    if (si->fMask & (SIF_RANGE | SIF_PAGE)) {
        const bool range = scroll_has_range(s);
        if (si->fMask & SIF_DISABLENOSCROLL) {
            s.disabled = range ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
            if (bar != SB_CTL) set_frame_bar_shown(hwnd, bar, true);
        } else if (bar != SB_CTL) {
            set_frame_bar_shown(hwnd, bar, range);
        }
    }
    if (redraw) redraw_scroll_bar(hwnd, bar);
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO si) {
    if (!find(hwnd) || !si || bar < SB_HORZ || bar > SB_CTL) return FALSE;
    const ScrollState& s = scroll_state(hwnd, bar);
    if (si->fMask & SIF_RANGE) si->nMin = s.min, si->nMax = s.max;
    if (si->fMask & SIF_PAGE) si->nPage = s.page;
    if (si->fMask & SIF_POS) si->nPos = s.pos;
    if (si->fMask & SIF_TRACKPOS) si->nTrackPos = s.tracking ? s.track_pos : s.pos;
    return (si->fMask & SIF_ALL) != 0;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    if (!find(hwnd) || bar < SB_HORZ || bar > SB_CTL) return 0;
    const int old = scroll_state(hwnd, bar).pos;
    SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hwnd, bar, &si, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    if (!find(hwnd) || bar < SB_HORZ || bar > SB_CTL) return 0;
    return scroll_state(hwnd, bar).pos;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
    if (!find(hwnd) || bar < SB_HORZ || bar > SB_CTL || min > max) return FALSE;
    SCROLLINFO si{sizeof si, SIF_RANGE, min, max, 0, 0, 0};
    SetScrollInfo(hwnd, bar, &si, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT min, LPINT max) {
    if (!find(hwnd) || !min || !max || bar < SB_HORZ || bar > SB_CTL) return FALSE;
    const ScrollState& s = scroll_state(hwnd, bar);
    *min = s.min, *max = s.max;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (!find(hwnd)) return FALSE;
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    if (bar != SB_HORZ && bar != SB_VERT && bar != SB_BOTH) return FALSE;
    set_frame_bar_shown(hwnd, bar, show != FALSE);
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    if (!find(hwnd) || bar > SB_BOTH) return FALSE;
    bool changed = false;
    for (int b : {SB_HORZ, SB_VERT, SB_CTL}) {
        if (!(UINT(b) == bar || (bar == SB_BOTH && b != SB_CTL))) continue;
        ScrollState& s = scroll_state(hwnd, b);
        changed = changed || s.disabled != (arrows & ESB_DISABLE_BOTH);
        s.disabled = arrows & ESB_DISABLE_BOTH;
        redraw_scroll_bar(hwnd, b);
    }
    return changed ? TRUE : FALSE;
}
