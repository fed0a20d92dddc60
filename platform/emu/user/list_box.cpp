// The LISTBOX control: strings in a column, one or many selected, scrolled by its
// vertical bar. Observed under Wine:
// - items are as high as the font; the window shrinks to whole items unless
//   LBS_NOINTEGRALHEIGHT; the bar's range is 0..count-1 with a page of whole visible items;
// - a click selects at the press and sends LBN_SELCHANGE when the button goes up, even
//   for the item already selected; a double click sends LBN_DBLCLK instead;
// - keys move the caret and send LBN_SELCHANGE at once; in a multiple-selection list
//   the caret moves alone and Space toggles the caret's item, and LB_GETCURSEL tells the
//   caret; LB_SETCURSEL there fails and LB_GETSELCOUNT of a single-selection list fails;
// - LBN_SETFOCUS and LBN_KILLFOCUS come with or without LBS_NOTIFY.
#include "emu/user/list_box.h"

#include "emu/user/combo_box.h"
#include "emu/user/list_box_items.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace emu::user {

namespace {

constexpr DWORD kTypeAheadMs = 1000;

struct ListBox {
    HWND hwnd = nullptr;
    ListItems list;
    int item_height = 16;
    HFONT font = nullptr;
    bool focused = false;
    bool tracking = false; // the button went down inside and is still down
    bool double_clicked = false;
    std::string typed;
    DWORD typed_at = 0;
    HWND combo = nullptr; // the combo box that drops this list ("ComboLBox")

    DWORD style() const { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }
    bool extended() const { return (style() & LBS_EXTENDEDSEL) != 0; }
    bool multiple() const { return (style() & LBS_MULTIPLESEL) && !extended(); }
    int visible_rows() const {
        RECT c;
        GetClientRect(hwnd, &c);
        return std::max(1, int(c.bottom) / std::max(item_height, 1));
    }
};

int item_at(const ListBox& lb, int y);

ListBox* get(HWND hwnd) {
    return reinterpret_cast<ListBox*>(GetWindowLongPtrA(hwnd, 0));
}

void notify(ListBox& lb, int code) {
    if (code != LBN_SETFOCUS && code != LBN_KILLFOCUS && !(lb.style() & LBS_NOTIFY)) return;
    const int id = int(GetWindowLongPtrA(lb.hwnd, GWLP_ID));
    HWND to = lb.combo ? lb.combo : GetParent(lb.hwnd);
    SendMessageA(to, WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)), LPARAM(lb.hwnd));
}

bool inside_client(const ListBox& lb, LPARAM lParam) {
    RECT c;
    GetClientRect(lb.hwnd, &c);
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&c, p) != FALSE;
}

// A dropped combo list follows the pointer; a press outside it closes it, a release on
// an item chooses the item (a release outside is the end of the press that opened it).
bool combo_list_mouse(ListBox& lb, UINT msg, LPARAM lParam) {
    if (!lb.combo) return false;
    const bool inside = inside_client(lb, lParam);
    const int i = item_at(lb, GET_Y_LPARAM(lParam));
    if (inside && lb.list.valid(i) && i != lb.list.cur && msg != WM_LBUTTONDOWN) {
        lb.list.cur = lb.list.caret = i;
        InvalidateRect(lb.hwnd, nullptr, TRUE);
    }
    if (msg == WM_LBUTTONDOWN && !inside) combo_list_done(lb.combo, false);
    if (msg == WM_LBUTTONUP && inside) combo_list_done(lb.combo, true);
    return true;
}

int font_height(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    if (old) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return tm.tmHeight > 0 ? int(tm.tmHeight) : 16;
}

void update_scroll_bar(ListBox& lb) {
    if (!(lb.style() & WS_VSCROLL) && (lb.style() & LBS_DISABLENOSCROLL) == 0 &&
        lb.list.count() <= lb.visible_rows())
        return;
    SCROLLINFO si{sizeof si,
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  std::max(lb.list.count() - 1, 0),
                  UINT(lb.visible_rows()),
                  lb.list.top,
                  0};
    if (lb.style() & LBS_DISABLENOSCROLL) si.fMask |= SIF_DISABLENOSCROLL;
    if (GetWindowLongA(lb.hwnd, GWL_STYLE) & WS_VSCROLL || lb.list.count() > lb.visible_rows())
        SetScrollInfo(lb.hwnd, SB_VERT, &si, TRUE);
}

