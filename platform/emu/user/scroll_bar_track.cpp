// A press on a scroll bar, followed until the button goes up, in a message loop of its
// own as Windows does: arrows and the track scroll once (SB_LINE*, SB_PAGE*), the thumb
// sends SB_THUMBTRACK as the position under it changes and SB_THUMBPOSITION at the end;
// SB_ENDSCROLL ends every press. Other messages are dispatched meanwhile.
#include "emu/user/scroll_bar.h"
#include "emu/user/user_state.h"

#include <algorithm>

namespace emu::user {

namespace {

int code_of(ScrollPart part) {
    switch (part) {
    case ScrollPart::line_up:
        return SB_LINEUP;
    case ScrollPart::line_down:
        return SB_LINEDOWN;
    case ScrollPart::page_up:
        return SB_PAGEUP;
    case ScrollPart::page_down:
        return SB_PAGEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

bool part_disabled(const ScrollState& s, ScrollPart part) {
    if ((s.disabled & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH) return true;
    if (part == ScrollPart::line_up) return (s.disabled & ESB_DISABLE_LTUP) != 0;
    if (part == ScrollPart::line_down) return (s.disabled & ESB_DISABLE_RTDN) != 0;
    return false;
}

// The position a thumb dragged so that its start lies at `thumb_at` pixels stands for.
int pos_for_thumb(const ScrollState& s, const ScrollLayout& l, int thumb_at) {
    const int room = l.length - 2 * l.arrow - l.thumb_size;
    if (room <= 0) return s.min;
    const int offset = std::clamp(thumb_at - l.arrow, 0, room);
    return s.min + MulDiv(offset, std::max(scroll_last_pos(s), s.min) - s.min, room);
}

} // namespace

void track_scroll_bar(HWND hwnd, int bar, const RECT& rect, POINT p) {
    const bool vertical = scroll_bar_is_vertical(hwnd, bar);
    auto along = [&](POINT q) { return vertical ? q.y - rect.top : q.x - rect.left; };
    const int length = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    ScrollLayout layout = scroll_layout(length, scroll_state(hwnd, bar));
    const ScrollPart part = scroll_part_at(layout, along(p));
    if (part == ScrollPart::none || part_disabled(scroll_state(hwnd, bar), part)) return;
    const int grab = along(p) - layout.thumb_pos;
    {
        ScrollState& s = scroll_state(hwnd, bar);
        s.tracking = true;
        s.track_pos = s.pos;
    }
    SetCapture(hwnd);
    redraw_scroll_bar(hwnd, bar, part);
    if (part != ScrollPart::thumb) send_scroll(hwnd, bar, code_of(part));

    // Mouse messages come in client coordinates; a frame bar is drawn in window ones.
    POINT client_offset{0, 0};
    if (Window* w = find(hwnd); w && bar != SB_CTL) client_offset = {w->frame.left, w->frame.top};
    bool over = true;
    MSG msg;
    while (find(hwnd) && GetCapture() == hwnd) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (msg.hwnd != hwnd || (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        if (msg.message == WM_LBUTTONUP) break;
        POINT q{GET_X_LPARAM(msg.lParam) + client_offset.x,
                GET_Y_LPARAM(msg.lParam) + client_offset.y};
        ScrollState& s = scroll_state(hwnd, bar);
        if (part == ScrollPart::thumb) {
            const int pos = pos_for_thumb(s, layout, along(q) - grab);
            if (pos == s.track_pos) continue;
            s.track_pos = pos;
            redraw_scroll_bar(hwnd, bar, part);
            send_scroll(hwnd, bar, SB_THUMBTRACK, pos);
        } else {
            layout = scroll_layout(length, s);
            const bool now_over = scroll_part_at(layout, along(q)) == part;
            if (now_over != over) redraw_scroll_bar(hwnd, bar, now_over ? part : ScrollPart::none);
            over = now_over;
        }
    }
    if (!find(hwnd)) return;
    if (GetCapture() == hwnd) ReleaseCapture();
    ScrollState& s = scroll_state(hwnd, bar);
    const int track_pos = s.track_pos;
    if (part == ScrollPart::thumb) send_scroll(hwnd, bar, SB_THUMBPOSITION, track_pos);
    if (!find(hwnd)) return;
    send_scroll(hwnd, bar, SB_ENDSCROLL);
    if (!find(hwnd)) return;
    scroll_state(hwnd, bar).tracking = false;
    redraw_scroll_bar(hwnd, bar);
}

} // namespace emu::user
