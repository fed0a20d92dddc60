#include "x11_host.h"

#include "startup_notification.h"
#include "tick_time.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include <poll.h>

namespace emu::x11 {

namespace {

bool env_set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

std::unique_ptr<X11Host> X11Host::open(std::string& error, std::string& note) {
    if (!env_set("DISPLAY") && env_set("WAYLAND_DISPLAY")) {
        error = "needs an X11 display (XWayland) to place its windows (use skinshot for "
                "headless runs)";
        return nullptr;
    }
    std::unique_ptr<XConnection> x = XConnection::open(error);
    if (!x) return nullptr;
    // This host places its windows and moves the pointer itself, so a Wayland session is
    // served through its X server. Whether windows may be placed is the compositor's to say (mutter
    // lets them, weston does not); the host believes what the server reports either way.
    if (env_set("WAYLAND_DISPLAY"))
        note = "running through XWayland; where the Wayland compositor does not let programs "
               "place their windows or move the pointer, windows stay where it puts them";
    std::unique_ptr<X11Host> host(new X11Host(std::move(x)));
    host->take_desktop_scale(note);
    if (const char* path = std::getenv("SKINKIT_RECORD"); path && *path) {
        std::string why;
        host->recorder_ = SessionRecorder::start(path, why);
        if (host->recorder_) {
            const LONG units = GetDialogBaseUnits();
            host->recorder_->screen(host->screen_rect(), host->work_area(),
                                    SIZE{LOWORD(units), HIWORD(units)}, host->now_ms());
        } else {
            note += std::string(note.empty() ? "" : "; ") + "the session is not recorded: " + why;
        }
    }
    return host;
}

std::string X11Host::lost_connection_message() {
    const char* display = std::getenv("DISPLAY");
    const std::string name = display ? display : "";
    xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
    const bool server_there = !xcb_connection_has_error(probe);
    xcb_disconnect(probe);
    if (server_there)
        return "the X server of display " + name +
               " closed the program's connection (its window was killed); the program ends";
    return "the X server of display " + name + " went away; the program ends";
}

X11Host::X11Host(std::unique_ptr<XConnection> x)
    : x_(std::move(x)), cursors_(x_->conn(), const_cast<xcb_screen_t*>(&x_->screen())),
      keys_(x_->conn()), desktop_(*x_) {
    // The work area is a property of the root window: hear when it changes.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x_->conn(), x_->root(), XCB_CW_EVENT_MASK, &mask);
    monitors_ = desktop_.read();
}

X11Host::~X11Host() {
    std::string why;
    if (recorder_ && !recorder_->finish(why))
        std::fprintf(stderr, "%s: the recorded session is not saved in '%s': %s\n",
                     program_invocation_short_name, recorder_->target().c_str(), why.c_str());
    if (grabbed_) xcb_ungrab_pointer(x_->conn(), XCB_CURRENT_TIME);
    windows_.clear();
    xcb_flush(x_->conn());
}

RECT X11Host::screen_rect() const {
    RECT all{0, 0, 0, 0};
    for (const MonitorArea& m : monitors_)
        UnionRect(&all, &all, &m.rect);
    return scale_.rect_to_logical(all);
}

RECT X11Host::work_area() const {
    return scale_.rect_inside_to_logical(monitors_.front().work);
}

// The desktop's monitors in program pixels: a work area shrinks to the whole program
// pixels inside it, so a maximised window never reaches under a panel.
std::vector<MonitorArea> X11Host::monitors() const {
    std::vector<MonitorArea> out = monitors_;
    for (MonitorArea& m : out) {
        m.rect = scale_.rect_to_logical(m.rect);
        m.work = scale_.rect_inside_to_logical(m.work);
    }
    return out;
}

bool X11Host::monitors_changed() {
    std::vector<MonitorArea> before = std::move(monitors_);
    monitors_ = desktop_.read();
    bool display = before.size() != monitors_.size();
    bool work = display;
    for (size_t i = 0; i < before.size() && i < monitors_.size(); ++i) {
        display |= !EqualRect(&before[i].rect, &monitors_[i].rect);
        work |= !EqualRect(&before[i].work, &monitors_[i].work);
    }
    if (display) display_changed();
    if (work) work_area_changed();
    return display || work;
}

DWORD X11Host::now_ms() const {
    if (held_clock_) return *held_clock_;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return DWORD(uint64_t(t.tv_sec) * 1000 + uint64_t(t.tv_nsec) / 1000000);
}

xcb_window_t X11Host::real_window_of(HWND hwnd) const {
    RealWindow* real = find(hwnd);
    return real ? real->id() : xcb_window_t(XCB_WINDOW_NONE);
}

void X11Host::round_trip() const {
    std::free(xcb_get_input_focus_reply(x_->conn(), xcb_get_input_focus(x_->conn()), nullptr));
}

void X11Host::take_in_arrived_events() const {
    while (xcb_generic_event_t* e = xcb_poll_for_event(x_->conn())) {
        // A put from shared memory done: its part of the ring is free at once, not when
        // the loop next waits. It names the picture it went to, which may be gone since:
        // each window knows its own segment.
        if (x_->shared_memory() && (e->response_type & 0x7F) == x_->shm_completion_event()) {
            const auto* done = reinterpret_cast<const xcb_shm_completion_event_t*>(e);
            for (const auto& [hwnd, real] : windows_)
                real->image_completed(*done);
            std::free(e);
            continue;
        }
        note_pointer(*e);
        events_.emplace_back(e, &std::free);
    }
}

bool X11Host::read_events() {
    take_in_arrived_events();
    if (x_->broken()) lost_ = true;
    return !lost_;
}

void X11Host::note_pointer(const xcb_generic_event_t& event) const {
    const uint8_t type = event.response_type & 0x7F;
    if (type != XCB_MOTION_NOTIFY && type != XCB_ENTER_NOTIFY && type != XCB_LEAVE_NOTIFY &&
        type != XCB_BUTTON_PRESS && type != XCB_BUTTON_RELEASE)
        return;
    // The four share their layout up to the root position.
    const auto& e = reinterpret_cast<const xcb_motion_notify_event_t&>(event);
    if (type == XCB_ENTER_NOTIFY) pointer_in_ = e.event;
    if (type == XCB_LEAVE_NOTIFY && pointer_in_ == e.event) pointer_in_ = XCB_WINDOW_NONE;
    if (warped_ && int16_t(uint16_t(event.sequence - warp_sequence_)) < 0) return;
    pointer_seen_ = program_point(e.root_x, e.root_y);
}

bool X11Host::lost_window(RealWindow& real) {
    const HWND hwnd = real.hwnd();
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), real.id()), stacking_.end());
    if (focused_ == hwnd) focused_ = nullptr;
    windows_.erase(hwnd);
    // Another client destroyed the window (xdotool windowclose, xkill -id): the user asked
    // it gone, so it is closed as by its close box. A window that stays (disabled by a
    // modal run, or one whose program refuses to close) comes back in a new X window
    // once the close has been handled, else it would stand unseen for good.
    if (IsWindowEnabled(hwnd)) PostMessageA(hwnd, WM_CLOSE, 0, 0);
    to_show_again_.push_back(hwnd);
    return true;
}

