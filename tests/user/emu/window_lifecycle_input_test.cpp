// Destruction set off by injected input: the window system must survive a window that
// destroys itself, and its top-level, from inside its own handlers.
#include "user/user_test_support.h"

using namespace user_test;

namespace {

class LifecycleInput : public UserTest {
protected:
    Recorder rec;
};

TEST_F(LifecycleInput, WindowDestroyedInItsOwnHandler) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND c = rec.Create("c", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top);
    rec.on_message = [&](HWND h, UINT m, WPARAM, LPARAM, bool& handled) -> LRESULT {
        if (m == WM_LBUTTONDOWN || (m == WM_DESTROY && h == c)) {
            DestroyWindow(h);
            DestroyWindow(top);
        }
        handled = false;
        return 0;
    };
    emu::inject_mouse_move(POINT{10, 10});
    emu::inject_mouse_button(emu::MouseButton::left, true);
    emu::inject_mouse_button(emu::MouseButton::left, false);
    Pump();
    EXPECT_FALSE(IsWindow(c));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_EQ(0u, emu::live_windows());
}

} // namespace
