// The SCROLLBAR control: a scroll bar filling its window (SB_CTL), telling its parent
// through WM_HSCROLL and WM_VSCROLL with its own handle in lParam. With the focus the
// arrows, Page Up/Down, Home and End scroll it as the mouse would.
#include "emu/user/scroll_bar.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

int key_code(WPARAM vk) {
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        return SB_LINEUP;
    case VK_DOWN:
    case VK_RIGHT:
        return SB_LINEDOWN;
    case VK_PRIOR:
        return SB_PAGEUP;
    case VK_NEXT:
        return SB_PAGEDOWN;
    case VK_HOME:
        return SB_TOP;
    case VK_END:
        return SB_BOTTOM;
    default:
        return -1;
    }
}

LRESULT CALLBACK scroll_bar_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        scroll_state(hwnd, SB_CTL) = ScrollState{};
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        draw_scroll_bar(hwnd, dc, SB_CTL, r);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetWindowLongA(hwnd, GWL_STYLE) & WS_TABSTOP) SetFocus(hwnd);
        RECT r;
        GetClientRect(hwnd, &r);
        track_scroll_bar(hwnd, SB_CTL, r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    }
    case WM_KEYDOWN: {
        const int code = key_code(wParam);
        if (code < 0) return 0;
        send_scroll(hwnd, SB_CTL, code);
        send_scroll(hwnd, SB_CTL, SB_ENDSCROLL);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case SBM_SETPOS:
        return SetScrollPos(hwnd, SB_CTL, int(wParam), BOOL(lParam));
    case SBM_GETPOS:
        return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        const int old = GetScrollPos(hwnd, SB_CTL);
        SetScrollRange(hwnd, SB_CTL, int(wParam), int(lParam), msg == SBM_SETRANGEREDRAW);
        return old;
    }
    case SBM_GETRANGE:
        return GetScrollRange(hwnd, SB_CTL, reinterpret_cast<LPINT>(wParam),
                              reinterpret_cast<LPINT>(lParam));
    case SBM_ENABLE_ARROWS:
        return EnableScrollBar(hwnd, SB_CTL, UINT(wParam));
    case SBM_SETSCROLLINFO:
        return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lParam), BOOL(wParam));
    case SBM_GETSCROLLINFO:
        return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

void register_scroll_bar_class() {
    WNDCLASSA c{};
    c.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    c.lpfnWndProc = scroll_bar_proc;
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.lpszClassName = "ScrollBar";
    RegisterClassA(&c);
}

} // namespace emu::user