bool X11Host::destroy_follows(xcb_window_t window) const {
    take_in_arrived_events();
    return std::any_of(events_.begin(), events_.end(), [window](const Event& e) {
        return (e->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
               reinterpret_cast<const xcb_destroy_notify_event_t&>(*e).window == window;
    });
}

bool X11Host::wait_for_input() {
    queried_pointer_.reset();
    for (HWND hwnd : std::exchange(to_show_again_, {}))
        if (IsWindow(hwnd) && !find(hwnd)) top_level_changed(hwnd);
    if (held_button_.kind != PointerEvent::none) {
        PointerEvent button = held_button_;
        held_button_ = PointerEvent{};
        return inject(button);
    }
    if (windows_.empty()) return false;
    for (;;) {
        xcb_flush(x_->conn());
        if (!read_events()) return false;
        // One change at a time: the emulation routes each mouse message by the capture
        // and windows as they stand when it arrives, so a press must be handled before
        // the moves that follow it are injected.
        while (!events_.empty()) {
            Event event = std::move(events_.front());
            events_.pop_front();
            if (handle(*event)) return true;
        }
        if (expire_and_poll_replies()) return true;
        if (std::optional<DWORD> due = emu::next_timer_due(); due && later_or_same(now_ms(), *due))
            return true; // the loop takes the WM_TIMER
        // Pictures that waited for the server to finish earlier ones.
        for (const auto& [hwnd, real] : windows_)
            if (real->picture_owed()) real->present(now_ms());
        xcb_flush(x_->conn()); // what the events above sent (an exposed window's pixels)
        note_first_picture();
        // A round trip made while handling them (a property read, a query) may have
        // brought further events into the connection's queue: the socket would not wake
        // the poll for them.
        take_in_arrived_events();
        if (!events_.empty()) continue;
        pollfd connection{xcb_get_file_descriptor(x_->conn()), POLLIN, 0};
        if (poll(&connection, 1, wait_timeout_ms()) < 0 && errno != EINTR) {
            lost_ = true;
            return false;
        }
    }
}

int X11Host::wait_timeout_ms() const {
    std::optional<DWORD> next = emu::next_timer_due();
    for (const auto& [hwnd, real] : windows_)
        if (std::optional<DWORD> d = real->deadline(); d && (!next || !later_or_same(*d, *next)))
            next = d;
    if (!next) return -1;
    const DWORD now = now_ms();
    return later_or_same(now, *next) ? 0 : int(*next - now) + 1;
}

bool X11Host::expire_and_poll_replies() {
    const DWORD now = now_ms();
    bool changed = false;
    // Telling the emulation may destroy windows: walk a copy of the handles.
    std::vector<HWND> handles;
    for (const auto& [hwnd, real] : windows_)
        handles.push_back(hwnd);
    for (HWND hwnd : handles) {
        if (RealWindow* real = find(hwnd)) changed |= tell(*real, real->poll_position_reply(now));
        if (RealWindow* real = find(hwnd)) changed |= tell(*real, real->expire(now));
    }
    return changed;
}

bool X11Host::tell(RealWindow& real, const DesktopNews& news) {
    const HWND hwnd = real.hwnd();
    bool changed = false;
    if (news.minimized) {
        if (recorder_) recorder_->desktop_minimized(hwnd, now_ms());
        desktop_minimized(hwnd);
        changed = true;
    }
    if (news.restored && IsWindow(hwnd)) {
        if (recorder_) recorder_->desktop_restored(hwnd, now_ms());
        desktop_restored(hwnd);
        changed = true;
    }
    if (news.placed && IsWindow(hwnd)) {
        RECT now;
        GetWindowRect(hwnd, &now);
        const RECT placed = scale_.rect_to_logical(*news.placed);
        if (!EqualRect(&now, &placed)) {
            if (recorder_) recorder_->desktop_placed(hwnd, placed, now_ms());
            desktop_placed(hwnd, placed);
            changed = true;
        }
    }
    if (news.close && IsWindow(hwnd) && IsWindowEnabled(hwnd)) {
        // A disabled owner of a modal window ignores it, as it ignores clicks.
        if (recorder_) recorder_->desktop_closed(hwnd, now_ms());
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        changed = true;
    }
    return changed;
}

bool X11Host::handle(const xcb_generic_event_t& event) {
    const bool synthetic = (event.response_type & 0x80) != 0;
    if (text_ && text_->take_xkb_event(event)) return false;
    if (clipboard_ && clipboard_->take_event(event)) return false;
    switch (event.response_type & 0x7F) {
    case 0: { // an error about a request nothing waited for: a window already gone
        const auto& e = reinterpret_cast<const xcb_generic_error_t&>(event);
        // A refused put from shared memory brings no completion: its ring is free.
        if (x_->shared_memory() && e.major_code == x_->shm_major_opcode())
            for (const auto& [hwnd, real] : windows_)
                real->image_refused();
        return false;
    }
    case XCB_MOTION_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_motion_notify_event_t&>(event);
        return inject(
            latest_motion(PointerEvent{PointerEvent::move, program_point(e.root_x, e.root_y), 0}));
    }
    case XCB_ENTER_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_enter_notify_event_t&>(event);
        return inject(PointerEvent{PointerEvent::move, program_point(e.root_x, e.root_y), 0});
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
        const auto& e = reinterpret_cast<const xcb_button_press_event_t&>(event);
        if ((event.response_type & 0x7F) == XCB_BUTTON_PRESS) note_user_time(e.event, e.time);
        // Buttons 4 and up are wheel steps and extra buttons: not pointer clicks.
        if (e.detail < 1 || e.detail > 3) return false;
        const auto kind = (event.response_type & 0x7F) == XCB_BUTTON_PRESS ? PointerEvent::press
                                                                           : PointerEvent::release;
        return inject(PointerEvent{kind, program_point(e.root_x, e.root_y), e.detail});
    }
    case XCB_FOCUS_IN: {
        const auto& e = reinterpret_cast<const xcb_focus_in_event_t&>(event);
        RealWindow* real = find(e.event);
        if (!real || e.mode == XCB_NOTIFY_MODE_GRAB || e.mode == XCB_NOTIFY_MODE_UNGRAB ||
            e.detail == XCB_NOTIFY_DETAIL_POINTER || IsWindowEnabled(real->hwnd()))
            return false;
        // The desktop put the focus on a window disabled by a modal run.
        return focus_offered(*real, user_time_);
    }
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        return handle_key(reinterpret_cast<const xcb_key_press_event_t&>(event),
                          (event.response_type & 0x7F) == XCB_KEY_PRESS);
    case XCB_MAPPING_NOTIFY:
        keys_.forget();
        return false;
    case XCB_EXPOSE: {
        const auto& e = reinterpret_cast<const xcb_expose_event_t&>(event);
        // The server lost the window's contents: nothing changed in the emulation, so
        // show them again here rather than waiting for the next change.
        if (RealWindow* real = find(e.window)) {
            real->exposed(RECT{e.x, e.y, e.x + e.width, e.y + e.height});
            if (e.count == 0) real->present(now_ms());
        }
        return false;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        RealWindow* real = find(e.window);
        if (!real) {
            if (RealWindow* framed = find_framed(e.window)) framed->frame_configured();
            return false;
        }
        if (tell(*real, real->configured(e, synthetic, now_ms()))) return true;
        // No news for the emulation; a compositing window manager may still wait for
        // the picture at this size.
        real->present(now_ms());
        return false;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        if (RealWindow* real = find(e.window)) real->reparented(e.parent, e.x, e.y);
        return false;
    }
    case XCB_MAP_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        RealWindow* real = find(e.window);
        if (!real) return false;
        // Only a viewable window can take the keyboard focus.
        if (real->hwnd() == GetActiveWindow()) focus(*real);
        if (!startup_done_) {
            complete_startup(*x_);
            startup_done_ = true;
        }
        return tell(*real, real->mapped());
    }
    case XCB_DESTROY_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        RealWindow* real = find(e.window); // ours are forgotten before they are destroyed
        return real && lost_window(*real);
    }
    case XCB_UNMAP_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
        RealWindow* real = synthetic ? nullptr : find(e.window);
        // Another client destroying the window unmaps it first: that is no minimise.
        if (real && destroy_follows(e.window)) return false;
        return real && tell(*real, real->unmapped());
    }
    case XCB_CLIENT_MESSAGE:
        return handle_client_message(reinterpret_cast<const xcb_client_message_event_t&>(event));
    case XCB_PROPERTY_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (desktop_.is_change(event)) return monitors_changed();
        if (e.atom == x_->atoms().wm_state && e.state == XCB_PROPERTY_NEW_VALUE)
            if (RealWindow* real = find(e.window)) real->managed();
        return false;
    }
    default:
        // The screen or its monitors changed (RandR).
        return desktop_.is_change(event) && monitors_changed();
    }
}

