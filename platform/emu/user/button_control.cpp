// The "Button" class: push buttons, check boxes, radio buttons, group boxes and owner-drawn
// buttons. The mouse or the space bar pushes a button in: it captures the mouse, the
// pushed look follows the pointer in and out, and releasing inside clicks it (automatic
// kinds change their check first, then the parent hears BN_CLICKED). Check boxes and radio
// buttons keep their check in the low bits of the state; a radio button checked gets
// WS_TABSTOP and loses it unchecked, so Tab reaches the checked one of its group.
#include "emu/user/control_paint.h"
#include "emu/user/button_state.h"
#include "emu/user/system_classes.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

bool is_check_kind(DWORD type) {
    switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return true;
    }
    return false;
}

bool is_radio(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void notify_parent(HWND hwnd, WORD code) {
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), LPARAM(hwnd));
}

bool wants_focus_notes(HWND hwnd) {
    return (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY) != 0;
}

void set_check(HWND hwnd, WPARAM check) {
    const DWORD type = button_type(hwnd);
    if (!is_check_kind(type)) return;
    UINT value = UINT(check) & 3;
    if (type != BS_3STATE && type != BS_AUTO3STATE && value == BST_INDETERMINATE)
        value = BST_CHECKED;
    if (is_radio(type)) {
        const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
        SetWindowLongA(hwnd, GWL_STYLE, value ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
    const UINT state = button_state(hwnd);
    if ((state & 3) == value) return;
    set_button_state(hwnd, (state & ~3u) | value);
    repaint_button(hwnd, ODA_SELECT);
}

void set_pushed(HWND hwnd, bool pushed) {
    const UINT state = button_state(hwnd);
    if (((state & BST_PUSHED) != 0) == pushed) return;
    set_button_state(hwnd, pushed ? state | BST_PUSHED : state & ~UINT(BST_PUSHED));
    repaint_button(hwnd, ODA_SELECT);
}

// An automatic radio button checked by a click unchecks the automatic radio buttons of
// its group.
void uncheck_group_radios(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    HWND start = GetNextDlgGroupItem(parent, hwnd, TRUE);
    HWND h = start;
    do {
        if (!h) break;
        if (h != hwnd && button_type(h) == BS_AUTORADIOBUTTON)
            SendMessageA(h, BM_SETCHECK, BST_UNCHECKED, 0);
        h = GetNextDlgGroupItem(parent, h, FALSE);
    } while (h != start);
}

void click(HWND hwnd) {
    const UINT check = button_state(hwnd) & 3;
    switch (button_type(hwnd)) {
    case BS_AUTOCHECKBOX:
        SendMessageA(hwnd, BM_SETCHECK, check ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE:
        SendMessageA(hwnd, BM_SETCHECK, (check + 1) % 3, 0);
        break;
    case BS_AUTORADIOBUTTON:
        SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        uncheck_group_radios(hwnd);
        break;
    }
    notify_parent(hwnd, BN_CLICKED);
}

void start_tracking(HWND hwnd) {
    set_button_state(hwnd, button_state(hwnd) | kButtonTracking);
    SetCapture(hwnd);
    set_pushed(hwnd, true);
}

// The mouse button or the space bar went up: a click when the button was still pushed in.
void finish_tracking(HWND hwnd) {
    const UINT state = button_state(hwnd);
    if (!(state & kButtonTracking)) return;
    set_button_state(hwnd, state & ~kButtonTracking);
    const bool inside = (state & BST_PUSHED) != 0;
    set_pushed(hwnd, false);
    if (GetCapture() == hwnd) ReleaseCapture();
    if (inside && IsWindow(hwnd)) click(hwnd);
}

void cancel_tracking(HWND hwnd) {
    const UINT state = button_state(hwnd);
    if (!(state & kButtonTracking)) return;
    set_button_state(hwnd, state & ~kButtonTracking);
    set_pushed(hwnd, false);
}

void on_focus(HWND hwnd, bool gained) {
    const UINT state = button_state(hwnd);
    set_button_state(hwnd, gained ? state | BST_FOCUS : state & ~UINT(BST_FOCUS));
    if (!gained) {
        if (GetCapture() == hwnd && (state & kButtonTracking)) ReleaseCapture();
        cancel_tracking(hwnd);
    }
    repaint_button(hwnd, ODA_FOCUS);
    if (wants_focus_notes(hwnd)) notify_parent(hwnd, gained ? BN_SETFOCUS : BN_KILLFOCUS);
    // An automatic radio button reached by the keyboard is checked as if clicked.
    if (gained && button_type(hwnd) == BS_AUTORADIOBUTTON && GetCapture() != hwnd &&
        !(button_state(hwnd) & BST_CHECKED))
        click(hwnd);
}

LRESULT dialog_code(HWND hwnd) {
    switch (button_type(hwnd)) {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    }
    return DLGC_BUTTON;
}

LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paint_button(hwnd, dc, ODA_DRAWENTIRE);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        if (button_type(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
        break;
    case WM_LBUTTONDBLCLK: {
        const DWORD type = button_type(hwnd);
        if (is_radio(type) || wants_focus_notes(hwnd) || type == BS_OWNERDRAW) {
            notify_parent(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        [[fallthrough]];
    }
    case WM_LBUTTONDOWN:
        // The capture comes first: an automatic radio button then knows the focus it
        // gets is the mouse's and leaves the click to the button's release.
        set_button_state(hwnd, button_state(hwnd) | kButtonTracking);
        SetCapture(hwnd);
        SetFocus(hwnd);
        if (IsWindow(hwnd)) set_pushed(hwnd, true);
        return 0;
    case WM_MOUSEMOVE:
        if ((button_state(hwnd) & kButtonTracking) && GetCapture() == hwnd) {
            RECT r;
            GetClientRect(hwnd, &r);
            set_pushed(hwnd, PtInRect(&r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        }
        return 0;
    case WM_LBUTTONUP:
        finish_tracking(hwnd);
        return 0;
    case WM_CAPTURECHANGED:
        if (HWND(lParam) != hwnd) cancel_tracking(hwnd);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !(HIWORD(lParam) & KF_REPEAT) &&
            !(button_state(hwnd) & kButtonTracking))
            start_tracking(hwnd);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE) finish_tracking(hwnd);
        return 0;
    case WM_SETFOCUS:
        on_focus(hwnd, true);
        return 0;
    case WM_KILLFOCUS:
        on_focus(hwnd, false);
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE:
        return dialog_code(hwnd);
    case BM_GETCHECK:
        return is_check_kind(button_type(hwnd)) ? button_state(hwnd) & 3 : 0;
    case BM_SETCHECK:
        set_check(hwnd, wParam);
        return 0;
    case BM_GETSTATE:
        return button_state(hwnd) & (3 | BST_PUSHED | BST_FOCUS);
    case BM_SETSTATE:
        set_pushed(hwnd, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
        SetWindowLongA(hwnd, GWL_STYLE, LONG((style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case BM_CLICK:
        SendMessageA(hwnd, WM_LBUTTONDOWN, 0, 0);
        SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    }
    LRESULT result = 0;
    if (handle_text_and_font(hwnd, msg, wParam, lParam, kButtonFontSlot, &result)) return result;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

void register_button_class() {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW | CS_PARENTDC | CS_GLOBALCLASS;
    wc.lpfnWndProc = button_proc;
    wc.cbWndExtra = kButtonExtraBytes;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "Button";
    RegisterClassA(&wc);
}

} // namespace emu::user
