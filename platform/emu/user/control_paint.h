// Painting pieces the standard controls share: the colours their parent chooses through
// WM_CTLCOLOR*, the font they were given, and the keyboard cues they show.
#pragma once

#include "emu/win32.h"

namespace emu::user {

// Asks the parent for the control's brush (message WM_CTLCOLORSTATIC or WM_CTLCOLORBTN).
// A parent that gives none gets the default: button-face background, window text. The
// brush is the caller's to use until release_control_brush.
struct ControlBrush {
    HBRUSH brush = nullptr;
    bool owned = false;
};
ControlBrush control_brush(HWND control, HDC dc, UINT message);
void release_control_brush(ControlBrush& b);

// Fills a rectangle with one system colour.
void fill_with_colour(HDC dc, const RECT& r, int colour_index);
// One-pixel frame of a system colour.
void frame_with_colour(HDC dc, const RECT& r, int colour_index);
// Two-colour edges: top and left in one colour, bottom and right in another.
void draw_edges(HDC dc, RECT r, int top_left, int bottom_right);

// An etched frame: a sunken outer edge around a raised inner one.
void draw_etched(HDC dc, const RECT& r);

// The messages a text control answers alike: a new text, font (kept in the window's
// extra bytes at `font_slot`) or keyboard cue repaints it. True, with *result, when `msg`
// was one of them.
bool handle_text_and_font(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, int font_slot,
                          LRESULT* result);

// WM_QUERYUISTATE's flags of the control: UISF_HIDEFOCUS, UISF_HIDEACCEL.
unsigned hidden_cues(HWND control);

} // namespace emu::user
