// The COMBOBOX control: a field, a button and a list that drops below it as a top-level
// window of class "ComboLBox" (CBS_DROPDOWNLIST, CBS_DROPDOWN), or a list always shown
// below the field as a child (CBS_SIMPLE). The drop-down list's field shows the selected
// item; the other styles' field is an EDIT child (combo_box_edit.cpp).
// Notifications in Wine's order (observed under Wine):
// - arrows or a character while closed: CBN_SELENDOK, CBN_SELCHANGE;
// - opening (F4, Alt+Down, a click, CB_SHOWDROPDOWN): CBN_DROPDOWN, then the list shows;
// - arrows while open: CBN_SELCHANGE; Enter: CBN_SELENDOK, CBN_CLOSEUP; Escape or a
//   click elsewhere: CBN_SELENDCANCEL, CBN_CLOSEUP; a click on an item: CBN_SELENDOK,
//   CBN_CLOSEUP, CBN_SELCHANGE;
// - losing the focus: CBN_SELENDCANCEL (and CBN_CLOSEUP when open), CBN_KILLFOCUS.
// The field is the list's item height and 4 pixels more, inside a 2-pixel sunken edge;
// the button is SM_CXVSCROLL wide; the list drops to the height the window was created
// with, shrunk to whole items.
#include "emu/user/combo_box.h"

#include "emu/user/combo_box_state.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cstring>

namespace emu::user {

namespace {

constexpr int kEdge = 2;

ComboBox* get(HWND hwnd) {
    return reinterpret_cast<ComboBox*>(GetWindowLongPtrA(hwnd, 0));
}

void notify(ComboBox& cb, int code) {
    const int id = int(GetWindowLongPtrA(cb.hwnd, GWLP_ID));
    SendMessageA(GetParent(cb.hwnd), WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)), LPARAM(cb.hwnd));
}

int field_height(const ComboBox& cb) {
    return combo_field_height(cb);
}

// The field and its edge: the whole client area but a simple combo box's list.
RECT field_rect(const ComboBox& cb) {
    RECT c;
    GetClientRect(cb.hwnd, &c);
    if (cb.simple()) c.bottom = std::min<LONG>(c.bottom, field_height(cb) + 2 * kEdge);
    return c;
}

RECT button_rect(const ComboBox& cb) {
    const RECT c = field_rect(cb);
    if (cb.simple()) return RECT{c.right - kEdge, kEdge, c.right - kEdge, kEdge};
    return RECT{c.right - kEdge - GetSystemMetrics(SM_CXVSCROLL), kEdge, c.right - kEdge,
                c.bottom - kEdge};
}

RECT item_rect(const ComboBox& cb) {
    const RECT c = field_rect(cb);
    return RECT{kEdge, kEdge, button_rect(cb).left, c.bottom - kEdge};
}

void fill(HDC dc, int l, int t, int r, int b, COLORREF color) {
    RECT rc{l, t, r, b};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

void ring(HDC dc, RECT& r, int top_left, int bottom_right) {
    fill(dc, r.left, r.top, r.right - 1, r.top + 1, GetSysColor(top_left));
    fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, GetSysColor(top_left));
    fill(dc, r.right - 1, r.top, r.right, r.bottom, GetSysColor(bottom_right));
    fill(dc, r.left, r.bottom - 1, r.right, r.bottom, GetSysColor(bottom_right));
    InflateRect(&r, -1, -1);
}

void draw_button(HDC dc, const RECT& r) {
    fill(dc, r.left, r.top, r.right, r.bottom, GetSysColor(COLOR_3DDKSHADOW));
    fill(dc, r.left, r.top, r.right - 1, r.bottom - 1, GetSysColor(COLOR_3DLIGHT));
    fill(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, GetSysColor(COLOR_BTNSHADOW));
    fill(dc, r.left + 1, r.top + 1, r.right - 2, r.bottom - 2, GetSysColor(COLOR_BTNHIGHLIGHT));
    fill(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, GetSysColor(COLOR_BTNFACE));
    // The down glyph as the scroll bar's: min(w, h) / 4 rows from one before the middle.
    const int w = r.right - r.left, h = r.bottom - r.top, depth = std::min(w, h) / 4;
    for (int i = 0; i < depth; ++i) {
        const int half = depth - 1 - i, y = r.top + h / 2 - 1 + i, x = r.left + w / 2;
        fill(dc, x - half, y, x + half + 1, y + 1, GetSysColor(COLOR_BTNTEXT));
    }
}

