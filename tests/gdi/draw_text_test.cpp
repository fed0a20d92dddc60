// DrawText against what ExtTextOut draws at the places Windows puts each line. The fonts of
// the emulation and of Wine differ, so every position and width is derived from the
// font's own extents; the rules (alignment, breaks, prefixes, tabs, ellipses, the returned
// height and rectangle) are the ones observed under Wine.
#include "gdi_canvas.h"

#include <cstring>
#include <functional>

using namespace gdi_test;

namespace {

class DrawTextTest : public ::testing::Test {
public: // the case tables measure through the fixture
    static constexpr int kW = 160, kH = 60;

    DrawTextTest() {
        font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0,
                           NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Tahoma");
        old_a = SelectObject(drawn.dc, font);
        old_b = SelectObject(expected.dc, font);
        GetTextMetricsA(drawn.dc, &tm);
    }
    ~DrawTextTest() override {
        SelectObject(drawn.dc, old_a);
        SelectObject(expected.dc, old_b);
        DeleteObject(font);
    }

    int ext(const char* s) {
        SIZE size{};
        GetTextExtentPoint32A(drawn.dc, s, int(std::strlen(s)), &size);
        return size.cx;
    }
    // The reference: `s` at (x, y) clipped to `clip` (none when null).
    void text_at(const char* s, int x, int y, const RECT* clip) {
        ExtTextOutA(expected.dc, x, y, clip ? ETO_CLIPPED : 0, clip, s, UINT(std::strlen(s)),
                    nullptr);
    }
    // The prefix underline under the character that starts `before` pixels into the line.
    void underline_at(int x, int y, int width) {
        const RECT r{x, y + tm.tmAscent + 1, x + width - 1, y + tm.tmAscent + 2};
        FillRect(expected.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    ::testing::AssertionResult same_pixels() {
        int wrong = 0;
        std::string first;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (drawn.at(x, y) != expected.at(x, y) && wrong++ == 0)
                    first = "first at (" + std::to_string(x) + ", " + std::to_string(y) +
                            "): expected " + hex(expected.at(x, y)) + ", drawn " +
                            hex(drawn.at(x, y));
        if (wrong == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels differ, " << first;
    }

    Canvas drawn{kW, kH}, expected{kW, kH};
    HFONT font = nullptr;
    HGDIOBJ old_a = nullptr, old_b = nullptr;
    TEXTMETRICA tm{};
};

// One line in each of the nine placements, clipped to the rectangle.
TEST_F(DrawTextTest, SingleLinePlacement) {
    const RECT r{10, 10, 150, 50};
    const int w = ext("Hello"), h = tm.tmHeight;
    struct Case {
        UINT format;
        int x, y;
    } cases[] = {
        {DT_LEFT | DT_TOP, 10, 10},
        {DT_CENTER | DT_TOP, (160 - w) / 2, 10},
        {DT_RIGHT | DT_TOP, 150 - w, 10},
        {DT_LEFT | DT_VCENTER, 10, (60 - h) / 2},
        {DT_CENTER | DT_VCENTER, (160 - w) / 2, (60 - h) / 2},
        {DT_RIGHT | DT_BOTTOM, 150 - w, 50 - h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.format));
        drawn.clear();
        expected.clear();
        RECT rect = r;
        EXPECT_EQ(c.y - 10 + h, DrawTextA(drawn.dc, "Hello", -1, &rect, c.format | DT_SINGLELINE));
        EXPECT_EQ(r.right, rect.right) << "the rectangle is left alone";
        text_at("Hello", c.x, c.y, &r);
        EXPECT_TRUE(same_pixels());
    }
}

// A rectangle lower than the line centres it above the top, at half the sum of the edges
// less the line's height, and clips it.
TEST_F(DrawTextTest, VerticalCentreInALowRectangle) {
    const RECT r{10, 10, 150, 10 + tm.tmHeight - 3};
    RECT rect = r;
    const int y = (r.top + r.bottom - tm.tmHeight) / 2;
    EXPECT_EQ(y - 10 + tm.tmHeight,
              DrawTextA(drawn.dc, "Hello", -1, &rect, DT_SINGLELINE | DT_VCENTER));
    text_at("Hello", 10, y, &r);
    EXPECT_TRUE(same_pixels());
}

struct CalcCase {
    const char* name;
    const char* text;
    std::function<int(DrawTextTest&)> width; // of the rectangle
    UINT format;
    std::function<int(DrawTextTest&)> right; // expected, from the left edge
    int lines;
};

TEST_F(DrawTextTest, CalcRectMeasuresLinesAsWineDoes) {
    const CalcCase cases[] = {
        {"one line, alignment ignored", "Hello", [](auto&) { return 140; }, DT_CENTER,
         [](auto& t) { return t.ext("Hello"); }, 1},
        {"line breaks", "Hello\r\nworld\n", [](auto&) { return 140; }, 0,
         [](auto& t) { return std::max(t.ext("Hello"), t.ext("world")); }, 2},
        {"an empty line between", "Hello\n\nworld", [](auto&) { return 140; }, 0,
         [](auto& t) { return std::max(t.ext("Hello"), t.ext("world")); }, 3},
        {"word break counts the dropped space", "Hello world",
         [](auto& t) { return t.ext("Hello ") + 1; }, DT_WORDBREAK,
         [](auto& t) { return std::max(t.ext("Hello "), t.ext("world")); }, 2},
        {"a long word stays whole", "ab abcdefghijkl", [](auto& t) { return t.ext("abcd"); },
         DT_WORDBREAK, [](auto& t) { return t.ext("abcdefghijkl"); }, 2},
        {"single line ignores word breaks", "Hello world", [](auto& t) { return t.ext("Hello"); },
         DT_WORDBREAK | DT_SINGLELINE, [](auto& t) { return t.ext("Hello world"); }, 1},
        {"prefixes", "a&b&&c", [](auto&) { return 140; }, 0, [](auto& t) { return t.ext("ab&c"); },
         1},
        {"no prefixes", "a&b", [](auto&) { return 140; }, DT_NOPREFIX,
         [](auto& t) { return t.ext("a&b"); }, 1},
        {"a lone & at the end shows", "ab&", [](auto&) { return 140; }, 0,
         [](auto& t) { return t.ext("ab&"); }, 1},
        {"tabs every eight average widths", "a\tb", [](auto&) { return 140; }, DT_EXPANDTABS,
         [](auto& t) { return 8 * t.tm.tmAveCharWidth + t.ext("b"); }, 1},
        {"end ellipsis keeps what fits with the dots", "abcdefghijkl",
         [](auto& t) { return t.ext("abc...") + 1; }, DT_SINGLELINE | DT_END_ELLIPSIS,
         [](auto& t) { return t.ext("abc..."); }, 1},
        {"end ellipsis only on the last line", "abcdefghijkl\nab",
         [](auto& t) { return t.ext("abc...") + 1; }, DT_END_ELLIPSIS,
         [](auto& t) { return t.ext("abcdefghijkl"); }, 2},
    };
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.name);
        RECT rect{10, 5, 10 + c.width(*this), 50};
        EXPECT_EQ(c.lines * tm.tmHeight,
                  DrawTextA(drawn.dc, c.text, -1, &rect, c.format | DT_CALCRECT));
        EXPECT_EQ(10 + c.right(*this), rect.right);
        EXPECT_EQ(5 + c.lines * tm.tmHeight, rect.bottom);
        EXPECT_EQ(10, rect.left);
        EXPECT_EQ(5, rect.top);
    }
    EXPECT_EQ(kW, ink_box(drawn).left) << "DT_CALCRECT draws nothing";
}

// With DT_VCENTER the returned height and the new bottom count from the rectangle's top.
TEST_F(DrawTextTest, CalcRectWithVerticalCentre) {
    RECT rect{10, 10, 150, 50};
    const int y = (60 - tm.tmHeight) / 2;
    EXPECT_EQ(y - 10 + tm.tmHeight,
              DrawTextA(drawn.dc, "Hello", -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER));
    EXPECT_EQ(y + tm.tmHeight, rect.bottom);
}

TEST_F(DrawTextTest, EmptyTextAndBadArguments) {
    RECT rect{10, 10, 150, 50};
    EXPECT_EQ(0, DrawTextA(drawn.dc, "Hello", 0, &rect, DT_CALCRECT));
    EXPECT_EQ(150, rect.right);
    EXPECT_EQ(tm.tmHeight, DrawTextA(drawn.dc, "", -1, &rect, DT_CALCRECT));
    EXPECT_EQ(10, rect.right);
    EXPECT_EQ(10, rect.bottom);
    EXPECT_EQ(tm.tmHeight, DrawTextA(drawn.dc, "Hello", 3, &rect, DT_CALCRECT));
    EXPECT_EQ(10 + ext("Hel"), rect.right);
#ifndef _WIN32 // Wine does not survive a null rectangle
    EXPECT_EQ(0, DrawTextA(drawn.dc, "Hello", -1, nullptr, 0));
#endif
    EXPECT_EQ(0, DrawTextA(nullptr, "Hello", -1, &rect, 0));
    EXPECT_EQ(kW, ink_box(drawn).left) << "nothing drawn";
}

// Broken lines placed one under the other, each aligned on its own: "Hello " keeps its
// space where the break leaves two, "world" centred without the dropped one.
TEST_F(DrawTextTest, BrokenLinesAreAligned) {
    const int h = tm.tmHeight;
    {
        const RECT r{10, 5, 10 + ext("Hello ") + 1, 55};
        RECT rect = r;
        EXPECT_EQ(2 * h, DrawTextA(drawn.dc, "Hello world", -1, &rect, DT_WORDBREAK | DT_CENTER));
        text_at("Hello", (r.left + r.right - ext("Hello")) / 2, 5, &r);
        text_at("world", (r.left + r.right - ext("world")) / 2, 5 + h, &r);
        EXPECT_TRUE(same_pixels());
    }
    drawn.clear();
    expected.clear();
    {
        const RECT r{10, 5, 10 + ext("Hello  "), 55};
        RECT rect = r;
        EXPECT_EQ(2 * h, DrawTextA(drawn.dc, "Hello   world", -1, &rect, DT_WORDBREAK | DT_RIGHT));
        text_at("Hello  ", r.right - ext("Hello  "), 5, &r);
        text_at("world", r.right - ext("world"), 5 + h, &r);
        EXPECT_TRUE(same_pixels());
    }
}

// Without DT_NOCLIP the rectangle clips; with it the text runs on.
TEST_F(DrawTextTest, ClippingAndEllipsis) {
    const RECT r{10, 5, 10 + ext("abcd"), 55};
    const struct {
        UINT format;
        const char* shown;
        bool clipped;
    } cases[] = {
        {DT_SINGLELINE, "abcdefghijkl", true},
        {DT_SINGLELINE | DT_NOCLIP, "abcdefghijkl", false},
        {DT_SINGLELINE | DT_END_ELLIPSIS, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.format));
        drawn.clear();
        expected.clear();
        RECT rect = r;
        DrawTextA(drawn.dc, "abcdefghijkl", -1, &rect, c.format);
        // The ellipsis: the most characters that fit with "...".
        std::string shown = c.shown ? c.shown : "";
        if (!c.shown) {
            std::string keep = "abcdefghijkl";
            while (!keep.empty() && ext((keep + "...").c_str()) > r.right - r.left)
                keep.pop_back();
            shown = keep + "...";
        }
        text_at(shown.c_str(), 10, 5, c.clipped ? &r : nullptr);
        EXPECT_TRUE(same_pixels());
    }
}

