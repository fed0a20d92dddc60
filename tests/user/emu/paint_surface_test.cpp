// What painting leaves on the window surfaces: clipping, resizing and moving, erasing
// (cases observed under Wine with tests/probes/user_paint.cpp).
#include "user/paint_fixture.h"

#include "emu/common/surface.h"
#include "emu/host.h"

using namespace user_test;

namespace {

uint32_t Pixel(HWND top, int x, int y) {
    const emu::Surface* s = emu::window_surface(top);
    return s ? s->at(x, y) : 0xDEADBEEF;
}

TEST_F(Paint, ClipChildrenDecidesWhetherParentPaintsOverChildren) {
    for (bool clip : {false, true}) {
        SCOPED_TRACE(clip ? "WS_CLIPCHILDREN" : "no WS_CLIPCHILDREN");
        HWND top =
            rec.Create("top", WS_POPUP | WS_VISIBLE | (clip ? WS_CLIPCHILDREN : 0), 0, 0, 100, 100);
        HWND a = rec.Create("a", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, top);
        colours[a] = kBlue;
        Pump();
        colours[top] = kRed;
        InvalidateRect(top, nullptr, TRUE);
        EXPECT_EQ(!clip, !IsRectEmpty(&painted[a]) && GetUpdateRect(a, nullptr, FALSE));
        // Paint only the parent, then look at the child's pixels.
        painted.clear();
        RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
        EXPECT_EQ(clip ? 0x0000FFu : 0xFF0000u, Pixel(top, 15, 15));
        EXPECT_EQ(0xFF0000u, Pixel(top, 5, 5));
        Pump();
        EXPECT_EQ(0x0000FFu, Pixel(top, 15, 15));
        DestroyWindow(top);
    }
}

TEST_F(Paint, ClipSiblingsExcludesSiblingsAbove) {
    for (bool clip : {false, true}) {
        SCOPED_TRACE(clip ? "WS_CLIPSIBLINGS" : "no WS_CLIPSIBLINGS");
        const DWORD style = WS_CHILD | WS_VISIBLE | (clip ? WS_CLIPSIBLINGS : 0);
        HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
        HWND a = rec.Create("a", style, 10, 10, 100, 100, top); // above b
        HWND b = rec.Create("b", style, 60, 60, 100, 100, top);
        colours[a] = kBlue, colours[b] = kGreen;
        Pump();
        InvalidateRect(b, nullptr, TRUE);
        Pump();
        // Where they overlap, b paints over a unless b clips its siblings.
        EXPECT_EQ(clip ? 0x0000FFu : 0x00FF00u, Pixel(top, 80, 80));
        EXPECT_EQ(0x00FF00u, Pixel(top, 150, 150));
        DestroyWindow(top);
    }
}

TEST_F(Paint, MessageLoopPaintsOnlyWhenNothingElseWaits) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    PostMessageA(top, WM_USER, 0, 0);
    emu::inject_mouse_move(POINT{10, 10});
    PostMessageA(top, WM_USER + 1, 0, 0);
    rec.Clear();
    Pump();
    EXPECT_TRUE(SameSequence({"top 0x400", "top 0x401", "top WM_MOUSEMOVE", "top WM_PAINT"},
                             rec.Lines({WM_USER, WM_USER + 1, WM_MOUSEMOVE, WM_PAINT})));
}

