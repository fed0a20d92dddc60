// The keyboard cues (WM_CHANGEUISTATE, WM_UPDATEUISTATE, WM_QUERYUISTATE): whether focus
// rectangles (UISF_HIDEFOCUS) and mnemonic underlines (UISF_HIDEACCEL) are hidden. A child
// passes a change up to its top-level window, which, when the change changes anything,
// sends WM_UPDATEUISTATE to itself; that sets each window's flags and goes down to every
// child. Observed under Wine: the cues start shown, so a dialog shows its focus rectangle
// and underlines before any key is pressed.
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

constexpr WORD kCueFlags = UISF_HIDEFOCUS | UISF_HIDEACCEL;

WORD applied(WORD flags, WPARAM wParam) {
    const WORD which = HIWORD(wParam) & kCueFlags;
    switch (LOWORD(wParam)) {
    case UIS_SET:
        return WORD(flags | which);
    case UIS_CLEAR:
    case UIS_INITIALIZE:
        return WORD(flags & ~which);
    }
    return flags;
}

} // namespace

LRESULT ui_state_message(HWND hwnd, UINT msg, WPARAM wParam) {
    Window* w = find(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_QUERYUISTATE:
        return w->ui_state;
    case WM_CHANGEUISTATE:
        if (w->is_child() && w->parent) return SendMessageA(w->parent, msg, wParam, 0);
        if (applied(w->ui_state, wParam) != w->ui_state)
            SendMessageA(hwnd, WM_UPDATEUISTATE, wParam, 0);
        return 0;
    case WM_UPDATEUISTATE: {
        w->ui_state = applied(w->ui_state, wParam);
        const std::vector<HWND> children = w->children;
        for (HWND c : children)
            SendMessageA(c, WM_UPDATEUISTATE, wParam, 0);
        return 0;
    }
    }
    return 0;
}

} // namespace emu::user
