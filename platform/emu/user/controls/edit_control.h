// The EDIT system class: one control's state and the parts of its window procedure
// (edit_control.cpp: messages; edit_keys.cpp: keys and characters; edit_mouse.cpp: the
// mouse; edit_view.cpp: layout, scrolling, the caret and painting).
#pragma once

#include "emu/user/controls/edit_layout.h"
#include "emu/user/controls/edit_text.h"
#include "emu/win32.h"

#include <string>
#include <vector>

namespace emu::user::edit {

struct EditControl {
    HWND hwnd = nullptr;
    DWORD style = 0;
    EditText text;
    HFONT font = nullptr; // null: the system font
    int left_margin = 0, right_margin = 0;
    char password_char = 0;
    bool has_focus = false;
    bool dragging = false;
    std::string pending_bytes; // the first bytes of a character typed one WM_CHAR per byte

    // The view, kept by edit_view.cpp.
    std::vector<Line> lines;
    int line_height = 16;
    int char_width = 8;         // average, for the font margins
    int first_line = 0;         // multi-line: the top line shown
    int x_offset = 0;           // pixels scrolled to the left
    int char_advance[128] = {}; // ASCII widths of the font, 0 until measured
    std::vector<std::pair<char32_t, int>> wide_advances;

    bool multiline() const { return (style & ES_MULTILINE) != 0; }
    bool read_only() const { return (style & ES_READONLY) != 0; }
    bool password() const { return password_char != 0 && !multiline(); }
};

EditControl* control_of(HWND hwnd);

// Messages (edit_control.cpp).
void notify(EditControl& e, WORD code);
// A change made through the selection (typing, pasting, EM_REPLACESEL): replaces it, notifies
// and redraws. False when nothing at all could be inserted for the limit.
bool replace_selection(EditControl& e, std::string_view text, bool can_undo);
void set_selection(EditControl& e, size_t anchor, size_t caret);
void copy_selection(EditControl& e);
void cut_selection(EditControl& e);
void paste(EditControl& e);
void clear_selection(EditControl& e);
void undo(EditControl& e);

// Keys and characters (edit_keys.cpp).
void on_key_down(EditControl& e, UINT vk);
void on_char(EditControl& e, BYTE byte);

// The mouse (edit_mouse.cpp).
void on_button_down(EditControl& e, POINT pt, WPARAM keys);
void on_mouse_move(EditControl& e, POINT pt);
void on_button_up(EditControl& e);
void on_double_click(EditControl& e, POINT pt);

// The view (edit_view.cpp).
RECT format_rect(const EditControl& e);
void relayout(EditControl& e);
int visible_lines(const EditControl& e);
POINT pos_of_char(EditControl& e, size_t at); // client coordinates of a position
size_t char_at(EditControl& e, POINT pt);     // the position nearest a client point
void scroll_caret_into_view(EditControl& e);
void place_caret(EditControl& e);
void scroll_lines(EditControl& e, int lines);
void paint(EditControl& e, HDC dc);
// Would the text, laid out, still fit a control that does not scroll that way?
bool text_fits(EditControl& e);

} // namespace emu::user::edit
