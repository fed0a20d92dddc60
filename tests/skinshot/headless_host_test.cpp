#include "host/headless/headless_host.h"

#include "emu/host.h"

#include <gtest/gtest.h>

#include <string>

namespace headless {
namespace {

bool same_rect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(HeadlessHost, ScreenWorkAreaAndClock) {
    HeadlessHost host;
    EXPECT_TRUE(same_rect(host.screen_rect(), {0, 0, 1024, 768}));
    EXPECT_TRUE(same_rect(host.work_area(), {0, 0, 1024, 738}));
    host.set_screen(640, 480); // the task bar stays along the bottom
    EXPECT_TRUE(same_rect(host.screen_rect(), {0, 0, 640, 480}));
    EXPECT_TRUE(same_rect(host.work_area(), {0, 0, 640, 450}));
    host.set_work_area({10, 20, 600, 400});
    EXPECT_TRUE(same_rect(host.work_area(), {10, 20, 600, 400}));

    EXPECT_EQ(host.now_ms(), HeadlessHost::kStartMs);
    host.advance_clock(250);
    EXPECT_EQ(host.now_ms(), HeadlessHost::kStartMs + 250);
}

TEST(HeadlessHost, EachWaitRunsExactlyOneStepInOrder) {
    HeadlessHost host;
    std::string log;
    host.queue([&] { log += 'a'; });
    host.queue([&] { log += 'b'; });
    EXPECT_TRUE(host.wait_for_input());
    EXPECT_EQ(log, "a");
    EXPECT_EQ(host.pending_steps(), 1u);
    EXPECT_TRUE(host.wait_for_input());
    EXPECT_EQ(log, "ab");
    EXPECT_FALSE(host.wait_for_input()); // nothing left and nobody to ask
    EXPECT_FALSE(host.wait_for_input());
}

TEST(HeadlessHost, AStepThatReentersTheLoopGetsTheNextStep) {
    HeadlessHost host;
    std::string log;
    host.queue([&] {
        log += '1';
        host.wait_for_input(); // a nested modal loop idling inside the step
        log += '3';
    });
    host.queue([&] { log += '2'; });
    EXPECT_TRUE(host.wait_for_input());
    EXPECT_EQ(log, "123");
    EXPECT_EQ(host.pending_steps(), 0u);
}

TEST(HeadlessHost, OutOfStepsHandlerAndStop) {
    HeadlessHost host;
    int asked = 0;
    host.set_out_of_steps([&] {
        ++asked;
        if (asked == 1) host.queue([] {});
        return asked < 3;
    });
    EXPECT_TRUE(host.wait_for_input());  // asked: queued one step
    EXPECT_TRUE(host.wait_for_input());  // runs it
    EXPECT_TRUE(host.wait_for_input());  // asked again: acted without queueing
    EXPECT_FALSE(host.wait_for_input()); // asked a third time: done
    EXPECT_EQ(asked, 3);

    host.queue([] {});
    host.stop();
    EXPECT_FALSE(host.wait_for_input());
    EXPECT_EQ(host.pending_steps(), 1u); // stopped: the step is not run
}

TEST(HeadlessHost, KeepsTheLastCursorShape) {
    HeadlessHost host;
    EXPECT_EQ(host.cursor_shape(), 0);
    emu::Host& base = host;
    base.cursor_shape_changed(32645);
    EXPECT_EQ(host.cursor_shape(), 32645);
}

// The dirty boxes tell a presenting host what it has not shown yet: drawing adds to them,
// mark_presented empties them for that window alone.
TEST(HeadlessHost, MarkPresentedEmptiesThatWindowsDirtyBox) {
    emu::reset_window_system();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "DirtyBoxTest";
    ASSERT_TRUE(RegisterClassA(&wc));
    auto make = [](int x) {
        return CreateWindowExA(0, "DirtyBoxTest", "", WS_POPUP | WS_VISIBLE, x, 10, 50, 40, nullptr,
                               nullptr, nullptr, nullptr);
    };
    HWND a = make(10), b = make(100);
    UpdateWindow(a);
    UpdateWindow(b);
    auto dirty = [](HWND hwnd) {
        const emu::Surface* s = emu::window_surface(hwnd);
        return !s->dirty.empty();
    };
    ASSERT_TRUE(dirty(a));
    ASSERT_TRUE(dirty(b));

    emu::mark_presented(a);
    EXPECT_FALSE(dirty(a));
    EXPECT_TRUE(dirty(b)) << "another window's box was cleared";

    const RECT part{5, 6, 15, 16};
    InvalidateRect(a, &part, TRUE);
    UpdateWindow(a);
    const emu::Surface* s = emu::window_surface(a);
    const emu::Box box = s->dirty.bounds();
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.top, 6);
    EXPECT_EQ(box.right, 15);
    EXPECT_EQ(box.bottom, 16);
    emu::reset_window_system();
}

} // namespace
} // namespace headless