void X11Host::note_user_time(xcb_window_t window, xcb_timestamp_t time) {
    user_time_ = time;
    if (RealWindow* real = find(window)) real->set_user_time(time);
}

bool X11Host::focus_offered(RealWindow& real, xcb_timestamp_t time) {
    const HWND was_active = GetActiveWindow();
    const HWND target = desktop_focused(real.hwnd());
    RealWindow* to = find(target);
    if (!to || !to->on_screen()) return false;
    focus(*to, time);
    // The window manager still thinks the disabled window active: ask for the other.
    if (to != &real) to->ask_activation(time, real.id());
    return GetActiveWindow() != was_active;
}

DesktopClipboard& X11Host::clipboard() {
    if (!clipboard_)
        clipboard_ =
            std::make_unique<DesktopClipboard>(x_->conn(), x_->root(), x_->screen().root_visual);
    return *clipboard_;
}

void X11Host::offer_clipboard_text(std::optional<std::string> text) {
    if (!lost_) clipboard().offer(std::move(text));
}

std::optional<std::string> X11Host::foreign_clipboard_text() {
    if (lost_) return std::nullopt;
    return clipboard().foreign_text([this](xcb_generic_event_t* e) {
        note_pointer(*e);
        events_.emplace_back(e, &std::free);
    });
}

