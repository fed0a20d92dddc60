// Mouse input from the host. Events (keys too, keyboard.cpp) wait in the input queue as
// they came and are routed when the message loop takes them, as on Windows: the capture
// holder gets everything (client coordinates may be negative); otherwise the deepest
// visible window under the pointer does, unless it or an ancestor is disabled, in which
// case the event is dropped.
// Without capture, WM_SETCURSOR (hit code, mouse message) precedes each mouse message.
// A second press on the same window of a CS_DBLCLKS class becomes a double click when it
// comes less than GetDoubleClickTime() later and less than half of SM_CXDOUBLECLK /
// SM_CYDOUBLECLK away (observed under Wine: 1 pixel off is a double click, 2 is not).
#include "emu/host.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cstdlib>

namespace emu::user {

namespace {

bool enabled_chain(HWND hwnd) {
    for (Window* w = find(hwnd); w; w = w->is_child() ? find(w->parent) : nullptr)
        if (w->style & WS_DISABLED) return false;
    return true;
}

HWND route(RawInput& e) {
    if (e.is_key()) return route_key(e);
    if (HWND c = state().capture; find(c)) return c;
    HWND h = window_at(e.pt);
    return h && enabled_chain(h) ? h : nullptr;
}

bool is_double_click(const RawInput& e, HWND target) {
    if (e.is_key()) return false;
    if (e.message != WM_LBUTTONDOWN && e.message != WM_RBUTTONDOWN) return false;
    const State::Click& c = state().last_click;
    WindowClass* cls = find_class(find(target)->class_atom);
    if (!cls || !(cls->info.style & CS_DBLCLKS)) return false;
    return c.message == e.message && c.hwnd == target && e.time - c.time < GetDoubleClickTime() &&
           std::abs(e.pt.x - c.pt.x) < GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(e.pt.y - c.pt.y) < GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

UINT non_client_message(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE:
        return WM_NCMOUSEMOVE;
    case WM_LBUTTONDOWN:
        return WM_NCLBUTTONDOWN;
    case WM_LBUTTONUP:
        return WM_NCLBUTTONUP;
    case WM_LBUTTONDBLCLK:
        return WM_NCLBUTTONDBLCLK;
    default:
        return 0;
    }
}

void remember_click(const RawInput& e, HWND target, bool was_double) {
    State::Click& c = state().last_click;
    if (was_double)
        c = State::Click{};
    else if (e.message == WM_LBUTTONDOWN || e.message == WM_RBUTTONDOWN)
        c = State::Click{e.message, target, e.time, e.pt};
}

} // namespace

void queue(const RawInput& e) {
    auto& input = state().input;
    // Moves not yet taken merge into one, as on Windows.
    if (e.message == WM_MOUSEMOVE && !input.empty() && input.back().message == WM_MOUSEMOVE)
        input.back() = e;
    else
        input.push_back(e);
}

bool take_input_message(MSG& out, HWND filter, UINT min, UINT max, bool remove) {
    auto& input = state().input;
    for (size_t i = 0; i < input.size();) {
        RawInput e = input[i];
        HWND target = route(e);
        if (!target) {
            // Over no window the pointer's shape is the host's business; a key with no
            // active window is lost.
            input.erase(input.begin() + long(i));
            continue;
        }
        const bool dbl = is_double_click(e, target);
        const UINT message = dbl ? e.message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : e.message;
        if (!for_filter_window(target, filter) || !in_message_range(message, min, max)) {
            ++i;
            continue;
        }
        if (e.is_key()) {
            out = MSG{target, message, WPARAM(e.vk), e.data, e.time, e.pt};
            if (!remove) return true;
            input.erase(input.begin() + long(i));
            note_key_taken(e);
            return true;
        }
        POINT client = e.pt;
        ScreenToClient(target, &client);
        out = MSG{target, message, e.keys, MAKELPARAM(client.x, client.y), e.time, e.pt};
        if (!remove) return true;
        input.erase(input.begin() + long(i));
        remember_click(e, target, dbl);
        if (target == state().capture) state().capture_took_mouse = true;
        if (!state().capture) {
            LRESULT hit = SendMessageA(target, WM_NCHITTEST, 0, MAKELPARAM(e.pt.x, e.pt.y));
            if (find(target))
                SendMessageA(target, WM_SETCURSOR, WPARAM(target), MAKELPARAM(WORD(hit), message));
            // Outside the client area a frame hears the non-client message, screen
            // coordinates and the hit code.
            if (hit != HTCLIENT && hit != HTNOWHERE && hit > 0 && non_client_message(message)) {
                out.message = non_client_message(message);
                out.wParam = WPARAM(hit);
                out.lParam = MAKELPARAM(e.pt.x, e.pt.y);
            }
        }
        return true;
    }
    return false;
}

void queue_mouse_move_at_cursor() {
    State& s = state();
    queue(RawInput{WM_MOUSEMOVE, s.cursor_pos, emu::host().now_ms(), s.buttons});
}

void end_capture(bool tell_pointer_window) {
    State& s = state();
    HWND old = s.capture;
    s.capture = nullptr;
    s.capture_took_mouse = false;
    emu::host().capture_changed(nullptr);
    if (find(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    if (tell_pointer_window) queue_mouse_move_at_cursor();
}

// Observed under Wine: a holder destroyed while a button is held (a dialog closed by a key
// during a drag) leaves the window under the pointer a WM_MOUSEMOVE, unless a full-screen
// window holds the pointer; with no button held nobody hears of it until the next move.
void end_capture_of_destroyed(HWND destroyed) {
    HWND top = destroyed;
    while (Window* w = find(top)) {
        if (!w->is_child()) break;
        top = w->parent;
    }
    Window* w = find(top);
    const bool held = w && pointer_held_after_hiding(top, w->rect);
    end_capture(state().buttons != 0 && !held);
}

void reset_input() {
    State& s = state();
    s.input.clear();
    s.capture = nullptr;
    s.capture_took_mouse = false;
    s.buttons = 0;
    s.cursor_pos = POINT{0, 0};
    s.last_click = State::Click{};
    s.cursor = LoadCursorA(nullptr, IDC_ARROW);
    s.last_message_time = 0;
    s.last_message_pos = 0;
    reset_keyboard();
}

} // namespace emu::user

namespace emu {

void inject_mouse_move(POINT screen) {
    user::state().cursor_pos = screen;
    user::queue_mouse_move_at_cursor();
}

void inject_mouse_button(MouseButton button, bool down) {
    user::State& s = user::state();
    const WORD bit = button == MouseButton::left ? MK_LBUTTON : MK_RBUTTON;
    // A mouse cannot let go of a button it does not hold: the X server drops such a
    // release (observed under Wine with xdotool: a hovered button keeps the capture).
    if (!down && !(s.buttons & bit)) return;
    if (down)
        s.buttons |= bit;
    else
        s.buttons &= WORD(~bit);
    UINT message = button == MouseButton::left ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP)
                                               : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
    user::queue(user::RawInput{message, s.cursor_pos, host().now_ms(), s.buttons});
}

} // namespace emu

using namespace emu;
using namespace emu::user;

HWND SetCapture(HWND hwnd) {
    State& s = state();
    HWND old = s.capture;
    if (!hwnd) {
        ReleaseCapture();
        return old;
    }
    if (!find(hwnd) || old == hwnd) return old;
    s.capture = hwnd;
    s.capture_took_mouse = false;
    emu::host().capture_changed(hwnd);
    if (find(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, LPARAM(hwnd));
    return old;
}

BOOL ReleaseCapture(void) {
    State& s = state();
    HWND old = s.capture;
    if (!old) return TRUE;
    Window* holder = find(old);
    // Wine tells the window under the pointer where the mouse is when a child window that
    // took mouse input lets go (a button after its click, say), or when any holder lets go
    // while a button is held; a top-level window ending a drag, or a capture that saw no
    // input, leaves it to the next real move.
    end_capture(holder && ((holder->is_child() && s.capture_took_mouse) || s.buttons != 0));
    return TRUE;
}

HWND GetCapture(void) {
    return state().capture;
}

BOOL GetCursorPos(LPPOINT p) {
    if (!p) return FALSE;
    if (!emu::host().query_cursor_pos(*p)) *p = state().cursor_pos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    RECT screen = emu::host().screen_rect();
    POINT p{std::max(screen.left, std::min(x, screen.right - 1)),
            std::max(screen.top, std::min(y, screen.bottom - 1))};
    POINT old = state().cursor_pos;
    state().cursor_pos = p;
    emu::host().cursor_warped(p);
    // The window under the pointer hears of a change through WM_MOUSEMOVE, as on Windows.
    // Wine sends one even when the position stays the same; we do not, so that a handler
    // that puts the pointer back where it already is cannot keep the loop busy forever.
    if (p.x != old.x || p.y != old.y) queue_mouse_move_at_cursor();
    return TRUE;
}

UINT GetDoubleClickTime(void) {
    return 500;
}
