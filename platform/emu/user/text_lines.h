// Line breaking of DrawText, apart from any device context: the text is measured through
// a callback, so the rules can be tested with widths made up for the purpose.
#pragma once

#include "emu/win32.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace emu::user {

struct TextLine {
    size_t begin = 0, end = 0; // what is drawn: text[begin, end)
    int width = 0;             // its width, which alignment uses
    int measured = 0;          // what DT_CALCRECT counts (see break_lines)
};

// Width of text[begin, end) drawn from the start of a line.
using MeasureText = std::function<int(size_t begin, size_t end)>;

// Splits `text` into lines. Without DT_SINGLELINE, "\r\n", "\n" and "\r" end lines (a
// break at the very end starts no new line). With DT_WORDBREAK, a line takes words with
// the spaces after them while they fit in `max_width` and ends at the last space, which
// is dropped. A first word longer than the line stays whole (DT_EDITCONTROL breaks it
// where it stops fitting); a first word whose spaces do not all fit keeps those that do.
// Each line's `measured` width counts the dropped space where it still fits.
std::vector<TextLine> break_lines(std::string_view text, UINT format, int max_width,
                                  const MeasureText& width_of);

} // namespace emu::user
