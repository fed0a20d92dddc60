// IsDialogMessage: the dialog manager's keyboard. Observed under Wine for a message to
// the dialog or one of its descendants (anything else is not taken):
//   WM_KEYDOWN, WM_CHAR: WM_GETDLGCODE (wParam the key, lParam the MSG) to the message's
//     window; a control that wants all keys gets the message as it is.
//   WM_KEYDOWN VK_ESCAPE: WM_COMMAND IDCANCEL sent to the dialog (lParam: the IDCANCEL
//     control, NULL without one); the key message itself is not dispatched.
//   WM_KEYDOWN VK_RETURN: DM_GETDEFID, then WM_COMMAND with the default id (IDOK unless
//     the answer carries DC_HASDEFID and another id).
//   WM_CHAR, WM_SYSCHAR: a look for a mnemonic asks WM_GETDLGCODE (0, 0) of the dialog (when
//     it is the message's window) and of each control; the kit's have none, so the
//     message is then dispatched.
//   Everything else for the dialog is translated and dispatched; the answer is TRUE.
#include "emu/user/user_state.h"

using namespace emu;
using namespace emu::user;

namespace {

void send_command(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

void ask_for_mnemonics(HWND dialog, HWND target) {
    if (target == dialog) SendMessageA(dialog, WM_GETDLGCODE, 0, 0);
    Window* d = find(dialog);
    if (!d) return;
    std::vector<HWND> controls = d->children;
    for (HWND h : controls)
        SendMessageA(h, WM_GETDLGCODE, 0, 0);
}

// TRUE when the key was the dialog's own business and nothing more is to be done.
bool handle_key(HWND dialog, const MSG& msg) {
    MSG copy = msg;
    const LRESULT code = SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, LPARAM(&copy));
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
        send_command(dialog, IDCANCEL);
        return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        const DWORD def = DWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0));
        send_command(dialog, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
        return true;
    }
    if (msg.message == WM_CHAR && !(code & DLGC_WANTCHARS)) ask_for_mnemonics(dialog, msg.hwnd);
    return false;
}

} // namespace

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (!msg || !find(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    bool done = false;
    if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)
        done = handle_key(dialog, *msg);
    else if (msg->message == WM_SYSCHAR)
        ask_for_mnemonics(dialog, msg->hwnd);
    if (!done && find(msg->hwnd)) {
        TranslateMessage(msg);
        DispatchMessageA(msg);
    }
    return TRUE;
}
