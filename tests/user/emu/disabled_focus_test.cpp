// A window disabled by a modal run and the desktop's focus: the desktop may focus it (a
// task bar, "show desktop" undone), but it hears no keys, and the pop-up Windows would
// activate in its place (GetLastActivePopup, tests/probes/last_active_popup_probe.cpp)
// becomes active instead.
#include "user/user_test_support.h"

using namespace user_test;

namespace {

class DisabledFocus : public UserTest {
protected:
    Recorder rec;
};

TEST_F(DisabledFocus, LastActivePopupFollowsActivationAsUnderWine) {
    HWND o = rec.Create("o", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND a = rec.Create("a", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, o);
    HWND b = rec.Create("b", WS_POPUP | WS_VISIBLE, 20, 20, 100, 100, a);
    EXPECT_EQ(b, GetLastActivePopup(o)) << "a pop-up of a pop-up counts for the first owner";
    SetActiveWindow(a);
    EXPECT_EQ(a, GetLastActivePopup(o));
    SetActiveWindow(o);
    EXPECT_EQ(o, GetLastActivePopup(o));
    EXPECT_EQ(a, GetLastActivePopup(a));
    SetActiveWindow(b);
    ShowWindow(b, SW_HIDE);
    EXPECT_EQ(a, GetLastActivePopup(o));
    ShowWindow(b, SW_SHOW);
    SetActiveWindow(b);
    DestroyWindow(b);
    EXPECT_EQ(a, GetLastActivePopup(o));
    EXPECT_EQ(nullptr, GetLastActivePopup(b));
}

TEST_F(DisabledFocus, TheDesktopFocusingADisabledOwnerActivatesItsModalPopup) {
    HWND main = rec.Create("main", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
    HWND button = rec.Create("button", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, main);
    HWND modal = rec.Create("modal", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100, main);
    HWND other = rec.Create("other", WS_POPUP | WS_VISIBLE, 500, 50, 200, 100);
    SetActiveWindow(modal);
    EnableWindow(main, FALSE);
    // As "show desktop" twice does: both minimised, then restored in any order.
    for (bool modal_first : {true, false}) {
        SCOPED_TRACE(modal_first ? "modal restored first" : "main restored first");
        emu::desktop_minimized(main);
        emu::desktop_minimized(modal);
        emu::desktop_restored(modal_first ? modal : main);
        emu::desktop_restored(modal_first ? main : modal);
        EXPECT_EQ(modal, GetActiveWindow());
    }
    EXPECT_EQ(modal, emu::desktop_focused(main));
    EXPECT_EQ(modal, GetActiveWindow());
    EXPECT_EQ(other, emu::desktop_focused(other)) << "an enabled window is left as it is";
    EXPECT_EQ(modal, GetActiveWindow());
    EXPECT_EQ(nullptr, emu::desktop_focused(button)) << "not a top-level window";

    // With the modal hidden there is nothing to activate.
    ShowWindow(modal, SW_HIDE);
    EXPECT_EQ(nullptr, emu::desktop_focused(main));
}

TEST_F(DisabledFocus, KeysNeverReachADisabledWindowWhereverTheFocusIs) {
    HWND main = rec.Create("main", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
    HWND button = rec.Create("button", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, main);
    struct Case {
        const char* name;
        HWND focus; // null: main active without a focus
    };
    for (const Case& c : {Case{"focus on a child", button}, Case{"active, no focus", nullptr}}) {
        SCOPED_TRACE(c.name);
        SetActiveWindow(main);
        SetFocus(c.focus);
        // Disabled as a modal run disables it, after the focus was placed (as a desktop's
        // activation would leave it).
        SetWindowLongA(main, GWL_STYLE, GetWindowLongA(main, GWL_STYLE) | WS_DISABLED);
        rec.Clear();
        emu::inject_key(VK_ESCAPE, true);
        emu::inject_key(VK_ESCAPE, false);
        Pump();
        EXPECT_TRUE(rec.Lines({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR}).empty());
        SetWindowLongA(main, GWL_STYLE, GetWindowLongA(main, GWL_STYLE) & ~WS_DISABLED);
        rec.Clear();
        emu::inject_key(VK_ESCAPE, true);
        emu::inject_key(VK_ESCAPE, false);
        Pump();
        EXPECT_FALSE(rec.Lines({WM_KEYDOWN, WM_SYSKEYDOWN}).empty()) << "enabled again: it hears";
    }
}

} // namespace
