// The Button class's state and notifications, driven with messages so that the same cases
// run under Wine.
#include "user/dialog_builder.h"
#include "user/user_test_support.h"

using namespace user_test;

namespace {

std::vector<std::string> g_notes;

INT_PTR CALLBACK NotedDlgProc(HWND, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND)
        g_notes.push_back(std::to_string(LOWORD(w)) + ":" + std::to_string(HIWORD(w)));
    if (m == WM_DRAWITEM) {
        const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        g_notes.push_back(
            "draw " + std::to_string(dis->CtlType) + " " + std::to_string(dis->CtlID) + " action " +
            std::to_string(dis->itemAction) + " state " +
            std::to_string(dis->itemState & (ODS_SELECTED | ODS_FOCUS | ODS_DISABLED)));
        return TRUE;
    }
    return FALSE;
}

class Buttons : public UserTest {
protected:
    Buttons() {
        g_notes.clear();
        DialogBuilder b(WS_POPUP | WS_VISIBLE, 200, 100);
        b.Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP, 1, "push", 0, 0, 40, 14)
            .Item(kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP, 2, "check", 0, 20)
            .Item(kButtonClass, BS_AUTO3STATE | WS_TABSTOP, 3, "three", 0, 35)
            .Item(kButtonClass, BS_CHECKBOX | WS_TABSTOP, 4, "manual", 0, 50)
            .Item(kButtonClass, BS_AUTORADIOBUTTON | WS_GROUP, 5, "r1", 60, 0)
            .Item(kButtonClass, BS_AUTORADIOBUTTON, 6, "r2", 60, 15)
            .Item(kButtonClass, BS_GROUPBOX | WS_GROUP, 7, "group", 60, 30, 60, 30)
            .Item(kButtonClass, BS_OWNERDRAW | WS_TABSTOP, 8, "owner", 130, 0)
            .Item(kButtonClass, BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP, 9, "notify", 130, 20);
        dlg_ = CreateDialogIndirectParamA(nullptr, b.Get(), nullptr, NotedDlgProc, 0);
    }
    HWND Item(int id) { return GetDlgItem(dlg_, id); }
    LRESULT Send(int id, UINT m, WPARAM w = 0, LPARAM l = 0) {
        return SendMessageA(Item(id), m, w, l);
    }
    HWND dlg_ = nullptr;
};

TEST_F(Buttons, ClicksChangeAutomaticChecksThenNotify) {
    ASSERT_NE(nullptr, dlg_);
    for (int i = 0; i < 3; ++i)
        Send(3, BM_CLICK);
    Send(2, BM_CLICK);
    Send(4, BM_CLICK);
    Send(1, BM_CLICK);
    EXPECT_EQ((std::vector<std::string>{"3:0", "3:0", "3:0", "2:0", "4:0", "1:0"}), g_notes);
    EXPECT_EQ(BST_CHECKED, Send(2, BM_GETCHECK));
    EXPECT_EQ(BST_UNCHECKED, Send(3, BM_GETCHECK)); // checked, indeterminate, unchecked
    EXPECT_EQ(BST_UNCHECKED, Send(4, BM_GETCHECK)); // BS_CHECKBOX leaves it to the parent
    EXPECT_EQ(0, Send(1, BM_GETCHECK));
}

