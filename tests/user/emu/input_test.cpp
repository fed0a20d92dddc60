// Mouse routing, capture, double clicks, disabled windows and cursors.
#include "user/user_test_support.h"

using namespace user_test;
using emu::MouseButton;

namespace {

class Input : public UserTest {
protected:
    Input() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Recorder::Proc;
        wc.lpszClassName = "dbl";
        wc.style = CS_DBLCLKS;
        wc.hCursor = LoadCursorA(nullptr, IDC_SIZEWE);
        RegisterClassA(&wc);
        top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
        child = rec.Create("child", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top, 1, 0, "dbl");
        Pump();
        rec.Clear();
    }
    void Click(int x, int y) {
        emu::inject_mouse_move(POINT{x, y});
        emu::inject_mouse_button(MouseButton::left, true);
        emu::inject_mouse_button(MouseButton::left, false);
        Pump();
    }
    std::vector<std::string> Mouse() {
        return rec.Lines({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                          WM_RBUTTONDOWN, WM_RBUTTONUP});
    }

    Recorder rec;
    HWND top, child;
};

TEST_F(Input, DeepestWindowUnderPointerGetsClientCoordinates) {
    Click(150, 160);
    EXPECT_TRUE(SameSequence({"child WM_MOUSEMOVE", "child WM_LBUTTONDOWN", "child WM_LBUTTONUP"},
                             Mouse()));
    for (const Recorded& e : rec.log) {
        if (e.message == WM_LBUTTONDOWN) {
            EXPECT_EQ(MAKELPARAM(40, 50), e.lParam);
            EXPECT_EQ(WPARAM(MK_LBUTTON), e.wParam);
        }
        if (e.message == WM_LBUTTONUP) {
            EXPECT_EQ(0u, e.wParam);
        }
    }
    MSG m;
    emu::advance_clock(25);
    emu::inject_mouse_move(POINT{300, 250});
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(top, m.hwnd);
    EXPECT_EQ(1025u, m.time);
    EXPECT_EQ(300, m.pt.x);
    EXPECT_EQ(LONG(1025), GetMessageTime());
    EXPECT_EQ(DWORD(MAKELONG(300, 250)), GetMessagePos());
}

TEST_F(Input, CaptureGetsEveryMouseMessage) {
    SetCapture(child);
    Click(390, 290); // over top, far outside the child
    Click(600, 600); // over no window at all
    EXPECT_TRUE(SameSequence({"child WM_MOUSEMOVE", "child WM_LBUTTONDOWN", "child WM_LBUTTONUP",
                              "child WM_MOUSEMOVE", "child WM_LBUTTONDOWN", "child WM_LBUTTONUP"},
                             Mouse()));
    EXPECT_TRUE(rec.Lines({WM_SETCURSOR}).empty()); // no WM_SETCURSOR under capture
    EXPECT_EQ(MAKELPARAM(600 - 110, 600 - 110), rec.log.back().lParam);
}

TEST_F(Input, SetCursorPosTellsTheWindowUnderThePointer) {
    SetCursorPos(250, 250);
    Pump();
    EXPECT_TRUE(SameSequence({"top WM_MOUSEMOVE"}, Mouse()));
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(250, p.x);
}

TEST_F(Input, HidingATopLevelWindowTellsTheWindowNowUnderThePointer) {
    // Observed under Wine (X11, unmanaged windows, pointer moved by xdotool): a dialog
    // closed over its owner's button lets the button hear of the pointer at once, unless
    // a window covering the whole screen holds the pointer (the owner maximised on a
    // screen without a task bar, say); hiding a full-screen window lets it go (seen with a
    // dialog opened by a click and closed by Return; tests/probes/user_hide_under_pointer_probe
    // has the cases). A window hidden elsewhere sends nothing.
    const RECT screen = emu::host().screen_rect();
    const int screen_cx = screen.right - screen.left, screen_cy = screen.bottom - screen.top;
    struct Case {
        const char* what;
        bool hidden_over_pointer;
        bool top_covers_screen;
        bool hidden_covers_screen;
        bool moves;
    };
    const Case cases[] = {
        {"hidden over the pointer", true, false, false, true},
        {"hidden away from the pointer", false, false, false, false},
        {"hidden over the pointer, owner full screen", true, true, false, false},
        {"the hidden window itself full screen", true, false, true, true},
        {"both full screen", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.top_covers_screen)
            MoveWindow(top, screen.left, screen.top, screen_cx, screen_cy, TRUE);
        else
            MoveWindow(top, 100, 100, 300, 200, TRUE);
        RECT r{20, 20, 160, 160};
        if (!c.hidden_over_pointer) r = RECT{600, 600, 660, 660};
        if (c.hidden_covers_screen) r = screen;
        HWND hidden = rec.Create("hidden", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, top);
        // Over the child in both placements of its parent.
        const POINT pointer = c.top_covers_screen ? POINT{30, 30} : POINT{130, 130};
        emu::inject_mouse_move(pointer);
        Pump();
        rec.Clear();
        ShowWindow(hidden, SW_HIDE);
        Pump();
        EXPECT_TRUE(SameSequence(c.moves ? std::vector<std::string>{"child WM_MOUSEMOVE"}
                                         : std::vector<std::string>{},
                                 Mouse()));
        DestroyWindow(hidden);
        Pump();
    }
}

