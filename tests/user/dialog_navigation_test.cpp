// The dialog manager's keyboard (IsDialogMessage, WM_NEXTDLGCTL, the default push button),
// driven with messages built here so that the same cases run under Wine.
#include "user/dialog_builder.h"
#include "user/user_test_support.h"

using namespace user_test;

namespace {

std::vector<std::string> g_commands;

INT_PTR CALLBACK CommandDlgProc(HWND, UINT m, WPARAM w, LPARAM) {
    if (m == WM_COMMAND)
        g_commands.push_back(std::to_string(LOWORD(w)) + ":" + std::to_string(HIWORD(w)));
    return FALSE;
}

class DialogKeyboard : public UserTest {
protected:
    DialogKeyboard() { g_commands.clear(); }
    HWND Make(const DialogBuilder& b) {
        dlg_ = CreateDialogIndirectParamA(nullptr, b.Get(), nullptr, CommandDlgProc, 0);
        return dlg_;
    }
    // A key as the message loop would hand it to IsDialogMessage: to the focus.
    void Key(UINT message, WPARAM key) {
        MSG m{GetFocus() ? GetFocus() : dlg_, message, key, 1, 0, {0, 0}};
        EXPECT_TRUE(IsDialogMessageA(dlg_, &m));
    }
    int FocusId() { return GetDlgCtrlID(GetFocus()); }
    DWORD TypeOf(int id) { return DWORD(GetWindowLongA(GetDlgItem(dlg_, id), GWL_STYLE)) & 0xF; }
    HWND dlg_ = nullptr;
};

TEST_F(DialogKeyboard, TabWalksTheTabStopsAndWraps) {
    DialogBuilder b(WS_POPUP | WS_VISIBLE, 160, 80);
    b.Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP, 1, "one")
        .Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 2, "off")
        .Item(kStaticClass, SS_LEFT, 3, "label")
        .Item(kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP, 4, "check");
    ASSERT_NE(nullptr, Make(b));
    ASSERT_EQ(1, FocusId());
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        Key(WM_KEYDOWN, VK_TAB);
        seen.push_back(FocusId());
    }
    EXPECT_EQ((std::vector<int>{4, 1, 4}), seen);
    SendMessageA(dlg_, WM_NEXTDLGCTL, 1, 0); // backwards
    EXPECT_EQ(1, FocusId());
    SendMessageA(dlg_, WM_NEXTDLGCTL, WPARAM(GetDlgItem(dlg_, 4)), TRUE); // to a control
    EXPECT_EQ(4, FocusId());
    EXPECT_TRUE(g_commands.empty());
}

