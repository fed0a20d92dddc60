// The EDIT child of CBS_DROPDOWN and CBS_SIMPLE combo boxes. Observed under Wine:
// - the edit has id 1001 and ES_AUTOHSCROLL with CBS_AUTOHSCROLL; it takes the combo
//   box's focus, and the combo box tells its parent CBN_SETFOCUS and CBN_KILLFOCUS
//   (after CBN_SELENDCANCEL, and CBN_CLOSEUP when dropped) as the edit gains and loses it;
// - typing sends CBN_EDITUPDATE, then CBN_EDITCHANGE, then the list loses its selection
//   (even when the text is an item's);
// - a new selection reaches the edit after the notifications that announce it, the whole
//   text selected; WM_SETTEXT on the combo box sets the edit's text, nothing selected;
// - the arrows, F4 and Alt+Up or Down typed into the edit act on the combo box, and Enter
//   and Escape too while the list is dropped.
#include "emu/user/combo_box_state.h"

#include "emu/user/user_state.h"

#include <string>

namespace emu::user {

namespace {

ComboBox* combo_of(HWND edit) {
    return reinterpret_cast<ComboBox*>(GetWindowLongPtrA(GetParent(edit), 0));
}

bool is_combo_key(const ComboBox& cb, UINT msg, WPARAM vk) {
    if (msg == WM_SYSKEYDOWN) return vk == VK_DOWN || vk == VK_UP;
    if (msg != WM_KEYDOWN) return false;
    if (vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_F4) return true;
    return cb.dropped && (vk == VK_RETURN || vk == VK_ESCAPE);
}

bool part_of(const ComboBox& cb, HWND h) {
    return h == cb.hwnd || h == cb.edit || h == cb.list;
}

LRESULT CALLBACK combo_edit_proc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
    ComboBox* cb = combo_of(edit);
    if (!cb || !cb->edit_proc) return DefWindowProcA(edit, msg, wParam, lParam);
    const WNDPROC own = cb->edit_proc;
    if (is_combo_key(*cb, msg, wParam)) {
        if (msg == WM_SYSKEYDOWN)
            combo_toggle(*cb, true);
        else
            combo_key(*cb, wParam);
        return 0;
    }
    if (msg == WM_CHAR && cb->dropped && (wParam == '\r' || wParam == 0x1B)) return 0;
    if (msg == WM_GETDLGCODE) {
        LRESULT code = CallWindowProcA(own, edit, msg, wParam, lParam);
        auto* m = reinterpret_cast<const MSG*>(lParam);
        if (m && m->message == WM_KEYDOWN && is_combo_key(*cb, m->message, m->wParam))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    if (msg == WM_SETFOCUS) {
        const LRESULT r = CallWindowProcA(own, edit, msg, wParam, lParam);
        if (!cb->focused) {
            cb->focused = true;
            combo_notify(*cb, CBN_SETFOCUS);
        }
        return r;
    }
    if (msg == WM_KILLFOCUS) {
        const LRESULT r = CallWindowProcA(own, edit, msg, wParam, lParam);
        if (cb->focused && !part_of(*cb, HWND(wParam))) {
            cb->focused = false;
            combo_focus_lost(*cb);
        }
        return r;
    }
    return CallWindowProcA(own, edit, msg, wParam, lParam);
}

void set_edit_text(ComboBox& cb, const char* text, bool select_all) {
    cb.setting_text = true;
    SetWindowTextA(cb.edit, text);
    SendMessageA(cb.edit, EM_SETSEL, 0, select_all ? -1 : 0);
    cb.setting_text = false;
}

} // namespace

bool create_combo_edit(ComboBox& cb, const CREATESTRUCTA& cs) {
    DWORD style = WS_CHILD | WS_VISIBLE | ES_NOHIDESEL;
    if (cs.style & CBS_AUTOHSCROLL) style |= ES_AUTOHSCROLL;
    const RECT r = combo_edit_rect(cb);
    cb.edit =
        CreateWindowExA(0, "Edit", "", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                        cb.hwnd, HMENU(uintptr_t(kComboEditId)), cs.hInstance, nullptr);
    if (!cb.edit) return false;
    cb.edit_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(cb.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(combo_edit_proc)));
    return true;
}

void combo_edit_show_selection(ComboBox& cb) {
    if (!cb.edit) return;
    const int i = cb.cur();
    if (i < 0) return;
    const LRESULT n = cb.to_list(LB_GETTEXTLEN, WPARAM(i));
    if (n < 0) return;
    std::string text(size_t(n) + 1, '\0');
    cb.to_list(LB_GETTEXT, WPARAM(i), LPARAM(text.data()));
    set_edit_text(cb, text.c_str(), true);
}

void combo_edit_command(ComboBox& cb, WORD code) {
    if (cb.setting_text) return;
    if (code == EN_UPDATE) combo_notify(cb, CBN_EDITUPDATE);
    if (code != EN_CHANGE) return;
    combo_notify(cb, CBN_EDITCHANGE);
    cb.to_list(LB_SETCURSEL, WPARAM(-1));
}

bool combo_edit_message(ComboBox& cb, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& out) {
    switch (msg) {
    case WM_SETTEXT:
        if (!cb.edit) return false;
        set_edit_text(cb, lParam ? reinterpret_cast<const char*>(lParam) : "", false);
        out = TRUE;
        return true;
    case CB_LIMITTEXT:
        if (cb.edit) SendMessageA(cb.edit, EM_LIMITTEXT, wParam, 0);
        out = TRUE;
        return true;
    case CB_GETEDITSEL:
        // No edit in a drop-down list.
        out = cb.edit ? SendMessageA(cb.edit, EM_GETSEL, wParam, lParam) : CB_ERR;
        return true;
    case CB_SETEDITSEL: {
        if (!cb.edit) {
            out = CB_ERR;
            return true;
        }
        // A start of -1 takes the selection away.
        const int start = short(LOWORD(lParam)), end = short(HIWORD(lParam));
        if (start == -1)
            SendMessageA(cb.edit, EM_SETSEL, WPARAM(-1), 0);
        else
            SendMessageA(cb.edit, EM_SETSEL, WPARAM(start), LPARAM(end));
        out = TRUE;
        return true;
    }
    }
    return false;
}

} // namespace emu::user
