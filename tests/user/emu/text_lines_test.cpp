// DrawText's line breaking on made-up widths: every character 8 pixels, as in the
// monospaced font with which these breaks were observed under Wine (Liberation Mono, 8
// pixels a character). Each case names the lines and the widest width DT_CALCRECT counts.
#include "emu/user/text_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BreakCase {
    const char* text;
    int columns; // the rectangle's width in characters
    UINT format;
    std::vector<std::string> lines;
    int widest_columns;
};

const BreakCase kCases[] = {
    // A word must fit with the space after it, unless it ends the text.
    {"a b c d e f", 3, DT_WORDBREAK, {"a", "b", "c", "d", "e f"}, 3},
    {"a b c d e f", 4, DT_WORDBREAK, {"a b", "c d", "e f"}, 4},
    {"a b c d e f", 6, DT_WORDBREAK, {"a b c", "d e f"}, 6},
    {"a b c d e f", 2, DT_WORDBREAK, {"a", "b", "c", "d", "e", "f"}, 2},
    {"a b c d e f", 0, DT_WORDBREAK, {"a", "b", "c", "d", "e", "f"}, 1},
    {"ab cd", 5, DT_WORDBREAK, {"ab cd"}, 5},
    {"ab cd", 2, DT_WORDBREAK, {"ab", "cd"}, 2},
    // A first word whose spaces do not all fit keeps those that do; one space is dropped
    // at each break and the others start the next line.
    {"ab  cd", 3, DT_WORDBREAK, {"ab ", "cd"}, 3},
    {"ab  cd", 4, DT_WORDBREAK, {"ab ", "cd"}, 4},
    {"ab  cd", 2, DT_WORDBREAK, {"ab", "", "cd"}, 2},
    {"ab   cd", 4, DT_WORDBREAK, {"ab  ", "cd"}, 4},
    {"ab   cd", 5, DT_WORDBREAK, {"ab  ", "cd"}, 5},
    {"ab   cd", 0, DT_WORDBREAK, {"ab", "", "", "cd"}, 2},
    {"abc de fg", 4, DT_WORDBREAK, {"abc", "de", "fg"}, 4},
    // A word longer than the line stays whole, unless the control is an edit control.
    {"abcdef gh", 4, DT_WORDBREAK, {"abcdef", "gh"}, 6},
    {"abcdefgh", 3, DT_WORDBREAK | DT_EDITCONTROL, {"abc", "def", "gh"}, 3},
    {"abcdef", 0, DT_WORDBREAK | DT_EDITCONTROL, {"a", "b", "c", "d", "e", "f"}, 1},
    // The last line keeps its spaces, leading and trailing.
    {" ab cd ", 9, DT_WORDBREAK, {" ab cd "}, 7},
    // Line breaks, with or without word breaking; none at the very end.
    {"ab\ncd\r\nef\rg\n", 9, 0, {"ab", "cd", "ef", "g"}, 2},
    {"ab\n\ncd", 9, DT_WORDBREAK, {"ab", "", "cd"}, 2},
    {"ab cd\nef", 4, DT_SINGLELINE | DT_WORDBREAK, {"ab cd\nef"}, 8},
};

TEST(TextLines, BreakAsWineDoes) {
    for (const BreakCase& c : kCases) {
        const std::string text = c.text;
        SCOPED_TRACE("\"" + text + "\" in " + std::to_string(c.columns) + " columns");
        const auto width_of = [](size_t b, size_t e) { return int(e - b) * 8; };
        const auto lines = emu::user::break_lines(text, c.format, c.columns * 8, width_of);
        std::vector<std::string> got;
        int widest = 0;
        for (const auto& l : lines) {
            got.push_back(text.substr(l.begin, l.end - l.begin));
            EXPECT_EQ(int(l.end - l.begin) * 8, l.width);
            widest = std::max(widest, l.measured);
        }
        EXPECT_EQ(c.lines, got);
        EXPECT_EQ(c.widest_columns * 8, widest);
    }
}

// A break never splits a UTF-8 sequence, even where single bytes would fit.
TEST(TextLines, EditControlBreaksBetweenCharacters) {
    const std::string text = "\xC3\xA9\xC3\xA9\xC3\xA9"; // three e-acutes, two bytes each
    const auto width_of = [&](size_t b, size_t e) { return int(e - b) * 4; };
    const auto lines = emu::user::break_lines(text, DT_WORDBREAK | DT_EDITCONTROL, 12, width_of);
    ASSERT_EQ(3u, lines.size());
    for (const auto& l : lines)
        EXPECT_EQ(2u, l.end - l.begin);
}

} // namespace
