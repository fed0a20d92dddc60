// Sending messages and the default window procedure.
#include "emu/user/caret.h"
#include "emu/user/timers.h"
#include "emu/user/non_client.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cstring>

using namespace emu;
using namespace emu::user;

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = find(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

namespace {

LRESULT on_set_cursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    Window* w = find(hwnd);
    // The parent gets the first say, as on Windows.
    if (w->is_child() && SendMessageA(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    w = find(hwnd);
    if (!w || SHORT(LOWORD(lParam)) != HTCLIENT) return FALSE;
    WindowClass* c = find_class(w->class_atom);
    if (c && c->info.hCursor) {
        SetCursor(c->info.hCursor);
        return TRUE;
    }
    return FALSE;
}

LRESULT on_erase_background(HWND hwnd, HDC dc) {
    Window* w = find(hwnd);
    WindowClass* c = find_class(w->class_atom);
    if (!c || !c->info.hbrBackground) return 0;
    fill_background(dc, client_rect(*w), c->info.hbrBackground);
    return 1;
}

void on_window_pos_changed(HWND hwnd, const WINDOWPOS* wp) {
    if (!(wp->flags & kSwpNoClientMove)) {
        Window* w = find(hwnd);
        if (!w) return;
        SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
    }
    if (!(wp->flags & kSwpNoClientSize)) {
        Window* w = find(hwnd);
        if (!w) return;
        RECT c = client_rect(*w);
        WPARAM kind = (w->style & WS_MINIMIZE) ? kSizeMinimized : kSizeRestored;
        SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(c.right, c.bottom));
    }
}

// The keyboard's system commands, observed under Wine: Alt+F4 posts SC_CLOSE to the
// top-level window (also from a focused child); Alt released alone, and a character typed
// with Alt, send SC_KEYMENU (lParam: the character). Without menus SC_KEYMENU does nothing.
LRESULT on_system_key(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const bool alt = (HIWORD(lParam) & KF_ALTDOWN) != 0;
    HWND top = top_level_of(hwnd);
    if (msg == WM_SYSKEYDOWN && alt && wParam == VK_F4)
        PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (msg == WM_SYSKEYUP && wParam == VK_MENU)
        SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
    else if (msg == WM_SYSCHAR && alt)
        SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
    return 0;
}

} // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = find(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        // The client area is what the frame styles and bars leave; a minimised window has none.
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (w->style & WS_MINIMIZE)
            r->right = r->left, r->bottom = r->top;
        else
            *r = nc_client_rect(w->style, w->ex_style, *r);
        return 0;
    }
    case WM_NCPAINT:
        nc_paint(hwnd);
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTVSCROLL || wParam == HTHSCROLL)
            SendMessageA(hwnd, WM_SYSCOMMAND,
                         (wParam == HTVSCROLL ? SC_VSCROLL : SC_HSCROLL) + wParam, lParam);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        // A top-level window's title is the desktop's too (task bar, window list).
        notify_host_if_top_level(hwnd);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam) return 0;
        auto* out = reinterpret_cast<char*>(lParam);
        size_t n = std::min(size_t(wParam) - 1, w->text.size());
        std::memcpy(out, w->text.data(), n);
        out[n] = '\0';
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(w->text.size());
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return on_erase_background(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_SETCURSOR:
        return on_set_cursor(hwnd, wParam, lParam);
    case WM_NCHITTEST:
        return nc_hit_test(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_WINDOWPOSCHANGED:
        on_window_pos_changed(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return on_system_key(hwnd, msg, wParam, lParam);
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hwnd, WM_CLOSE, 0, 0);
        if ((wParam & 0xFFF0) == SC_VSCROLL) nc_button_down(hwnd, HTVSCROLL, lParam);
        if ((wParam & 0xFFF0) == SC_HSCROLL) nc_button_down(hwnd, HTHSCROLL, lParam);
        return 0;
    case kWmSysTimer:
        caret_blink(hwnd, wParam);
        return 0;
    case WM_CANCELMODE:
        if (state().capture == hwnd) ReleaseCapture();
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_ACTIVATE;
    case WM_NCACTIVATE:
        return TRUE;
    case kWmQueryOpen:
        return TRUE;
    case WM_CHANGEUISTATE:
    case WM_UPDATEUISTATE:
    case WM_QUERYUISTATE:
        return ui_state_message(hwnd, msg, wParam);
    }
    return 0;
}
