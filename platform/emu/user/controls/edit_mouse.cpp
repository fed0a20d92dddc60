// The mouse: a press takes the focus and the capture and puts the caret under the
// pointer (Shift: extends the selection to it); a drag extends the selection; a double
// click selects the word under the pointer.
#include "emu/user/controls/edit_control.h"

namespace emu::user::edit {

void on_button_down(EditControl& e, POINT pt, WPARAM keys) {
    if (GetFocus() != e.hwnd) SetFocus(e.hwnd);
    if (control_of(e.hwnd) != &e) return; // destroyed by a focus handler
    const size_t at = char_at(e, pt);
    const bool shift = (keys & MK_SHIFT) || (GetKeyState(VK_SHIFT) & 0x8000);
    set_selection(e, shift ? e.text.anchor() : at, at);
    e.dragging = true;
    SetCapture(e.hwnd);
}

void on_mouse_move(EditControl& e, POINT pt) {
    if (!e.dragging || GetCapture() != e.hwnd) return;
    set_selection(e, e.text.anchor(), char_at(e, pt));
}

void on_button_up(EditControl& e) {
    if (!e.dragging) return;
    e.dragging = false;
    if (GetCapture() == e.hwnd) ReleaseCapture();
}

void on_double_click(EditControl& e, POINT pt) {
    size_t start = 0, end = 0;
    e.text.word_around(char_at(e, pt), start, end);
    set_selection(e, start, end);
}

} // namespace emu::user::edit
