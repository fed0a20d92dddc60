// What an edit control shows: its lines laid out in the format rectangle (the client
// area inside the margins), scrolled by whole lines vertically and by pixels
// horizontally, the caret at the caret's position, and the painting: the background and
// colours the parent gives through WM_CTLCOLOREDIT (WM_CTLCOLORSTATIC when read-only or
// disabled), grey text when disabled, the selection in the highlight colours while the
// control has the focus (always with ES_NOHIDESEL).
#include "emu/user/controls/edit_control.h"

#include "emu/common/utf8.h"

#include <algorithm>

namespace emu::user::edit {
namespace {

// Windows advances a tab to the next stop, every 8 average characters; an advance here
// does not know where it stands, so a tab is a whole stop wide wherever it is.
constexpr int kTabChars = 8;

class FontDC {
public:
    explicit FontDC(EditControl& e) : hwnd_(e.hwnd), dc_(GetDC(e.hwnd)) {
        old_ = e.font ? SelectObject(dc_, e.font) : nullptr;
    }
    ~FontDC() {
        if (old_) SelectObject(dc_, old_);
        ReleaseDC(hwnd_, dc_);
    }
    HDC dc() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
    HGDIOBJ old_ = nullptr;
};

int measure_one(HDC dc, std::string_view ch) {
    SIZE size{};
    GetTextExtentPoint32A(dc, ch.data(), int(ch.size()), &size);
    return size.cx;
}

// The advance of one character, measured once per font.
int advance(EditControl& e, HDC dc, std::string_view text, size_t at, size_t length) {
    if (e.password()) {
        const auto c = static_cast<unsigned char>(e.password_char);
        if (!e.char_advance[c & 0x7F])
            e.char_advance[c & 0x7F] = measure_one(dc, std::string(1, char(c)));
        return e.char_advance[c & 0x7F];
    }
    const auto first = static_cast<unsigned char>(text[at]);
    if (first == '\t') return kTabChars * e.char_width;
    if (first < 0x80) {
        if (!e.char_advance[first])
            e.char_advance[first] = std::max(1, measure_one(dc, text.substr(at, 1)));
        return e.char_advance[first];
    }
    const char32_t c = utf8::char_length(text, at) ? utf8::decode(text, at) : U'?';
    for (const auto& [cp, width] : e.wide_advances)
        if (cp == c) return width;
    const int width = measure_one(dc, text.substr(at, length));
    e.wide_advances.emplace_back(c, width);
    return width;
}

int text_width(EditControl& e, HDC dc, size_t from, size_t to) {
    const std::string& t = e.text.text();
    int width = 0;
    for (size_t at = from; at < to;) {
        const size_t n = std::max<size_t>(1, utf8::char_length(t, at));
        width += advance(e, dc, t, at, n);
        at += n;
    }
    return width;
}

int align_offset(const EditControl& e, const Line& line) {
    const RECT f = format_rect(e);
    const int room = (f.right - f.left) - line.width;
    if (room <= 0) return 0;
    if (e.style & ES_CENTER) return room / 2;
    if (e.style & ES_RIGHT) return room;
    return 0;
}

void notify_scroll(EditControl& e, int old_first, int old_x) {
    if (e.first_line != old_first) update_scroll_bar(e);
    if (e.first_line != old_first) notify(e, EN_VSCROLL);
    if (e.x_offset != old_x) notify(e, EN_HSCROLL);
    if (e.first_line != old_first || e.x_offset != old_x) InvalidateRect(e.hwnd, nullptr, TRUE);
}

// What is drawn in place of the text: the password character once per character.
std::string shown(const EditControl& e, size_t from, size_t to) {
    const std::string& t = e.text.text();
    if (!e.password()) return t.substr(from, to - from);
    size_t chars = 0;
    for (size_t at = from; at < to; ++at)
        if (utf8::is_lead(t[at])) ++chars;
    return std::string(chars, e.password_char);
}

} // namespace

RECT format_rect(const EditControl& e) {
    RECT r{};
    GetClientRect(e.hwnd, &r);
    r.left += e.left_margin;
    r.right -= e.right_margin;
    if (r.right < r.left) r.right = r.left;
    return r;
}

void relayout(EditControl& e) {
    FontDC fdc(e);
    TEXTMETRICA tm{};
    GetTextMetricsA(fdc.dc(), &tm);
    e.line_height = std::max<int>(1, tm.tmHeight);
    e.char_width = std::max<int>(1, tm.tmAveCharWidth);
    const RECT f = format_rect(e);
    const bool wrap = e.multiline() && !(e.style & ES_AUTOHSCROLL);
    e.lines = lay_out(
        e.text.text(), e.multiline(), wrap ? std::max<int>(1, f.right - f.left) : 0,
        [&](std::string_view t, size_t at, size_t n) { return advance(e, fdc.dc(), t, at, n); });
    e.first_line = std::min(e.first_line, std::max(0, int(e.lines.size()) - 1));
    update_scroll_bar(e);
}

// Observed under Wine: the bar stays, disabled, while everything fits; its position does not
// follow the text while the thumb is dragged, only when it is let go.
void update_scroll_bar(EditControl& e) {
    if (!e.multiline() || !(GetWindowLongA(e.hwnd, GWL_STYLE) & WS_VSCROLL)) return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL | (e.thumb_tracking ? 0 : SIF_POS);
    si.nMax = std::max(0, int(e.lines.size()) - 1);
    si.nPage = UINT(std::max(1, visible_lines(e)));
    si.nPos = e.first_line;
    // Typing calls this on every key: redraw the bar only when it changes.
    SCROLLINFO now{};
    now.cbSize = sizeof now;
    now.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (GetScrollInfo(e.hwnd, SB_VERT, &now) && now.nMin == 0 && now.nMax == si.nMax &&
        now.nPage == std::min(si.nPage, UINT(si.nMax + 1)) &&
        (e.thumb_tracking || now.nPos == si.nPos))
        return;
    SetScrollInfo(e.hwnd, SB_VERT, &si, TRUE);
}

int visible_lines(const EditControl& e) {
    const RECT f = format_rect(e);
    return std::max(0, int(f.bottom - f.top) / e.line_height);
}

bool text_fits(EditControl& e) {
    const RECT f = format_rect(e);
    if (!e.multiline()) return (e.style & ES_AUTOHSCROLL) || e.lines[0].width <= f.right - f.left;
    if (e.style & ES_AUTOVSCROLL) return true;
    return int(e.lines.size()) * e.line_height <= f.bottom - f.top;
}

POINT pos_of_char(EditControl& e, size_t at) {
    FontDC fdc(e);
    const RECT f = format_rect(e);
    const size_t index = line_of(e.lines, at);
    const Line& line = e.lines[index];
    const int x = f.left + align_offset(e, line) +
                  text_width(e, fdc.dc(), line.start, std::min(at, line.end)) - e.x_offset;
    const int y = f.top + (int(index) - e.first_line) * e.line_height;
    return POINT{x, y};
}

size_t char_at(EditControl& e, POINT pt) {
    FontDC fdc(e);
    const RECT f = format_rect(e);
    int index = e.first_line + (pt.y >= f.top ? int(pt.y - f.top) / e.line_height : -1);
    index = std::clamp(index, 0, int(e.lines.size()) - 1);
    const Line& line = e.lines[size_t(index)];
    const std::string& t = e.text.text();
    int x = f.left + align_offset(e, line) - e.x_offset;
    for (size_t at = line.start; at < line.end;) {
        const size_t n = std::max<size_t>(1, utf8::char_length(t, at));
        const int w = advance(e, fdc.dc(), t, at, n);
        if (pt.x < x + w / 2) return at;
        x += w;
        at += n;
    }
    return line.end;
}

void scroll_caret_into_view(EditControl& e) {
    const int old_first = e.first_line, old_x = e.x_offset;
    const int caret_line = int(line_of(e.lines, e.text.caret()));
    const int shown_lines = std::max(1, visible_lines(e));
    if (e.multiline()) {
        if (caret_line < e.first_line) e.first_line = caret_line;
        if (caret_line >= e.first_line + shown_lines) e.first_line = caret_line - shown_lines + 1;
    }
    const bool scrolls_across = !e.multiline() || (e.style & ES_AUTOHSCROLL);
    if (scrolls_across) {
        const RECT f = format_rect(e);
        const int width = f.right - f.left;
        const POINT p = pos_of_char(e, e.text.caret());
        // Past the edge, a quarter of the width more: typing does not scroll at each key.
        if (p.x < f.left)
            e.x_offset = std::max(0, e.x_offset - (f.left - p.x) - width / 4);
        else if (p.x >= f.right)
            e.x_offset += (p.x - f.right) + 1 + width / 4;
    } else {
        e.x_offset = 0;
    }
    notify_scroll(e, old_first, old_x);
}

void scroll_lines(EditControl& e, int lines) {
    if (!e.multiline()) return;
    const int old_first = e.first_line;
    const int last_top = std::max(0, int(e.lines.size()) - visible_lines(e));
    e.first_line = std::clamp(e.first_line + lines, 0, std::max(last_top, 0));
    notify_scroll(e, old_first, e.x_offset);
    place_caret(e);
}

void place_caret(EditControl& e) {
    if (!e.has_focus) return;
    const POINT p = pos_of_char(e, e.text.caret());
    SetCaretPos(p.x, p.y);
}

void paint(EditControl& e, HDC dc) {
    const bool enabled = IsWindowEnabled(e.hwnd) != FALSE;
    const bool greyed = e.read_only() || !enabled;
    HWND parent = GetParent(e.hwnd);
    if (e.font) SelectObject(dc, e.font);
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(greyed ? COLOR_BTNFACE : COLOR_WINDOW));
    auto brush = parent ? reinterpret_cast<HBRUSH>(
                              SendMessageA(parent, greyed ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                           WPARAM(dc), LPARAM(e.hwnd)))
                        : nullptr;
    if (control_of(e.hwnd) != &e) return;
    RECT client{};
    GetClientRect(e.hwnd, &client);
    if (brush) {
        FillRect(dc, &client, brush);
    } else {
        HBRUSH own = CreateSolidBrush(GetSysColor(greyed ? COLOR_BTNFACE : COLOR_WINDOW));
        FillRect(dc, &client, own);
        DeleteObject(own);
    }
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const COLORREF text_colour = GetTextColor(dc);
    const COLORREF back_colour = GetBkColor(dc);
    SetBkMode(dc, TRANSPARENT);

