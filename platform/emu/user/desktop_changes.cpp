// Changes the desktop made to top-level windows. Wine shows that a window moved, sized,
// minimised or restored by another thread or program receives the same messages as when
// its own code does it, so these take the same paths.
#include "emu/host.h"
#include "emu/user/user_state.h"

namespace emu {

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
}

} // namespace emu
