// System colour brushes, PatBlt, InvertRect and DrawFocusRect against pictures taken from
// Wine. The same tests run under Wine (tests/win32.cmake), whose colour scheme differs from
// the emulation's: colours are asked of GetSysColor, never written in.
#include "gdi_canvas.h"

using namespace gdi_test;

namespace {

constexpr uint32_t kYellow = 0xFFFF00;

uint32_t pixel_of(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

} // namespace

// Every index has a brush of its colour, the same one each time, which DeleteObject leaves
// working; a brush handle of COLOR_x + 1 paints the same colour.
TEST(SystemColours, BrushesPaintTheirColours) {
    Canvas canvas(2, 1);
    const RECT left{0, 0, 1, 1}, right{1, 0, 2, 1};
    for (int i = COLOR_SCROLLBAR; i <= COLOR_MENUBAR; ++i) {
        SCOPED_TRACE("index " + std::to_string(i));
        HBRUSH brush = GetSysColorBrush(i);
        ASSERT_NE(nullptr, brush);
        EXPECT_EQ(brush, GetSysColorBrush(i));
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_EQ(DWORD(OBJ_BRUSH), GetObjectType(brush));
        canvas.clear(i % 2 ? kRed : kBlue); // colours no scheme uses
        FillRect(canvas.dc, &left, brush);
        FillRect(canvas.dc, &right, reinterpret_cast<HBRUSH>(uintptr_t(i + 1)));
        EXPECT_EQ(hex(pixel_of(GetSysColor(i))), hex(canvas.at(0, 0)));
        EXPECT_EQ(hex(pixel_of(GetSysColor(i))), hex(canvas.at(1, 0)));
    }
    EXPECT_EQ(nullptr, GetSysColorBrush(COLOR_MENUBAR + 1));
    EXPECT_EQ(nullptr, GetSysColorBrush(-1));
}

// A system colour brush selected into a DC is the DC's pattern like any other brush.
TEST(SystemColours, SelectedSystemBrushIsThePattern) {
    Canvas canvas(3, 1);
    HGDIOBJ old = SelectObject(canvas.dc, GetSysColorBrush(COLOR_HIGHLIGHT));
    EXPECT_TRUE(PatBlt(canvas.dc, 1, 0, 1, 1, PATCOPY));
    EXPECT_EQ(hex(pixel_of(GetSysColor(COLOR_HIGHLIGHT))), hex(canvas.at(1, 0)));
    EXPECT_EQ(kWhite, canvas.at(0, 0));
    EXPECT_EQ(kWhite, canvas.at(2, 0));
    SelectObject(canvas.dc, old);
}

// Columns two pixels wide over a black top half and a white bottom half, left to right:
// red (untouched), each operation with a blue brush, and DSTINVERT given a negative width.
TEST(PatBlt, OperationsMatchWine) {
    Canvas canvas(16, 6);
    const RECT top{0, 0, 16, 3}, edge{0, 0, 2, 6};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(canvas.dc, &top, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(canvas.dc, &edge, red);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(canvas.dc, blue);
    EXPECT_TRUE(PatBlt(canvas.dc, 2, 0, 2, 6, PATCOPY));
    EXPECT_TRUE(PatBlt(canvas.dc, 4, 0, 2, 6, PATINVERT));
    EXPECT_TRUE(PatBlt(canvas.dc, 6, 0, 2, 6, DSTINVERT));
    EXPECT_TRUE(PatBlt(canvas.dc, 8, 0, 2, 6, BLACKNESS));
    EXPECT_TRUE(PatBlt(canvas.dc, 10, 0, 2, 6, WHITENESS));
    EXPECT_TRUE(PatBlt(canvas.dc, 14, 0, -2, 6, DSTINVERT));
    EXPECT_FALSE(PatBlt(canvas.dc, 0, 0, 2, 2, 0x00CC0020)) << "SRCCOPY needs a source";
    auto legend = default_legend();
    legend['Y'] = kYellow;
    EXPECT_TRUE(matches_picture(canvas,
                                {"RRBBBB..##..#..#", "RRBBBB..##..#..#", "RRBBBB..##..#..#",
                                 "RRBBYY####...##.", "RRBBYY####...##.", "RRBBYY####...##."},
                                legend));
    SelectObject(canvas.dc, old);
    DeleteObject(blue);
    DeleteObject(red);
}

// InvertRect of inverted corners covers the mirrored span one pixel further on, like
// FillRect.
TEST(PatBlt, InvertRectOrdersCorners) {
    Canvas canvas(10, 4);
    const RECT plain{1, 1, 5, 3}, inverted{8, 3, 6, 1};
    EXPECT_TRUE(InvertRect(canvas.dc, &plain));
    EXPECT_TRUE(InvertRect(canvas.dc, &inverted));
    EXPECT_TRUE(matches_picture(canvas, {"..........", ".####.....", ".####..##.", ".......##."}));
    EXPECT_TRUE(InvertRect(canvas.dc, &plain));
    EXPECT_TRUE(matches_picture(canvas, {"..........", "..........", ".......##.", ".......##."}));
}

struct FocusCase {
    const char* name;
    POINT origin;
    std::vector<RECT> rects;
    std::vector<std::string> picture;
};

const FocusCase kFocusCases[] = {
    {"dot phase follows the outline, not the screen",
     {0, 0},
     {{1, 1, 9, 7}, {11, 2, 18, 9}, {19, 1, 22, 4}},
     {"........................", "..#.#.#.#..........#.#..", ".#.........#.#.#.#......",
      "........#..........#.#..", ".#.........#.....#......", "........#...............",
      ".#.#.#.#...#.....#......", "........................", "...........#.#.#.#......",
      "........................"}},
    {"odd sizes, a one-pixel column and row, inverted corners",
     {0, 0},
     {{1, 1, 6, 4}, {8, 5, 3, 8}, {10, 1, 11, 6}, {12, 8, 17, 9}},
     {"...............", ".#.#.#....#....", "...............", ".#.#.#.........", "...............",
      "...#.#.#..#....", "...............", "...#.#.#.......", "............#..",
      "..............."}},
    {"two pixels wide or high; one pixel draws nothing",
     {0, 0},
     {{1, 1, 3, 3}, {4, 1, 5, 2}, {6, 1, 8, 2}, {9, 1, 11, 5}},
     {"............", "..#....#..#.", ".#.......#..", "..........#.", ".........#..",
      "............"}},
    {"logical coordinates",
     {1, 0},
     {{0, 1, 7, 6}},
     {"............", ".#.#.#.#....", "............", ".#.....#....", "............",
      ".#.#.#.#....", "............", "............"}},
};

TEST(FocusRect, MatchesWine) {
    for (const FocusCase& c : kFocusCases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(int(c.picture[0].size()), int(c.picture.size()), c.origin);
        for (const RECT& r : c.rects)
            EXPECT_TRUE(DrawFocusRect(canvas.dc, &r));
        EXPECT_TRUE(matches_picture(canvas, c.picture));
    }
}

// It inverts whatever is under it, whatever the DC's colours; a second call takes it away.
TEST(FocusRect, InvertsAndUndoes) {
    Canvas canvas(8, 6);
    canvas.clear(kBlue);
    SetTextColor(canvas.dc, RGB(255, 0, 0));
    SetBkColor(canvas.dc, RGB(0, 255, 0));
    const RECT r{1, 1, 7, 5};
    EXPECT_TRUE(DrawFocusRect(canvas.dc, &r));
    auto legend = default_legend();
    legend['Y'] = kYellow;
    EXPECT_TRUE(matches_picture(
        canvas, {"BBBBBBBB", "BBYBYBYB", "BYBBBBBB", "BBBBBBYB", "BYBYBYBB", "BBBBBBBB"}, legend));
    EXPECT_TRUE(DrawFocusRect(canvas.dc, &r));
    EXPECT_TRUE(matches_picture(canvas, std::vector<std::string>(6, "BBBBBBBB")));
}
