// The message loop finds pending paints however they came about: an update region left
// while a window was hidden is painted once it shows, even without a new invalidation.
#include "user/paint_fixture.h"

using namespace user_test;

namespace {

TEST_F(Paint, UpdateLeftPendingWhileHiddenIsPaintedOnceShown) {
    HWND top = rec.Create("top", WS_POPUP, 0, 0, 100, 100);
    HWND child = rec.Create("child", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, top);
    InvalidateRect(child, nullptr, FALSE);
    Pump();
    EXPECT_TRUE(painted.empty()) << "nothing of a hidden window paints";
    // Shown without a repaint of its own: only the child's old update is pending.
    SetWindowPos(top, nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    EXPECT_TRUE(RectIs(painted[child], 0, 0, 20, 20));
    EXPECT_EQ(0u, painted.count(top));
    DestroyWindow(top);
}

} // namespace
