// The classic caption of WS_CAPTION windows: a title bar inside the frame with the
// window's title and a close button. Geometry is shared by WM_NCCALCSIZE, WM_NCHITTEST
// and WM_NCPAINT. The emulation draws it on every host: the window rectangle a program
// sees, its hit tests and its caption are then those of Windows wherever it runs.
#pragma once

#include "emu/win32.h"

namespace emu::user {

bool has_caption(DWORD style);
// Height taken from the top of the client area (0 without WS_CAPTION).
int caption_height(DWORD style);
// In window coordinates, for a window `width` pixels wide with `frame` pixels of border.
RECT caption_rect(int width, int frame);
RECT close_button_rect(int width, int frame);

void paint_caption(HWND hwnd, HDC dc, int width, int frame, bool active);
// The activation moved: the captions of both windows are drawn again in their new state
// (the emulation sends no WM_NCACTIVATE).
void show_caption_activation(HWND from, HWND to);
// A press on the close button at `press` (screen), followed until the button goes up:
// SC_CLOSE when released over it.
void track_close_button(HWND hwnd, POINT press);
// A press on the title at `start` (screen): the window follows the pointer until the
// button goes up.
void move_by_caption(HWND hwnd, POINT start);

} // namespace emu::user
