// Lines and rectangles against pictures taken from Wine (tests/probes/gdi_basics_probe.cpp
// and gdi_text_probe.cpp print the same pictures).
#include "gdi_canvas.h"

using namespace gdi_test;

namespace {

struct Line {
    int x0, y0, x1, y1;
};

struct LinesCase {
    const char* name;
    std::vector<Line> lines;
    std::vector<std::string> picture;
};

const LinesCase kLineCases[] = {
    {"horizontal and vertical leave out the end point",
     {{1, 1, 5, 1}, {10, 2, 6, 2}, {1, 3, 1, 6}, {3, 8, 3, 4}, {8, 5, 8, 5}},
     {"............", ".####.......", ".......####.", ".#..........", ".#..........",
      ".#.#........", "...#........", "...#........", "...#........", "............"}},
    {"diagonals as Wine draws them",
     {{0, 0, 5, 2}, {5, 4, 0, 2}, {0, 9, 3, 6}, {11, 0, 7, 9}},
     {"##.........#", "..##.......#", ".#..#.....#.", "..##......#.", "....##...#..",
      ".........#..", "........#...", "..#.....#...", ".#.....#....", "#..........."}},
    {"diagonal ties go to the smaller coordinate",
     {{0, 0, 4, 2}, {4, 5, 0, 3}, {6, 0, 8, 4}, {11, 5, 9, 1}},
     {"##....#.....", "..##..#.....", ".......#.#..", ".#.....#..#.", "..##......#.",
      "....#......#", "............", "............", "............", "............"}},
};

TEST(Lines, MatchWine) {
    for (const LinesCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(12, 10);
        for (const Line& l : c.lines) {
            MoveToEx(canvas.dc, l.x0, l.y0, nullptr);
            EXPECT_TRUE(LineTo(canvas.dc, l.x1, l.y1));
        }
        EXPECT_TRUE(matches_picture(canvas, c.picture));
    }
}

// The skinned dialog's raised border: light left column and top row (with the bottom-left
// pixel), shadow right column and bottom row (with the top-right pixel).
TEST(Lines, RaisedBorderCorners) {
    const int w = 7, h = 5;
    Canvas canvas(w, h);
    HPEN light = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HPEN shadow = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(canvas.dc, light);
    MoveToEx(canvas.dc, 0, h, nullptr);
    LineTo(canvas.dc, 0, 0);
    LineTo(canvas.dc, w - 1, 0);
    SelectObject(canvas.dc, shadow);
    LineTo(canvas.dc, w - 1, h - 1);
    LineTo(canvas.dc, 0, h - 1);
    SelectObject(canvas.dc, old);
    DeleteObject(light);
    DeleteObject(shadow);
    EXPECT_TRUE(matches_picture(canvas, {"RRRRRRB", "R.....B", "R.....B", "R.....B", "RBBBBBB"}));
    POINT p{};
    GetCurrentPositionEx(canvas.dc, &p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, h - 1);
}

TEST(Lines, NullPenMovesWithoutDrawing) {
    Canvas canvas(6, 3);
    HPEN null_pen = CreatePen(PS_NULL, 1, 0);
    EXPECT_EQ(null_pen, GetStockObject(NULL_PEN)); // Windows hands out the stock pen
    SelectObject(canvas.dc, null_pen);
    MoveToEx(canvas.dc, 0, 1, nullptr);
    EXPECT_TRUE(LineTo(canvas.dc, 5, 1));
    EXPECT_TRUE(matches_picture(canvas, {"......", "......", "......"}));
    POINT p{};
    GetCurrentPositionEx(canvas.dc, &p);
    EXPECT_EQ(p.x, 5);
}

// Wine makes a solid pen of a style it does not know rather than fail.
TEST(Lines, UnknownPenStyleDrawsSolid) {
    Canvas canvas(6, 2);
    HPEN odd = CreatePen(42, 1, RGB(255, 0, 0));
    ASSERT_NE(odd, nullptr);
    HGDIOBJ old = SelectObject(canvas.dc, odd);
    MoveToEx(canvas.dc, 0, 0, nullptr);
    LineTo(canvas.dc, 6, 0);
    SelectObject(canvas.dc, old);
    DeleteObject(odd);
    EXPECT_TRUE(matches_picture(canvas, {"RRRRRR", "......"}));
}

struct RectCase {
    const char* name;
    RECT rect;
    int result;
    std::vector<std::string> picture;
};

TEST(FrameRect, OnePixelInsideTheRectangle) {
    const RectCase cases[] = {
        {"frame",
         {1, 1, 6, 5},
         1,
         {"..........", ".RRRRR....", ".R...R....", ".R...R....", ".RRRRR....", ".........."}},
        {"one pixel wide",
         {8, 1, 9, 5},
         1,
         {"..........", "........R.", "........R.", "........R.", "........R.", ".........."}},
        {"one pixel high",
         {2, 3, 7, 4},
         1,
         {"..........", "..........", "..........", "..RRRRR...", "..........", ".........."}},
        {"empty draws nothing and fails",
         {1, 3, 6, 3},
         0,
         {"..........", "..........", "..........", "..........", "..........", ".........."}},
        {"inverted draws nothing and fails",
         {8, 5, 2, 2},
         0,
         {"..........", "..........", "..........", "..........", "..........", ".........."}},
    };
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(10, 6);
        EXPECT_EQ(FrameRect(canvas.dc, &c.rect, red), c.result);
        EXPECT_TRUE(matches_picture(canvas, c.picture));
    }
    DeleteObject(red);
}

