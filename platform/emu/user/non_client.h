// The frames Windows draws around child and pop-up windows, and the scroll bars that
// live there: geometry shared by WM_NCCALCSIZE, WM_NCHITTEST and WM_NCPAINT.
#pragma once

#include "emu/win32.h"

namespace emu::user {

// Border widths (left, top, right, bottom) for the frame styles alone.
RECT border_widths(DWORD style, DWORD ex_style);
// The client rectangle inside `window` (any coordinates): borders, then the bars of
// WS_VSCROLL and WS_HSCROLL.
RECT nc_client_rect(DWORD style, DWORD ex_style, const RECT& window);
// Where a window's bars are, in window coordinates (empty when the style has no bar).
RECT nc_bar_rect(DWORD style, DWORD ex_style, int width, int height, int bar);

LRESULT nc_hit_test(HWND hwnd, POINT screen);
void nc_paint(HWND hwnd);
// WM_NCLBUTTONDOWN and WM_SYSCOMMAND's SC_VSCROLL and SC_HSCROLL.
void nc_button_down(HWND hwnd, WPARAM hit, LPARAM screen);

} // namespace emu::user
