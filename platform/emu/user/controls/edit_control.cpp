// The EDIT class's window procedure: creation, the EM_ messages, text, font, focus,
// clipboard commands and notifications. The parent hears of changes as Windows tells it:
// EN_UPDATE before the new text is drawn, EN_CHANGE after; EN_MAXTEXT when typed or
// pasted text had to be cut short for the limit (or, without auto-scrolling, for the
// room the control has).
#include "emu/user/controls/edit_control.h"

#include "emu/common/utf8.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace emu::user::edit {
namespace {

constexpr int kControlSlot = 0; // extra bytes: the EditControl

// Observed under Wine: EM_LIMITTEXT 0 gives a single-line control 0x7FFFFFFE bytes and a
// multi-line one 0xFFFFFFFF.
size_t limit_for(const EditControl& e, WPARAM requested) {
    if (requested != 0) return size_t(requested);
    return e.multiline() ? size_t(0xFFFFFFFFu) : size_t(0x7FFFFFFEu);
}

void redraw(EditControl& e) {
    InvalidateRect(e.hwnd, nullptr, TRUE);
}

LRESULT get_sel(EditControl& e, WPARAM wParam, LPARAM lParam) {
    const DWORD start = DWORD(e.text.sel_start()), end = DWORD(e.text.sel_end());
    if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
    if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
    // Positions above 65535 do not fit the packed answer: -1, as Windows gives.
    if (start > 0xFFFF || end > 0xFFFF) return -1;
    return LRESULT(MAKELONG(start, end));
}

// EM_SETSEL: -1 as the start removes the selection; an end of -1 means the end of the
// text; the start may lie after the end, and stays the anchor.
void em_set_sel(EditControl& e, WPARAM wParam, LPARAM lParam) {
    const auto start = INT_PTR(int(wParam)), end = INT_PTR(int(lParam));
    const size_t size = e.text.size();
    if (start == -1) {
        set_selection(e, e.text.caret(), e.text.caret());
        return;
    }
    const size_t from = start < 0 ? size : std::min(size_t(start), size);
    const size_t to = end < 0 ? size : std::min(size_t(end), size);
    set_selection(e, from, to);
}

size_t line_index(EditControl& e, WPARAM wParam) {
    const int line = int(wParam);
    if (line == -1) return e.lines[line_of(e.lines, e.text.caret())].start;
    if (line < 0 || size_t(line) >= e.lines.size()) return size_t(-1);
    return e.lines[size_t(line)].start;
}

LRESULT line_length(EditControl& e, WPARAM wParam) {
    if (!e.multiline()) return LRESULT(e.text.size());
    const int at = int(wParam);
    if (at == -1) {
        // The unselected bytes of the lines the selection touches.
        const Line& first = e.lines[line_of(e.lines, e.text.sel_start())];
        const Line& last = e.lines[line_of(e.lines, e.text.sel_end())];
        return LRESULT((e.text.sel_start() - first.start) +
                       (last.end - std::min(last.end, e.text.sel_end())));
    }
    if (size_t(at) > e.text.size()) return 0;
    const Line& line = e.lines[line_of(e.lines, size_t(at))];
    return LRESULT(line.end - line.start);
}

// EM_GETLINE: the first WORD of the buffer holds its size; no terminating NUL.
LRESULT get_line(EditControl& e, WPARAM wParam, LPARAM lParam) {
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer) return 0;
    size_t line = e.multiline() ? size_t(wParam) : 0;
    if (line >= e.lines.size()) return 0;
    WORD room;
    std::memcpy(&room, buffer, sizeof room);
    const Line& l = e.lines[line];
    const size_t n = std::min<size_t>(room, l.end - l.start);
    std::memcpy(buffer, e.text.text().data() + l.start, n);
    return LRESULT(n);
}

void set_margins(EditControl& e, WPARAM which, LPARAM lParam) {
    // EC_USEFONTINFO: the font's own margin, here a third of its average width.
    const auto margin = [&](WORD value) {
        return value == EC_USEFONTINFO ? e.char_width / 3 : int(value);
    };
    if (which & EC_LEFTMARGIN) e.left_margin = margin(LOWORD(lParam));
    if (which & EC_RIGHTMARGIN) e.right_margin = margin(HIWORD(lParam));
    relayout(e);
    redraw(e);
}

void on_set_focus(EditControl& e) {
    e.has_focus = true;
    CreateCaret(e.hwnd, nullptr, 1, e.line_height);
    place_caret(e);
    ShowCaret(e.hwnd);
    if (e.text.has_selection()) redraw(e);
    notify(e, EN_SETFOCUS);
}

void on_kill_focus(EditControl& e) {
    e.has_focus = false;
    e.dragging = false;
    HideCaret(e.hwnd);
    DestroyCaret();
    if (e.text.has_selection() && !(e.style & ES_NOHIDESEL)) redraw(e);
    notify(e, EN_KILLFOCUS);
}