// The underline goes under the last prefixed character; "&&" is a plain '&'.
TEST_F(DrawTextTest, PrefixUnderline) {
    const struct {
        const char* text;
        const char* shown;
        const char* before; // the text before the underlined character
        const char* marked;
    } cases[] = {
        {"a&bc", "abc", "a", "b"},
        {"&abc", "abc", "", "a"},
        {"a&b&c", "abc", "ab", "c"},
        {"a&&b&c", "a&bc", "a&b", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        drawn.clear();
        expected.clear();
        RECT rect{10, 5, 150, 55};
        DrawTextA(drawn.dc, c.text, -1, &rect, DT_LEFT);
        text_at(c.shown, 10, 5, &rect);
        underline_at(10 + ext(c.before), 5, ext(c.marked));
        EXPECT_TRUE(same_pixels());
    }
    // Centred, the underline moves with the line.
    drawn.clear();
    expected.clear();
    RECT rect{10, 5, 150, 55};
    DrawTextA(drawn.dc, "a&bc", -1, &rect, DT_CENTER | DT_SINGLELINE);
    const int x = (10 + 150 - ext("abc")) / 2;
    text_at("abc", x, 5, &rect);
    underline_at(x + ext("a"), 5, ext("b"));
    EXPECT_TRUE(same_pixels());
}

// As documented: DT_HIDEPREFIX leaves the underline out, DT_PREFIXONLY draws only it.
// (Wine 8 ignores both flags.)
TEST_F(DrawTextTest, HiddenPrefixAndPrefixOnly) {
    RECT rect{10, 5, 150, 55};
    DrawTextA(drawn.dc, "a&bc", -1, &rect, DT_HIDEPREFIX);
    text_at("abc", 10, 5, &rect);
    EXPECT_TRUE(same_pixels());
    drawn.clear();
    expected.clear();
    DrawTextA(drawn.dc, "a&bc", -1, &rect, DT_PREFIXONLY);
    underline_at(10 + ext("a"), 5, ext("b"));
    EXPECT_TRUE(same_pixels());
}

// Tab segments start at the tab stops, counted from the line's start.
TEST_F(DrawTextTest, ExpandedTabs) {
    RECT rect{10, 5, 150, 55};
    DrawTextA(drawn.dc, "a\tbc\td", -1, &rect, DT_EXPANDTABS);
    const int stop = 8 * tm.tmAveCharWidth;
    text_at("a", 10, 5, &rect);
    text_at("bc", 10 + stop, 5, &rect);
    text_at("d", 10 + stop * ((stop + ext("bc")) / stop + 1), 5, &rect);
    EXPECT_TRUE(same_pixels());
    // The second byte gives the tab size in average widths (so DT_CALCRECT and the other
    // flags of that byte cannot go with DT_TABSTOP).
    drawn.clear();
    expected.clear();
    DrawTextA(drawn.dc, "a\tbc", -1, &rect, DT_EXPANDTABS | DT_TABSTOP | (3 << 8));
    text_at("a", 10, 5, &rect);
    text_at("bc", 10 + 3 * tm.tmAveCharWidth, 5, &rect);
    EXPECT_TRUE(same_pixels());
}

} // namespace
