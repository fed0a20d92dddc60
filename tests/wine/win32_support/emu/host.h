// The few window-system services the platform tests ask of the emulation, on real
// Windows (Wine): a test host the message loop hands control to when idle, a fresh start
// between tests, and a count of the windows still alive.
#pragma once

#include <windows.h>

#include <cstddef>

namespace emu {

// What a test host does: run the next scripted step whenever the loop is idle.
class Host {
public:
    virtual ~Host() = default;
    virtual bool wait_for_input() = 0;
};

// Installs the host (nullptr: none). On Windows the loop is idle when it retrieves the
// host's thread timer, which comes only when no other message is waiting.
void set_host(Host* host);

// Drops what a test left in this thread's message queue.
void reset_window_system();

// Windows of this thread still alive, children included (Wine's own IME windows aside).
size_t live_windows();

// A key pressed or released, as a keyboard would (SendInput with the key's scan code); it
// goes to the foreground window.
void inject_key(UINT vk, bool down);

// Lets `ms` milliseconds pass on the clock timers run by: a real wait on Windows, where
// the emulation moves its stand-in clock.
void advance_clock(DWORD ms);

} // namespace emu
