// Update regions, paint order and clipping, resizing and moving (cases observed under
// Wine with tests/probes/user_paint.cpp).
#include "user/user_test_support.h"

#include "emu/common/surface.h"

using namespace user_test;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

// Windows that paint themselves in one colour each and log their paints.
class Paint : public UserTest {
protected:
    Paint() {
        rec.ignored = {WM_NCHITTEST, WM_SETCURSOR};
        rec.on_message = [this](HWND h, UINT m, WPARAM, LPARAM, bool& handled) -> LRESULT {
            handled = m == WM_PAINT || m == WM_ERASEBKGND;
            if (m == WM_ERASEBKGND) return 1;
            if (m != WM_PAINT) return 0;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            painted[h] = ps.rcPaint;
            auto colour = colours.find(h);
            if (colour != colours.end()) {
                HBRUSH b = CreateSolidBrush(colour->second);
                RECT all;
                GetClientRect(h, &all);
                FillRect(dc, &all, b);
                DeleteObject(b);
            }
            EndPaint(h, &ps);
            return 0;
        };
    }

    uint32_t Pixel(HWND top, int x, int y) {
        const emu::Surface* s = emu::window_surface(top);
        return s ? s->at(x, y) : 0xDEADBEEF;
    }
    RECT Update(HWND h) {
        RECT r;
        GetUpdateRect(h, &r, FALSE);
        return r;
    }

    Recorder rec;
    std::map<HWND, COLORREF> colours;
    std::map<HWND, RECT> painted;
};

TEST_F(Paint, ParentBeforeChildrenInZOrder) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    HWND a = rec.Create("a", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top);
    rec.Create("g", WS_CHILD | WS_VISIBLE, 5, 5, 10, 10, a);
    rec.Create("b", WS_CHILD | WS_VISIBLE, 60, 60, 100, 100, top);
    Pump();
    rec.Clear();
    InvalidateRect(top, nullptr, TRUE); // no WS_CLIPCHILDREN: the children too
    Pump();
    EXPECT_TRUE(SameSequence({"top WM_PAINT", "top WM_ERASEBKGND", "a WM_PAINT", "a WM_ERASEBKGND",
                              "g WM_PAINT", "g WM_ERASEBKGND", "b WM_PAINT", "b WM_ERASEBKGND"},
                             rec.Lines()));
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

TEST_F(Paint, InvalidationNeverReachesTheParentAndUpdateNowPaintsBeforeReturning) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND a = rec.Create("a", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top);
    Pump();
    InvalidateRect(a, nullptr, TRUE);
    EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    EXPECT_TRUE(RectIs(Update(a), 0, 0, 100, 100));

    struct Case {
        const char* what;
        UINT flags;
        std::vector<std::string> painted;
        bool child_left_invalid;
    };
    // Observed under Wine: RDW_UPDATENOW paints the children only with RDW_ALLCHILDREN.
    const Case cases[] = {
        {"UPDATENOW", RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW, {"top WM_PAINT"}, true},
        {"UPDATENOW|ALLCHILDREN",
         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN,
         {"top WM_PAINT", "a WM_PAINT"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pump();
        rec.Clear();
        RedrawWindow(top, nullptr, nullptr, c.flags);
        EXPECT_TRUE(SameSequence(c.painted, rec.Lines({WM_PAINT})));
        EXPECT_EQ(c.child_left_invalid, GetUpdateRect(a, nullptr, FALSE) != FALSE);
    }
    Pump();
    rec.Clear();
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(top);
    EXPECT_TRUE(SameSequence({"top WM_PAINT", "a WM_PAINT"}, rec.Lines({WM_PAINT})));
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

TEST_F(Paint, GrowingTopLevelInvalidatesTheNewStripsOnly) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    Pump();
    MoveWindow(top, 0, 0, 120, 100, TRUE);
    EXPECT_TRUE(RectIs(Update(top), 100, 0, 120, 100));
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
