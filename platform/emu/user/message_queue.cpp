// The message queue. Retrieval order as on Windows: posted messages, then WM_QUIT, then
// input, then WM_PAINT for a window with a non-empty update region, then WM_TIMER of a
// due timer; with nothing waiting, GetMessage lets the host present and wait for input
// (or for the next timer).
#include "emu/host.h"
#include "emu/user/timers.h"
#include "emu/user/user_state.h"

namespace emu::user {

bool in_message_range(UINT m, UINT min, UINT max) {
    return (min == 0 && max == 0) || (m >= min && m <= max);
}

bool for_filter_window(HWND target, HWND filter) {
    if (!filter) return true;
    if (filter == reinterpret_cast<HWND>(-1)) return target == nullptr;
    return target == filter || IsChild(filter, target);
}

namespace {

void stamp(MSG& m) {
    m.time = emu::host().now_ms();
    m.pt = state().cursor_pos;
}

bool peek(MSG& out, HWND filter, UINT min, UINT max, bool remove) {
    State& s = state();
    for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
        if (!for_filter_window(it->hwnd, filter) || !in_message_range(it->message, min, max))
            continue;
        out = *it;
        if (remove) s.posted.erase(it);
        return true;
    }
    if (s.quit_posted && in_message_range(WM_QUIT, min, max)) {
        out = MSG{nullptr, WM_QUIT, WPARAM(s.quit_code), 0, 0, {}};
        stamp(out);
        if (remove) s.quit_posted = false;
        return true;
    }
    if (take_input_message(out, filter, min, max, remove)) return true;
    if (in_message_range(WM_PAINT, min, max) && filter != reinterpret_cast<HWND>(-1)) {
        if (HWND h = next_window_to_paint(filter)) {
            out = MSG{h, WM_PAINT, 0, 0, 0, {}};
            stamp(out);
            return true;
        }
    }
    return take_timer_message(out, filter, min, max, remove);
}

void remember(const MSG& m) {
    state().last_message_time = LONG(m.time);
    state().last_message_pos = DWORD(MAKELONG(WORD(m.pt.x), WORD(m.pt.y)));
}

} // namespace

} // namespace emu::user

using namespace emu;
using namespace emu::user;

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !find(hwnd)) return FALSE;
    MSG m{hwnd, msg, wParam, lParam, 0, {}};
    stamp(m);
    state().posted.push_back(m);
    return TRUE;
}

void PostQuitMessage(int code) {
    state().quit_posted = true;
    state().quit_code = code;
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT min, UINT max, UINT flags) {
    MSG m{};
    if (!peek(m, hwnd, min, max, (flags & PM_REMOVE) != 0)) return FALSE;
    if (flags & PM_REMOVE) remember(m);
    if (msg) *msg = m;
    return TRUE;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT min, UINT max) {
    MSG m{};
    while (!peek(m, hwnd, min, max, true)) {
        emu::host().present();
        if (!emu::host().wait_for_input()) {
            m = MSG{nullptr, WM_QUIT, 0, 0, 0, {}};
            stamp(m);
            break;
        }
    }
    remember(m);
    if (msg) *msg = m;
    return m.message != WM_QUIT;
}

BOOL WaitMessage(void) {
    MSG m;
    if (peek(m, nullptr, 0, 0, false)) return TRUE;
    emu::host().present();
    return emu::host().wait_for_input() ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    if (LRESULT r = 0; dispatch_timer_callback(*msg, r)) return r;
    if (!msg->hwnd) return 0;
    Window* before = find(msg->hwnd);
    const unsigned paints = before ? before->begin_paints : 0;
    LRESULT r = SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    if (msg->message == WM_PAINT) {
        // A WM_PAINT handler that never called BeginPaint would be asked again forever;
        // Windows validates the window after it.
        Window* w = find(msg->hwnd);
        if (w && w->begin_paints == paints) {
            w->frame_pending = false;
            w->update.clear();
            w->erased.clear();
            w->erase_pending = false;
        }
    }
    return r;
}

LONG GetMessageTime(void) {
    return state().last_message_time;
}
DWORD GetMessagePos(void) {
    return state().last_message_pos;
}
