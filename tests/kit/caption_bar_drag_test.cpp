// Dragging the dialog by its caption bar: the grabbed point follows the pointer, which
// is held on the work area; a locked bar takes the capture but does not move.
#include "kit/caption_bar_fixture.h"

using namespace caption_bar_test;

namespace {

// ---- dragging ---------------------------------------------------------------------------------

TEST_F(CaptionBarTest, DragMovesTheDialogWithTheGrabbedPointUnderThePointer) {
    Open(0x09F, false);
    host.set_work_area(RECT{50, 40, 900, 700});
    POINT grab = {};
    MoveTo([&] { return grab = OnBar(); });
    Mouse(emu::MouseButton::left, true);
    MoveTo([&] { return POINT{grab.x + 37, grab.y + 21}; });
    Then([&] {
        EXPECT_EQ(Bar()->m_hWnd, ::GetCapture());
        RECT rc;
        ::GetWindowRect(Dialog(), &rc);
        EXPECT_EQ(kDialogX + 37, rc.left);
        EXPECT_EQ(kDialogY + 21, rc.top);
        EXPECT_EQ(300, rc.right - rc.left) << "the size stays";
    });
    // Past the right and top of the work area: held on it, its right edge included.
    MoveTo([] { return POINT{960, 10}; });
    Then([&] {
        POINT cursor;
        ::GetCursorPos(&cursor);
        EXPECT_EQ(900, cursor.x);
        EXPECT_EQ(40, cursor.y);
        RECT rc;
        ::GetWindowRect(Dialog(), &rc);
        EXPECT_EQ(900 - (grab.x - kDialogX), rc.left);
        EXPECT_EQ(40 - (grab.y - kDialogY), rc.top);
    });
    // Past the left and bottom: the bottom edge is a place too.
    MoveTo([] { return POINT{20, 740}; });
    Then([&] {
        POINT cursor;
        ::GetCursorPos(&cursor);
        EXPECT_EQ(50, cursor.x);
        EXPECT_EQ(700, cursor.y);
    });
    // Held on the bottom row, the pointer is not warped again to where it already is (each
    // warp queues one more mouse move under Wine); the dialog still follows it.
    int nWarps = 0;
    Then([&] { nWarps = host.Warps(); });
    MoveTo([] { return POINT{60, 700}; });
    Then([&] {
        EXPECT_EQ(nWarps, host.Warps()) << "warped onto the place it already had";
        RECT rc;
        ::GetWindowRect(Dialog(), &rc);
        EXPECT_EQ(60 - (grab.x - kDialogX), rc.left);
        EXPECT_EQ(700 - (grab.y - kDialogY), rc.top);
    });
    // Inside: used as it is.
    MoveTo([] { return POINT{400, 300}; });
    Mouse(emu::MouseButton::left, false);
    Then([&] {
        EXPECT_EQ(NULL, ::GetCapture());
        POINT cursor;
        ::GetCursorPos(&cursor);
        EXPECT_EQ(400, cursor.x);
        EXPECT_EQ(300, cursor.y);
        RECT rc;
        ::GetWindowRect(Dialog(), &rc);
        EXPECT_EQ(400 - (grab.x - kDialogX), rc.left);
        EXPECT_EQ(300 - (grab.y - kDialogY), rc.top);
    });
    Run();
}

TEST_F(CaptionBarTest, LockedBarTakesTheCaptureButDoesNotMove) {
    for (bool bByPin : {true, false}) {
        SCOPED_TRACE(bByPin ? "pinned" : "maximised by a double-click");
        Open(0x09F, false);
        if (bByPin)
            Click(ID_CAPTION_PIN);
        else
            DoubleClickBar();
        RECT rcBefore = {};
        Then([&] {
            ASSERT_TRUE(Bar()->IsLocked());
            ::GetWindowRect(Dialog(), &rcBefore);
            host.advance_clock(1000);
        });
        MoveTo([&] { return OnBar(); });
        Mouse(emu::MouseButton::left, true);
        Then([&] { EXPECT_EQ(Bar()->m_hWnd, ::GetCapture()); });
        MoveTo([&] { return POINT{OnBar().x + 50, OnBar().y + 40}; });
        Mouse(emu::MouseButton::left, false);
        Then([&] {
            EXPECT_EQ(NULL, ::GetCapture());
            RECT rc;
            ::GetWindowRect(Dialog(), &rc);
            EXPECT_EQ(rcBefore.left, rc.left);
            EXPECT_EQ(rcBefore.top, rc.top);
        });
        Run();
        dlg.reset();
    }
}

TEST_F(CaptionBarTest, RightClickOnTheBarDoesNothing) {
    Open(0x09F, false);
    MoveTo([&] { return OnBar(); });
    Mouse(emu::MouseButton::right, true);
    Then([&] { EXPECT_EQ(NULL, ::GetCapture()); });
    MoveTo([&] { return POINT{OnBar().x + 30, OnBar().y + 30}; });
    Mouse(emu::MouseButton::right, false);
    Mouse(emu::MouseButton::right, true);
    Mouse(emu::MouseButton::right, false);
    Then([&] {
        RECT rc;
        ::GetWindowRect(Dialog(), &rc);
        EXPECT_EQ(kDialogX, rc.left);
        EXPECT_EQ(kDialogY, rc.top);
        EXPECT_FALSE(dlg->IsMaximized());
        EXPECT_FALSE(Bar()->IsLocked());
    });
    Run();
}

} // namespace
