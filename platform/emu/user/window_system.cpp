// The window system's single state, the host in use (with the built-in stand-in), and
// what hosts and tests read back.
#include "emu/host.h"
#include "emu/user/caret.h"
#include "emu/user/clipboard.h"
#include "emu/user/timers.h"
#include "emu/user/user_state.h"

namespace emu {

namespace {

class StandInHost : public Host {
public:
    RECT screen_rect() const override { return RECT{0, 0, 1024, 768}; }
    RECT work_area() const override { return RECT{0, 0, 1024, 738}; }
    DWORD now_ms() const override { return clock; }
    bool wait_for_input() override { return false; }
    DWORD clock = 1000;
};

StandInHost& stand_in() {
    static StandInHost h;
    return h;
}

Host* current_host = nullptr;

} // namespace

void set_host(Host* h) {
    current_host = h;
}
Host& host() {
    return current_host ? *current_host : stand_in();
}
void advance_clock(DWORD ms) {
    stand_in().clock += ms;
}

const Surface* window_surface(HWND hwnd) {
    user::Window* w = user::find(hwnd);
    return w ? w->surface.get() : nullptr;
}

void mark_presented(HWND hwnd) {
    user::Window* w = user::find(hwnd);
    if (w && w->surface) w->surface->clear_dirty();
}

size_t live_windows() {
    return user::state().windows.size();
}

void reset_window_system() {
    user::destroy_all_windows();
    user::State& s = user::state();
    s.classes.clear();
    s.next_atom = 0xC000;
    s.posted.clear();
    s.quit_posted = false;
    s.quit_code = 0;
    s.hooks.clear();
    s.active = s.focus = nullptr;
    user::reset_input();
    user::reset_timers();
    user::reset_clipboard();
    user::reset_caret();
    user::register_system_classes();
    stand_in().clock = 1000;
}

} // namespace emu

namespace emu::user {

State& state() {
    static State* s = [] {
        auto* fresh = new State;
        return fresh;
    }();
    static bool classes_ready = false;
    if (!classes_ready) {
        classes_ready = true;
        register_system_classes();
    }
    return *s;
}

Window* find(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto& windows = state().windows;
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : it->second.get();
}

} // namespace emu::user
