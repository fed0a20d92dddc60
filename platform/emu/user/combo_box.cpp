// The COMBOBOX control, drop-down list style: a field showing the selected item, a
// button, and a list that drops below it as a top-level window of class "ComboLBox".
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

#include "emu/user/user_state.h"

#include <algorithm>
#include <cstring>

namespace emu::user {

namespace {

constexpr int kEdge = 2;

struct ComboBox {
    HWND hwnd = nullptr, list = nullptr;
    bool dropped = false;
    bool focused = false;
    bool closing_by_click = false;
    int drop_height = 0;
    HFONT font = nullptr;

    DWORD style() const { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }
    LRESULT to_list(UINT m, WPARAM w = 0, LPARAM l = 0) const {
        return SendMessageA(list, m, w, l);
    }
    int cur() const { return int(to_list(LB_GETCURSEL)); }
};

ComboBox* get(HWND hwnd) {
    return reinterpret_cast<ComboBox*>(GetWindowLongPtrA(hwnd, 0));
}

void notify(ComboBox& cb, int code) {
    const int id = int(GetWindowLongPtrA(cb.hwnd, GWLP_ID));
    SendMessageA(GetParent(cb.hwnd), WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)), LPARAM(cb.hwnd));
}

int field_height(const ComboBox& cb) {
    return int(cb.to_list(LB_GETITEMHEIGHT)) + 4;
}

RECT button_rect(const ComboBox& cb) {
    RECT c;
    GetClientRect(cb.hwnd, &c);
    return RECT{c.right - kEdge - GetSystemMetrics(SM_CXVSCROLL), kEdge, c.right - kEdge,
                c.bottom - kEdge};
}

RECT item_rect(const ComboBox& cb) {
    RECT c;
    GetClientRect(cb.hwnd, &c);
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
    RECT c;
    GetClientRect(cb.hwnd, &c);
    RECT edge = c;
    ring(dc, edge, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    ring(dc, edge, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    draw_button(dc, button_rect(cb));
    const RECT item = item_rect(cb);
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendMessageA(GetParent(cb.hwnd), WM_CTLCOLORLISTBOX, WPARAM(dc), LPARAM(cb.hwnd)));
    if (brush)
        FillRect(dc, &item, brush);
    else
        fill(dc, item.left, item.top, item.right, item.bottom, GetSysColor(COLOR_WINDOW));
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
    if (cb.dropped) return;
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
    redraw(cb);
}

// Keys that move the selection go to the list, which tells us of a change.
bool moves_selection(WPARAM vk) {
    return vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_HOME ||
           vk == VK_END;
}

void on_key(ComboBox& cb, WPARAM vk) {
    if (vk == VK_F4) {
        if (cb.dropped)
            close(cb, true, false);
        else
            open(cb);
    } else if (vk == VK_RETURN && cb.dropped) {
        close(cb, true, false);
    } else if (vk == VK_ESCAPE && cb.dropped) {
        close(cb, false, false);
    } else if (moves_selection(vk)) {
        if (cb.cur() < 0 && cb.to_list(LB_GETCOUNT) > 0) {
            // Nothing chosen yet: the first key chooses the first item.
            cb.to_list(LB_SETCURSEL, 0);
            if (!cb.dropped) notify(cb, CBN_SELENDOK);
            notify(cb, CBN_SELCHANGE);
            redraw(cb);
        } else {
            cb.to_list(WM_KEYDOWN, vk, 0);
        }
    }
}

LRESULT on_message(ComboBox& cb, UINT msg, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK combo_box_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cb = new ComboBox;
        cb->hwnd = hwnd;
        SetWindowLongPtrA(hwnd, 0, LONG_PTR(cb));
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
        DWORD list_style = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
        if (cs->style & CBS_SORT) list_style |= LBS_SORT;
        cb.list =
            CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ComboLBox", "", list_style, 0, 0,
                            cs->cx, std::max(cs->cy, 1), hwnd, nullptr, cs->hInstance, hwnd);
        if (!cb.list) return -1;
        RECT w;
        GetWindowRect(hwnd, &w);
        SetWindowPos(hwnd, nullptr, 0, 0, w.right - w.left, field_height(cb) + 2 * kEdge,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    case WM_SETFONT:
        cb.font = reinterpret_cast<HFONT>(wParam);
        cb.to_list(WM_SETFONT, wParam, lParam);
        redraw(cb);
        return 0;
    case WM_GETFONT:
        return LRESULT(cb.font);
    case WM_SETFOCUS:
        cb.focused = true;
        redraw(cb);
        notify(cb, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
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
        if (GetFocus() != hwnd) SetFocus(hwnd);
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
            if (cb.dropped)
                close(cb, true, false);
            else
                open(cb);
            return 0;
        }
        break;
    case WM_CHAR:
        cb.to_list(WM_CHAR, wParam, lParam);
        return 0;
    case WM_COMMAND:
        // The list moved its selection by a key.
        if (HWND(lParam) == cb.list && HIWORD(wParam) == LBN_SELCHANGE) {
            if (!cb.dropped) notify(cb, CBN_SELENDOK);
            notify(cb, CBN_SELCHANGE);
            redraw(cb);
        }
        return 0;
    case WM_GETTEXT: {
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
        redraw(cb);
        return CB_OKAY;
    case CB_GETCOUNT:
        return cb.to_list(LB_GETCOUNT);
    case CB_GETCURSEL:
        return cb.cur();
    case CB_SETCURSEL: {
        const LRESULT r = cb.to_list(LB_SETCURSEL, wParam);
        redraw(cb);
        return r;
    }
    case CB_SELECTSTRING: {
        const LRESULT r = cb.to_list(LB_SELECTSTRING, wParam, lParam);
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
    case CB_LIMITTEXT:
        return TRUE;
    case CB_SETEDITSEL:
    case CB_GETEDITSEL:
        return CB_ERR; // no edit field in a drop-down list
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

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