bool X11Host::handle_key(const xcb_key_press_event_t& e, bool down) {
    // The server repeats a held key as a release and a press at the same time; Windows
    // repeats the press alone.
    if (!down && !events_.empty() && (events_.front()->response_type & 0x7F) == XCB_KEY_PRESS) {
        const auto& next = reinterpret_cast<const xcb_key_press_event_t&>(*events_.front());
        if (next.detail == e.detail && next.time == e.time) return false;
    }
    if (down) note_user_time(e.event, e.time);
    const uint32_t keysym = keys_.keysym(e.detail);
    const unsigned vk = virtual_key_for(keysym);
    // A release counts wherever it lands (the window that had the press may be gone:
    // Alt+F4), else the emulation would think the key still held.
    if (down && !find(e.event)) return false;
    if (vk != 0 && recorder_) recorder_->key(vk, down, now_ms());
    if (!down) {
        if (vk == 0) return false;
        inject_key(vk, down);
        return true;
    }
    if (!text_) {
        // Until a key needs the layout, keys that type the same in every layout go without
        // it: a dialog opened and closed with Escape never loads the keymap and the compose
        // table. No compose sequence can be under way before the layout is loaded.
        if (const std::optional<std::string> text = layout_free_text(keysym, e.state)) {
            inject_typed_key(vk, *text);
            return true;
        }
        text_ = std::make_unique<KeyboardText>(x_->conn());
    }
    const std::optional<std::string> text = text_->text_of_press(e);
    if (vk == 0) {
        // A key the kit has no virtual key for still types its text.
        if (!text || text->empty()) return false;
        inject_text(*text);
    } else if (text) {
        inject_typed_key(vk, *text);
    } else {
        inject_key(vk, true);
    }
    return true;
}