// Arrows stay in the group; an automatic radio button that gets the focus is checked and
// clicked, and the others of its group are unchecked.
TEST_F(DialogKeyboard, ArrowsMoveInTheGroupAndCheckRadios) {
    DialogBuilder b(WS_POPUP | WS_VISIBLE, 160, 80);
    b.Item(kButtonClass, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 1, "a")
        .Item(kButtonClass, BS_AUTORADIOBUTTON, 2, "b")
        .Item(kButtonClass, BS_AUTORADIOBUTTON, 3, "c")
        .Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 4, "next group");
    ASSERT_NE(nullptr, Make(b));
    SendMessageA(dlg_, WM_NEXTDLGCTL, WPARAM(GetDlgItem(dlg_, 1)), TRUE);
    CheckRadioButton(dlg_, 1, 3, 1);
    g_commands.clear();
    Key(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(2, FocusId());
    Key(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(3, FocusId());
    Key(WM_KEYDOWN, VK_DOWN); // wraps inside the group
    EXPECT_EQ(1, FocusId());
    Key(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(3, FocusId());
    EXPECT_EQ((std::vector<std::string>{"2:0", "3:0", "1:0", "3:0"}), g_commands);
    const UINT checks[] = {IsDlgButtonChecked(dlg_, 1), IsDlgButtonChecked(dlg_, 2),
                           IsDlgButtonChecked(dlg_, 3)};
    EXPECT_EQ(0u, checks[0]);
    EXPECT_EQ(0u, checks[1]);
    EXPECT_EQ(1u, checks[2]);
    // The checked radio button is the group's tab stop.
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(dlg_, 3), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongA(GetDlgItem(dlg_, 1), GWL_STYLE) & WS_TABSTOP);
}

// Enter presses the default push button; the default look follows the focus among push
// buttons and returns to the template's default when the focus leaves them.
TEST_F(DialogKeyboard, EnterAndTheDefaultButton) {
    DialogBuilder b(WS_POPUP | WS_VISIBLE, 160, 80);
    b.Item(kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP, 3, "check")
        .Item(kButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, "def")
        .Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP, 6, "other");
    ASSERT_NE(nullptr, Make(b));
    ASSERT_EQ(3, FocusId());
    EXPECT_EQ(MAKELONG(5, DC_HASDEFID), SendMessageA(dlg_, DM_GETDEFID, 0, 0));
    Key(WM_KEYDOWN, VK_RETURN);
    Key(WM_KEYDOWN, VK_TAB);
    Key(WM_KEYDOWN, VK_TAB);
    ASSERT_EQ(6, FocusId());
    EXPECT_EQ(DWORD(BS_DEFPUSHBUTTON), TypeOf(6));
    EXPECT_EQ(DWORD(BS_PUSHBUTTON), TypeOf(5));
    Key(WM_KEYDOWN, VK_RETURN);
    Key(WM_KEYDOWN, VK_TAB);
    ASSERT_EQ(3, FocusId());
    EXPECT_EQ(DWORD(BS_PUSHBUTTON), TypeOf(6));
    EXPECT_EQ(DWORD(BS_DEFPUSHBUTTON), TypeOf(5));
    Key(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ((std::vector<std::string>{"5:0", "6:0", "2:0"}), g_commands);
}

TEST_F(DialogKeyboard, SetDefIdMovesTheLook) {
    DialogBuilder b(WS_POPUP | WS_VISIBLE, 160, 80);
    b.Item(kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP, 3, "check")
        .Item(kButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, "def")
        .Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP, 6, "other");
    ASSERT_NE(nullptr, Make(b));
    SendMessageA(dlg_, DM_SETDEFID, 6, 0);
    EXPECT_EQ(MAKELONG(6, DC_HASDEFID), SendMessageA(dlg_, DM_GETDEFID, 0, 0));
    EXPECT_EQ(DWORD(BS_DEFPUSHBUTTON), TypeOf(6));
    EXPECT_EQ(DWORD(BS_PUSHBUTTON), TypeOf(5));
    EnableWindow(GetDlgItem(dlg_, 6), FALSE);
    Key(WM_KEYDOWN, VK_RETURN); // a disabled default does nothing
    EXPECT_TRUE(g_commands.empty());
}

// A button's mnemonic clicks it; a label's hands the focus to the control after it. Typed
// alone when the focus takes no characters, or with Alt.
TEST_F(DialogKeyboard, Mnemonics) {
    DialogBuilder b(WS_POPUP | WS_VISIBLE, 160, 80);
    b.Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP, 1, "&Apply")
        .Item(kStaticClass, SS_LEFT, 2, "&Name:")
        .Item(kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP, 3, "Check")
        .Item(kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP, 4, "&Zed && co")
        .Item(kStaticClass, SS_LEFT | SS_NOPREFIX, 5, "&Quiet");
    ASSERT_NE(nullptr, Make(b));
    ASSERT_EQ(1, FocusId());
    Key(WM_CHAR, 'n');
    EXPECT_EQ(3, FocusId());
    Key(WM_SYSCHAR, 'Z');
    EXPECT_EQ(4, FocusId());
    EXPECT_EQ(1u, IsDlgButtonChecked(dlg_, 4));
    Key(WM_CHAR, 'a');
    EXPECT_EQ(1, FocusId());
    Key(WM_CHAR, 'q'); // SS_NOPREFIX: no mnemonic
    EXPECT_EQ(1, FocusId());
    EXPECT_EQ((std::vector<std::string>{"4:0", "1:0"}), g_commands);
}

} // namespace
