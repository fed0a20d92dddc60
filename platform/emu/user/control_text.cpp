// Lines are cut at newlines and, with wrap, at the last space that lets a line fit; a word
// wider than the box stays whole on a line of its own. The mnemonic's underline runs
// under its letter one pixel below the baseline.
#include "emu/user/control_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace emu::user {

namespace {

struct Line {
    size_t start, length;
};

// The text as shown, and where in it the underlined letter is (npos: none).
std::string strip_prefixes(const std::string& text, bool prefixes, size_t& underline) {
    underline = std::string::npos;
    if (!prefixes) return text;
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown += text[i];
            continue;
        }
        if (i + 1 == text.size()) break;
        if (text[i + 1] != '&' && underline == std::string::npos) underline = shown.size();
        shown += text[++i];
    }
    return shown;
}

int width_of(HDC dc, const std::string& s, size_t start, size_t length) {
    SIZE size{};
    if (length) GetTextExtentPoint32A(dc, s.data() + start, int(length), &size);
    return size.cx;
}

std::vector<Line> break_lines(HDC dc, const std::string& s, int width, bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        size_t stop = end > start && s[end - 1] == '\r' ? end - 1 : end;
        size_t from = start;
        while (wrap && width_of(dc, s, from, stop - from) > width) {
            size_t cut = std::string::npos;
            for (size_t i = from; i < stop; ++i) {
                if (s[i] != ' ') continue;
                if (width_of(dc, s, from, i - from) > width && cut != std::string::npos) break;
                cut = i;
            }
            if (cut == std::string::npos || cut == from) break;
            lines.push_back(Line{from, cut - from});
            from = cut + 1;
            while (from < stop && s[from] == ' ')
                ++from;
        }
        lines.push_back(Line{from, stop - from});
        if (end == s.size()) break;
        start = end + 1;
    }
    return lines;
}

} // namespace

RECT draw_control_text(HDC dc, const std::string& text, const RECT& box, const ControlTextFormat& f,
                       bool measure_only) {
    size_t underline = 0;
    const std::string shown = strip_prefixes(text, f.prefixes, underline);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    const std::vector<Line> lines = break_lines(dc, shown, box.right - box.left, f.wrap);
    const int height = int(lines.size()) * tm.tmHeight;
    int y = box.top;
    if (f.vcenter) y = box.top + (box.bottom - box.top - height) / 2;
    if (f.bottom) y = box.bottom - height;
    RECT covered{box.right, y, box.left, y + height};
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    for (const Line& line : lines) {
        const int w = width_of(dc, shown, line.start, line.length);
        int x = box.left;
        if (f.align == ControlTextFormat::Align::center)
            x = box.left + (box.right - box.left - w) / 2;
        if (f.align == ControlTextFormat::Align::right) x = box.right - w;
        covered.left = std::min<LONG>(covered.left, x);
        covered.right = std::max<LONG>(covered.right, x + w);
        if (measure_only) continue;
        if (line.length) TextOutA(dc, x, y, shown.data() + line.start, int(line.length));
        if (!measure_only && !f.hide_underline && underline >= line.start &&
            underline < line.start + line.length) {
            const int left = x + width_of(dc, shown, line.start, underline - line.start);
            const int right = left + width_of(dc, shown, underline, 1);
            HPEN pen = CreatePen(PS_SOLID, 1, GetTextColor(dc));
            HGDIOBJ old = SelectObject(dc, pen);
            MoveToEx(dc, left, y + tm.tmAscent + 1, nullptr);
            LineTo(dc, right, y + tm.tmAscent + 1);
            SelectObject(dc, old);
            DeleteObject(pen);
        }
        y += tm.tmHeight;
    }
    RestoreDC(dc, saved);
    if (covered.left > covered.right) covered.left = covered.right = box.left;
    return covered;
}

char mnemonic_of(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return char(std::tolower(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return 0;
}

} // namespace emu::user