bool X11Host::handle_client_message(const xcb_client_message_event_t& e) {
    const Atoms& a = x_->atoms();
    if (e.type != a.wm_protocols || e.format != 32) return false;
    if (e.data.data32[0] == a.net_wm_ping) {
        // The window manager asks whether we still answer: send it back to the root.
        xcb_client_message_event_t pong = e;
        pong.response_type = XCB_CLIENT_MESSAGE;
        pong.window = x_->root();
        xcb_send_event(x_->conn(), 0, x_->root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&pong));
        return false;
    }
    RealWindow* real = find(e.window);
    if (e.data.data32[0] == a.net_wm_sync_request) {
        if (real) real->sync_requested(uint64_t(e.data.data32[3]) << 32 | e.data.data32[2]);
        return false;
    }
    if (e.data.data32[0] == a.wm_take_focus) return real && focus_offered(*real, e.data.data32[1]);
    if (e.data.data32[0] != a.wm_delete_window) return false;
    DesktopNews close;
    close.close = true;
    return real && tell(*real, close);
}

X11Host::PointerEvent X11Host::latest_motion(PointerEvent motion) {
    // Moves that have queued up behind this one: only the last place matters.
    while (!events_.empty() && (events_.front()->response_type & 0x7F) == XCB_MOTION_NOTIFY) {
        const auto& e = reinterpret_cast<const xcb_motion_notify_event_t&>(*events_.front());
        motion.at = program_point(e.root_x, e.root_y);
        events_.pop_front();
    }
    return motion;
}

