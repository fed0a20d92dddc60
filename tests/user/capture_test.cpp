// The capture API on its own, without input: who holds it, and the notice a holder gets
// when it loses it.
#include "user/user_test_support.h"

using namespace user_test;

namespace {

class Capture : public UserTest {
protected:
    Capture() {
        top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
        child = rec.Create("child", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top, 1);
        Pump();
        rec.Clear();
    }

    Recorder rec;
    HWND top, child;
};

TEST_F(Capture, LosingTheCaptureIsNoticedAndDestroyingTheHolderReleasesIt) {
    EXPECT_EQ(nullptr, SetCapture(child));
    EXPECT_EQ(child, GetCapture());
    EXPECT_EQ(child, SetCapture(top));
    ReleaseCapture();
    EXPECT_TRUE(SameSequence({"child WM_CAPTURECHANGED", "top WM_CAPTURECHANGED"},
                             rec.Lines({WM_CAPTURECHANGED})));
    ASSERT_EQ(2u, rec.Lines({WM_CAPTURECHANGED}).size());
    for (const Recorded& e : rec.log) {
        if (e.message != WM_CAPTURECHANGED) continue;
        // lParam is the new holder: top for the child, nobody when released.
        EXPECT_EQ(e.window == "child" ? LPARAM(top) : 0, e.lParam) << e.window;
    }
    EXPECT_EQ(nullptr, GetCapture());
    SetCapture(child);
    DestroyWindow(child);
    EXPECT_EQ(nullptr, GetCapture());
}

} // namespace
