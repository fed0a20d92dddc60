// What a program receives when the desktop (a window manager) moves, sizes, minimises or
// restores one of its windows. Wine shows the same messages as for the program's own
// SetWindowPos and ShowWindow, also when another thread makes the call
// (tests/probes/outside_change_probe.cpp).
#include "user/user_test_support.h"

using namespace user_test;

namespace {

class DesktopChanges : public UserTest {
protected:
    std::vector<std::string> Positions() {
        return rec.Lines({WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE,
                          WM_SIZE, 0x0013 /* WM_QUERYOPEN */});
    }
    Recorder rec;
};

TEST_F(DesktopChanges, PlacedWindowIsToldAndKeepsOrderAndActivation) {
    HWND a = rec.Create("a", WS_POPUP | WS_VISIBLE, 20, 100, 600, 300);
    HWND b = rec.Create("b", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    ASSERT_EQ(b, GetActiveWindow());
    rec.Clear();
    emu::desktop_placed(a, RECT{100, 150, 1124, 918});
    RECT r;
    GetWindowRect(a, &r);
    EXPECT_TRUE(RectIs(r, 100, 150, 1124, 918));
    EXPECT_TRUE(SameSequence({"a WM_WINDOWPOSCHANGING", "a WM_NCCALCSIZE", "a WM_WINDOWPOSCHANGED",
                              "a WM_MOVE", "a WM_SIZE"},
                             Positions()));
    EXPECT_EQ(b, GetActiveWindow());
    EXPECT_EQ(b, GetTopWindow(nullptr));
    // Hit tests follow at once.
    EXPECT_EQ(a, WindowFromPoint(POINT{1000, 800}));

    rec.Clear();
    emu::desktop_placed(a, RECT{100, 150, 1124, 918}); // where it is: nothing to say
    EXPECT_TRUE(Positions().empty());
}

TEST_F(DesktopChanges, MinimisedAndRestoredAsByShowWindow) {
    HWND a = rec.Create("a", WS_POPUP | WS_VISIBLE, 20, 100, 600, 300);
    rec.Clear();
    emu::desktop_minimized(a);
    EXPECT_TRUE(IsIconic(a));
    EXPECT_TRUE(SameSequence({"a WM_WINDOWPOSCHANGING", "a WM_NCCALCSIZE", "a WM_WINDOWPOSCHANGED",
                              "a WM_MOVE", "a WM_SIZE"},
                             Positions()));
    // A minimised window has no place of its own to be given.
    emu::desktop_placed(a, RECT{0, 0, 10, 10});
    EXPECT_TRUE(IsIconic(a));

    rec.Clear();
    emu::desktop_restored(a);
    EXPECT_FALSE(IsIconic(a));
    RECT r;
    GetWindowRect(a, &r);
    EXPECT_TRUE(RectIs(r, 20, 100, 620, 400));
    EXPECT_TRUE(SameSequence({"a WM_QUERYOPEN", "a WM_WINDOWPOSCHANGING", "a WM_NCCALCSIZE",
                              "a WM_WINDOWPOSCHANGED", "a WM_MOVE", "a WM_SIZE"},
                             Positions()));
    rec.Clear();
    emu::desktop_restored(a); // not minimised: nothing happens
    EXPECT_TRUE(Positions().empty());
}

} // namespace
