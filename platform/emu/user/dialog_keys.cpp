// IsDialogMessage: the dialog manager's keyboard. For a message to the dialog or one of its
// descendants (anything else is not taken), observed under Wine:
//   WM_KEYDOWN, WM_CHAR: WM_GETDLGCODE (wParam the key, lParam the MSG) to the message's
//     window; a control that wants all keys (or this message) gets it as it is.
//   Tab (unless DLGC_WANTTAB): WM_NEXTDLGCTL to the dialog, Shift+Tab backwards.
//   Arrows (unless DLGC_WANTARROWS): the next (right, down) or previous (left, up) control
//     of the focus's group gets the focus through WM_NEXTDLGCTL.
//   Escape: WM_COMMAND IDCANCEL sent to the dialog (lParam: the IDCANCEL control, NULL
//     without one); the key message itself is not dispatched.
//   Enter: a focused button with the default look is pressed; else DM_GETDEFID, then
//     WM_COMMAND with the default id when its control is enabled (IDOK when the answer
//     has no DC_HASDEFID).
//   WM_CHAR (unless DLGC_WANTCHARS) and WM_SYSCHAR: a mnemonic. Each control is asked
//     WM_GETDLGCODE (0, 0) (the dialog first when it is the message's window); the first
//     button or static after the focus, wrapping, whose '&' letter matches is used: a
//     button is clicked (BM_CLICK), a static or group box hands the focus to the next tab
//     stop after it. Without a match the message is dispatched.
//   Navigation keys show the focus rectangles, Alt the underlines (WM_CHANGEUISTATE).
//   Everything else for the dialog is translated and dispatched; the answer is TRUE.
#include "emu/user/control_text.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

using namespace emu;
using namespace emu::user;

namespace {

void send_command(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

void show_cues(HWND dialog, WORD flags) {
    SendMessageA(dialog, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, flags), 0);
}

bool shift_down() {
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

bool is_static(HWND h) {
    char name[8] = {};
    GetClassNameA(h, name, sizeof name);
    return strcasecmp(name, "Static") == 0;
}

// The control after `control` that can take the focus and is not a static.
HWND next_after_label(HWND dialog, HWND control) {
    HWND h = GetNextDlgTabItem(dialog, control, FALSE);
    return h == control ? nullptr : h;
}

// The mnemonic's control: buttons and statics, visible and enabled, from after the focus
// round to it.
bool take_mnemonic(HWND dialog, HWND target, char letter) {
    if (target == dialog) SendMessageA(dialog, WM_GETDLGCODE, 0, 0);
    Window* d = find(dialog);
    if (!d) return false;
    const std::vector<HWND> controls = d->children;
    std::vector<LRESULT> codes;
    for (HWND h : controls)
        codes.push_back(SendMessageA(h, WM_GETDLGCODE, 0, 0));
    const char wanted = char(std::tolower(static_cast<unsigned char>(letter)));
    if (!wanted) return false;
    auto at = std::find(controls.begin(), controls.end(), GetFocus());
    const size_t n = controls.size();
    const size_t start = at == controls.end() ? n - 1 : size_t(at - controls.begin());
    for (size_t step = 1; step <= n; ++step) {
        const size_t i = (start + step) % n;
        HWND h = controls[i];
        Window* c = find(h);
        if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) continue;
        if (!(codes[i] & (DLGC_BUTTON | DLGC_STATIC))) continue;
        if ((codes[i] & DLGC_STATIC) && is_static(h) && (c->style & SS_NOPREFIX)) continue;
        if (mnemonic_of(c->text) != wanted) continue;
        if (codes[i] & DLGC_STATIC) {
            if (HWND next = next_after_label(dialog, h))
                SendMessageA(dialog, WM_NEXTDLGCTL, WPARAM(next), TRUE);
        } else {
            SendMessageA(h, BM_CLICK, 0, 0);
        }
        return true;
    }
    return false;
}

void move_in_group(HWND dialog, bool previous) {
    HWND focus = GetFocus();
    if (!focus || !IsChild(dialog, focus)) return;
    HWND next = GetNextDlgGroupItem(dialog, focus, previous);
    if (next && next != focus) SendMessageA(dialog, WM_NEXTDLGCTL, WPARAM(next), TRUE);
}

void press_enter(HWND dialog) {
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus) &&
        (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
        send_command(dialog, GetDlgCtrlID(focus));
        return;
    }
    const DWORD def = DWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0));
    if (HIWORD(def) != DC_HASDEFID) {
        send_command(dialog, IDOK);
        return;
    }
    HWND control = GetDlgItem(dialog, LOWORD(def));
    if (control && !IsWindowEnabled(control)) return;
    send_command(dialog, LOWORD(def));
}

// TRUE when the key was the dialog's own business and nothing more is to be done.
bool handle_key(HWND dialog, const MSG& msg) {
    MSG copy = msg;
    const LRESULT code = SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, LPARAM(&copy));
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
    if (msg.message == WM_CHAR)
        return !(code & DLGC_WANTCHARS) && take_mnemonic(dialog, msg.hwnd, char(msg.wParam));
    switch (msg.wParam) {
    case VK_ESCAPE:
        send_command(dialog, IDCANCEL);
        return true;
    case VK_RETURN:
        press_enter(dialog);
        return true;
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        show_cues(dialog, UISF_HIDEFOCUS);
        SendMessageA(dialog, WM_NEXTDLGCTL, shift_down(), 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        show_cues(dialog, UISF_HIDEFOCUS);
        move_in_group(dialog, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        return true;
    }
    return false;
}

} // namespace

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (!msg || !find(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    bool done = false;
    if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)
        done = handle_key(dialog, *msg);
    else if (msg->message == WM_SYSKEYDOWN && msg->wParam == VK_MENU)
        show_cues(dialog, UISF_HIDEACCEL);
    else if (msg->message == WM_SYSCHAR)
        done = take_mnemonic(dialog, msg->hwnd, char(msg->wParam));
    if (!done && find(msg->hwnd)) {
        TranslateMessage(msg);
        DispatchMessageA(msg);
    }
    return TRUE;
}
