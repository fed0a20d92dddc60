// The timers behind SetTimer: their WM_TIMER is made when the queue is asked for a
// message and none other is waiting, from the earliest timer that is due.
#pragma once

#include "emu/win32.h"

namespace emu::user {

// The WM_TIMER of the earliest due timer that passes GetMessage's filters; with `remove`
// the timer starts its next period from now.
bool take_timer_message(MSG& out, HWND filter, UINT min, UINT max, bool remove);
// DispatchMessage of a WM_TIMER whose lParam is a timer procedure: calls it, once
// checked that some timer was set with it (a posted WM_TIMER with any other lParam
// calls nothing).
bool dispatch_timer_callback(const MSG& msg, LRESULT& result);
void kill_window_timers(HWND hwnd);
// Timers of the system's own on a window (the caret's blink): they bring WM_SYSTIMER,
// which the default window procedure handles, and share no ids with the program's.
constexpr UINT kWmSysTimer = 0x0118;
void set_system_timer(HWND hwnd, UINT_PTR id, UINT elapse);
void kill_system_timer(HWND hwnd, UINT_PTR id);
void reset_timers();

} // namespace emu::user