LRESULT on_create(HWND hwnd, const CREATESTRUCTA* cs) {
    auto e = std::make_unique<EditControl>();
    e->hwnd = hwnd;
    e->style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
    // A multi-line control has no password; without auto-scrolling a multi-line one wraps.
    if (e->style & ES_PASSWORD) e->password_char = '*';
    relayout(*e);
    if (cs && cs->lpszName) {
        e->text.set_text(cs->lpszName);
        relayout(*e);
    }
    SetWindowLongPtrA(hwnd, kControlSlot, reinterpret_cast<LONG_PTR>(e.release()));
    return 0;
}

LRESULT CALLBACK edit_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        on_create(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lParam));
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    EditControl* ep = control_of(hwnd);
    if (!ep) return DefWindowProcA(hwnd, msg, wParam, lParam);
    EditControl& e = *ep;
    switch (msg) {
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, kControlSlot, 0);
        delete ep;
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if (e.multiline()) code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_SETTEXT:
        e.text.set_text(lParam ? reinterpret_cast<const char*>(lParam) : "");
        e.first_line = 0;
        e.x_offset = 0;
        relayout(e);
        redraw(e);
        place_caret(e);
        // Observed under Wine: a single-line control tells the parent of the new text, a
        // multi-line one does not.
        if (!e.multiline()) {
            notify(e, EN_UPDATE);
            notify(e, EN_CHANGE);
        }
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0) return 0;
        size_t n = std::min(size_t(wParam) - 1, e.text.size());
        // Never a character cut in two.
        n = e.text.char_start(n);
        std::memcpy(buffer, e.text.text().data(), n);
        buffer[n] = '\0';
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(e.text.size());
    case WM_SETFONT:
        e.font = reinterpret_cast<HFONT>(wParam);
        std::fill(std::begin(e.char_advance), std::end(e.char_advance), 0);
        e.wide_advances.clear();
        relayout(e);
        if (e.has_focus) {
            DestroyCaret();
            on_set_focus(e);
        }
        if (LOWORD(lParam)) redraw(e);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(e.font);
    case WM_SIZE:
        relayout(e);
        scroll_caret_into_view(e);
        redraw(e);
        return 0;
    case WM_SETFOCUS:
        on_set_focus(e);
        return 0;
    case WM_KILLFOCUS:
        on_kill_focus(e);
        return 0;
    case WM_ENABLE:
        redraw(e);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted with the background in WM_PAINT
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paint(e, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_KEYDOWN:
        on_key_down(e, UINT(wParam));
        return 0;
    case WM_CHAR:
        on_char(e, BYTE(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        on_button_down(e, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        on_double_click(e, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        on_mouse_move(e, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        on_button_up(e);
        return 0;
    case WM_CAPTURECHANGED:
        e.dragging = false;
        return 0;
    case WM_VSCROLL:
    case EM_SCROLL: {
        const int page = std::max(1, visible_lines(e));
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            scroll_lines(e, -1);
            break;
        case SB_LINEDOWN:
            scroll_lines(e, 1);
            break;
        case SB_PAGEUP:
            scroll_lines(e, -page);
            break;
        case SB_PAGEDOWN:
            scroll_lines(e, page);
            break;
        case SB_TOP:
            scroll_lines(e, -e.first_line);
            break;
        case SB_BOTTOM:
            scroll_lines(e, int(e.lines.size()));
            break;
        }
        return msg == EM_SCROLL ? TRUE : 0;
    }
    case WM_MOUSEWHEEL:
        scroll_lines(e, -3 * (SHORT(HIWORD(wParam)) / 120));
        return 0;
    case WM_CUT:
        cut_selection(e);
        return 0;
    case WM_COPY:
        copy_selection(e);
        return 0;
    case WM_PASTE:
        paste(e);
        return 0;
    case WM_CLEAR:
        clear_selection(e);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        undo(e);
        return e.text.can_undo();
    case EM_CANUNDO:
        return e.text.can_undo();
    case EM_EMPTYUNDOBUFFER:
        e.text.empty_undo();
        return 0;
    case EM_GETSEL:
        return get_sel(e, wParam, lParam);
    case EM_SETSEL:
        em_set_sel(e, wParam, lParam);
        return 0;
    case EM_REPLACESEL:
        replace_selection(e, lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0);
        return 0;
    case EM_LIMITTEXT:
        e.text.set_limit(limit_for(e, wParam));
        return 0;
    case EM_GETLIMITTEXT:
        return LRESULT(e.text.limit());
    case EM_GETLINECOUNT:
        return LRESULT(e.multiline() ? e.lines.size() : 1);
    case EM_LINEINDEX: {
        const size_t at =
            e.multiline() ? line_index(e, wParam) : (int(wParam) <= 0 ? 0 : size_t(-1));
        return at == size_t(-1) ? -1 : LRESULT(at);
    }
    case EM_LINELENGTH:
        return line_length(e, wParam);
    case EM_GETLINE:
        return get_line(e, wParam, lParam);
    case EM_LINEFROMCHAR: {
        if (!e.multiline()) return 0;
        const size_t at = int(wParam) == -1 ? e.text.sel_start() : size_t(wParam);
        return LRESULT(line_of(e.lines, std::min(at, e.text.size())));
    }
    case EM_SCROLLCARET:
        scroll_caret_into_view(e);
        return TRUE;
    case EM_LINESCROLL:
        if (e.multiline()) scroll_lines(e, int(lParam));
        return e.multiline();
    case EM_GETMODIFY:
        return e.text.modified();
    case EM_SETMODIFY:
        e.text.set_modified(wParam != 0);
        return 0;
    case EM_SETREADONLY:
        e.style = wParam ? (e.style | ES_READONLY) : (e.style & ~DWORD(ES_READONLY));
        SetWindowLongA(hwnd, GWL_STYLE, LONG(e.style));
        redraw(e);
        return TRUE;
    case EM_GETFIRSTVISIBLELINE:
        return e.multiline() ? e.first_line : LRESULT(char_at(e, POINT{format_rect(e).left, 0}));
    case EM_SETPASSWORDCHAR:
        if (e.multiline()) return 0;
        e.password_char = char(wParam);
        relayout(e);
        redraw(e);
        return 0;
    case EM_GETPASSWORDCHAR:
        return BYTE(e.password_char);
    case EM_SETMARGINS:
        set_margins(e, wParam, lParam);
        return 0;
    case EM_GETMARGINS:
        return MAKELONG(e.left_margin, e.right_margin);
    case EM_GETRECT: {
        if (lParam) *reinterpret_cast<RECT*>(lParam) = format_rect(e);
        return 0;
    }
    case EM_POSFROMCHAR: {
        if (wParam > e.text.size()) return -1;
        const POINT p = pos_of_char(e, size_t(wParam));
        return MAKELONG(WORD(p.x), WORD(p.y));
    }
    case EM_CHARFROMPOS: {
        const size_t at = char_at(e, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return MAKELONG(WORD(at), WORD(line_of(e.lines, at)));
    }
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

EditControl* control_of(HWND hwnd) {
    return reinterpret_cast<EditControl*>(GetWindowLongPtrA(hwnd, kControlSlot));
}

void notify(EditControl& e, WORD code) {
    HWND parent = GetParent(e.hwnd);
    if (!parent) return;
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(e.hwnd), code), LPARAM(e.hwnd));
}

void set_selection(EditControl& e, size_t anchor, size_t caret) {
    if (anchor == e.text.anchor() && caret == e.text.caret()) return;
    e.text.select(anchor, caret);
    redraw(e);
    scroll_caret_into_view(e);
    place_caret(e);
}

bool replace_selection(EditControl& e, std::string_view text, bool can_undo) {
    HWND hwnd = e.hwnd;
    std::string typed(text);
    const EditText before = e.text;
    const bool whole = e.text.replace_selection(typed, can_undo);
    relayout(e);
    bool fits = whole;
    // Without scrolling that way the control takes no more than it can show.
    if (!text_fits(e)) {
        e.text = before;
        relayout(e);
        fits = false;
    }
    if (!fits) notify(e, EN_MAXTEXT);
    if (!IsWindow(hwnd)) return false;
    // Observed under Wine: EN_UPDATE and EN_CHANGE come even when nothing could change.
    scroll_caret_into_view(e);
    notify(e, EN_UPDATE);
    if (!IsWindow(hwnd)) return false;
    redraw(e);
    UpdateWindow(hwnd);
    place_caret(e);
    notify(e, EN_CHANGE);
    return true;
}

void copy_selection(EditControl& e) {
    if (!e.text.has_selection() || e.password()) return;
    if (!OpenClipboard(e.hwnd)) return;
    EmptyClipboard();
    const std::string_view sel = e.text.selected();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, sel.size() + 1);
    if (char* bytes = static_cast<char*>(GlobalLock(data))) {
        std::memcpy(bytes, sel.data(), sel.size());
        bytes[sel.size()] = '\0';
        GlobalUnlock(data);
        SetClipboardData(CF_TEXT, data);
    }
    CloseClipboard();
}

void cut_selection(EditControl& e) {
    if (e.read_only() || e.password()) return;
    copy_selection(e);
    clear_selection(e);
}

void clear_selection(EditControl& e) {
    if (e.read_only() || !e.text.has_selection()) return;
    replace_selection(e, "", true);
}

void paste(EditControl& e) {
    if (e.read_only() || !IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(e.hwnd)) return;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text.assign(bytes, strnlen(bytes, GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    // A single-line control keeps the first line only.
    if (!e.multiline()) {
        const size_t brk = text.find_first_of("\r\n");
        if (brk != std::string::npos) text.resize(brk);
    }
    if (e.style & ES_NUMBER) {
        text.erase(
            std::remove_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; }),
            text.end());
    }
    replace_selection(e, text, true);
}

void undo(EditControl& e) {
    if (e.read_only() || !e.text.can_undo()) return;
    e.text.undo();
    relayout(e);
    scroll_caret_into_view(e);
    notify(e, EN_UPDATE);
    redraw(e);
    UpdateWindow(e.hwnd);
    place_caret(e);
    notify(e, EN_CHANGE);
}

void register_edit_class() {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = edit_proc;
    wc.cbWndExtra = sizeof(EditControl*);
    wc.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    wc.lpszClassName = "Edit";
    RegisterClassA(&wc);
}

} // namespace emu::user::edit