void set_top(ListBox& lb, int top) {
    const int last_top = std::max(0, lb.list.count() - lb.visible_rows());
    top = std::clamp(top, 0, last_top);
    if (top == lb.list.top) return;
    lb.list.top = top;
    InvalidateRect(lb.hwnd, nullptr, TRUE);
    update_scroll_bar(lb);
}

void make_visible(ListBox& lb, int i) {
    if (i < lb.list.top)
        set_top(lb, i);
    else if (i >= lb.list.top + lb.visible_rows())
        set_top(lb, i - lb.visible_rows() + 1);
}

void changed(ListBox& lb) {
    InvalidateRect(lb.hwnd, nullptr, TRUE);
    update_scroll_bar(lb);
}

// The caret moves to `i` and the selection follows as the style and modifier keys say.
void move_caret(ListBox& lb, int i, bool shift, bool ctrl) {
    ListItems& l = lb.list;
    if (!l.valid(i)) return;
    l.caret = i;
    if (!l.multi) {
        l.cur = i;
        l.anchor = i;
    } else if (lb.extended() && !ctrl) {
        if (!shift || l.anchor < 0) l.anchor = i;
        l.select_only(-1);
        l.select_range(l.anchor, i, true);
    }
    make_visible(lb, i);
    InvalidateRect(lb.hwnd, nullptr, TRUE);
}

int item_at(const ListBox& lb, int y) {
    return lb.list.top + (y < 0 ? -1 : y / std::max(lb.item_height, 1));
}

void press(ListBox& lb, int y, WPARAM keys) {
    if (GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
    ListItems& l = lb.list;
    const int i = item_at(lb, y);
    if (!l.valid(i)) return;
    if (lb.multiple()) {
        l.caret = l.anchor = i;
        l.set_selected(i, !l.selected(i));
        make_visible(lb, i);
        InvalidateRect(lb.hwnd, nullptr, TRUE);
    } else if (lb.extended() && (keys & MK_CONTROL)) {
        l.caret = l.anchor = i;
        l.set_selected(i, !l.selected(i));
        make_visible(lb, i);
        InvalidateRect(lb.hwnd, nullptr, TRUE);
    } else {
        move_caret(lb, i, (keys & MK_SHIFT) != 0, false);
    }
}

void drag(ListBox& lb, int y) {
    if (lb.multiple()) return;
    const int i = std::clamp(item_at(lb, y), 0, lb.list.count() - 1);
    if (i != lb.list.caret) move_caret(lb, i, lb.extended(), false);
}

int key_target(const ListBox& lb, WPARAM vk) {
    const int caret = lb.list.caret, page = std::max(lb.visible_rows() - 1, 1);
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        return caret - 1;
    case VK_DOWN:
    case VK_RIGHT:
        return caret + 1;
    case VK_PRIOR:
        return std::max(caret - page, 0);
    case VK_NEXT:
        return std::min(caret + page, lb.list.count() - 1);
    case VK_HOME:
        return 0;
    case VK_END:
        return lb.list.count() - 1;
    default:
        return -1;
    }
}

void on_key(ListBox& lb, WPARAM vk) {
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    if (vk == VK_SPACE && lb.list.multi) {
        ListItems& l = lb.list;
        if (lb.extended() && !ctrl) return;
        l.anchor = l.caret;
        l.set_selected(l.caret, !l.selected(l.caret));
        InvalidateRect(lb.hwnd, nullptr, TRUE);
        notify(lb, LBN_SELCHANGE);
        return;
    }
    const int i = key_target(lb, vk);
    if (!lb.list.valid(i)) return;
    move_caret(lb, i, shift, ctrl);
    notify(lb, LBN_SELCHANGE);
}

