#include "sdl_host.h"

#include "key_map.h"
#include "x11_wait.h"

#include <algorithm>
#include <cstdlib>

namespace emu::sdl {

namespace {

bool env_set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// This host places its windows and moves the pointer itself; Wayland allows neither, so
// a Wayland session is served through its X11 server (XWayland). An explicit
// SDL_VIDEODRIVER is the user's choice and is left alone.
bool choose_video_driver(std::string& error, std::string& note) {
    if (env_set("SDL_VIDEODRIVER")) return true;
    const bool x11 = env_set("DISPLAY"), wayland = env_set("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        error = "needs a graphical display (use skinshot for headless runs)";
        return false;
    }
    if (!x11) {
        error = "needs an X11 display (XWayland) to place its windows (use skinshot for "
                "headless runs)";
        return false;
    }
    if (wayland)
        note = "running through XWayland: Wayland does not let programs place their windows "
               "or move the pointer";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return true;
}

RECT rect_of(const SDL_Rect& r) {
    return RECT{r.x, r.y, r.x + r.w, r.y + r.h};
}

} // namespace

SdlHost::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlHost> SdlHost::open(std::string& error, std::string& note) {
    if (!choose_video_driver(error, note)) return nullptr;
    // Software surfaces through the window framebuffer (X11 shared memory): without a GPU
    // the OpenGL path costs about 150 ms at start and 9.5 ms per full-HD present, against
    // 0.43 ms here.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Ctrl-C ends the program as it ends any other terminal program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("needs a graphical display (use skinshot for headless runs): ") +
                SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlHost>(new SdlHost());
}

SdlHost::SdlHost() : server_pointer_(use_server_pointer_events()) {}

SdlHost::~SdlHost() {
    if (SDL_GetMouseFocus()) SDL_CaptureMouse(SDL_FALSE);
    windows_.clear();
    cursors_.clear();
    if (server_pointer_) end_server_pointer_events();
}

RECT SdlHost::screen_rect() const {
    SDL_Rect r{0, 0, 1024, 768};
    SDL_GetDisplayBounds(0, &r);
    return rect_of(r);
}

RECT SdlHost::work_area() const {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return screen_rect();
    return rect_of(r);
}

DWORD SdlHost::now_ms() const {
    return SDL_GetTicks();
}

bool SdlHost::wait_for_input() {
    if (held_button_.kind != PointerEvent::none) {
        PointerEvent button = held_button_;
        held_button_ = PointerEvent{};
        return inject(button);
    }
    if (windows_.empty()) return false;
    // The message loop has presented just before asking.
    for (;;) {
        SDL_Event event;
        // One change at a time: the emulation routes each mouse message by the capture
        // and windows as they stand when it arrives, so a press must be handled before
        // the moves that follow it are injected.
        while (SDL_PollEvent(&event))
            if (handle(event)) return true;
        // Not SDL_WaitEvent: while it blocks, SDL answers each event it queues with a
        // wakeup message to its newest window over a second connection, and the server
        // may take that message after this connection has destroyed the window. The
        // BadWindow error then ends the program (seen when a window closes).
        SDL_Window* any = any_window();
        if (any && wait_for_x11_input(any)) continue;
        if (!SDL_WaitEvent(&event)) return false;
        if (handle(event)) return true;
    }
}

bool SdlHost::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) return handle_window_event(event.window);
    // Keys of the focused window; a held key repeats as on Windows. A release counts
    // wherever it lands (the window that had the press may be gone: Alt+F4), else the
    // emulation would think the key still held.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        const UINT vk = virtual_key_of(event.key.keysym.sym);
        const bool down = event.type == SDL_KEYDOWN;
        if (vk == 0 || (down && !find(event.key.windowID))) return false;
        inject_key(vk, down);
        return true;
    }
    PointerEvent pointer = pointer_event(event);
    if (pointer.kind == PointerEvent::none) return false;
    if (pointer.kind == PointerEvent::move) pointer = latest_motion(pointer);
    return inject(pointer);
}

bool SdlHost::handle_window_event(const SDL_WindowEvent& event) {
    RealWindow* real = find(event.windowID);
    if (!real) return false;
    HWND hwnd = real->hwnd();
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        // The desktop lost the window's contents: nothing changed in the emulation, so
        // show them again here rather than waiting for the next change.
        real->contents_lost();
        real->present();
        return false;
    case SDL_WINDOWEVENT_CLOSE:
        // The window manager's close; a disabled owner of a modal window ignores it, as
        // it ignores clicks.
        if (!IsWindowEnabled(hwnd)) return false;
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        return true;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (IsIconic(hwnd)) return false;
        CloseWindow(hwnd);
        return true;
    case SDL_WINDOWEVENT_RESTORED:
        if (!IsIconic(hwnd)) return false;
        ShowWindow(hwnd, SW_RESTORE);
        return true;
    default:
        return false;
    }
}

