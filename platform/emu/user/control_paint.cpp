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

void draw_focus_dots(HDC dc, const RECT& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    // A checkerboard laid from the rectangle's corner: each pixel of the frame whose
    // distance from it is even is inverted, each once.
    auto invert = [&](int x, int y) {
        if ((x - r.left + y - r.top) % 2) return;
        const COLORREF c = GetPixel(dc, x, y);
        if (c != CLR_INVALID) SetPixel(dc, x, y, c ^ 0x00FFFFFF);
    };
    for (int x = r.left; x < r.right; ++x) {
        invert(x, r.top);
        if (r.bottom - 1 > r.top) invert(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        invert(r.left, y);
        if (r.right - 1 > r.left) invert(r.right - 1, y);
    }
}

unsigned hidden_cues(HWND control) {
    return unsigned(SendMessageA(control, WM_QUERYUISTATE, 0, 0));
}

} // namespace emu::user
