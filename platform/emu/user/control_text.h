// Text of the static and button controls: the mnemonic marks ('&' underlines the next
// letter, "&&" is a plain '&'), alignment, and word wrap at spaces.
#pragma once

#include "emu/win32.h"

#include <string>

namespace emu::user {

struct ControlTextFormat {
    enum class Align { left, center, right } align = Align::left;
    bool wrap = false;           // break lines at spaces to fit the width
    bool vcenter = false;        // one line centred top to bottom
    bool bottom = false;         // one line at the bottom
    bool prefixes = true;        // '&' marks a mnemonic
    bool hide_underline = false; // keyboard cues hidden: the '&' is dropped, not drawn
};

// Draws `text` in `box` with the DC's font, colours and background mode; returns the
// rectangle the lines cover (or would cover, with measure_only).
RECT draw_control_text(HDC dc, const std::string& text, const RECT& box, const ControlTextFormat& f,
                       bool measure_only = false);

// The letter a text's mnemonic names, lower-cased; 0 when it has none.
char mnemonic_of(const std::string& text);

} // namespace emu::user
