// Z-order with the top-most band, minimising and restoring, showing, positions and the
// system values the kit reads.
#include "user/user_test_support.h"

using namespace user_test;

namespace {

class WindowState : public UserTest {
protected:
    // The test's own top-level windows, top first (the desktop holds other programs' too).
    std::vector<HWND> TopLevels() {
        std::vector<HWND> out;
        for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
            if (rec.names.count(h)) out.push_back(h);
        return out;
    }
    Recorder rec;
};

TEST_F(WindowState, TopMostBand) {
    HWND a = rec.Create("a", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    HWND b = rec.Create("b", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    HWND c = rec.Create("c", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    EXPECT_EQ((std::vector<HWND>{c, b, a}), TopLevels());
    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_TRUE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ((std::vector<HWND>{a, c, b}), TopLevels());
    BringWindowToTop(b); // stays below the top-most band
    EXPECT_EQ((std::vector<HWND>{a, b, c}), TopLevels());
    HWND d = rec.Create("d", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    EXPECT_EQ((std::vector<HWND>{a, d, b, c}), TopLevels());
    SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_FALSE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ((std::vector<HWND>{a, d, b, c}), TopLevels());
    // Activation lifts the window again; only without it does it stay at the bottom.
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ((std::vector<HWND>{a, d, b, c}), TopLevels());
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ((std::vector<HWND>{d, b, c, a}), TopLevels());
    // The topmost window wins the hit test where windows overlap.
    EXPECT_EQ(d, WindowFromPoint(POINT{5, 5}));
}

// Observed under Wine: a window owned by a top-most window is top-most too and stays above
// its owner; an owner made top-most takes its owned windows along. Leaving the band is
// for the owner alone: its owned windows keep their place, and an owned window cannot
// leave while its owner is top-most.
TEST_F(WindowState, OwnedWindowsOfTopMostOwners) {
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW;
    auto order = [this] {
        std::string out;
        for (HWND h : TopLevels())
            out += rec.Name(h) + ((GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOPMOST) ? "* " : " ");
        return out;
    };
    {
        HWND x = rec.Create("x", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
        HWND o = rec.Create("o", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, 0, WS_EX_TOPMOST);
        HWND p = rec.Create("p", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, o);
        EXPECT_EQ("p* o* x ", order());
        EXPECT_EQ(p, WindowFromPoint(POINT{5, 5}));
        // A window opened hidden and shown later (as a dialog is) comes up the same way.
        HWND q = rec.Create("q", WS_POPUP, 0, 0, 10, 10, p);
        ShowWindow(q, SW_SHOWNORMAL);
        EXPECT_EQ("q* p* o* x ", order());
        for (HWND h : {q, p, o, x})
            DestroyWindow(h);
    }
    HWND t = rec.Create("t", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, 0, WS_EX_TOPMOST);
    HWND o = rec.Create("o", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    HWND p = rec.Create("p", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, o);
    HWND q = rec.Create("q", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, p);
    rec.Create("x", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    ASSERT_EQ("t* x q p o ", order());
    struct Step {
        const char* what;
        HWND hwnd;
        HWND after;
        UINT flags;
        const char* order;
    } steps[] = {
        {"owner made top-most", o, HWND_TOPMOST, keep, "q* p* o* t* x "},
        {"owned window asks to leave the band", p, HWND_NOTOPMOST, keep | SWP_NOACTIVATE,
         "q* p* o* t* x "},
        {"owner leaves the band", o, HWND_NOTOPMOST, keep, "q* p* t* o x "},
        {"owner made top-most again", o, HWND_TOPMOST, keep | SWP_NOACTIVATE, "q* p* o* t* x "},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        SetWindowPos(s.hwnd, s.after, 0, 0, 0, 0, s.flags);
        EXPECT_EQ(s.order, order());
    }
    (void)t, (void)q;
}

// Observed under Wine: without SWP_NOACTIVATE, SetWindowPos activates a top-level window
// and lifts it to the top of its band, SWP_NOZORDER or not; MoveWindow does neither.
TEST_F(WindowState, SetWindowPosActivatesAndRaisesUnlessNoActivate) {
    struct Case {
        const char* what;
        UINT flags; // ~0u: MoveWindow
        bool b_topmost;
        bool a_hidden;
        bool a_active_on_top;
    } cases[] = {
        {"move, no z-order", SWP_NOSIZE | SWP_NOZORDER, false, false, true},
        {"size, no z-order", SWP_NOMOVE | SWP_NOZORDER, false, false, true},
        {"nothing, no z-order", SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER, false, false, true},
        {"hidden, no z-order", SWP_NOSIZE | SWP_NOZORDER, false, true, true},
        {"move, no z-order, no activation", SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, false,
         false, false},
        {"MoveWindow", ~0u, false, false, false},
        {"below a top-most window", SWP_NOSIZE | SWP_NOZORDER, true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HWND a = rec.Create("a", WS_POPUP | (k.a_hidden ? 0 : WS_VISIBLE), 10, 10, 100, 100);
        HWND b = rec.Create("b", WS_POPUP | WS_VISIBLE, 200, 10, 100, 100, nullptr, 0,
                            k.b_topmost ? WS_EX_TOPMOST : 0);
        ASSERT_EQ(b, GetActiveWindow());
        ASSERT_EQ((std::vector<HWND>{b, a}), TopLevels());
        if (k.flags == ~0u)
            MoveWindow(a, 20, 20, 120, 120, TRUE);
        else
            SetWindowPos(a, HWND_TOP, 20, 20, 120, 120, k.flags);
        if (k.a_active_on_top) {
            EXPECT_EQ(a, GetActiveWindow());
            EXPECT_EQ((std::vector<HWND>{a, b}), TopLevels());
        } else {
            EXPECT_EQ((std::vector<HWND>{b, a}), TopLevels());
            EXPECT_EQ(k.b_topmost ? a : b, GetActiveWindow()); // activated all the same
        }
        DestroyWindow(a);
        DestroyWindow(b);
    }
}

TEST_F(WindowState, MoveOnlyKeepsSizeAndOrder) {
    HWND a = rec.Create("a", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    HWND b = rec.Create("b", WS_POPUP | WS_VISIBLE, 50, 60, 30, 40);
    rec.Clear();
    SetWindowPos(b, HWND_TOP, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT r;
    GetWindowRect(b, &r);
    EXPECT_TRUE(RectIs(r, 70, 80, 100, 120));
    EXPECT_EQ((std::vector<HWND>{b, a}), TopLevels());
    // DefWindowProc turns WM_WINDOWPOSCHANGED into WM_MOVE only, as the size is the same.
    EXPECT_TRUE(SameSequence({"b WM_WINDOWPOSCHANGING", "b WM_WINDOWPOSCHANGED", "b WM_MOVE"},
                             rec.Lines()));
}

// Observed under Wine: WM_WINDOWPOSCHANGING always arrives, WM_WINDOWPOSCHANGED only when
// something changed; showing a shown or hiding a hidden window changes nothing.
TEST_F(WindowState, SetWindowPosThatChangesNothingSendsNoChanged) {
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    HWND a = rec.Create("a", WS_POPUP, 10, 10, 100, 100);
    rec.Clear();
    SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | keep);
    SetWindowPos(a, nullptr, 0, 0, 0, 0, keep);
    EXPECT_TRUE(SameSequence({"a WM_WINDOWPOSCHANGING", "a WM_WINDOWPOSCHANGING"},
                             rec.Lines({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED})));
    ShowWindow(a, SW_SHOW);
    rec.Clear();
    SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | keep);
    SetWindowPos(a, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(SameSequence({"a WM_WINDOWPOSCHANGING", "a WM_WINDOWPOSCHANGING"},
                             rec.Lines({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED})));
}

TEST_F(WindowState, CloseWindowMinimisesAndOpenIconRestores) {
    HWND w = rec.Create("w", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    // The client area that DefWindowProc gives for each WM_NCCALCSIZE.
    std::vector<RECT> client;
    rec.on_message = [&](HWND h, UINT m, WPARAM wp, LPARAM lp, bool& handled) -> LRESULT {
        if (m != WM_NCCALCSIZE) return 0;
        handled = true;
        LRESULT result = DefWindowProcA(h, m, wp, lp);
        client.push_back(*reinterpret_cast<RECT*>(lp));
        return result;
    };
    rec.Clear();
    EXPECT_TRUE(CloseWindow(w));
    EXPECT_TRUE(IsWindow(w));
    EXPECT_TRUE(IsIconic(w));
    EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & WS_MINIMIZE);
    EXPECT_TRUE(IsWindowVisible(w));
    RECT r;
    GetWindowRect(w, &r);
#ifndef _WIN32 // Wine, without a shell to hide them, lines minimised windows up at the bottom
    EXPECT_TRUE(RectIs(r, -32000, -32000, -32000 + 160, -32000 + 24));
#endif
    EXPECT_EQ(160, r.right - r.left);
    EXPECT_EQ(24, r.bottom - r.top);
    // Observed under Wine; a minimised window has no client area.
    EXPECT_TRUE(SameSequence({"w WM_WINDOWPOSCHANGING", "w WM_NCCALCSIZE", "w WM_WINDOWPOSCHANGED",
                              "w WM_MOVE", "w WM_SIZE"},
                             rec.Lines()));
    EXPECT_EQ(WPARAM(1), rec.log.back().wParam); // SIZE_MINIMIZED
    ASSERT_EQ(1u, client.size());
    EXPECT_TRUE(RectIs(client[0], r.left, r.top, r.left, r.top));
    rec.Clear();
    EXPECT_TRUE(OpenIcon(w));
    EXPECT_FALSE(IsIconic(w));
    GetWindowRect(w, &r);
    EXPECT_TRUE(RectIs(r, 100, 100, 400, 300));
    EXPECT_TRUE(SameSequence({"w WM_QUERYOPEN", "w WM_WINDOWPOSCHANGING", "w WM_NCCALCSIZE",
                              "w WM_ERASEBKGND", "w WM_WINDOWPOSCHANGED", "w WM_MOVE", "w WM_SIZE"},
                             rec.Lines()));
    ASSERT_EQ(2u, client.size());
    EXPECT_TRUE(RectIs(client[1], 100, 100, 400, 300));
    EXPECT_TRUE(GetUpdateRect(w, nullptr, FALSE)); // repainted whole
    CloseWindow(w);
    ShowWindow(w, SW_RESTORE);
    EXPECT_FALSE(IsIconic(w));
}

// Observed under Wine: a new size or SWP_FRAMECHANGED recomputes the client area with
// WM_NCCALCSIZE right after WM_WINDOWPOSCHANGING. It carries the new window rectangle, the
// old one and the old client rectangle, in the parent's client coordinates, and the
// position being applied. A move alone, or the same size again, does not send it.
TEST_F(WindowState, NewSizeOrFrameRecomputesClientArea) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    HWND c = rec.Create("c", WS_CHILD | WS_VISIBLE, 5, 5, 50, 50, top);
    std::vector<NCCALCSIZE_PARAMS> calcs;
    std::vector<WINDOWPOS> positions;
    rec.on_message = [&](HWND, UINT m, WPARAM wp, LPARAM lp, bool&) -> LRESULT {
        if (m == WM_NCCALCSIZE && wp) {
            calcs.push_back(*reinterpret_cast<NCCALCSIZE_PARAMS*>(lp));
            positions.push_back(*calcs.back().lppos);
        }
        return 0;
    };
    const UINT keep = SWP_NOZORDER | SWP_NOACTIVATE;
    const std::vector<std::string> changing = {"WM_WINDOWPOSCHANGING"};
    const std::vector<std::string> moved = {"WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED"};
    const std::vector<std::string> sized = {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE",
                                            "WM_WINDOWPOSCHANGED"};
    struct Case {
        const char* what;
        HWND hwnd;
        int x, y, cx, cy;
        UINT flags;
        std::vector<std::string> expected;
        RECT now, old; // of the WM_NCCALCSIZE, when sent
    } cases[] = {
        {"child sized", c, 0, 0, 60, 60, SWP_NOMOVE | keep, sized, {5, 5, 65, 65}, {5, 5, 55, 55}},
        {"child same size", c, 0, 0, 60, 60, SWP_NOMOVE | keep, changing, {}, {}},
        {"child moved", c, 10, 10, 0, 0, SWP_NOSIZE | keep, moved, {}, {}},
        {"top moved and sized",
         top,
         110,
         120,
         320,
         210,
         keep,
         sized,
         {110, 120, 430, 330},
         {100, 100, 400, 300}},
        {"top frame changed",
         top,
         0,
         0,
         0,
         0,
         SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED | keep,
         sized,
         {110, 120, 430, 330},
         {110, 120, 430, 330}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        rec.Clear();
        calcs.clear();
        positions.clear();
        SetWindowPos(k.hwnd, nullptr, k.x, k.y, k.cx, k.cy, k.flags);
        std::vector<std::string> expected;
        for (const std::string& m : k.expected)
            expected.push_back(rec.Name(k.hwnd) + " " + m);
        EXPECT_TRUE(SameSequence(
            expected, rec.Lines({WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED})));
        if (k.expected != sized) continue;
        ASSERT_EQ(1u, calcs.size());
        const NCCALCSIZE_PARAMS& p = calcs[0];
        EXPECT_TRUE(RectIs(p.rgrc[0], k.now.left, k.now.top, k.now.right, k.now.bottom));
        EXPECT_TRUE(RectIs(p.rgrc[1], k.old.left, k.old.top, k.old.right, k.old.bottom));
        EXPECT_TRUE(RectIs(p.rgrc[2], k.old.left, k.old.top, k.old.right, k.old.bottom));
        EXPECT_EQ(k.hwnd, positions[0].hwnd);
        EXPECT_EQ(k.now.left, positions[0].x);
        EXPECT_EQ(k.now.right - k.now.left, positions[0].cx);
        EXPECT_EQ(k.now.bottom - k.now.top, positions[0].cy);
    }
}

TEST_F(WindowState, ShowHideAndCoordinates) {
    HWND top = rec.Create("top", WS_POPUP, 100, 50, 300, 200);
    HWND c = rec.Create("c", WS_CHILD | WS_VISIBLE, 10, 20, 50, 50, top);
    EXPECT_FALSE(IsWindowVisible(c)); // its parent is hidden
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(c));
    POINT p{1, 2};
    ClientToScreen(c, &p);
    EXPECT_EQ(111, p.x);
    EXPECT_EQ(72, p.y);
    ScreenToClient(top, &p);
    EXPECT_EQ(11, p.x);
    POINT pts[2] = {{0, 0}, {5, 5}};
    MapWindowPoints(c, nullptr, pts, 2);
    EXPECT_EQ(115, pts[1].x);
    EXPECT_EQ(c, WindowFromPoint(POINT{111, 71}));
    EXPECT_EQ(top, WindowFromPoint(POINT{105, 55}));
    rec.Clear();
    EXPECT_TRUE(ShowWindow(c, SW_HIDE));
    EXPECT_TRUE(SameSequence(
        {"c WM_SHOWWINDOW", "c WM_WINDOWPOSCHANGING", "top WM_ERASEBKGND", "c WM_WINDOWPOSCHANGED"},
        rec.Lines()));
    EXPECT_EQ(top, WindowFromPoint(POINT{111, 71}));
}

TEST_F(WindowState, SystemValues) {
    EXPECT_EQ(4, GetSystemMetrics(SM_CXDOUBLECLK));
    EXPECT_EQ(4, GetSystemMetrics(SM_CXDRAG));
    EXPECT_EQ(500u, GetDoubleClickTime());
    EXPECT_NE(nullptr, GetModuleHandleA(nullptr));
    EXPECT_NE(nullptr, GetCurrentProcess());
    EXPECT_EQ(3, MulDiv(5, 3, 5));
    EXPECT_EQ(2, MulDiv(3, 2, 4)); // 1.5 rounds away from zero
    EXPECT_EQ(-2, MulDiv(-3, 2, 4));
    EXPECT_EQ(-1, MulDiv(1, 1, 0));
}

TEST_F(WindowState, RectangleHelpers) {
    RECT r;
    SetRect(&r, 10, 10, 20, 20);
    EXPECT_TRUE(PtInRect(&r, POINT{10, 10}));
    EXPECT_FALSE(PtInRect(&r, POINT{20, 15})); // right and bottom are outside
    EXPECT_FALSE(PtInRect(&r, POINT{15, 20}));
    RECT other{15, 5, 30, 12}, out;
    EXPECT_TRUE(IntersectRect(&out, &r, &other));
    EXPECT_TRUE(RectIs(out, 15, 10, 20, 12));
    RECT apart{40, 40, 50, 50};
    EXPECT_FALSE(IntersectRect(&out, &r, &apart));
    EXPECT_TRUE(IsRectEmpty(&out));
    EXPECT_TRUE(UnionRect(&out, &r, &apart));
    EXPECT_TRUE(RectIs(out, 10, 10, 50, 50));
    InflateRect(&r, 2, 3);
    OffsetRect(&r, 1, 1);
    EXPECT_TRUE(RectIs(r, 9, 8, 23, 24));
}

TEST_F(WindowState, RandFollowsTheWindowsRuntime) {
    srand(1);
    const int first[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int expected : first)
        EXPECT_EQ(expected, rand());
    srand(1);
    EXPECT_EQ(41, rand());
}

} // namespace
