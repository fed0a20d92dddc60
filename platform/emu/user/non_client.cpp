// Frames of child and pop-up windows. Observed under Wine: WS_BORDER is one pixel of
// COLOR_WINDOWFRAME; WS_EX_STATICEDGE one pixel sunken; WS_EX_CLIENTEDGE two pixels
// sunken; WS_DLGFRAME and WS_EX_DLGMODALFRAME three pixels, a raised edge and one of face;
// WS_BORDER with an edge turns into one pixel of face outside it.
#include "emu/user/non_client.h"

#include "emu/user/scroll_bar.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

bool dialog_frame(DWORD style, DWORD ex_style) {
    return (ex_style & WS_EX_DLGMODALFRAME) || (style & WS_DLGFRAME);
}

void fill(HDC dc, int l, int t, int r, int b, int color) {
    RECT rc{l, t, r, b};
    HBRUSH brush = CreateSolidBrush(GetSysColor(color));
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

// One ring of pixels: top and left in one colour, bottom and right in the other (the
// top-right and bottom-left corners belong to the second).
void ring(HDC dc, RECT& r, int top_left, int bottom_right) {
    fill(dc, r.left, r.top, r.right - 1, r.top + 1, top_left);
    fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, top_left);
    fill(dc, r.right - 1, r.top, r.right, r.bottom, bottom_right);
    fill(dc, r.left, r.bottom - 1, r.right, r.bottom, bottom_right);
    InflateRect(&r, -1, -1);
}

void paint_borders(HDC dc, const Window& w, RECT r) {
    const bool edge = (w.ex_style & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0;
    if (dialog_frame(w.style, w.ex_style)) {
        ring(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
        ring(dc, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
        ring(dc, r, COLOR_BTNFACE, COLOR_BTNFACE);
    } else if (w.style & WS_BORDER) {
        const int color = edge ? COLOR_BTNFACE : COLOR_WINDOWFRAME;
        ring(dc, r, color, color);
    }
    if (w.ex_style & WS_EX_CLIENTEDGE) {
        ring(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        ring(dc, r, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    } else if (w.ex_style & WS_EX_STATICEDGE) {
        ring(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    }
}

} // namespace

RECT border_widths(DWORD style, DWORD ex_style) {
    int n = 0;
    if (dialog_frame(style, ex_style))
        n += GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        n += GetSystemMetrics(SM_CXBORDER);
    if (ex_style & WS_EX_CLIENTEDGE)
        n += GetSystemMetrics(SM_CXEDGE);
    else if (ex_style & WS_EX_STATICEDGE)
        n += GetSystemMetrics(SM_CXBORDER);
    return RECT{n, n, n, n};
}

RECT nc_client_rect(DWORD style, DWORD ex_style, const RECT& window) {
    const RECT b = border_widths(style, ex_style);
    RECT c{window.left + b.left, window.top + b.top, window.right - b.right,
           window.bottom - b.bottom};
    if (style & WS_VSCROLL) c.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) c.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    if (c.right < c.left) c.right = c.left;
    if (c.bottom < c.top) c.bottom = c.top;
    return c;
}

RECT nc_bar_rect(DWORD style, DWORD ex_style, int width, int height, int bar) {
    const RECT window{0, 0, width, height};
    const RECT c = nc_client_rect(style, ex_style, window);
    if (bar == SB_VERT && (style & WS_VSCROLL))
        return RECT{c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
    if (bar == SB_HORZ && (style & WS_HSCROLL))
        return RECT{c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    return RECT{0, 0, 0, 0};
}

LRESULT nc_hit_test(HWND hwnd, POINT screen) {
    Window* w = find(hwnd);
    RECT r;
    GetWindowRect(hwnd, &r);
    if (!w || !PtInRect(&r, screen)) return HTNOWHERE;
    POINT p{screen.x - r.left, screen.y - r.top};
    const RECT c = nc_client_rect(w->style, w->ex_style, RECT{0, 0, w->width(), w->height()});
    if (!w->has_frame() || PtInRect(&c, p)) return HTCLIENT;
    for (int bar : {SB_VERT, SB_HORZ}) {
        RECT b = nc_bar_rect(w->style, w->ex_style, w->width(), w->height(), bar);
        if (PtInRect(&b, p)) return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
    }
    const RECT inside = nc_client_rect(w->style & ~(WS_VSCROLL | WS_HSCROLL), w->ex_style,
                                       RECT{0, 0, w->width(), w->height()});
    return PtInRect(&inside, p) ? HTNOWHERE : HTBORDER; // the corner between two bars
}

void nc_paint(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || !w->has_frame()) return;
    HDC dc = GetWindowDC(hwnd);
    paint_borders(dc, *w, RECT{0, 0, w->width(), w->height()});
    if ((w->style & WS_VSCROLL) && (w->style & WS_HSCROLL)) {
        RECT v = nc_bar_rect(w->style, w->ex_style, w->width(), w->height(), SB_VERT);
        fill(dc, v.left, v.bottom, v.right, v.bottom + GetSystemMetrics(SM_CYHSCROLL),
             COLOR_BTNFACE);
    }
    for (int bar : {SB_VERT, SB_HORZ}) {
        RECT b = nc_bar_rect(w->style, w->ex_style, w->width(), w->height(), bar);
        if (!IsRectEmpty(&b)) draw_scroll_bar(hwnd, dc, bar, b);
    }
    ReleaseDC(hwnd, dc);
}

void nc_button_down(HWND hwnd, WPARAM hit, LPARAM screen) {
    Window* w = find(hwnd);
    if (!w || (hit != HTVSCROLL && hit != HTHSCROLL)) return;
    const int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT p{GET_X_LPARAM(screen) - r.left, GET_Y_LPARAM(screen) - r.top};
    RECT b = nc_bar_rect(w->style, w->ex_style, w->width(), w->height(), bar);
    track_scroll_bar(hwnd, bar, b, p);
}

void invalidate_frame(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || !w->has_frame()) return;
    w->frame_pending = true;
    if (!w->listed_to_paint) {
        w->listed_to_paint = true;
        state().may_need_paint.push_back(hwnd);
    }
}

void paint_frame_if_pending(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || !w->frame_pending) return;
    w->frame_pending = false;
    if (is_visible(*w)) SendMessageA(hwnd, WM_NCPAINT, 1, 0);
}

} // namespace emu::user