TEST(FillRect, RightAndBottomExclusive) {
    const RectCase cases[] = {
        {"fill",
         {1, 1, 4, 3},
         1,
         {"..........", ".RRR......", ".RRR......", "..........", "..........", ".........."}},
        {"empty",
         {1, 1, 1, 3},
         1,
         {"..........", "..........", "..........", "..........", "..........", ".........."}},
        // Wine: the mirrored span, one further on (left 8, right 2 fills columns 3..8).
        {"inverted",
         {8, 5, 2, 1},
         1,
         {"..........", "..........", "...RRRRRR.", "...RRRRRR.", "...RRRRRR.", "...RRRRRR."}},
    };
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(10, 6);
        EXPECT_EQ(FillRect(canvas.dc, &c.rect, red), c.result);
        EXPECT_TRUE(matches_picture(canvas, c.picture));
    }
    DeleteObject(red);
}

TEST(Rectangle, PenOutlineBrushInsideCornersSwapped) {
    Canvas canvas(12, 10);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(canvas.dc, blue);
    EXPECT_TRUE(Rectangle(canvas.dc, 1, 1, 7, 6));
    EXPECT_TRUE(Rectangle(canvas.dc, 11, 9, 8, 7));
    EXPECT_TRUE(matches_picture(
        canvas, {"............", ".######.....", ".#BBBB#.....", ".#BBBB#.....", ".#BBBB#.....",
                 ".######.....", "............", "........###.", "........###.", "............"}));
    SelectObject(canvas.dc, old);
    DeleteObject(blue);
}

// Wine (tests/probes/gdi_rect_face_probe.cpp): with the null pen the fill loses its right
// column and bottom row.
TEST(Rectangle, NullPenFillIsOnePixelSmaller) {
    Canvas canvas(6, 5);
    SelectObject(canvas.dc, GetStockObject(NULL_PEN));
    SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(Rectangle(canvas.dc, 1, 1, 5, 4));
    EXPECT_TRUE(matches_picture(canvas, {"......", ".###..", ".###..", "......", "......"}));
}

// FillSolidRect is SetBkColor + ExtTextOut(ETO_OPAQUE) with no text.
TEST(OpaqueExtTextOut, FillsTheRectangleWithTheBackgroundColour) {
    Canvas canvas(10, 6);
    SetBkColor(canvas.dc, RGB(255, 0, 0));
    RECT r{1, 1, 4, 3};
    EXPECT_TRUE(ExtTextOutA(canvas.dc, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr));
    SetBkColor(canvas.dc, RGB(0, 0, 255));
    RECT inverted{9, 5, 6, 3}; // Wine swaps the corners
    EXPECT_TRUE(ExtTextOutA(canvas.dc, 0, 0, ETO_OPAQUE, &inverted, nullptr, 0, nullptr));
    EXPECT_TRUE(matches_picture(canvas, {"..........", ".RRR......", ".RRR......", "......BBB.",
                                         "......BBB.", ".........."}));
}

TEST(Pixels, SetAndGetInsideAndOutside) {
    Canvas canvas(4, 4);
    EXPECT_EQ(SetPixel(canvas.dc, 1, 2, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(canvas.at(1, 2), 0x0A141Eu); // canvas pixels are 0x00RRGGBB
    EXPECT_EQ(GetPixel(canvas.dc, 1, 2), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(canvas.dc, 4, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(canvas.dc, -1, 0), CLR_INVALID);
}

// Both fail outside the clip, as documented. Wine reads the pixel and answers the colour
// without writing it, so this is left out under Wine.
TEST(Pixels, OutsideTheClipIsInvalid) {
    Canvas canvas(4, 4);
    IntersectClipRect(canvas.dc, 0, 0, 2, 2);
    EXPECT_EQ(GetPixel(canvas.dc, 3, 3), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.dc, 3, 3, RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(canvas.at(3, 3), kWhite);
    EXPECT_EQ(SetPixel(canvas.dc, 0, 4, RGB(1, 2, 3)), CLR_INVALID); // below the canvas
    EXPECT_EQ(SetPixel(canvas.dc, 1, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
}

} // namespace
