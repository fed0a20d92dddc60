// Waiting for the X server without SDL_WaitEvent (kept apart from the Win32 declarations:
// Xlib's names would clash with them in one translation unit).
#pragma once

#include <SDL.h>

namespace emu::sdl {

// Blocks until the connection that serves `window` has something to read, after sending
// what is still buffered. Returns false at once when the window is not on X11.
bool wait_for_x11_input(SDL_Window* window);

} // namespace emu::sdl