TEST_F(Paint, ResizingInvalidatesOnlyWhatIsExposed) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Recorder::Proc;
    wc.lpszClassName = "hredraw";
    wc.style = CS_HREDRAW | CS_VREDRAW;
    RegisterClassA(&wc);
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    HWND b = rec.Create("b", WS_CHILD | WS_VISIBLE, 60, 60, 100, 100, top);
    HWND hr = rec.Create("hr", WS_CHILD | WS_VISIBLE, 200, 10, 50, 50, top, 0, 0, "hredraw");
    colours[top] = kRed;
    Pump();
    ASSERT_EQ(0xFF0000u, Pixel(top, 299, 199));

    MoveWindow(b, 60, 60, 120, 110, TRUE); // grows: the new strips only
    EXPECT_TRUE(RectIs(Update(b), 0, 0, 120, 110));
    RECT grown;
    GetUpdateRect(b, &grown, FALSE);
    EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    Pump();
    EXPECT_TRUE(RectIs(painted[b], 0, 0, 120, 110)); // bounds of [100,0,120,100]+[0,100,120,110]
    painted.clear();
    MoveWindow(b, 60, 60, 110, 100, TRUE); // shrinks: the parent gets the uncovered part
    EXPECT_FALSE(GetUpdateRect(b, nullptr, FALSE));
    EXPECT_TRUE(RectIs(Update(top), 60, 60, 180, 170)); // [170,60,180,170] + [60,160,170,170]
    Pump();

    MoveWindow(hr, 200, 10, 60, 50, TRUE); // CS_HREDRAW: all of it
    EXPECT_TRUE(RectIs(Update(hr), 0, 0, 60, 50));
    Pump();

    MoveWindow(top, 100, 100, 320, 220, TRUE); // the surface keeps its pixels
    EXPECT_EQ(320, emu::window_surface(top)->width);
    EXPECT_TRUE(RectIs(Update(top), 0, 0, 320, 220));
    painted.clear();
    Pump();
    EXPECT_TRUE(RectIs(painted[top], 0, 0, 320, 220)); // bounds of the two new strips
    EXPECT_EQ(0xFF0000u, Pixel(top, 319, 219));

    MoveWindow(top, 100, 100, 340, 230, FALSE);
    MoveWindow(b, 10, 10, 30, 30, FALSE);
    EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(b, nullptr, FALSE));
}

// A corner resize leaves the host two strips to show, not the window: pixels that stay
// where they were are no news.
TEST_F(Paint, GrowingAtTheCornerLeavesOnlyTheNewStripsDirty) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 100, 80);
    colours[top] = kRed;
    Pump();
    emu::mark_presented(top);
    MoveWindow(top, 0, 0, 104, 83, TRUE);
    Pump();
    const emu::Surface* s = emu::window_surface(top);
    auto dirty = [&](int x, int y) {
        for (const emu::Box& b : s->dirty)
            if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
        return false;
    };
    for (int y = 0; y < 83; ++y)
        for (int x = 0; x < 104; ++x)
            ASSERT_EQ(dirty(x, y), x >= 100 || y >= 80) << "at " << x << "," << y;
    EXPECT_EQ(0xFF0000u, Pixel(top, 103, 82));
}

TEST_F(Paint, MovingAChildCarriesItsPixels) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    HWND c = rec.Create("c", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, top);
    colours[top] = kRed, colours[c] = kBlue;
    Pump();
    colours[c] = kGreen; // a repaint of c would now show green
    SetWindowPos(c, nullptr, 100, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_FALSE(GetUpdateRect(c, nullptr, FALSE));
    EXPECT_TRUE(RectIs(Update(top), 10, 10, 30, 30));
    EXPECT_EQ(0x0000FFu, Pixel(top, 105, 15));
    Pump();
    EXPECT_EQ(0xFF0000u, Pixel(top, 15, 15));
    EXPECT_EQ(0x0000FFu, Pixel(top, 105, 15));
}

TEST_F(Paint, BeginPaintErasesWithClassBrushAndValidates) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "brushed";
    wc.hbrBackground = CreateSolidBrush(kGreen);
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, "brushed", "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, nullptr,
                             nullptr, nullptr, nullptr);
    EXPECT_EQ(0x00FF00u, Pixel(w, 29, 29)); // erased when shown
    Pump();
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
    RECT part{0, 0, 10, 10};
    InvalidateRect(w, &part, FALSE);
    ValidateRect(w, &part);
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
    DestroyWindow(w);
    DeleteObject(wc.hbrBackground);
}

} // namespace