bool X11Host::inject(const PointerEvent& event) {
    if (event.at.x != pointer_.x || event.at.y != pointer_.y) {
        pointer_ = event.at;
        if (recorder_) recorder_->moved(event.at, now_ms());
        inject_mouse_move(event.at);
        // The button follows once the move has been handled.
        if (event.kind != PointerEvent::move) held_button_ = event;
        return true;
    }
    if (event.kind == PointerEvent::move || event.button == 2) return false;
    const MouseButton button = event.button == 1 ? MouseButton::left : MouseButton::right;
    if (recorder_) recorder_->button(button, event.kind == PointerEvent::press, now_ms());
    inject_mouse_button(button, event.kind == PointerEvent::press);
    return true;
}

RealWindow* X11Host::find(xcb_window_t window) const {
    for (const auto& [hwnd, real] : windows_)
        if (real->id() == window) return real.get();
    return nullptr;
}

RealWindow* X11Host::find_framed(xcb_window_t frame) const {
    for (const auto& [hwnd, real] : windows_)
        if (real->frame() == frame) return real.get();
    return nullptr;
}

RealWindow* X11Host::find(HWND hwnd) const {
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : it->second.get();
}

void X11Host::top_level_changed(HWND hwnd) {
    std::unique_ptr<RealWindow>& real = windows_[hwnd];
    if (!real) {
        RealWindow* owner = find(GetWindow(hwnd, GW_OWNER));
        real = std::make_unique<RealWindow>(*x_, hwnd,
                                            owner ? owner->id() : xcb_window_t(XCB_WINDOW_NONE));
        if (cursor_ != XCB_CURSOR_NONE) real->set_cursor(cursor_);
    }
    // Mapping a window raises it: the stacking has to be laid down again.
    if (real->sync(now_ms())) stacking_.clear();
    restack();
}

void X11Host::top_level_destroyed(HWND hwnd) {
    auto it = windows_.find(hwnd);
    if (it == windows_.end()) return;
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), it->second->id()),
                    stacking_.end());
    if (focused_ == hwnd) focused_ = nullptr;
    windows_.erase(it);
    to_show_again_.erase(std::remove(to_show_again_.begin(), to_show_again_.end(), hwnd),
                         to_show_again_.end());
}

