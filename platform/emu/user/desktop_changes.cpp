// Changes the desktop made to top-level windows. Wine shows that a window moved, sized,
// minimised or restored by another thread or program receives the same messages as when
// its own code does it, so these take the same paths.
#include "emu/host.h"
#include "emu/user/user_state.h"

#include <vector>

namespace emu {

namespace {

// Windows broadcasts these to every top-level window, hidden and disabled ones too.
void send_to_top_levels(UINT message, WPARAM wParam, LPARAM lParam) {
    const std::vector<HWND> windows = user::state().top_levels; // a handler may destroy some
    for (HWND hwnd : windows)
        if (IsWindow(hwnd)) SendMessageA(hwnd, message, wParam, lParam);
}

constexpr WPARAM kBitsPerPixel = 32;

} // namespace

void display_changed() {
    send_to_top_levels(WM_DISPLAYCHANGE, kBitsPerPixel,
                       MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
}

void work_area_changed() {
    send_to_top_levels(WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
}

void desktop_placed(HWND hwnd, RECT r) {
    user::Window* w = user::find(hwnd);
    if (!w || w->is_child() || (w->style & WS_MINIMIZE)) return;
    if (EqualRect(&w->rect, &r)) return;
    user::set_window_pos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

void desktop_minimized(HWND hwnd) {
    user::Window* w = user::find(hwnd);
    if (!w || w->is_child()) return;
    ShowWindow(hwnd, SW_MINIMIZE);
}

void desktop_restored(HWND hwnd) {
    user::Window* w = user::find(hwnd);
    if (!w || w->is_child() || !(w->style & WS_MINIMIZE)) return;
    ShowWindow(hwnd, SW_RESTORE);
    if (GetActiveWindow() == hwnd) desktop_focused(hwnd);
}

HWND desktop_focused(HWND hwnd) {
    user::Window* w = user::find(hwnd);
    if (!w || w->is_child()) return nullptr;
    if (IsWindowEnabled(hwnd)) return hwnd;
    HWND root = hwnd;
    while (user::Window* o = user::find(user::find(root)->owner))
        root = o->handle;
    HWND popup = GetLastActivePopup(root);
    auto can_take = [](HWND h) { return IsWindowVisible(h) && IsWindowEnabled(h) && !IsIconic(h); };
    if (!can_take(popup)) {
        // The last active one is gone: any enabled pop-up, topmost first.
        popup = nullptr;
        for (HWND h : user::owned_windows_of(root))
            if (can_take(h)) {
                popup = h;
                break;
            }
    }
    if (!popup) return nullptr;
    user::set_active(popup);
    return popup;
}

} // namespace emu