// Type-ahead: characters typed close together make a prefix; a lone character moves to
// the next item after the caret that starts with it.
void on_char(ListBox& lb, char c) {
    const DWORD now = GetTickCount();
    if (now - lb.typed_at > kTypeAheadMs) lb.typed.clear();
    lb.typed_at = now;
    lb.typed += c;
    int found = LB_ERR;
    if (lb.typed.size() > 1) found = lb.list.find(lb.list.caret - 1, lb.typed, false);
    if (found == LB_ERR) {
        lb.typed.assign(1, c);
        found = lb.list.find(lb.list.caret, lb.typed, false);
    }
    if (found == LB_ERR) return;
    move_caret(lb, found, false, false);
    notify(lb, LBN_SELCHANGE);
}

void paint(ListBox& lb, HDC dc) {
    RECT client;
    GetClientRect(lb.hwnd, &client);
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendMessageA(GetParent(lb.hwnd), WM_CTLCOLORLISTBOX, WPARAM(dc), LPARAM(lb.hwnd)));
    if (brush)
        FillRect(dc, &client, brush);
    else
        fill_background(dc, client, HBRUSH(uintptr_t(COLOR_WINDOW + 1)));
    HGDIOBJ old_font = lb.font ? SelectObject(dc, lb.font) : nullptr;
    const COLORREF text = GetTextColor(dc);
    const ListItems& l = lb.list;
    const bool enabled = IsWindowEnabled(lb.hwnd) != FALSE;
    for (int i = l.top; i < l.count(); ++i) {
        RECT r{0, (i - l.top) * lb.item_height, client.right, (i - l.top + 1) * lb.item_height};
        if (r.top >= client.bottom) break;
        const bool sel = l.selected(i);
        if (sel) {
            SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(dc, enabled ? text : GetSysColor(COLOR_GRAYTEXT));
        }
        const std::string& s = l.items[i].text;
        const int mode = SetBkMode(dc, sel ? OPAQUE : TRANSPARENT);
        ExtTextOutA(dc, r.left + 1, r.top, (sel ? ETO_OPAQUE : 0) | ETO_CLIPPED, &r, s.c_str(),
                    UINT(s.size()), nullptr);
        SetBkMode(dc, mode);
        SetTextColor(dc, text);
        if (i == l.caret && lb.focused) DrawFocusRect(dc, &r);
    }
    if (old_font) SelectObject(dc, old_font);
}

