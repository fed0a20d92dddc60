// The caret's part in painting and in the default window procedure.
#pragma once

#include "emu/win32.h"

namespace emu::user {

// BeginPaint takes the caret off the window it paints and EndPaint puts it back, so
// painting never draws over an inverted caret.
void caret_off_for_paint(HWND hwnd);
void caret_back_after_paint(HWND hwnd);
// WM_SYSTIMER of the caret's blink (DefWindowProc).
void caret_blink(HWND hwnd, UINT_PTR id);
// The caret's window is being destroyed.
void caret_window_gone(HWND hwnd);
void reset_caret();

} // namespace emu::user
