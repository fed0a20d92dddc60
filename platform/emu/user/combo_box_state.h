// What the COMBOBOX control's files share: its state and the steps both the list part
// (combo_box.cpp) and the edit part (combo_box_edit.cpp) take.
#pragma once

#include "emu/win32.h"

namespace emu::user {

struct ComboBox {
    HWND hwnd = nullptr, list = nullptr;
    HWND edit = nullptr;         // CBS_DROPDOWN and CBS_SIMPLE: the EDIT child, id 1001
    WNDPROC edit_proc = nullptr; // the edit's own procedure, under ours
    bool dropped = false;
    bool focused = false;
    bool keying = false;       // a key the combo box sent to its list is being handled
    bool setting_text = false; // the combo box itself is changing the edit's text
    int drop_height = 0;
    HFONT font = nullptr;

    DWORD style() const { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }
    DWORD kind() const { return style() & CBS_DROPDOWNLIST; }
    bool simple() const { return kind() == CBS_SIMPLE; }
    LRESULT to_list(UINT m, WPARAM w = 0, LPARAM l = 0) const {
        return SendMessageA(list, m, w, l);
    }
    int cur() const { return int(to_list(LB_GETCURSEL)); }
};

constexpr int kComboEditId = 1001, kComboListId = 1000;

void combo_notify(ComboBox& cb, int code);
int combo_field_height(const ComboBox& cb);
// The edit's place inside the combo box's client area.
RECT combo_edit_rect(const ComboBox& cb);

// The edit part.
bool create_combo_edit(ComboBox& cb, const CREATESTRUCTA& cs);
// The edit shows the selected item, all of it selected (nothing when none is).
void combo_edit_show_selection(ComboBox& cb);
// WM_COMMAND from the edit: EN_UPDATE and EN_CHANGE become CBN_EDITUPDATE and
// CBN_EDITCHANGE, EN_SETFOCUS and EN_KILLFOCUS the combo box's own focus notes.
void combo_edit_command(ComboBox& cb, WORD code);
// The combo box's messages about its edit; false for the others.
bool combo_edit_message(ComboBox& cb, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& out);

// The list part, for the edit's keys.
void combo_key(ComboBox& cb, WPARAM vk);
void combo_toggle(ComboBox& cb, bool alt_key);
// Focus left the combo box and its parts.
void combo_focus_lost(ComboBox& cb);

} // namespace emu::user
