// Counts the wakeup messages SDL's X11 driver sends to its own windows (kept apart from
// the Win32 declarations, whose names Xlib's would clash with).
#pragma once

namespace sdl_wakeups {

// Counting starts at zero; it needs SDL's window-system events enabled.
void start_counting();
void stop_counting();
int count();

} // namespace sdl_wakeups
