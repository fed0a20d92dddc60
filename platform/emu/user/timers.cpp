// SetTimer and KillTimer. A timer is a due time on the host's clock; nothing is queued
// until the message loop finds the queue otherwise empty (after posted messages, input
// and WM_PAINT), so a timer that fell behind brings one WM_TIMER, not one per period.
#include "emu/user/timers.h"

#include "emu/host.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <vector>

namespace emu::user {
namespace {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
    bool system = false;
};

// Observed under Wine: thread timers (no window) are numbered down from 0x7FFF, and the
// id a caller passes is ignored unless it names a thread timer that exists.
constexpr UINT_PTR kFirstThreadTimerId = 0x7FFF;

struct Timers {
    std::vector<Timer> list; // in the order they were set
    UINT_PTR next_thread_id = kFirstThreadTimerId;
    // Every procedure a timer was ever set with: DispatchMessage calls only these.
    std::vector<TIMERPROC> known_procs;
};

Timers& timers() {
    static Timers t;
    return t;
}

bool is_due(DWORD due, DWORD now) {
    return LONG(now - due) >= 0;
}

std::vector<Timer>::iterator find_timer(HWND hwnd, UINT_PTR id, bool system = false) {
    auto& list = timers().list;
    return std::find_if(list.begin(), list.end(), [&](const Timer& t) {
        return t.hwnd == hwnd && t.id == id && t.system == system;
    });
}

UINT_PTR new_thread_timer_id() {
    Timers& t = timers();
    for (;;) {
        UINT_PTR id = t.next_thread_id;
        t.next_thread_id = id > 1 ? id - 1 : kFirstThreadTimerId;
        if (find_timer(nullptr, id) == t.list.end()) return id;
    }
}

} // namespace

bool take_timer_message(MSG& out, HWND filter, UINT min, UINT max, bool remove) {
    // Observed under Wine: a thread timer's message is not one posted to the thread.
    if (filter == reinterpret_cast<HWND>(-1)) return false;
    const DWORD now = emu::host().now_ms();
    Timer* earliest = nullptr;
    for (Timer& t : timers().list) {
        if (!is_due(t.due, now) || !for_filter_window(t.hwnd, filter)) continue;
        if (!in_message_range(t.system ? kWmSysTimer : WM_TIMER, min, max)) continue;
        if (!earliest || LONG(t.due - earliest->due) < 0) earliest = &t;
    }
    if (!earliest) return false;
    const UINT message = earliest->system ? kWmSysTimer : WM_TIMER;
    out =
        MSG{earliest->hwnd,    message, earliest->id, reinterpret_cast<LPARAM>(earliest->proc), now,
            state().cursor_pos};
    if (remove) earliest->due = now + earliest->elapse;
    return true;
}

bool dispatch_timer_callback(const MSG& msg, LRESULT& result) {
    if (msg.message != WM_TIMER || msg.lParam == 0) return false;
    auto proc = reinterpret_cast<TIMERPROC>(msg.lParam);
    const auto& known = timers().known_procs;
    result = 0;
    // Observed under Wine: the procedure is called even when its timer was killed after
    // the message was taken; a WM_TIMER posted with an unknown lParam calls nothing.
    if (std::find(known.begin(), known.end(), proc) != known.end())
        proc(msg.hwnd, WM_TIMER, msg.wParam, emu::host().now_ms());
    return true;
}

void kill_window_timers(HWND hwnd) {
    auto& list = timers().list;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
        list.end());
}

void set_system_timer(HWND hwnd, UINT_PTR id, UINT elapse) {
    const DWORD due = emu::host().now_ms() + elapse;
    auto it = find_timer(hwnd, id, true);
    if (it != timers().list.end())
        *it = Timer{hwnd, id, elapse, nullptr, due, true};
    else
        timers().list.push_back(Timer{hwnd, id, elapse, nullptr, due, true});
}

void kill_system_timer(HWND hwnd, UINT_PTR id) {
    auto it = find_timer(hwnd, id, true);
    if (it != timers().list.end()) timers().list.erase(it);
}

void reset_timers() {
    timers() = Timers{};
}

} // namespace emu::user

namespace emu {

std::optional<DWORD> next_timer_due_after(DWORD after) {
    std::optional<DWORD> next;
    for (const user::Timer& t : user::timers().list) {
        if (LONG(t.due - after) <= 0) continue;
        if (!next || LONG(t.due - *next) < 0) next = t.due;
    }
    return next;
}

std::optional<DWORD> next_timer_due() {
    std::optional<DWORD> next;
    for (const user::Timer& t : user::timers().list)
        if (!next || LONG(t.due - *next) < 0) next = t.due;
    return next;
}

} // namespace emu

using namespace emu::user;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd && !find(hwnd)) return 0;
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    Timers& t = timers();
    if (proc && std::find(t.known_procs.begin(), t.known_procs.end(), proc) == t.known_procs.end())
        t.known_procs.push_back(proc);
    auto it = find_timer(hwnd, id);
    if (!hwnd && (id == 0 || it == t.list.end())) id = new_thread_timer_id();
    const DWORD due = emu::host().now_ms() + elapse;
    if (it != t.list.end()) {
        *it = Timer{hwnd, id, elapse, proc, due, false};
    } else {
        t.list.push_back(Timer{hwnd, id, elapse, proc, due, false});
    }
    // Observed under Wine: a window timer with id 0 is set and answered as 1.
    return hwnd && id == 0 ? 1 : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto it = find_timer(hwnd, id);
    if (it == timers().list.end()) return FALSE;
    timers().list.erase(it);
    return TRUE;
}