void X11Host::restack() {
    std::vector<RealWindow*> order; // top to bottom
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
        if (RealWindow* real = find(w); real && real->on_screen()) order.push_back(real);
    std::reverse(order.begin(), order.end());
    size_t same = 0;
    while (same < order.size() && same < stacking_.size() && order[same]->id() == stacking_[same])
        ++same;
    // Raising from the lowest changed window upwards lays down the whole order above it.
    // The server keeps no contents of the parts that were covered: they go out again with
    // the next present rather than after the server's exposure comes back.
    stacking_.resize(same);
    for (size_t i = same; i < order.size(); ++i) {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(x_->conn(), order[i]->id(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
        order[i]->exposed_all();
        stacking_.push_back(order[i]->id());
    }
    // The active window gets the keyboard focus when it changes: without a window manager
    // nobody else gives it.
    HWND active = GetActiveWindow();
    RealWindow* real = find(active);
    if (active != focused_ && real && real->on_screen()) focus(*real);
}

void X11Host::focus(RealWindow& real, xcb_timestamp_t time) {
    // Refused (and ignored) while the window is not yet viewable; its MapNotify tries again.
    xcb_set_input_focus(x_->conn(), XCB_INPUT_FOCUS_POINTER_ROOT, real.id(), time);
    focused_ = real.hwnd();
}

void X11Host::present() {
    take_in_arrived_events(); // the puts the server has done since
    const DWORD now = now_ms();
    for (const auto& [hwnd, real] : windows_)
        real->present(now);
    xcb_flush(x_->conn());
    note_first_picture();
}

void X11Host::note_first_picture() {
    if (first_picture_.done()) return;
    for (const auto& [hwnd, real] : windows_)
        if (real->shown_once()) return first_picture_.picture_sent();
}

void X11Host::cursor_shape_changed(int id) {
    cursor_ = cursors_.cursor_for(id);
    for (const auto& [hwnd, real] : windows_)
        real->set_cursor(cursor_);
}

void X11Host::cursor_warped(POINT pt) {
    pointer_ = pt; // the motion the warp causes is no news to the emulation
    pointer_seen_ = pt;
    queried_pointer_ = pt;
    warp_sequence_ =
        uint16_t(xcb_warp_pointer(x_->conn(), XCB_WINDOW_NONE, x_->root(), 0, 0, 0, 0,
                                  int16_t(scale_.to_device(pt.x)), int16_t(scale_.to_device(pt.y)))
                     .sequence);
    warped_ = true;
    xcb_flush(x_->conn());
}

bool X11Host::query_cursor_pos(POINT& pt) const {
    if (lost_) return false;
    take_in_arrived_events();
    if (grabbed_ || pointer_in_ != XCB_WINDOW_NONE) {
        pt = pointer_seen_;
        return true;
    }
    if (queried_pointer_) {
        pt = *queried_pointer_;
        return true;
    }
    // Elsewhere the server tells us nothing: ask it, once per burst of painting (a round
    // trip; the kit asks when a button paints and when the pointer leaves the work area).
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(x_->conn(), xcb_query_pointer(x_->conn(), x_->root()), nullptr);
    if (!reply) return false;
    pt = program_point(reply->root_x, reply->root_y);
    std::free(reply);
    queried_pointer_ = pt;
    return true;
}

void X11Host::capture_changed(HWND hwnd) {
    if (!hwnd) {
        if (grabbed_) xcb_ungrab_pointer(x_->conn(), XCB_CURRENT_TIME);
        grabbed_ = false;
        return;
    }
    // The captured window hears of the pointer outside our windows too. The reply tells
    // whether the grab was taken; nothing waits for it.
    HWND top = hwnd;
    while (GetWindowLongA(top, GWL_STYLE) & WS_CHILD)
        top = GetParent(top);
    RealWindow* real = find(top);
    if (!real) return;
    const uint16_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                          XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW;
    auto cookie =
        xcb_grab_pointer(x_->conn(), 1, real->id(), mask, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME);
    xcb_discard_reply(x_->conn(), cookie.sequence);
    grabbed_ = true;
}

} // namespace emu::x11