TEST_F(Input, ReleaseOfAButtonNotHeldIsDropped) {
    // Observed under Wine with xdotool: a release with no press before it reaches no window,
    // so a hovered button keeps its capture.
    SetCapture(child);
    emu::inject_mouse_move(POINT{150, 150});
    emu::inject_mouse_button(MouseButton::left, false);
    emu::inject_mouse_button(MouseButton::right, false);
    Pump();
    EXPECT_TRUE(SameSequence({"child WM_MOUSEMOVE"}, Mouse()));
    // A right press does not make a left release real.
    emu::inject_mouse_button(MouseButton::right, true);
    emu::inject_mouse_button(MouseButton::left, false);
    emu::inject_mouse_button(MouseButton::right, false);
    Pump();
    EXPECT_TRUE(SameSequence({"child WM_MOUSEMOVE", "child WM_RBUTTONDOWN", "child WM_RBUTTONUP"},
                             Mouse()));
}

TEST_F(Input, ReleaseCaptureMovesOnlyAfterAChildTookInput) {
    // Observed under Wine with real pointer input: the window under the pointer hears of
    // it at once only when a child holding the capture had mouse input.
    struct Case {
        const char* what;
        bool child_holds;
        bool press; // a press and release go to the holder before ReleaseCapture
        int x, y;   // where the pointer rests
        std::vector<std::string> after_release;
    };
    const Case cases[] = {
        {"child, no input, pointer over top", true, false, 300, 250, {}},
        {"child, no input, pointer over child", true, false, 150, 150, {}},
        {"child after a drag onto top", true, true, 300, 250, {"top WM_MOUSEMOVE"}},
        {"child after a click on itself", true, true, 150, 150, {"child WM_MOUSEMOVE"}},
        {"top after a drag onto the child", false, true, 150, 150, {}},
        {"top after a click on itself", false, true, 300, 250, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emu::inject_mouse_move(POINT{c.x, c.y});
        Pump();
        SetCapture(c.child_holds ? child : top);
        if (c.press) {
            emu::inject_mouse_button(MouseButton::left, true);
            emu::inject_mouse_button(MouseButton::left, false);
        }
        Pump();
        rec.Clear();
        ReleaseCapture();
        Pump();
        EXPECT_TRUE(SameSequence(c.after_release, Mouse()));
    }
}

TEST_F(Input, DoubleClickNeedsTimeDistanceWindowAndClassStyle) {
    struct Case {
        const char* what;
        int dx, dy;
        DWORD wait;
        bool on_child;
        bool double_click;
    };
    // Distances observed under Wine with SM_CXDOUBLECLK = 4: one pixel is in, two are out.
    const Case cases[] = {
        {"same place", 0, 0, 0, true, true},
        {"one pixel off", 1, 1, 0, true, true},
        {"one pixel back", -1, -1, 0, true, true},
        {"two pixels right", 2, 0, 0, true, false},
        {"two pixels left", -2, 0, 0, true, false},
        {"two pixels down", 0, 2, 0, true, false},
        {"just in time", 0, 0, 499, true, true},
        {"too late", 0, 0, 500, true, false},
        {"class without CS_DBLCLKS", 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int x = c.on_child ? 150 : 300, y = 150;
        emu::advance_clock(1000);
        Click(x, y);
        emu::advance_clock(c.wait);
        rec.Clear();
        Click(x + c.dx, y + c.dy);
        const std::string who = c.on_child ? "child " : "top ";
        EXPECT_TRUE(SameSequence({who + "WM_MOUSEMOVE",
                                  who + (c.double_click ? "WM_LBUTTONDBLCLK" : "WM_LBUTTONDOWN"),
                                  who + "WM_LBUTTONUP"},
                                 Mouse()));
    }
    // A third press after a double click starts over.
    emu::advance_clock(1000);
    Click(150, 150);
    Click(150, 150);
    rec.Clear();
    Click(150, 150);
    EXPECT_TRUE(SameSequence({"child WM_MOUSEMOVE", "child WM_LBUTTONDOWN", "child WM_LBUTTONUP"},
                             Mouse()));
}

TEST_F(Input, DisabledWindowsAndTheirChildrenGetNoMouseInput) {
    HWND grandchild = rec.Create("gc", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, child);
    ASSERT_NE(nullptr, grandchild);
    rec.Clear();
    EXPECT_FALSE(EnableWindow(child, FALSE));
    EXPECT_TRUE(SameSequence({"child WM_CANCELMODE", "child WM_ENABLE"}, rec.Lines()));
    EXPECT_FALSE(IsWindowEnabled(child));
    rec.Clear();
    Click(150, 150); // over the disabled child
    Click(115, 115); // over its enabled child
    EXPECT_TRUE(Mouse().empty());
    Click(300, 250); // the parent still gets its own
    EXPECT_EQ(3u, Mouse().size());
    EnableWindow(child, TRUE);
    EnableWindow(top, FALSE);
    rec.Clear();
    Click(300, 250);
    EXPECT_TRUE(Mouse().empty());
    EXPECT_TRUE(EnableWindow(top, TRUE)); // it was disabled
}

TEST_F(Input, ADisabledWindowUnderThePointerHearsOnlySetCursorWithHtError) {
    EnableWindow(top, FALSE);
    for (POINT over : {POINT{300, 250}, POINT{150, 150}}) { // the window, its enabled child
        SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
        rec.Clear();
        emu::inject_mouse_move(over);
        emu::inject_mouse_button(MouseButton::left, true);
        Pump();
        EXPECT_TRUE(SameSequence({"top WM_SETCURSOR", "top WM_SETCURSOR"}, rec.Lines()));
        ASSERT_EQ(2u, rec.log.size());
        EXPECT_EQ(WPARAM(top), rec.log[0].wParam);
        EXPECT_EQ(MAKELPARAM(WORD(HTERROR), WM_MOUSEMOVE), rec.log[0].lParam);
        EXPECT_EQ(MAKELPARAM(WORD(HTERROR), WM_LBUTTONDOWN), rec.log[1].lParam);
        EXPECT_EQ(32512, emu::current_cursor_id()); // DefWindowProc's arrow
        emu::inject_mouse_button(MouseButton::left, false);
        Pump();
    }
}

TEST_F(Input, HtTransparentPassesTheMouseToTheWindowsBeneath) {
    // A pane over the child and part of the top window, created last so it lies beneath
    // the child's sibling "glass", which answers HTTRANSPARENT (as a label does).
    HWND pane = rec.Create("pane", WS_CHILD | WS_VISIBLE, 50, 50, 200, 100, top);
    HWND glass = rec.Create("glass", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, top);
    SetWindowPos(glass, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(pane, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // By value: the hook outlives this body while the fixture destroys the windows.
    rec.on_message = [glass](HWND h, UINT m, WPARAM, LPARAM, bool& handled) -> LRESULT {
        handled = h == glass && m == WM_NCHITTEST;
        return HTTRANSPARENT;
    };
    const struct {
        POINT at;
        const char* takes;
    } cases[] = {
        {{120, 120}, "child"}, // the child lies above the pane
        {{250, 220}, "pane"},
        {{380, 280}, "top"}, // nothing else there: the parent
    };
    for (const auto& c : cases) {
        rec.Clear();
        Click(c.at.x, c.at.y);
        const std::string takes = c.takes;
        EXPECT_TRUE(SameSequence(
            {takes + " WM_MOUSEMOVE", takes + " WM_LBUTTONDOWN", takes + " WM_LBUTTONUP"}, Mouse()))
            << c.takes;
        const std::vector<std::string> asked = rec.Lines({WM_NCHITTEST});
        ASSERT_EQ(6u, asked.size()) << c.takes; // the glass, then the taker, each event
        EXPECT_EQ("glass WM_NCHITTEST", asked[0]);
        EXPECT_EQ(takes + " WM_NCHITTEST", asked[1]);
    }
}

TEST_F(Input, SetCursorMessageAndClassCursor) {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    emu::inject_mouse_move(POINT{150, 150});
    Pump();
    // DefWindowProc asks the parent first; the child's class cursor then applies.
    EXPECT_TRUE(SameSequence(
        {"child WM_NCHITTEST", "child WM_SETCURSOR", "top WM_SETCURSOR", "child WM_MOUSEMOVE"},
        rec.Lines()));
    EXPECT_EQ(WPARAM(child), rec.log[1].wParam);
    EXPECT_EQ(MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), rec.log[1].lParam);
    EXPECT_EQ(32644, emu::current_cursor_id());
    // Over a class without a cursor the shape set last stays.
    SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
    emu::inject_mouse_move(POINT{300, 250});
    Pump();
    EXPECT_EQ(32645, emu::current_cursor_id());
    // A parent that answers TRUE keeps the child's class cursor out.
    rec.on_message = [&](HWND h, UINT m, WPARAM, LPARAM, bool& handled) -> LRESULT {
        handled = h == top && m == WM_SETCURSOR;
        return TRUE;
    };
    emu::inject_mouse_move(POINT{150, 150});
    Pump();
    EXPECT_EQ(32645, emu::current_cursor_id());
}

TEST_F(Input, StandardCursorsAreShared) {
    const int ids[] = {32512, 32513, 32514, 32515, 32516, 32642,
                       32643, 32644, 32645, 32646, 32648, 32649};
    for (int id : ids) {
        HCURSOR c = LoadCursorA(nullptr, MAKEINTRESOURCE(id));
        ASSERT_NE(nullptr, c) << id;
        EXPECT_EQ(c, LoadCursorA(nullptr, MAKEINTRESOURCE(id)));
        SetCursor(c);
        EXPECT_EQ(id, emu::current_cursor_id());
    }
    EXPECT_EQ(nullptr, LoadCursorA(nullptr, MAKEINTRESOURCE(1)));
    HCURSOR before = GetCursor();
    EXPECT_EQ(before, SetCursor(nullptr));
    EXPECT_EQ(0, emu::current_cursor_id());
}

} // namespace
