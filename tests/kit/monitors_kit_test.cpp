// The kit on a desktop of two monitors: maximise fills the work area of the dialog's own
// monitor, a caption drag holds the pointer on the work area of the monitor under it, and
// a maximised dialog follows its work area when the desktop changes.
#include "kit/caption_bar_fixture.h"

using namespace caption_bar_test;

namespace {

// Primary with a task bar at the bottom; a second to its right with a panel along its top.
const std::vector<emu::MonitorArea> kTwo = {
    {RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 738}},
    {RECT{1024, 0, 2048, 768}, RECT{1024, 24, 2048, 768}},
};

::testing::AssertionResult WindowRectIs(HWND hWnd, const RECT& expected) {
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    if (::EqualRect(&rc, &expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "window at " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom
           << ", expected " << expected.left << "," << expected.top << "," << expected.right << ","
           << expected.bottom;
}

class KitMonitors : public CaptionBarTest {
protected:
    void SetUp() override { host.set_monitors(kTwo); }
    void MoveDialogTo(int x, int y) {
        Then([this, x, y] {
            ::SetWindowPos(Dialog(), NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        });
    }
};

TEST_F(KitMonitors, MaximiseFillsTheWorkAreaOfTheMonitorHoldingMostOfTheDialog) {
    struct Case {
        int x, y;
        RECT expected;
    };
    const Case cases[] = {
        {kDialogX, kDialogY, kTwo[0].work},
        {1500, 300, kTwo[1].work},
        {900, 100, kTwo[1].work}, // 176 of its 300 pixels on the second
        {800, 100, kTwo[0].work},
        {3000, 100, kTwo[1].work}, // off every monitor: the nearest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dialog at " << c.x << "," << c.y);
        Open(0x09F, true);
        MoveDialogTo(c.x, c.y);
        Click(ID_CAPTION_MAXIMIZE);
        Then([&] { EXPECT_TRUE(WindowRectIs(Dialog(), c.expected)); });
        Click(ID_CAPTION_MAXIMIZE);
        Then([&] { EXPECT_TRUE(WindowRectIs(Dialog(), {c.x, c.y, c.x + 300, c.y + 200})); });
        Run();
        dlg.reset();
    }
}

TEST_F(KitMonitors, DragHoldsThePointerOnTheWorkAreaOfTheMonitorUnderIt) {
    Open(0x09F, false);
    POINT grab = {};
    MoveTo([&] { return grab = OnBar(); });
    Mouse(emu::MouseButton::left, true);
    struct Step {
        POINT to, held;
    };
    const Step steps[] = {
        {{500, 750}, {500, 738}},   // over the primary's task bar
        {{1500, 10}, {1500, 24}},   // onto the second, over its panel
        {{1500, 760}, {1500, 760}}, // the second has no task bar
        {{1030, 5}, {1030, 24}},
        {{1000, 5}, {1000, 5}}, // back on the primary, whose work area reaches the top
    };
    for (const Step& s : steps) {
        MoveTo([&s] { return s.to; });
        Then([&] {
            SCOPED_TRACE(::testing::Message() << "to " << s.to.x << "," << s.to.y);
            POINT cursor;
            ::GetCursorPos(&cursor);
            EXPECT_EQ(s.held.x, cursor.x);
            EXPECT_EQ(s.held.y, cursor.y);
            RECT rc;
            ::GetWindowRect(Dialog(), &rc);
            EXPECT_EQ(s.held.x - (grab.x - kDialogX), rc.left);
            EXPECT_EQ(s.held.y - (grab.y - kDialogY), rc.top);
        });
    }
    Mouse(emu::MouseButton::left, false);
    Run();
}

TEST_F(KitMonitors, AMaximisedDialogFollowsItsWorkAreaWhenTheDesktopChanges) {
    Open(0x09F, true);
    MoveDialogTo(1500, 300);
    Click(ID_CAPTION_MAXIMIZE);
    // A panel appears along the bottom of the second monitor.
    Then([&] {
        host.change_monitors({kTwo[0], {kTwo[1].rect, RECT{1024, 24, 2048, 740}}});
        EXPECT_TRUE(WindowRectIs(Dialog(), {1024, 24, 2048, 740}));
        EXPECT_TRUE(dlg->IsMaximized());
        EXPECT_TRUE(Bar()->IsLocked());
        // The bar was laid out again: its close button at the new top-right corner.
        RECT rc;
        ::GetWindowRect(ButtonWnd(ID_CAPTION_CLOSE), &rc);
        EXPECT_GT(rc.right, 2048 - 20);
        EXPECT_LE(rc.right, 2048);
        EXPECT_GE(rc.top, 24);
        EXPECT_LT(rc.top, 24 + 20);
    });
    // The second monitor is unplugged: the dialog comes to the primary's work area, and
    // its restore place with it.
    Then([&] {
        host.change_monitors({kTwo[0]});
        EXPECT_TRUE(WindowRectIs(Dialog(), kTwo[0].work));
    });
    Click(ID_CAPTION_MAXIMIZE);
    Then([&] {
        EXPECT_FALSE(dlg->IsMaximized());
        EXPECT_TRUE(WindowRectIs(Dialog(), {1024 - 300, 300, 1024, 500}));
    });
    Run();
}

TEST_F(KitMonitors, AScreenThatShrankBringsADialogBackOnItButAPanelDoesNot) {
    Open(0x09F, true);
    MoveDialogTo(700, 500);
    Then([&] {
        // A panel over the dialog is the desktop's to settle.
        host.change_monitors({{kTwo[0].rect, RECT{0, 0, 1024, 600}}, kTwo[1]});
        EXPECT_TRUE(WindowRectIs(Dialog(), {700, 500, 1000, 700}));
        // 800 x 600: the dialog moves inside the new work area, keeping its size.
        host.change_monitors({{RECT{0, 0, 800, 600}, RECT{0, 0, 800, 570}}});
        EXPECT_TRUE(WindowRectIs(Dialog(), {500, 370, 800, 570}));
        EXPECT_FALSE(dlg->IsMaximized());
    });
    Run();
}

// weston takes the size of the kit's maximise but not its move: the window stays where it
// was, as large as the work area, and would reach off the screen.
TEST_F(KitMonitors, AMaximiseWhoseMoveWasRefusedIsCutToTheWorkArea) {
    Open(0x09F, true);
    MoveDialogTo(20, 100);
    Click(ID_CAPTION_MAXIMIZE);
    Then([&] {
        emu::desktop_placed(Dialog(), RECT{20, 100, 20 + 1024, 100 + 738});
        EXPECT_TRUE(WindowRectIs(Dialog(), {20, 100, 1024, 738}));
        EXPECT_TRUE(dlg->IsMaximized());
        RECT rc;
        ::GetWindowRect(ButtonWnd(ID_CAPTION_CLOSE), &rc);
        EXPECT_LE(rc.right, 1024) << "the caption buttons are on the screen";
        // A place the desktop gives inside the work area is kept.
        emu::desktop_placed(Dialog(), RECT{100, 100, 600, 500});
        EXPECT_TRUE(WindowRectIs(Dialog(), {100, 100, 600, 500}));
    });
    Run();
}

} // namespace
