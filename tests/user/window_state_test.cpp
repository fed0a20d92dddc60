// Z-order with the top-most band, minimising and restoring, showing, positions and the
// system values the kit reads.
#include "user/user_test_support.h"

#include <algorithm>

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
    // The log of a minimise or restore. Windows also recomputes the frameless client area
    // (WM_NCCALCSIZE), which the emulation sends only at creation.
    std::vector<std::string> StateLines() {
        std::vector<std::string> out = rec.Lines();
#ifdef _WIN32
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [](const std::string& s) {
                                     return s.find(" WM_NCCALCSIZE") != std::string::npos;
                                 }),
                  out.end());
#endif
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
    // Observed under Wine.
    EXPECT_TRUE(
        SameSequence({"w WM_WINDOWPOSCHANGING", "w WM_WINDOWPOSCHANGED", "w WM_MOVE", "w WM_SIZE"},
                     StateLines()));
    EXPECT_EQ(WPARAM(1), rec.log.back().wParam); // SIZE_MINIMIZED
    rec.Clear();
    EXPECT_TRUE(OpenIcon(w));
    EXPECT_FALSE(IsIconic(w));
    GetWindowRect(w, &r);
    EXPECT_TRUE(RectIs(r, 100, 100, 400, 300));
    EXPECT_TRUE(SameSequence({"w WM_QUERYOPEN", "w WM_WINDOWPOSCHANGING", "w WM_ERASEBKGND",
                              "w WM_WINDOWPOSCHANGED", "w WM_MOVE", "w WM_SIZE"},
                             StateLines()));
    EXPECT_TRUE(GetUpdateRect(w, nullptr, FALSE)); // repainted whole
    CloseWindow(w);
    ShowWindow(w, SW_RESTORE);
    EXPECT_FALSE(IsIconic(w));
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
