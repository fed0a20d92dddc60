// DrawTextA: prefixes, tabs, line breaking (text_lines.h), ellipses, alignment, the
// prefix underline, and DT_CALCRECT.
//
// Observed under Wine:
// - Only the last single '&' of the text underlines its character; "&&" shows one '&'
//   and a lone '&' at the very end shows as itself.
// - The underline is one pixel high, one row below the baseline (top + tmAscent + 1), in
//   the text colour, and one pixel shorter than the character's advance.
// - With DT_SINGLELINE, DT_VCENTER places the line at (top + bottom - line height) / 2
//   (a line taller than the rectangle at 10..19 starts at 8, not 9) and DT_BOTTOM at
//   bottom - line height; without it both are ignored. DT_CENTER alike. The return value is the
//   bottom of the last line less the rectangle's top, and DT_CALCRECT moves the bottom edge there;
//   it moves the right edge to the left one plus the widest line, whatever the alignment.
// - DT_END_ELLIPSIS shortens only the last line; the characters kept are the most that
//   fit together with "...".
// - A count of 0 draws nothing and answers 0; an empty string of count -1 answers one
//   line's height and DT_CALCRECT makes the rectangle empty.
// Wine 8 draws DT_HIDEPREFIX and DT_PREFIXONLY as if neither were given; the emulation
// does as documented: the first hides the underline, the second draws only it.
#include "emu/user/text_lines.h"

#include <cstring>
#include <string>

namespace {

constexpr size_t kNone = std::string::npos;

struct Shown {
    std::string text;
    size_t underline = kNone; // index into text of the character to underline
};

Shown strip_prefixes(const char* text, size_t count, UINT format) {
    Shown shown;
    shown.text.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if ((format & DT_NOPREFIX) || text[i] != '&' || i + 1 == count) {
            shown.text += text[i];
        } else if (text[i + 1] == '&') {
            shown.text += '&';
            ++i;
        } else {
            shown.underline = shown.text.size();
        }
    }
    return shown;
}

class TextPainter {
public:
    // `tab_size` in average character widths.
    TextPainter(HDC dc, UINT format, int tab_size, const TEXTMETRICA& tm)
        : dc_(dc), format_(format),
          tab_((tab_size > 0 ? tab_size : 8) * (tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 1)) {}

    int extent(const std::string& s, size_t begin, size_t end) const {
        SIZE size{0, 0};
        if (end > begin) GetTextExtentPoint32A(dc_, s.data() + begin, int(end - begin), &size);
        return size.cx;
    }

    // Width of s[begin, end) from the start of a line, tabs expanded when asked.
    int measure(const std::string& s, size_t begin, size_t end) const {
        if (!(format_ & DT_EXPANDTABS)) return extent(s, begin, end);
        int x = 0;
        size_t segment = begin;
        for (size_t i = begin; i < end; ++i)
            if (s[i] == '\t') {
                x += extent(s, segment, i);
                x = (x / tab_ + 1) * tab_;
                segment = i + 1;
            }
        return x + extent(s, segment, end);
    }

    void draw(const std::string& s, int x, int y, const RECT& clip) const {
        const UINT options = (format_ & DT_NOCLIP) ? 0 : ETO_CLIPPED;
        size_t segment = 0;
        for (size_t i = 0; i <= s.size(); ++i) {
            if (i < s.size() && !(s[i] == '\t' && (format_ & DT_EXPANDTABS))) continue;
            const int at = measure(s, 0, segment);
            ExtTextOutA(dc_, x + at, y, options, &clip, s.data() + segment, UINT(i - segment),
                        nullptr);
            segment = i + 1;
        }
    }

private:
    HDC dc_;
    UINT format_;
    int tab_;
};

struct PlacedLine {
    std::string text;
    size_t underline = kNone;
    int width = 0, measured = 0;
};

// The lines as they will show, ellipses applied.
std::vector<PlacedLine> place_lines(const Shown& shown, UINT format, int max_width,
                                    const TextPainter& painter) {
    const auto width_of = [&](size_t b, size_t e) { return painter.measure(shown.text, b, e); };
    std::vector<PlacedLine> lines;
    for (const emu::user::TextLine& l :
         emu::user::break_lines(shown.text, format, max_width, width_of)) {
        PlacedLine p{shown.text.substr(l.begin, l.end - l.begin), kNone, l.width, l.measured};
        if (shown.underline != kNone && shown.underline >= l.begin && shown.underline < l.end)
            p.underline = shown.underline - l.begin;
        lines.push_back(std::move(p));
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        PlacedLine& p = lines[i];
        const bool shorten =
            (format & DT_WORD_ELLIPSIS) || ((format & DT_END_ELLIPSIS) && i + 1 == lines.size());
        if (!shorten || p.width <= max_width) continue;
        const int dots = painter.extent("...", 0, 3);
        size_t keep = p.text.size();
        while (keep > 0 && painter.measure(p.text, 0, keep) + dots > max_width)
            do {
                --keep;
            } while (keep > 0 && (static_cast<unsigned char>(p.text[keep]) & 0xC0) == 0x80);
        p.text.resize(keep);
        p.text += "...";
        if (p.underline != kNone && p.underline >= keep) p.underline = kNone;
        p.width = p.measured = painter.measure(p.text, 0, p.text.size());
    }
    return lines;
}

void underline(HDC dc, const TextPainter& painter, const PlacedLine& line, int x, int y,
               const TEXTMETRICA& tm) {
    const int from = x + painter.measure(line.text, 0, line.underline);
    const int width = painter.extent(line.text, line.underline, line.underline + 1);
    const int row = y + tm.tmAscent + 1;
    const RECT r{from, row, from + width - 1, row + 1};
    if (r.right <= r.left) return;
    HBRUSH ink = CreateSolidBrush(GetTextColor(dc));
    FillRect(dc, &r, ink);
    DeleteObject(ink);
}

} // namespace

int DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    if (!lprc || cchText == 0 || !lpchText) return 0;
    TEXTMETRICA tm{};
    if (!GetTextMetricsA(hdc, &tm)) return 0;
    // With DT_TABSTOP the second byte is the tab size, so its flags cannot be given.
    int tab_size = 8;
    if (format & DT_TABSTOP) {
        tab_size = int((format >> 8) & 0xFF);
        format &= ~0xFF00u;
    }
    const size_t count = cchText < 0 ? std::strlen(lpchText) : size_t(cchText);
    const Shown shown = strip_prefixes(lpchText, count, format);
    const int line_height =
        tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    RECT& rect = *lprc;
    if (shown.text.empty() && shown.underline == kNone) {
        if (format & DT_CALCRECT) rect.right = rect.left, rect.bottom = rect.top;
        return line_height;
    }

    const TextPainter painter(hdc, format, tab_size, tm);
    const std::vector<PlacedLine> lines =
        place_lines(shown, format, rect.right - rect.left, painter);
    int y = rect.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = (rect.top + rect.bottom - line_height) / 2;
        else if (format & DT_BOTTOM)
            y = rect.bottom - line_height;
    }
    const int height = y - rect.top + int(lines.size()) * line_height;
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const PlacedLine& l : lines)
            widest = std::max(widest, l.measured);
        rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
        return height;
    }
    for (const PlacedLine& l : lines) {
        int x = rect.left;
        if (format & DT_CENTER)
            x = (rect.left + rect.right - l.width) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - l.width;
        if (!(format & DT_PREFIXONLY)) painter.draw(l.text, x, y, rect);
        if (l.underline != kNone && !(format & DT_HIDEPREFIX)) underline(hdc, painter, l, x, y, tm);
        y += line_height;
    }
    return height;
}
