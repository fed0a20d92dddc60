#include "emu/user/controls/edit_layout.h"

#include "emu/common/utf8.h"

#include <algorithm>

namespace emu::user::edit {
namespace {

size_t length_at(std::string_view text, size_t at) {
    const size_t n = utf8::char_length(text, at);
    return n ? n : 1;
}

// Breaks the hard line [start, end) into soft lines no wider than `width`.
void wrap(std::string_view text, size_t start, size_t end, size_t next, int width,
          const MeasureChar& measure, std::vector<Line>& out) {
    size_t line_start = start;
    int line_width = 0;
    size_t last_space_end = 0; // where a break after the last space would go
    int width_at_space = 0;
    for (size_t at = start; at < end;) {
        const size_t n = length_at(text, at);
        const int w = measure(text, at, n);
        if (width > 0 && line_width + w > width && at > line_start) {
            if (text[at] == ' ') {
                // Spaces hang past the edge rather than start the next line.
                line_width += w;
                at += n;
                last_space_end = at;
                width_at_space = line_width;
                continue;
            }
            size_t brk = last_space_end > line_start ? last_space_end : at;
            const int brk_width = last_space_end > line_start ? width_at_space : line_width;
            out.push_back(Line{line_start, brk, brk, brk_width});
            line_start = brk;
            line_width = 0;
            last_space_end = 0;
            at = brk;
            continue;
        }
        line_width += w;
        at += n;
        if (text[at - n] == ' ') {
            last_space_end = at;
            width_at_space = line_width;
        }
    }
    out.push_back(Line{line_start, end, next, line_width});
}

} // namespace

std::vector<Line> lay_out(std::string_view text, bool multiline, int wrap_width,
                          const MeasureChar& measure) {
    std::vector<Line> lines;
    if (!multiline) {
        wrap(text, 0, text.size(), text.size(), 0, measure, lines);
        return lines;
    }
    size_t start = 0;
    for (;;) {
        const size_t brk = text.find("\r\n", start);
        const size_t end = brk == std::string_view::npos ? text.size() : brk;
        const size_t next = brk == std::string_view::npos ? text.size() : brk + 2;
        wrap(text, start, end, next, wrap_width, measure, lines);
        if (brk == std::string_view::npos) break;
        start = next;
    }
    return lines;
}

size_t line_of(const std::vector<Line>& lines, size_t at) {
    // The last line starting at or before `at`.
    auto it = std::upper_bound(lines.begin(), lines.end(), at,
                               [](size_t pos, const Line& l) { return pos < l.start; });
    return it == lines.begin() ? 0 : size_t(it - lines.begin() - 1);
}

} // namespace emu::user::edit
