// The dialog manager: dialogs from in-memory templates, dialog units, DefDlgProc and
// EndDialog. Observed under Wine: the dialog procedure first hears of its window at
// WM_INITDIALOG (lParam = the init parameter); a WS_VISIBLE dialog is shown after it;
// a template naming an unregistered class, or a null template, gives NULL; DefDlgProc
// turns WM_CLOSE into a posted WM_COMMAND IDCANCEL whose lParam is the IDCANCEL control
// (NULL without one); its WM_ERASEBKGND asks the dialog for WM_CTLCOLORDLG (wParam = the
// DC, lParam = the dialog); EndDialog enables the owner and hides the dialog, and fails
// for a window that is not a dialog. A DS_SETFONT template's font sets its dialog units.
// WM_INITDIALOG's wParam is the dialog's first control (focus.cpp); a TRUE answer gives it
// the focus.
#include "emu/host.h"
#include "emu/user/create_window.h"
#include "emu/user/dialog_default_button.h"
#include "emu/user/dialog_template.h"
#include "emu/user/dialog_units.h"
#include "emu/user/user_state.h"

#include <algorithm>

namespace emu::user {

namespace {

RECT to_pixels(SIZE units, short x, short y, short cx, short cy) {
    return dialog_to_pixels(units, RECT{x, y, x + cx, y + cy});
}

std::string class_of(const NameOrOrdinal& n, bool control) {
    if (!n.present) return std::string();
    if (!n.ordinal) return n.text;
    if (!control) return "#" + std::to_string(n.ordinal);
    // The predefined control classes by their ordinals.
    static const char* const names[] = {"Button",  "Edit",      "Static",
                                        "ListBox", "ScrollBar", "ComboBox"};
    if (n.ordinal >= 0x80 && n.ordinal <= 0x85) return names[n.ordinal - 0x80];
    return "#" + std::to_string(n.ordinal);
}

POINT placement(const DialogTemplate& t, const RECT& px, HWND parent) {
    POINT at{px.left, px.top};
    if (t.style & DS_CENTER) {
        RECT area = emu::host().work_area();
        if (parent) GetWindowRect(top_level_of(parent), &area);
        const int w = px.right - px.left, h = px.bottom - px.top;
        return POINT{area.left + (area.right - area.left - w) / 2,
                     area.top + (area.bottom - area.top - h) / 2};
    }
    // Positions count from the owner's client area unless DS_ABSALIGN.
    if (parent && !(t.style & (DS_ABSALIGN | WS_CHILD))) ClientToScreen(parent, &at);
    if (t.style & WS_CHILD) return at;
    // A pop-up dialog comes up on the screen (not the work area), its far edges a dialog
    // frame's width (3) inside, its near ones at least at the screen's corner; one too
    // big for the screen keeps its size at the corner. Observed under Wine.
    constexpr int kDialogFrame = 3;
    const RECT screen = emu::host().screen_rect();
    const int w = px.right - px.left, h = px.bottom - px.top;
    if (at.x + w > screen.right) at.x = screen.right - w - kDialogFrame;
    if (at.y + h > screen.bottom) at.y = screen.bottom - h - kDialogFrame;
    at.x = std::max(at.x, LONG(screen.left));
    at.y = std::max(at.y, LONG(screen.top));
    return at;
}

bool create_items(HWND dialog, const DialogTemplate& t, SIZE units, HINSTANCE instance,
                  HFONT font) {
    for (const DialogItemTemplate& item : t.items) {
        const std::string cls = class_of(item.class_name, true);
        const RECT px = to_pixels(units, item.x, item.y, item.cx, item.cy);
        CreateRequest r;
        r.ex_style = item.ex_style;
        r.class_name = cls.c_str();
        r.title = item.title.ordinal ? "" : item.title.text.c_str();
        r.style = item.style | WS_CHILD;
        r.x = px.left, r.y = px.top, r.cx = px.right - px.left, r.cy = px.bottom - px.top;
        r.parent = dialog;
        r.menu = reinterpret_cast<HMENU>(uintptr_t(item.id));
        r.instance = instance;
        HWND control = create_window(r);
        if (!control) return false;
        if (font) SendMessageA(control, WM_SETFONT, WPARAM(font), 0);
        // A BS_DEFPUSHBUTTON in the template makes its id the dialog's default.
        if (find(control) && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            if (Window* d = find(dialog); d && d->dialog) d->dialog->default_id = item.id;
        if (!find(dialog)) return false;
    }
    return true;
}

HFONT make_template_font(const DialogTemplate& t) {
    if (!(t.style & DS_SETFONT)) return nullptr;
    return CreateFontA(-MulDiv(t.point_size, 96, 72), 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, 0, 0, 0, 0, t.face_name.c_str());
}

bool returns_value_directly(UINT msg) {
    return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_INITDIALOG;
}

LRESULT erase_dialog(HWND hwnd, HDC dc) {
    auto brush =
        reinterpret_cast<HBRUSH>(SendMessageA(hwnd, WM_CTLCOLORDLG, WPARAM(dc), LPARAM(hwnd)));
    Window* w = find(hwnd);
    if (!w) return 1;
    if (!brush) brush = reinterpret_cast<HBRUSH>(GetClassLongPtrA(hwnd, GCLP_HBRBACKGROUND));
    if (!brush) brush = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
    fill_background(dc, client_rect(*w), brush);
    return 1;
}

} // namespace

} // namespace emu::user

using namespace emu;
using namespace emu::user;

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA tpl, HWND parent, DLGPROC proc,
                                LPARAM init) {
    std::optional<DialogTemplate> t = parse_dialog_template(tpl);
    if (!t) return nullptr;
    const std::string cls = t->class_name.present ? class_of(t->class_name, false) : "#32770";
    if (!find_class(cls.c_str())) return nullptr;
    if (parent && !find(parent)) return nullptr;

    const SIZE units = (t->style & DS_SETFONT) ? dialog_units_of_font(t->point_size, t->face_name)
                                               : system_dialog_units();
    const RECT px = to_pixels(units, t->x, t->y, t->cx, t->cy);
    const POINT at = placement(*t, px, parent);
    CreateRequest r;
    r.ex_style = t->ex_style;
    r.class_name = cls.c_str();
    r.title = t->title.c_str();
    // Every dialog gets the 3-D look, and its style says so (as under Wine).
    r.style = (t->style | DS_3DLOOK) & ~WS_VISIBLE;
    r.x = at.x, r.y = at.y, r.cx = px.right - px.left, r.cy = px.bottom - px.top;
    r.parent = parent;
    r.instance = instance;
    r.param = reinterpret_cast<LPVOID>(init);
    r.dialog = true;
    HWND hwnd = create_window(r);
    HFONT font = make_template_font(*t);
    if (!hwnd) {
        if (font) DeleteObject(font);
        return nullptr;
    }
    SetWindowLongPtrA(hwnd, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (Window* w = find(hwnd); w && w->dialog) {
        w->dialog->units = units;
        w->dialog->template_font = font;
    }
    // The dialog hears of its font before its controls are made, each control right after
    // it is made.
    if (font && find(hwnd)) SendMessageA(hwnd, WM_SETFONT, WPARAM(font), 0);
    if (!find(hwnd) || !create_items(hwnd, *t, units, instance, font)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    HWND first = first_dialog_control(hwnd);
    // TRUE from WM_INITDIALOG: the system focuses the control it named, which activates
    // the dialog before it is shown (observed under Wine).
    if (SendMessageA(hwnd, WM_INITDIALOG, WPARAM(first), init) && find(first) &&
        IsChild(hwnd, first))
        SetFocus(first);
    Window* w = find(hwnd);
    if (!w) return nullptr;
    if ((t->style & WS_VISIBLE) && !(w->dialog && w->dialog->ended))
        ShowWindow(hwnd, SW_SHOWNORMAL);
    return find(hwnd) ? hwnd : nullptr;
}

BOOL EndDialog(HWND hwnd, INT_PTR result) {
    Window* w = find(hwnd);
    if (!w || !w->dialog) return FALSE;
    w->dialog->ended = true;
    w->dialog->result = result;
    if (HWND owner = w->owner) EnableWindow(owner, TRUE);
    if (find(hwnd))
        set_window_pos(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Wakes a modal loop waiting for messages.
    PostMessageA(hwnd, WM_NULL, 0, 0);
    return TRUE;
}

LRESULT DefDlgProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!find(hwnd)) return 0;
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(hwnd, DWLP_DLGPROC));
    const INT_PTR handled = proc ? proc(hwnd, msg, wParam, lParam) : 0;
    if (!find(hwnd)) return handled;
    if (handled)
        return returns_value_directly(msg) ? handled : GetWindowLongPtrA(hwnd, DWLP_MSGRESULT);
    switch (msg) {
    case WM_ERASEBKGND:
        return erase_dialog(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_CLOSE:
        PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     LPARAM(GetDlgItem(hwnd, IDCANCEL)));
        return 0;
    case WM_INITDIALOG:
        return 0;
    case WM_SETFONT:
        if (Window* w = find(hwnd); w && w->dialog)
            w->dialog->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT: {
        Window* w = find(hwnd);
        return w && w->dialog ? LRESULT(w->dialog->font) : 0;
    }
    case WM_NCDESTROY:
        if (Window* w = find(hwnd); w && w->dialog && w->dialog->template_font) {
            DeleteObject(w->dialog->template_font);
            w->dialog->template_font = nullptr;
        }
        break;
    case DM_GETDEFID:
        return get_default_id(hwnd);
    case DM_SETDEFID:
        return set_default_id(hwnd, WORD(wParam));
    case WM_NEXTDLGCTL:
        return next_dialog_control(hwnd, wParam, lParam);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
