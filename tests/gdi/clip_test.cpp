// Origins and clip regions: logical (0, 0) lands on the DC's origin and nothing outside
// the clip is written.
#include "gdi_canvas.h"

using namespace gdi_test;

namespace {

// A clip of two rectangles, an origin of (2, 1): logical (0, 0) is canvas (2, 1).
struct ClippedCanvas : Canvas {
    ClippedCanvas() : Canvas(10, 6, POINT{2, 1}, {RECT{1, 1, 4, 3}, RECT{6, 2, 9, 5}}) {}
};

TEST(Clip, FillStaysInsideTheRegionAtTheOrigin) {
    ClippedCanvas canvas;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT everything{-5, -5, 20, 20};
    FillRect(canvas.dc, &everything, red);
    EXPECT_TRUE(matches_picture(canvas, {"..........", ".RRR......", ".RRR..RRR.", "......RRR.",
                                         "......RRR.", ".........."}));

    // Logical (4, 1) is canvas (6, 2): the top-left corner of the second rectangle.
    canvas.clear();
    RECT one{4, 1, 5, 2};
    FillRect(canvas.dc, &one, red);
    EXPECT_EQ(canvas.at(6, 2), kRed);
    DeleteObject(red);
}

TEST(Clip, LinesAndTextAreClippedToo) {
    ClippedCanvas canvas;
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc, red);
    MoveToEx(canvas.dc, -2, 1, nullptr); // canvas row 2, all the way across
    LineTo(canvas.dc, 20, 1);
    MoveToEx(canvas.dc, -2, -1, nullptr); // a diagonal through both rectangles
    LineTo(canvas.dc, 8, 9);
    SelectObject(canvas.dc, old);
    DeleteObject(red);
    EXPECT_TRUE(matches_picture(canvas, {"..........", ".R........", ".RRR..RRR.", "..........",
                                         "..........", ".........."}));

    Canvas big(40, 30, POINT{0, 0}, {RECT{5, 5, 12, 12}});
    SetTextColor(big.dc, RGB(0, 0, 0));
    SetBkColor(big.dc, RGB(0, 0, 255));
    TextOutA(big.dc, 0, 0, "WWWW", 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 5 || x >= 12 || y < 5 || y >= 12) {
                ASSERT_EQ(big.at(x, y), kWhite) << "pixel (" << x << ", " << y << ")";
            }
}

TEST(Clip, IntersectSaveRestoreAndClipBox) {
    Canvas canvas(10, 8, POINT{2, 1});
    RECT box{};
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, -2); // logical coordinates
    EXPECT_EQ(box.top, -1);
    EXPECT_EQ(box.right, 8);
    EXPECT_EQ(box.bottom, 7);

    EXPECT_EQ(SaveDC(canvas.dc), 1);
    EXPECT_EQ(IntersectClipRect(canvas.dc, 0, 0, 3, 2), SIMPLEREGION);
    SetTextColor(canvas.dc, RGB(1, 2, 3));
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 3);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{-10, -10, 20, 20};
    FillRect(canvas.dc, &all, red);
    EXPECT_EQ(canvas.at(2, 1), kRed);
    EXPECT_EQ(canvas.at(4, 2), kRed);
    EXPECT_EQ(canvas.at(5, 2), kWhite);
    EXPECT_EQ(IntersectClipRect(canvas.dc, 5, 5, 6, 6), NULLREGION);

    EXPECT_FALSE(RestoreDC(canvas.dc, 2));
    EXPECT_TRUE(RestoreDC(canvas.dc, -1));
    EXPECT_FALSE(RestoreDC(canvas.dc, 1)); // nothing saved any more
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 8);
    DeleteObject(red);
}

} // namespace
