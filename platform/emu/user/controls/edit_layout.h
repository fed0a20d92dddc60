// The lines an edit control shows: hard breaks at "\r\n" in a multi-line control, and
// with word wrap soft breaks after the last space that fits (inside a word when none
// does). Widths come from a per-character measure, as the control draws each line in
// one run without kerning.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace emu::user::edit {

struct Line {
    size_t start = 0; // first byte
    size_t end = 0;   // one past the last byte shown (before the break)
    size_t next = 0;  // where the next line starts
    int width = 0;    // pixels
};

// Pixel advance of the character that starts at `at` (and is `length` bytes long).
using MeasureChar = std::function<int(std::string_view text, size_t at, size_t length)>;

// `wrap_width` <= 0: no wrapping. A single-line control's text is one line, its breaks
// shown as characters.
std::vector<Line> lay_out(std::string_view text, bool multiline, int wrap_width,
                          const MeasureChar& measure);

// The index of the line holding position `at` (a position at a soft break belongs to the
// next line).
size_t line_of(const std::vector<Line>& lines, size_t at);

} // namespace emu::user::edit
