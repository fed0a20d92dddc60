// The real X screen, read back for tests (kept apart from the Win32 declarations, whose
// names Xlib's would clash with).
#pragma once

#include <cstdint>

namespace x11_screen {

// False when DISPLAY names no X server.
bool open();
void close();
// The screen's pixel at (x, y) as 0x00RRGGBB, after the server has done every request.
uint32_t pixel(int x, int y);
void pointer(int* x, int* y);
// Moves the real pointer, as a person would.
void move_pointer(int x, int y);

} // namespace x11_screen
