// Scroll bars, in a window's frame (SB_HORZ, SB_VERT) or as a control (SB_CTL): their
// values, geometry, drawing and mouse tracking, shared by both kinds.
#pragma once

#include "emu/win32.h"

namespace emu::user {

// Positions along the bar, from its start (pixels). No thumb: thumb_size 0.
struct ScrollLayout {
    int length = 0, arrow = 0, thumb_pos = 0, thumb_size = 0;
    bool operator==(const ScrollLayout& o) const {
        return length == o.length && arrow == o.arrow && thumb_pos == o.thumb_pos &&
               thumb_size == o.thumb_size;
    }
};
enum class ScrollPart { none, line_up, page_up, thumb, page_down, line_down };

// What was drawn last: a new value that leaves every pixel where it was is not drawn again.
struct ScrollDrawn {
    bool valid = false;
    ScrollLayout layout;
    UINT disabled = 0;
    ScrollPart pressed = ScrollPart::none;
    bool operator==(const ScrollDrawn& o) const {
        return valid && o.valid && layout == o.layout && disabled == o.disabled &&
               pressed == o.pressed;
    }
};

struct ScrollState {
    int min = 0, max = 0;
    UINT page = 0;
    int pos = 0;
    int track_pos = 0;
    UINT disabled = ESB_ENABLE_BOTH; // ESB_DISABLE_LTUP | ESB_DISABLE_RTDN
    bool tracking = false;
    ScrollDrawn drawn;
};

// The state of a bar, made on first use (frame bars start at 0..100, controls at 0..0).
ScrollState& scroll_state(HWND hwnd, int bar);
bool scroll_bar_is_vertical(HWND hwnd, int bar);

// Pure: where the arrows and the thumb of a bar `length` pixels long go.
ScrollLayout scroll_layout(int length, const ScrollState& s);
ScrollPart scroll_part_at(const ScrollLayout& layout, int along);
// The last position the thumb can take (max - page + 1 with a page).
int scroll_last_pos(const ScrollState& s);
// Whether the range leaves anything to scroll (a page as large as the range does not).
bool scroll_has_range(const ScrollState& s);

// `rect`: the bar in the coordinates of `dc`.
void draw_scroll_bar(HWND hwnd, HDC dc, int bar, const RECT& rect,
                     ScrollPart pressed = ScrollPart::none);
// What draw_scroll_bar would draw now.
ScrollDrawn scroll_look(HWND hwnd, int bar, const RECT& rect, ScrollPart pressed);
// Redraws the bar where it is (the frame's bars through a window DC), unless it would
// look as it does.
void redraw_scroll_bar(HWND hwnd, int bar, ScrollPart pressed = ScrollPart::none);
// A press at `p` (the coordinates of `rect`): runs until the button goes up.
void track_scroll_bar(HWND hwnd, int bar, const RECT& rect, POINT p);
void register_scroll_bar_class();

// WM_HSCROLL or WM_VSCROLL to whoever hears this bar.
void send_scroll(HWND hwnd, int bar, int code, int pos = 0);

} // namespace emu::user
