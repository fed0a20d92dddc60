// Observed under Wine, and the reason for each rule below, with a monospaced font of 8
// pixels a character: "a b c d e f" in 24 pixels gives the lines "a", "b", "c", "d",
// "e f" (a word must fit with its space unless it ends the text); "ab  cd" in 24 gives
// "ab " and "cd"; "ab   cd" in 8 gives "ab", "", "cd" (spaces after a break start lines of
// their own); the width DT_CALCRECT reports for "Hello world" broken in 30 pixels is that
// of "Hello ".
#include "emu/user/text_lines.h"

namespace emu::user {
namespace {

bool is_space(char c) {
    return c == ' ';
}

// UTF-8 continuation bytes are not places to end a line.
bool starts_character(std::string_view text, size_t i) {
    return i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

class Breaker {
public:
    Breaker(std::string_view text, UINT format, int max_width, const MeasureText& width_of)
        : text_(text), format_(format), max_(max_width), width_of_(width_of) {}

    // The lines of text[begin, end), which holds no line break.
    void paragraph(size_t begin, size_t end, std::vector<TextLine>& out) {
        if (!(format_ & DT_WORDBREAK) || (format_ & DT_SINGLELINE)) {
            out.push_back(line(begin, end, false));
            return;
        }
        size_t pos = begin;
        do {
            pos = next_line(pos, end, out);
        } while (pos < end);
    }

private:
    TextLine line(size_t begin, size_t end, bool dropped_space) {
        TextLine l{begin, end, width_of_(begin, end), 0};
        l.measured = l.width;
        if (dropped_space) {
            const int with_space = width_of_(begin, end + 1);
            if (with_space <= max_) l.measured = with_space;
        }
        return l;
    }

    // Adds the line that starts at `pos`; returns where the next one starts.
    size_t next_line(size_t pos, size_t end, std::vector<TextLine>& out) {
        size_t accepted = pos; // words taken so far, each with the spaces after it
        for (size_t i = pos; i < end;) {
            size_t word_end = i;
            while (word_end < end && !is_space(text_[word_end]))
                ++word_end;
            size_t spaces_end = word_end;
            while (spaces_end < end && is_space(text_[spaces_end]))
                ++spaces_end;
            if (width_of_(pos, spaces_end) <= max_) {
                accepted = i = spaces_end;
                continue;
            }
            if (accepted > pos) { // end after the words that fit, dropping the last space
                out.push_back(line(pos, accepted - 1, true));
                return accepted;
            }
            return first_word_too_wide(pos, word_end, end, out);
        }
        out.push_back(line(pos, end, false));
        return end;
    }

    size_t first_word_too_wide(size_t pos, size_t word_end, size_t end,
                               std::vector<TextLine>& out) {
        const size_t fit = fitting(pos, end);
        if (fit >= word_end) { // the word fits, some of its spaces do not
            out.push_back(line(pos, fit, true));
            return fit + 1;
        }
        if (format_ & DT_EDITCONTROL) {
            size_t cut = fit;
            if (cut == pos) // at least one character
                do {
                    ++cut;
                } while (!starts_character(text_, cut));
            out.push_back(line(pos, cut, false));
            return cut;
        }
        const bool space_follows = word_end < end;
        out.push_back(line(pos, word_end, space_follows));
        return space_follows ? word_end + 1 : word_end;
    }

    // The end of the longest text from `pos` that fits.
    size_t fitting(size_t pos, size_t end) {
        size_t fit = pos;
        for (size_t i = pos + 1; i <= end; ++i) {
            if (!starts_character(text_, i)) continue;
            if (width_of_(pos, i) > max_) break;
            fit = i;
        }
        return fit;
    }

    std::string_view text_;
    UINT format_;
    int max_;
    const MeasureText& width_of_;
};

} // namespace

std::vector<TextLine> break_lines(std::string_view text, UINT format, int max_width,
                                  const MeasureText& width_of) {
    std::vector<TextLine> out;
    Breaker breaker(text, format, max_width, width_of);
    if (format & DT_SINGLELINE) {
        breaker.paragraph(0, text.size(), out);
        return out;
    }
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = begin;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        breaker.paragraph(begin, end, out);
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        begin = end + 1;
    }
    return out;
}

} // namespace emu::user
