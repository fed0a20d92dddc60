// The classic caption: COLOR_ACTIVECAPTION fading to COLOR_GRADIENTACTIVECAPTION (the
// inactive pair when inactive), the title in a bold face of the caption text colour, a
// push-button close box with its cross, and one line of face colour below the bar.
#include "emu/user/caption.h"

#include "emu/user/non_client.h"
#include "emu/user/user_state.h"

#include <algorithm>

namespace emu::user {

namespace {

void fill(HDC dc, int l, int t, int r, int b, COLORREF color) {
    RECT rc{l, t, r, b};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

BYTE mix(int a, int b, int i, int n) {
    return BYTE(a + (b - a) * i / std::max(n - 1, 1));
}

void gradient(HDC dc, const RECT& r, COLORREF from, COLORREF to) {
    const int n = r.right - r.left;
    for (int i = 0; i < n; ++i) {
        const COLORREF c = RGB(mix(GetRValue(from), GetRValue(to), i, n),
                               mix(GetGValue(from), GetGValue(to), i, n),
                               mix(GetBValue(from), GetBValue(to), i, n));
        fill(dc, r.left + i, r.top, r.left + i + 1, r.bottom, c);
    }
}

// A cross of two-pixel strokes, as the classic close box shows it.
void draw_cross(HDC dc, const RECT& box, COLORREF color) {
    const int size = std::min(box.right - box.left, box.bottom - box.top) - 8;
    if (size <= 1) return;
    const int x0 = box.left + (box.right - box.left - size) / 2;
    const int y0 = box.top + (box.bottom - box.top - size) / 2;
    for (int i = 0; i < size; ++i) {
        fill(dc, x0 + i, y0 + i, x0 + i + 2, y0 + i + 1, color);
        fill(dc, x0 + size - 2 - i, y0 + i, x0 + size - i, y0 + i + 1, color);
    }
}

} // namespace

bool has_caption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

int caption_height(DWORD style) {
    return has_caption(style) ? GetSystemMetrics(SM_CYCAPTION) : 0;
}

RECT caption_rect(int width, int frame) {
    return RECT{frame, frame, width - frame, frame + GetSystemMetrics(SM_CYCAPTION) - 1};
}

RECT close_button_rect(int width, int frame) {
    const RECT bar = caption_rect(width, frame);
    const int w = GetSystemMetrics(SM_CXSIZE) - 2, h = GetSystemMetrics(SM_CYSIZE) - 4;
    const int top = bar.top + (bar.bottom - bar.top - h) / 2;
    return RECT{bar.right - 2 - w, top, bar.right - 2, top + h};
}

void paint_caption(HWND hwnd, HDC dc, int width, int frame, bool active) {
    const RECT bar = caption_rect(width, frame);
    gradient(dc, bar, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION),
             GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION));
    fill(dc, bar.left, bar.bottom, bar.right, bar.bottom + 1, GetSysColor(COLOR_BTNFACE));
    RECT close = close_button_rect(width, frame);
    RECT box = close;
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONPUSH);
    draw_cross(dc, close, GetSysColor(COLOR_BTNTEXT));

    char title[256] = {};
    GetWindowTextA(hwnd, title, sizeof title);
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                             0, "MS Shell Dlg");
    HGDIOBJ old = SelectObject(dc, font);
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF color =
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT text{bar.left + 2, bar.top, close.left - 2, bar.bottom};
    DrawTextA(dc, title, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, color);
    SetBkMode(dc, mode);
    SelectObject(dc, old);
    DeleteObject(font);
}

void show_caption_activation(HWND from, HWND to) {
    for (HWND h : {from, to}) {
        Window* w = find(h);
        if (!w) continue;
        w->caption_active = h == to;
        if (has_caption(w->style)) invalidate_frame(h);
    }
}

namespace {

// Follows a press until the button goes up, handing each pointer position to `moved`;
// other messages are dispatched meanwhile. Returns the pointer where the button went up.
// Positions are those the messages carry, not where the pointer is now.
template <class Moved> POINT follow_press(HWND hwnd, POINT at, Moved moved) {
    SetCapture(hwnd);
    MSG msg;
    while (find(hwnd) && GetCapture() == hwnd) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (msg.hwnd != hwnd || (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        at = msg.pt;
        if (msg.message == WM_LBUTTONUP) break;
        moved(at);
    }
    if (find(hwnd) && GetCapture() == hwnd) ReleaseCapture();
    return at;
}

} // namespace

void track_close_button(HWND hwnd, POINT press) {
    const POINT up = follow_press(hwnd, press, [](POINT) {});
    Window* w = find(hwnd);
    if (!w) return;
    RECT r;
    GetWindowRect(hwnd, &r);
    RECT close = close_button_rect(w->width(), border_widths(w->style, w->ex_style).left);
    OffsetRect(&close, r.left, r.top);
    if (PtInRect(&close, up)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(up.x, up.y));
}

void move_by_caption(HWND hwnd, POINT start) {
    RECT from;
    GetWindowRect(hwnd, &from);
    follow_press(hwnd, start, [&](POINT p) {
        SetWindowPos(hwnd, nullptr, from.left + p.x - start.x, from.top + p.y - start.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

} // namespace emu::user
