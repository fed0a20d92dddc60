// The default push button. The dialog's default id (DM_SETDEFID; IDOK until set) names the
// button Enter presses. While the focus is on a push button that button looks like the
// default one (BS_DEFPUSHBUTTON) and Enter presses it; when the focus leaves push buttons
// the default id's button gets the look back.
#include "emu/user/dialog_default_button.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

LRESULT code_of(HWND h) {
    return h ? SendMessageA(h, WM_GETDLGCODE, 0, 0) : 0;
}

bool is_push(LRESULT code) {
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void set_push_style(HWND h, DWORD style) {
    if (h) SendMessageA(h, BM_SETSTYLE, style, TRUE);
}

// Gives `button` the default look, taking it from every other push button.
void move_default_look(HWND dialog, HWND button) {
    Window* d = find(dialog);
    if (!d) return;
    const std::vector<HWND> controls = d->children;
    for (HWND h : controls)
        if (h != button && (code_of(h) & DLGC_DEFPUSHBUTTON)) set_push_style(h, BS_PUSHBUTTON);
    if (button && (code_of(button) & DLGC_UNDEFPUSHBUTTON))
        set_push_style(button, BS_DEFPUSHBUTTON);
}

WORD stored_id(HWND dialog) {
    Window* d = find(dialog);
    return d && d->dialog ? d->dialog->default_id : 0;
}

// The focus moved to `to`: the default look goes with it, or back to the default id's.
void focus_moved(HWND dialog, HWND to) {
    if (is_push(code_of(to))) {
        move_default_look(dialog, to);
        return;
    }
    HWND def = GetDlgItem(dialog, LOWORD(get_default_id(dialog)));
    if (def && is_push(code_of(def))) move_default_look(dialog, def);
}

} // namespace

LRESULT next_dialog_control(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND to = nullptr;
    if (LOWORD(lParam)) {
        to = reinterpret_cast<HWND>(wParam);
    } else {
        HWND focus = GetFocus();
        if (focus && !IsChild(dialog, focus)) focus = nullptr;
        to = GetNextDlgTabItem(dialog, focus, wParam != 0);
    }
    if (!to || !IsChild(dialog, to)) return 0;
    SetFocus(to);
    // An edit control reached by the keyboard has all its text selected (EM_SETSEL).
    if (code_of(to) & DLGC_HASSETSEL) SendMessageA(to, 0x00B1, 0, -1);
    focus_moved(dialog, to);
    return 0;
}

LRESULT get_default_id(HWND dialog) {
    if (WORD id = stored_id(dialog)) return MAKELONG(id, DC_HASDEFID);
    // No default push button: Enter means IDOK.
    return MAKELONG(IDOK, DC_HASDEFID);
}

LRESULT set_default_id(HWND dialog, WORD id) {
    Window* d = find(dialog);
    if (!d || !d->dialog) return FALSE;
    d->dialog->default_id = id;
    HWND button = GetDlgItem(dialog, id);
    if (!is_push(code_of(GetFocus())) || !IsChild(dialog, GetFocus()))
        move_default_look(dialog, is_push(code_of(button)) ? button : nullptr);
    return TRUE;
}

} // namespace emu::user
