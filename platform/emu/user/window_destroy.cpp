// DestroyWindow, in the order Windows follows (observed under Wine):
//   HCBT_DESTROYWND hook; a visible window is hidden (WM_WINDOWPOSCHANGING/CHANGED with
//   SWP_HIDEWINDOW, no WM_SHOWWINDOW); owned windows are destroyed completely; then
//   WM_DESTROY to the window and its children parent first, WM_NCDESTROY children first.
#include "emu/host.h"
#include "emu/gdi_internal.h"
#include "emu/user/create_window.h"
#include "emu/user/caret.h"
#include "emu/user/timers.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

void collect(HWND hwnd, std::vector<HWND>& pre_order) {
    Window* w = find(hwnd);
    if (!w) return;
    pre_order.push_back(hwnd);
    std::vector<HWND> kids = w->children;
    for (HWND k : kids)
        collect(k, pre_order);
}

void send_destroy(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return;
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    w = find(hwnd);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND k : kids)
        send_destroy(k);
}

} // namespace

void free_window(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND k : kids)
        free_window(k);
    if (!find(hwnd)) return;
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    w = find(hwnd);
    if (!w) return;
    release_window_dcs(hwnd);
    kill_window_timers(hwnd);
    caret_window_gone(hwnd);
    forget_scroll_bars(hwnd);
    const bool top = !w->is_child();
    unlink(*w);
    State& s = state();
    if (s.active == hwnd) s.active = nullptr;
    if (s.focus == hwnd) s.focus = nullptr;
    if (s.last_click.hwnd == hwnd) s.last_click = State::Click{};
    s.windows.erase(hwnd);
    if (top) emu::host().top_level_destroyed(hwnd);
}

void destroy_all_windows() {
    while (!state().top_levels.empty()) {
        HWND h = state().top_levels.front();
        if (!DestroyWindow(h)) {
            // Refused by a hook or already being destroyed: drop it without messages.
            Window* w = find(h);
            if (w) unlink(*w);
            state().windows.erase(h);
        }
    }
    state().windows.clear();
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

BOOL DestroyWindow(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || w->destroying) return FALSE;
    if (call_cbt_hooks(HCBT_DESTROYWND, WPARAM(hwnd), 0)) return FALSE;
    w = find(hwnd);
    if (!w) return FALSE;
    w->destroying = true;
    if (w->style & WS_VISIBLE)
        set_window_pos(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    if (find(hwnd) && find(hwnd)->is_child()) notify_parents_of_destroy(hwnd);
    // A hidden window can still be active (or hold the focus): both move on before
    // WM_DESTROY, as under Wine.
    if (state().active == hwnd) activate_other(hwnd);
    drop_focus_within(hwnd);

    // Owned windows go first, each completely.
    std::vector<HWND> owned;
    for (HWND h : state().top_levels) {
        Window* o = find(h);
        if (o && o->owner == hwnd) owned.push_back(h);
    }
    for (HWND h : owned)
        DestroyWindow(h);
    if (!find(hwnd)) return TRUE;

    std::vector<HWND> tree;
    collect(hwnd, tree);
    for (HWND h : tree)
        if (Window* t = find(h)) t->destroying = true;
    for (HWND h : tree)
        if (state().capture == h) end_capture_of_destroyed(hwnd);
    send_destroy(hwnd);
    free_window(hwnd);
    return TRUE;
}
