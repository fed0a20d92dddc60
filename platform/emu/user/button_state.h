// The "Button" class's per-window state, kept in its window extra bytes, shared by its
// message handling (button_control.cpp) and its painting (button_paint.cpp).
#pragma once

#include "emu/win32.h"

namespace emu::user {

// Slot 0: BST_ flags and kButtonTracking; slot 1: the font.
constexpr int kButtonStateSlot = 0;
constexpr int kButtonFontSlot = int(sizeof(LONG_PTR));
constexpr int kButtonExtraBytes = 2 * int(sizeof(LONG_PTR));
// The mouse or the space bar holds the button: the pushed look follows the pointer.
constexpr UINT kButtonTracking = 0x0100;

inline UINT button_state(HWND h) {
    return UINT(GetWindowLongPtrA(h, kButtonStateSlot));
}
inline void set_button_state(HWND h, UINT s) {
    SetWindowLongPtrA(h, kButtonStateSlot, LONG_PTR(s));
}
inline DWORD button_type(HWND h) {
    return DWORD(GetWindowLongA(h, GWL_STYLE)) & BS_TYPEMASK;
}

// What the paint is for: all of it, or the pushed look or focus changing.
void paint_button(HWND button, HDC dc, UINT action);
// Paints at once through a DC of its own (state changes do not wait for WM_PAINT).
void repaint_button(HWND button, UINT action);

} // namespace emu::user