void keep_whole_items(ListBox& lb) {
    if (lb.style() & LBS_NOINTEGRALHEIGHT) return;
    RECT c, w;
    GetClientRect(lb.hwnd, &c);
    const int extra = int(c.bottom) % std::max(lb.item_height, 1);
    if (extra == 0 || c.bottom <= lb.item_height) return;
    GetWindowRect(lb.hwnd, &w);
    SetWindowPos(lb.hwnd, nullptr, 0, 0, w.right - w.left, w.bottom - w.top - extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT on_message(ListBox& lb, UINT msg, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK list_box_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* lb = new ListBox;
        lb->hwnd = hwnd;
        SetWindowLongPtrA(hwnd, 0, LONG_PTR(lb));
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    ListBox* lb = get(hwnd);
    if (!lb) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, 0, 0);
        delete lb;
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    return on_message(*lb, msg, wParam, lParam);
}

std::string text_of(LPARAM lParam) {
    return lParam ? reinterpret_cast<const char*>(lParam) : "";
}

LRESULT on_message(ListBox& lb, UINT msg, WPARAM wParam, LPARAM lParam) {
    ListItems& l = lb.list;
    const HWND hwnd = lb.hwnd;
    switch (msg) {
    case WM_CREATE:
        if (char name[16];
            GetClassNameA(hwnd, name, sizeof name) && std::strcmp(name, "ComboLBox") == 0)
            lb.combo = HWND(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
        l.multi = (lb.style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
        lb.item_height = font_height(nullptr);
        keep_whole_items(lb);
        update_scroll_bar(lb);
        return 0;
    case WM_SIZE:
        keep_whole_items(lb);
        update_scroll_bar(lb);
        return 0;
    case WM_SETFONT:
        lb.font = reinterpret_cast<HFONT>(wParam);
        lb.item_height = font_height(lb.font);
        keep_whole_items(lb);
        changed(lb);
        return 0;
    case WM_GETFONT:
        return LRESULT(lb.font);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(hwnd, &ps);
        paint(lb, dc);
        if (!wParam) EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS:
        lb.focused = true;
        InvalidateRect(hwnd, nullptr, FALSE);
        notify(lb, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        lb.focused = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        notify(lb, LBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
        if (combo_list_mouse(lb, msg, lParam)) return 0;
        if (GetFocus() != hwnd) SetFocus(hwnd);
        lb.tracking = true;
        lb.double_clicked = false;
        SetCapture(hwnd);
        press(lb, GET_Y_LPARAM(lParam), wParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        lb.tracking = true;
        lb.double_clicked = true;
        SetCapture(hwnd);
        notify(lb, LBN_DBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        if (combo_list_mouse(lb, msg, lParam)) return 0;
        if (lb.tracking && GetCapture() == hwnd) drag(lb, GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (combo_list_mouse(lb, msg, lParam)) return 0;
        if (!lb.tracking) return 0;
        lb.tracking = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        if (!lb.double_clicked) notify(lb, LBN_SELCHANGE);
        return 0;
    case WM_CAPTURECHANGED:
        lb.tracking = false;
        return 0;
    case WM_KEYDOWN:
        if ((lb.style() & LBS_WANTKEYBOARDINPUT) &&
            SendMessageA(GetParent(hwnd), WM_VKEYTOITEM, MAKEWPARAM(WORD(wParam), WORD(l.caret)),
                         LPARAM(hwnd)) < -1)
            return 0;
        on_key(lb, wParam);
        return 0;
    case WM_CHAR:
        if (wParam > ' ') on_char(lb, char(wParam));
        return 0;
    case WM_VSCROLL: {
        const int page = std::max(lb.visible_rows() - 1, 1);
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            set_top(lb, l.top - 1);
            break;
        case SB_LINEDOWN:
            set_top(lb, l.top + 1);
            break;
        case SB_PAGEUP:
            set_top(lb, l.top - page);
            break;
        case SB_PAGEDOWN:
            set_top(lb, l.top + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            set_top(lb, HIWORD(wParam));
            break;
        case SB_TOP:
            set_top(lb, 0);
            break;
        case SB_BOTTOM:
            set_top(lb, l.count());
            break;
        }
        return 0;
    }

    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        std::string s = text_of(lParam);
        int at = msg == LB_INSERTSTRING    ? int(wParam)
                 : (lb.style() & LBS_SORT) ? l.sorted_index(s)
                                           : -1;
        const int i = l.insert(at, std::move(s));
        if (i >= 0) changed(lb);
        return i;
    }
    case LB_DELETESTRING: {
        const int n = l.remove(int(wParam));
        if (n >= 0) changed(lb);
        return n;
    }
    case LB_RESETCONTENT:
        l.clear();
        changed(lb);
        return 0;
    case LB_GETCOUNT:
        return l.count();
    case LB_GETTEXT:
        if (!l.valid(int(wParam))) return LB_ERR;
        if (lParam) std::strcpy(reinterpret_cast<char*>(lParam), l.items[wParam].text.c_str());
        return LRESULT(l.items[wParam].text.size());
    case LB_GETTEXTLEN:
        return l.valid(int(wParam)) ? LRESULT(l.items[wParam].text.size()) : LB_ERR;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return l.find(int(wParam), text_of(lParam), msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        const int i = l.find(int(wParam), text_of(lParam), false);
        if (i == LB_ERR) return LB_ERR;
        if (l.multi) {
            l.caret = i;
            l.set_selected(i, true);
            make_visible(lb, i);
            InvalidateRect(hwnd, nullptr, TRUE);
        } else {
            move_caret(lb, i, false, false);
        }
        return i;
    }
    case LB_GETCURSEL:
        return l.multi ? l.caret : l.cur;
    case LB_SETCURSEL:
        if (l.multi) return LB_ERR;
        if (!l.valid(int(wParam))) {
            l.cur = -1;
            InvalidateRect(hwnd, nullptr, TRUE);
            return LB_ERR;
        }
        move_caret(lb, int(wParam), false, false);
        return LRESULT(wParam);
    case LB_GETSEL:
        return l.valid(int(wParam)) ? (l.selected(int(wParam)) ? 1 : 0) : LB_ERR;
    case LB_SETSEL: {
        const int i = int(lParam);
        if (i == -1) {
            if (l.multi)
                l.select_range(0, l.count() - 1, wParam != 0);
            else
                l.cur = wParam && l.count() ? l.cur : -1;
        } else {
            if (!l.valid(i)) return LB_ERR;
            l.set_selected(i, wParam != 0);
            l.caret = l.anchor = i;
            make_visible(lb, i);
        }
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case LB_SELITEMRANGE:
        if (!l.multi) return LB_ERR;
        l.select_range(LOWORD(lParam), HIWORD(lParam), wParam != 0);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case LB_GETSELCOUNT:
        return l.multi ? l.selected_count() : LB_ERR;
    case LB_GETSELITEMS: {
        if (!l.multi) return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int i = 0; i < l.count() && n < int(wParam); ++i)
            if (l.selected(i)) out[n++] = i;
        return n;
    }
    case LB_GETTOPINDEX:
        return l.top;
    case LB_SETTOPINDEX:
        if (!l.valid(int(wParam)) && !(wParam == 0 && l.count() == 0)) return LB_ERR;
        set_top(lb, int(wParam));
        return 0;
    case LB_GETITEMDATA:
        return l.valid(int(wParam)) ? LRESULT(l.items[wParam].data) : LB_ERR;
    case LB_SETITEMDATA:
        if (!l.valid(int(wParam))) return LB_ERR;
        l.items[wParam].data = ULONG_PTR(lParam);
        return 0;
    case LB_GETITEMHEIGHT:
        return lb.item_height;
    case LB_SETITEMHEIGHT:
        if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255) return LB_ERR;
        lb.item_height = LOWORD(lParam);
        keep_whole_items(lb);
        changed(lb);
        return 0;
    case LB_GETITEMRECT: {
        if (!l.valid(int(wParam)) && !(wParam == 0 && l.count() == 0)) return LB_ERR;
        RECT c;
        GetClientRect(hwnd, &c);
        const int y = (int(wParam) - l.top) * lb.item_height;
        *reinterpret_cast<RECT*>(lParam) = RECT{0, y, c.right, y + lb.item_height};
        return 1;
    }
    case LB_ITEMFROMPOINT: {
        RECT c;
        GetClientRect(hwnd, &c);
        const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        if (l.count() == 0) return MAKELONG(0, 1);
        const int last_visible = std::min(l.count() - 1, l.top + lb.visible_rows() - 1);
        int i = item_at(lb, y);
        bool outside = x < 0 || x >= c.right || y < 0 || y >= c.bottom || !l.valid(i);
        i = std::clamp(i, l.top, last_visible);
        return MAKELONG(i, outside ? 1 : 0);
    }
    case LB_GETCARETINDEX:
        return l.caret;
    case LB_SETCARETINDEX:
        if (!l.valid(int(wParam))) return LB_ERR;
        l.caret = int(wParam);
        make_visible(lb, l.caret);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case LB_GETANCHORINDEX:
        return l.anchor;
    case LB_SETANCHORINDEX:
        if (!l.valid(int(wParam))) return LB_ERR;
        l.anchor = int(wParam);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

void register_list_box_class() {
    WNDCLASSA c{};
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = list_box_proc;
    c.cbWndExtra = sizeof(void*);
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.lpszClassName = "ListBox";
    RegisterClassA(&c);
    // The list a combo box drops: the same control, created with its combo box's handle.
    c.style |= CS_SAVEBITS;
    c.lpszClassName = "ComboLBox";
    RegisterClassA(&c);
}

} // namespace emu::user