void paint(ComboBox& cb, HDC dc) {
    RECT edge = field_rect(cb);
    ring(dc, edge, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    ring(dc, edge, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    if (!cb.simple()) draw_button(dc, button_rect(cb));
    const RECT item = item_rect(cb);
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendMessageA(GetParent(cb.hwnd), WM_CTLCOLORLISTBOX, WPARAM(dc), LPARAM(cb.hwnd)));
    if (brush)
        FillRect(dc, &item, brush);
    else
        fill(dc, item.left, item.top, item.right, item.bottom, GetSysColor(COLOR_WINDOW));
    if (cb.edit) return; // the edit shows the text
    const int i = cb.cur();
    RECT field = item;
    InflateRect(&field, -1, -1);
    const bool highlight = cb.focused && !cb.dropped;
    if (highlight)
        fill(dc, field.left, field.top, field.right, field.bottom, GetSysColor(COLOR_HIGHLIGHT));
    if (i >= 0) {
        char text[256] = {};
        if (cb.to_list(LB_GETTEXTLEN, i) < LRESULT(sizeof text))
            cb.to_list(LB_GETTEXT, i, LPARAM(text));
        HGDIOBJ old = cb.font ? SelectObject(dc, cb.font) : nullptr;
        const COLORREF color = GetTextColor(dc);
        if (highlight) SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        const int mode = SetBkMode(dc, TRANSPARENT);
        ExtTextOutA(dc, field.left + 1, field.top + 1, ETO_CLIPPED, &field, text,
                    UINT(std::strlen(text)), nullptr);
        SetBkMode(dc, mode);
        SetTextColor(dc, color);
        if (old) SelectObject(dc, old);
    }
    if (highlight) DrawFocusRect(dc, &field);
}

void redraw(ComboBox& cb) {
    InvalidateRect(cb.hwnd, nullptr, FALSE);
}

void open(ComboBox& cb) {
    if (cb.dropped || cb.simple()) return;
    notify(cb, CBN_DROPDOWN);
    RECT w;
    GetWindowRect(cb.hwnd, &w);
    const int item = std::max(int(cb.to_list(LB_GETITEMHEIGHT)), 1);
    const int count = std::max(int(cb.to_list(LB_GETCOUNT)), 1);
    const int room = std::max(cb.drop_height - (w.bottom - w.top) - 2, item);
    const int rows = std::min(count, room / item);
    SetWindowPos(cb.list, HWND_TOPMOST, w.left, w.bottom, w.right - w.left, rows * item + 2,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    const int i = cb.cur();
    if (i >= 0) cb.to_list(LB_SETTOPINDEX, std::max(0, i - rows + 1) > 0 ? i - rows + 1 : 0);
    cb.dropped = true;
    SetCapture(cb.list);
    redraw(cb);
}

void close(ComboBox& cb, bool ok, bool by_click) {
    if (!cb.dropped) return;
    notify(cb, ok ? CBN_SELENDOK : CBN_SELENDCANCEL);
    cb.dropped = false;
    if (GetCapture() == cb.list) ReleaseCapture();
    SetWindowPos(cb.list, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    notify(cb, CBN_CLOSEUP);
    if (ok && by_click) notify(cb, CBN_SELCHANGE);
    if (ok) combo_edit_show_selection(cb);
    redraw(cb);
}

// The list's selection moved (a key, or a click on a simple combo box's list).
void selection_moved(ComboBox& cb, bool by_key) {
    if (!cb.dropped && !(cb.simple() && by_key)) notify(cb, CBN_SELENDOK);
    notify(cb, CBN_SELCHANGE);
    combo_edit_show_selection(cb);
    redraw(cb);
}

// Keys that move the selection go to the list, which tells us of a change.
bool moves_selection(WPARAM vk) {
    return vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_HOME ||
           vk == VK_END;
}

// F4 and Alt+Up or Down. Observed under Wine: closing a drop-down with an edit so
// cancels.
void toggle(ComboBox& cb, bool ok_when_closing) {
    if (cb.dropped)
        close(cb, ok_when_closing && !cb.edit, false);
    else
        open(cb);
}

void on_key(ComboBox& cb, WPARAM vk) {
    if (vk == VK_F4) {
        toggle(cb, true);
    } else if (vk == VK_RETURN && cb.dropped) {
        close(cb, true, false);
    } else if (vk == VK_ESCAPE && cb.dropped) {
        close(cb, false, false);
    } else if (moves_selection(vk)) {
        if (cb.cur() < 0 && cb.to_list(LB_GETCOUNT) > 0) {
            // Nothing chosen yet: the first key chooses the item the edit's text begins,
            // else the first (observed under Wine).
            int first = 0;
            if (cb.edit && GetWindowTextLengthA(cb.edit) > 0) {
                char text[256] = {};
                GetWindowTextA(cb.edit, text, sizeof text);
                first = std::max(0, int(cb.to_list(LB_FINDSTRING, WPARAM(-1), LPARAM(text))));
            }
            cb.to_list(LB_SETCURSEL, WPARAM(first));
            selection_moved(cb, true);
        } else {
            cb.keying = true;
            cb.to_list(WM_KEYDOWN, vk, 0);
            cb.keying = false;
        }
    }
}

LRESULT on_message(ComboBox& cb, UINT msg, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK combo_box_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cb = new ComboBox;
        cb->hwnd = hwnd;
        SetWindowLongPtrA(hwnd, 0, LONG_PTR(cb));
        // The scroll bars are the list's: the combo box itself has none (observed under
        // Wine: its style loses WS_VSCROLL and WS_HSCROLL).
        const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
        SetWindowLongA(hwnd, GWL_STYLE, style & ~(WS_VSCROLL | WS_HSCROLL));
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    ComboBox* cb = get(hwnd);
    if (!cb) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, 0, 0);
        delete cb;
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    return on_message(*cb, msg, wParam, lParam);
}

LRESULT on_message(ComboBox& cb, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = cb.hwnd;
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        cb.drop_height = cs->cy;
        DWORD list_style = WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
        if (cs->style & CBS_SORT) list_style |= LBS_SORT;
        if (cb.simple()) {
            cb.list = CreateWindowExA(WS_EX_CLIENTEDGE, "ComboLBox", "",
                                      list_style | WS_CHILD | WS_VISIBLE, 0, 0, cs->cx, cs->cy,
                                      hwnd, HMENU(uintptr_t(kComboListId)), cs->hInstance, hwnd);
        } else {
            cb.list = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ComboLBox", "",
                                      list_style | WS_POPUP | WS_BORDER, 0, 0, cs->cx,
                                      std::max(cs->cy, 1), hwnd, nullptr, cs->hInstance, hwnd);
        }
        if (!cb.list) return -1;
        if (cb.simple()) {
            // Observed under Wine: a child list (id 1000) with a client edge, from one
            // pixel above the field's bottom edge down to the combo box's bottom.
            const int top = field_height(cb) + kEdge + 1;
            SetWindowPos(cb.list, nullptr, 0, top, cs->cx, std::max(cs->cy - top, 0),
                         SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            RECT w;
            GetWindowRect(hwnd, &w);
            SetWindowPos(hwnd, nullptr, 0, 0, w.right - w.left, field_height(cb) + 2 * kEdge,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (cb.kind() != CBS_DROPDOWNLIST && !create_combo_edit(cb, *cs)) return -1;
        return 0;
    }
    case WM_DESTROY:
        if (cb.list) DestroyWindow(cb.list);
        cb.list = nullptr;
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paint(cb, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // The edit's and the list's colours are the parent's to choose.
        return SendMessageA(GetParent(hwnd), msg, wParam, lParam);
    case WM_SETFONT:
        cb.font = reinterpret_cast<HFONT>(wParam);
        cb.to_list(WM_SETFONT, wParam, lParam);
        if (cb.edit) SendMessageA(cb.edit, WM_SETFONT, wParam, lParam);
        redraw(cb);
        return 0;
    case WM_GETFONT:
        return LRESULT(cb.font);
    case WM_SETFOCUS:
        // With an edit, the focus is the edit's (which says so for the combo box).
        if (cb.edit) {
            SetFocus(cb.edit);
            return 0;
        }
        cb.focused = true;
        redraw(cb);
        notify(cb, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (cb.edit) return 0;
        cb.focused = false;
        if (cb.dropped)
            close(cb, false, false);
        else
            notify(cb, CBN_SELENDCANCEL);
        redraw(cb);
        notify(cb, CBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
        // While dropped, Enter and Escape close the list instead of the dialog.
        auto* m = reinterpret_cast<const MSG*>(lParam);
        if (cb.dropped && m && m->message == WM_KEYDOWN &&
            (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != (cb.edit ? cb.edit : hwnd)) SetFocus(hwnd);
        if (cb.dropped)
            close(cb, false, false);
        else
            open(cb);
        return 0;
    case WM_KEYDOWN:
        on_key(cb, wParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP) {
            toggle(cb, true);
            return 0;
        }
        break;
    case WM_CHAR:
        if (cb.edit)
            SendMessageA(cb.edit, WM_CHAR, wParam, lParam);
        else
            cb.to_list(WM_CHAR, wParam, lParam);
        return 0;
    case WM_COMMAND:
        // The list moved its selection by a key (or a simple combo box's list by a click).
        if (HWND(lParam) == cb.list && HIWORD(wParam) == LBN_SELCHANGE &&
            (cb.keying || cb.simple()))
            selection_moved(cb, cb.keying);
        if (cb.edit && HWND(lParam) == cb.edit) combo_edit_command(cb, HIWORD(wParam));
        return 0;
    case WM_GETTEXT: {
        if (cb.edit) return SendMessageA(cb.edit, msg, wParam, lParam);
        const int i = cb.cur();
        if (!wParam || !lParam) return 0;
        auto* out = reinterpret_cast<char*>(lParam);
        out[0] = '\0';
        if (i < 0) return 0;
        const LRESULT n = cb.to_list(LB_GETTEXTLEN, i);
        if (n < 0 || size_t(n) >= wParam) return 0;
        return cb.to_list(LB_GETTEXT, i, lParam);
    }
    case WM_GETTEXTLENGTH: {
        if (cb.edit) return SendMessageA(cb.edit, msg, wParam, lParam);
        const int i = cb.cur();
        return i < 0 ? 0 : cb.to_list(LB_GETTEXTLEN, i);
    }

    case CB_ADDSTRING:
        return cb.to_list(LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING:
        return cb.to_list(LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING: {
        const LRESULT r = cb.to_list(LB_DELETESTRING, wParam, lParam);
        redraw(cb);
        return r;
    }
    case CB_RESETCONTENT:
        cb.to_list(LB_RESETCONTENT);
        if (cb.edit) SetWindowTextA(cb.edit, "");
        redraw(cb);
        return CB_OKAY;
    case CB_GETCOUNT:
        return cb.to_list(LB_GETCOUNT);
    case CB_GETCURSEL:
        return cb.cur();
    case CB_SETCURSEL: {
        const LRESULT r = cb.to_list(LB_SETCURSEL, wParam);
        // -1 empties the edit as well.
        if (cb.edit && int(wParam) == -1) SendMessageA(hwnd, WM_SETTEXT, 0, LPARAM(""));
        combo_edit_show_selection(cb);
        redraw(cb);
        return r;
    }
    case CB_SELECTSTRING: {
        const LRESULT r = cb.to_list(LB_SELECTSTRING, wParam, lParam);
        combo_edit_show_selection(cb);
        redraw(cb);
        return r;
    }
    case CB_GETLBTEXT:
        return cb.to_list(LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return cb.to_list(LB_GETTEXTLEN, wParam);
    case CB_FINDSTRING:
        return cb.to_list(LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return cb.to_list(LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETITEMDATA:
        return cb.to_list(LB_GETITEMDATA, wParam);
    case CB_SETITEMDATA:
        return cb.to_list(LB_SETITEMDATA, wParam, lParam);
    case CB_GETITEMHEIGHT:
        return int(wParam) == -1 ? field_height(cb) : cb.to_list(LB_GETITEMHEIGHT, wParam);
    case CB_SHOWDROPDOWN:
        if (wParam)
            open(cb);
        else
            close(cb, false, false);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return cb.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        if (!lParam) return CB_ERR;
        RECT w;
        GetWindowRect(hwnd, &w);
        w.bottom = w.top + cb.drop_height;
        *reinterpret_cast<RECT*>(lParam) = w;
        return CB_OKAY;
    }
    }
    if (LRESULT r = 0; combo_edit_message(cb, msg, wParam, lParam, r)) return r;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

void combo_notify(ComboBox& cb, int code) {
    notify(cb, code);
}

int combo_field_height(const ComboBox& cb) {
    return int(cb.to_list(LB_GETITEMHEIGHT)) + 4;
}

// Observed under Wine: one pixel inside the field, up to the button.
RECT combo_edit_rect(const ComboBox& cb) {
    RECT r = item_rect(cb);
    InflateRect(&r, -1, -1);
    return r;
}

void combo_key(ComboBox& cb, WPARAM vk) {
    on_key(cb, vk);
}

void combo_toggle(ComboBox& cb, bool) {
    toggle(cb, true);
}

void combo_focus_lost(ComboBox& cb) {
    if (cb.dropped)
        close(cb, false, false);
    else
        notify(cb, CBN_SELENDCANCEL);
    notify(cb, CBN_KILLFOCUS);
}

void combo_list_done(HWND combo, bool ok) {
    if (ComboBox* cb = get(combo)) close(*cb, ok, ok);
}

void register_combo_box_class() {
    WNDCLASSA c{};
    c.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    c.lpfnWndProc = combo_box_proc;
    c.cbWndExtra = sizeof(void*);
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.lpszClassName = "ComboBox";
    RegisterClassA(&c);
}

} // namespace emu::user