    const RECT f = format_rect(e);
    IntersectClipRect(dc, f.left, f.top, f.right, f.bottom);
    const bool show_sel = e.text.has_selection() && (e.has_focus || (e.style & ES_NOHIDESEL));
    const size_t sel_s = e.text.sel_start(), sel_e = e.text.sel_end();
    const int last = std::min(int(e.lines.size()), e.first_line + visible_lines(e) + 1);
    for (int i = e.first_line; i < last; ++i) {
        const Line& line = e.lines[size_t(i)];
        const int y = f.top + (i - e.first_line) * e.line_height;
        int x = f.left + align_offset(e, line) - e.x_offset;
        // The line in up to three runs: before, inside and after the selection.
        const size_t cuts[4] = {line.start, std::clamp(sel_s, line.start, line.end),
                                std::clamp(sel_e, line.start, line.end), line.end};
        for (int run = 0; run < 3; ++run) {
            if (cuts[run] >= cuts[run + 1]) continue;
            const bool selected = show_sel && run == 1;
            const std::string text = shown(e, cuts[run], cuts[run + 1]);
            SIZE size{};
            GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
            if (selected) {
                SetBkMode(dc, OPAQUE);
                SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
                SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            }
            TextOutA(dc, x, y, text.c_str(), int(text.size()));
            if (selected) {
                SetBkMode(dc, TRANSPARENT);
                SetBkColor(dc, back_colour);
                SetTextColor(dc, text_colour);
            }
            x += size.cx;
        }
    }
}

} // namespace emu::user::edit