PointerEvent SdlHost::pointer_event(const SDL_Event& event) const {
    if (server_pointer_) return server_pointer_event(event);
    // Elsewhere: SDL's events are relative to the window, which stands at its real place.
    PointerEvent out;
    Uint32 window_id = 0;
    if (event.type == SDL_MOUSEMOTION) {
        out = PointerEvent{PointerEvent::move, event.motion.x, event.motion.y, 0};
        window_id = event.motion.windowID;
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        auto kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::press : PointerEvent::release;
        out = PointerEvent{kind, event.button.x, event.button.y, event.button.button};
        window_id = event.button.windowID;
    }
    SDL_Window* window = window_id ? SDL_GetWindowFromID(window_id) : nullptr;
    if (!window) return PointerEvent{};
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    out.x += x;
    out.y += y;
    return out;
}

PointerEvent SdlHost::latest_motion(PointerEvent motion) {
    // Moves that have queued up behind this one: only the last place matters.
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        PointerEvent later = pointer_event(next);
        const bool duplicate = server_pointer_ && next.type == SDL_MOUSEMOTION;
        if (!duplicate && later.kind != PointerEvent::move) break;
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, next.type, next.type);
        if (!duplicate) motion = later;
    }
    return motion;
}

bool SdlHost::inject(const PointerEvent& event) {
    const POINT at{event.x, event.y};
    if (at.x != pointer_.x || at.y != pointer_.y) {
        pointer_ = at;
        inject_mouse_move(at);
        // The button follows once the move has been handled.
        if (event.kind != PointerEvent::move) held_button_ = event;
        return true;
    }
    if (event.kind == PointerEvent::move || event.button == 2) return false;
    inject_mouse_button(event.button == 1 ? MouseButton::left : MouseButton::right,
                        event.kind == PointerEvent::press);
    return true;
}

SDL_Window* SdlHost::any_window() const {
    for (const auto& [hwnd, real] : windows_)
        if (real->window()) return real->window();
    return nullptr;
}

RealWindow* SdlHost::find(Uint32 window_id) const {
    for (const auto& [hwnd, real] : windows_)
        if (real->window() && real->id() == window_id) return real.get();
    return nullptr;
}

void SdlHost::top_level_changed(HWND hwnd) {
    std::unique_ptr<RealWindow>& real = windows_[hwnd];
    if (!real) {
        auto owner = windows_.find(GetWindow(hwnd, GW_OWNER));
        real = std::make_unique<RealWindow>(
            hwnd, owner != windows_.end() && owner->second ? owner->second->window() : nullptr);
    }
    // Mapping a window raises it: the stacking has to be laid down again.
    if (real->sync()) stacking_.clear();
    restack();
}

void SdlHost::top_level_destroyed(HWND hwnd) {
    auto it = windows_.find(hwnd);
    if (it == windows_.end()) return;
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), it->second->window()),
                    stacking_.end());
    if (focused_ == hwnd) focused_ = nullptr;
    windows_.erase(it);
}

void SdlHost::restack() {
    std::vector<RealWindow*> order; // top to bottom
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        auto it = windows_.find(w);
        if (it != windows_.end() && it->second->window() && it->second->on_screen())
            order.push_back(it->second.get());
    }
    std::reverse(order.begin(), order.end());
    size_t same = 0;
    while (same < order.size() && same < stacking_.size() &&
           order[same]->window() == stacking_[same])
        ++same;
    // Raising from the lowest changed window upwards lays down the whole order above it.
    // The server keeps no contents of the parts that were covered: upload them again.
    stacking_.resize(same);
    for (size_t i = same; i < order.size(); ++i) {
        SDL_RaiseWindow(order[i]->window());
        order[i]->contents_lost();
        stacking_.push_back(order[i]->window());
    }

    // The active window gets the keyboard focus when it changes: SDL captures the mouse
    // only for a focused window, and without a window manager nobody else gives it.
    HWND active = GetActiveWindow();
    auto it = windows_.find(active);
    if (active != focused_ && it != windows_.end() && it->second->on_screen()) {
        SDL_SetWindowInputFocus(it->second->window());
        focused_ = active;
    }
}

void SdlHost::present() {
    for (const auto& [hwnd, real] : windows_)
        real->present();
}

void SdlHost::cursor_shape_changed(int id) {
    cursors_.show(id);
}

void SdlHost::cursor_warped(POINT pt) {
    pointer_ = pt; // the motion the warp causes is no news to the emulation
    SDL_WarpMouseGlobal(pt.x, pt.y);
}

bool SdlHost::query_cursor_pos(POINT& pt) const {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    pt = POINT{x, y};
    return true;
}

void SdlHost::capture_changed(HWND hwnd) {
    SDL_CaptureMouse(hwnd ? SDL_TRUE : SDL_FALSE);
}

} // namespace emu::sdl
