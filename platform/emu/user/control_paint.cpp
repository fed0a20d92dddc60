#include "emu/user/control_paint.h"

namespace emu::user {

ControlBrush control_brush(HWND control, HDC dc, UINT message) {
    ControlBrush b;
    HWND parent = GetParent(control);
    if (parent)
        b.brush =
            reinterpret_cast<HBRUSH>(SendMessageA(parent, message, WPARAM(dc), LPARAM(control)));
    if (b.brush) return b;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    b.brush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    b.owned = true;
    return b;
}

void release_control_brush(ControlBrush& b) {
    if (b.owned && b.brush) DeleteObject(b.brush);
    b = ControlBrush{};
}

void fill_with_colour(HDC dc, const RECT& r, int colour_index) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(colour_index));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void frame_with_colour(HDC dc, const RECT& r, int colour_index) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(colour_index));
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}

void draw_edges(HDC dc, RECT r, int top_left, int bottom_right) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    fill_with_colour(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, top_left);
    fill_with_colour(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, top_left);
    fill_with_colour(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottom_right);
    fill_with_colour(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottom_right);
}

void draw_etched(HDC dc, const RECT& r) {
    draw_edges(dc, r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
    draw_edges(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, COLOR_3DHIGHLIGHT,
               COLOR_3DSHADOW);
}

unsigned hidden_cues(HWND control) {
    return unsigned(SendMessageA(control, WM_QUERYUISTATE, 0, 0));
}

bool handle_text_and_font(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, int font_slot,
                          LRESULT* result) {
    switch (msg) {
    case WM_UPDATEUISTATE:
        DefWindowProcA(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        *result = 0;
        return true;
    case WM_SETTEXT:
        *result = DefWindowProcA(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return true;
    case WM_SETFONT:
        SetWindowLongPtrA(hwnd, font_slot, LONG_PTR(wParam));
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        *result = 0;
        return true;
    case WM_GETFONT:
        *result = GetWindowLongPtrA(hwnd, font_slot);
        return true;
    }
    return false;
}

} // namespace emu::user
