// Showing, minimising, restoring and enabling windows.
// Observed under Wine: ShowWindow sends WM_SHOWWINDOW before the position change;
// CloseWindow moves the window to -32000,-32000 (160 x 24) with WM_SIZE SIZE_MINIMIZED
// and an empty client area; OpenIcon asks WM_QUERYOPEN, puts the window back and
// repaints it whole, erasing between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED; both
// send WM_NCCALCSIZE right after WM_WINDOWPOSCHANGING;
// EnableWindow(FALSE) sends WM_CANCELMODE, takes the focus (WM_KILLFOCUS), then sends
// WM_ENABLE; the window stays active. Minimising the active window activates another.
#include "emu/host.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

// The window has its new rectangle already; `old` and `old_client` are what it had.
// `between` runs after WM_WINDOWPOSCHANGING and WM_NCCALCSIZE, before WM_WINDOWPOSCHANGED.
template <class F>
void send_state_change(HWND hwnd, const RECT& old, const RECT& old_client, UINT flags, F between) {
    const RECT r = find(hwnd)->rect;
    WINDOWPOS wp{hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags};
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&wp));
    if (!find(hwnd)) return;
    send_nc_calc_size(hwnd, old, old_client, wp);
    if (!find(hwnd)) return;
    between();
    if (!find(hwnd)) return;
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&wp));
}

void send_state_change(HWND hwnd, const RECT& old, const RECT& old_client, UINT flags) {
    send_state_change(hwnd, old, old_client, flags, [] {});
}

constexpr UINT kStateFlags =
    kSwpStateChanged | SWP_NOCOPYBITS | SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER;

BOOL minimize(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (w->style & WS_MINIMIZE) return TRUE;
    const RECT old = w->rect, old_client = client_in_parent(*w);
    w->restore_rect = old;
    w->style |= WS_MINIMIZE | WS_VISIBLE;
    w->rect = RECT{kMinimizedPos, kMinimizedPos, kMinimizedPos + kMinimizedWidth,
                   kMinimizedPos + kMinimizedHeight};
    if (w->is_child()) invalidate(w->parent, Region(w->restore_rect), true, ChildMode::all);
    send_state_change(hwnd, old, old_client, kStateFlags | SWP_SHOWWINDOW);
    notify_host_if_top_level(hwnd);
    if (state().active == hwnd) activate_other(hwnd);
    return TRUE;
}

BOOL restore(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (!(w->style & WS_MINIMIZE)) return TRUE;
    if (!SendMessageA(hwnd, kWmQueryOpen, 0, 0)) return TRUE;
    w = find(hwnd);
    if (!w) return FALSE;
    const RECT old = w->rect, old_client = client_in_parent(*w);
    w->style &= ~WS_MINIMIZE;
    w->rect = w->restore_rect;
    if (w->surface) resize_surface(*w);
    if (!w->is_child()) set_active(hwnd);
    if (!(w = find(hwnd))) return FALSE;
    invalidate(hwnd, Region(client_rect(*w)), true, ChildMode::all);
    // Erased inside the position change, as when a window is shown (observed under Wine).
    send_state_change(hwnd, old, old_client, kStateFlags & ~SWP_NOZORDER,
                      [hwnd] { erase_now(hwnd, true); });
    notify_host_if_top_level(hwnd);
    return TRUE;
}

BOOL show(HWND hwnd, bool activate) {
    Window* w = find(hwnd);
    if (w->style & WS_VISIBLE) return TRUE;
    SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!find(hwnd)) return FALSE;
    UINT flags = SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
    if (find(hwnd)->is_child() || !activate) flags |= SWP_NOZORDER | SWP_NOACTIVATE;
    set_window_pos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
    return FALSE;
}

} // namespace

} // namespace emu::user

using namespace emu;
using namespace emu::user;

BOOL ShowWindow(HWND hwnd, int cmd) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    const BOOL was_visible = (w->style & WS_VISIBLE) != 0;
    switch (cmd) {
    case SW_HIDE:
        if (!was_visible) return FALSE;
        SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
        set_window_pos(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (!was_visible) SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        minimize(hwnd);
        return was_visible;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (find(hwnd) && (find(hwnd)->style & WS_MINIMIZE)) restore(hwnd);
        if (find(hwnd)) show(hwnd, true);
        return was_visible;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        show(hwnd, false);
        return was_visible;
    default:
        show(hwnd, true);
        return was_visible;
    }
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    // Unlike painting, a minimised window counts as visible.
    for (Window* a = w; a; a = a->is_child() ? find(a->parent) : nullptr)
        if (!(a->style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

BOOL CloseWindow(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || w->is_child()) return FALSE;
    return minimize(hwnd);
}

BOOL OpenIcon(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || w->is_child()) return FALSE;
    restore(hwnd);
    return TRUE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = find(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    const BOOL was_disabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable && was_disabled) {
        w->style &= ~WS_DISABLED;
        SendMessageA(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !was_disabled) {
        SendMessageA(hwnd, WM_CANCELMODE, 0, 0);
        if (!(w = find(hwnd))) return FALSE;
        w->style |= WS_DISABLED;
        drop_focus_within(hwnd);
        if (!find(hwnd)) return FALSE;
        SendMessageA(hwnd, WM_ENABLE, FALSE, 0);
    }
    return was_disabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = find(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}