TEST_F(Buttons, CheckValuesByKind) {
    ASSERT_NE(nullptr, dlg_);
    struct Case {
        int id;
        WPARAM set;
        LRESULT got;
    } cases[] = {
        {2, BST_INDETERMINATE, BST_CHECKED}, // two states only
        {3, BST_INDETERMINATE, BST_INDETERMINATE},
        {4, BST_CHECKED, BST_CHECKED},
        {1, BST_CHECKED, 0}, // push buttons have no check
        {5, BST_CHECKED, BST_CHECKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Send(c.id, BM_SETCHECK, c.set);
        EXPECT_EQ(c.got, Send(c.id, BM_GETCHECK));
    }
    EXPECT_TRUE(g_notes.empty()) << "BM_SETCHECK does not notify";
}

TEST_F(Buttons, AutoRadioUnchecksItsGroupOnly) {
    ASSERT_NE(nullptr, dlg_);
    Send(5, BM_SETCHECK, BST_CHECKED);
    Send(6, BM_CLICK);
    EXPECT_EQ(BST_UNCHECKED, Send(5, BM_GETCHECK));
    EXPECT_EQ(BST_CHECKED, Send(6, BM_GETCHECK));
    EXPECT_EQ(GetDlgItem(dlg_, 6), GetFocus());
    EXPECT_EQ((std::vector<std::string>{"6:0"}), g_notes);
}

// The pushed look follows the pointer while the button holds the mouse; releasing outside
// is no click.
TEST_F(Buttons, PushedStateFollowsThePointer) {
    ASSERT_NE(nullptr, dlg_);
    Send(1, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(Item(1), GetCapture());
    EXPECT_EQ(BST_PUSHED | BST_FOCUS, Send(1, BM_GETSTATE));
    Send(1, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 5));
    EXPECT_EQ(BST_FOCUS, Send(1, BM_GETSTATE));
    Send(1, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(6, 6));
    EXPECT_EQ(BST_PUSHED | BST_FOCUS, Send(1, BM_GETSTATE));
    Send(1, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 5));
    Send(1, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(g_notes.empty());
    Send(1, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Send(1, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ((std::vector<std::string>{"1:0"}), g_notes);
    EXPECT_EQ(BST_FOCUS, Send(1, BM_GETSTATE));
}

TEST_F(Buttons, SpaceBarPressesAndReleases) {
    ASSERT_NE(nullptr, dlg_);
    SetFocus(Item(2));
    Send(2, WM_KEYDOWN, VK_SPACE, 0x00390001);
    EXPECT_EQ(BST_PUSHED | BST_FOCUS, Send(2, BM_GETSTATE));
    Send(2, WM_KEYUP, VK_SPACE, LPARAM(0xC0390001));
    EXPECT_EQ(BST_CHECKED | BST_FOCUS, Send(2, BM_GETSTATE));
    EXPECT_EQ((std::vector<std::string>{"2:0"}), g_notes);
}

TEST_F(Buttons, DialogCodesByKind) {
    ASSERT_NE(nullptr, dlg_);
    Send(1, BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
    struct Case {
        int id;
        LRESULT code;
    } cases[] = {
        {1, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {2, DLGC_BUTTON},
        {5, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {7, DLGC_STATIC},
        {8, DLGC_BUTTON},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code, Send(c.id, WM_GETDLGCODE)) << "id " << c.id;
    Send(1, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
    EXPECT_EQ(DLGC_BUTTON | DLGC_DEFPUSHBUTTON, Send(1, WM_GETDLGCODE));
    EXPECT_EQ(HTTRANSPARENT, Send(7, WM_NCHITTEST, 0, 0)); // the group box lets clicks through
}

TEST_F(Buttons, FocusNotesWithBsNotify) {
    ASSERT_NE(nullptr, dlg_);
    SetFocus(Item(9));
    SetFocus(Item(1));
    Send(9, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ((std::vector<std::string>{"9:6", "9:7", "9:5"}), g_notes);
}

TEST_F(Buttons, OwnerDrawnAsksItsParent) {
    ASSERT_NE(nullptr, dlg_);
    UpdateWindow(dlg_);
    g_notes.clear();
    InvalidateRect(Item(8), nullptr, TRUE);
    UpdateWindow(Item(8));
    SetFocus(Item(8));
    Send(8, BM_SETSTATE, TRUE);
    ASSERT_EQ(3u, g_notes.size());
    EXPECT_EQ("draw 4 8 action 1 state 0", g_notes[0]);
    EXPECT_EQ("draw 4 8 action 4 state 16", g_notes[1]);
    EXPECT_EQ("draw 4 8 action 2 state 17", g_notes[2]);
}

} // namespace
