// The COMBOBOX control (drop-down list): geometry, the pop-up list, and notifications in
// the order Wine sends them for keys, clicks and focus changes.
#include "user/user_test_support.h"

#include <string>

using namespace user_test;
using emu::MouseButton;

namespace {

class ComboBoxes : public UserTest {
protected:
    ComboBoxes() {
        top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300);
        other = rec.Create("other", WS_CHILD | WS_VISIBLE, 300, 200, 50, 50, top);
        cb = CreateWindowExA(0, "combobox", "",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 10,
                             10, 150, 200, top, HMENU(5), nullptr, nullptr);
        for (const char* s : {"delta", "alpha", "charlie", "bravo", "echo", "foxtrot", "golf",
                              "hotel", "india", "juliet"})
            SendMessageA(cb, CB_ADDSTRING, 0, LPARAM(s));
        Pump();
        rec.Clear();
    }
    LRESULT Send(UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(cb, m, w, l); }
    HWND List() {
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            char name[32];
            GetClassNameA(h, name, sizeof name);
            if (std::string(name) == "ComboLBox" && GetWindow(h, GW_OWNER) == top) return h;
        }
        return nullptr;
    }
    void Key(WPARAM vk, bool alt = false) {
        SendMessageA(cb, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, alt ? (1 | (1 << 29)) : 1);
        Pump();
    }
    void Click(POINT screen) {
        emu::inject_mouse_move(screen);
        emu::inject_mouse_button(MouseButton::left, true);
        emu::inject_mouse_button(MouseButton::left, false);
        Pump();
        emu::advance_clock(1000);
    }
    std::vector<std::string> Notes() {
        const char* names[] = {"?",         "SELCHANGE",  "DBLCLK",      "SETFOCUS",
                               "KILLFOCUS", "EDITCHANGE", "EDITUPD",     "DROPDOWN",
                               "CLOSEUP",   "SELENDOK",   "SELENDCANCEL"};
        std::vector<std::string> out;
        for (const Recorded& r : rec.log)
            if (r.message == WM_COMMAND && HWND(r.lParam) == cb && HIWORD(r.wParam) <= 10)
                out.push_back(names[HIWORD(r.wParam)]);
        rec.Clear();
        return out;
    }

    Recorder rec;
    HWND top, other, cb;
};

TEST_F(ComboBoxes, ClosedHeightIsTheFieldAndItsEdge) {
    RECT w;
    GetWindowRect(cb, &w);
    const int item = int(Send(CB_GETITEMHEIGHT, 0));
    EXPECT_EQ(w.bottom - w.top, item + 4 + 4);
    EXPECT_EQ(Send(CB_GETITEMHEIGHT, WPARAM(-1)), item + 4);
    EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ComboBoxes, KeysNotifyAsWineDoes) {
    struct Step {
        WPARAM vk;
        bool alt;
        std::vector<std::string> want;
        int cur;
        bool dropped;
    } steps[] = {
        {0, false, {"SETFOCUS"}, -1, false},
        {VK_DOWN, false, {"SELENDOK", "SELCHANGE"}, 0, false},
        {VK_DOWN, false, {"SELENDOK", "SELCHANGE"}, 1, false},
        {VK_F4, false, {"DROPDOWN"}, 1, true},
        {VK_DOWN, false, {"SELCHANGE"}, 2, true},
        {VK_RETURN, false, {"SELENDOK", "CLOSEUP"}, 2, false},
        {VK_DOWN, true, {"DROPDOWN"}, 2, true},
        {VK_DOWN, false, {"SELCHANGE"}, 3, true},
        {VK_ESCAPE, false, {"SELENDCANCEL", "CLOSEUP"}, 3, false},
    };
    for (const Step& s : steps) {
        if (s.vk) {
            Key(s.vk, s.alt);
        } else {
            SetFocus(cb);
            Pump();
        }
        EXPECT_TRUE(SameSequence(s.want, Notes())) << "key " << s.vk;
        EXPECT_EQ(Send(CB_GETCURSEL), s.cur) << "key " << s.vk;
        EXPECT_EQ(Send(CB_GETDROPPEDSTATE), s.dropped ? TRUE : FALSE) << "key " << s.vk;
    }
    char text[32] = {};
    GetWindowTextA(cb, text, sizeof text);
    EXPECT_STREQ(text, "delta");
    SetFocus(top);
    EXPECT_TRUE(SameSequence({"SELENDCANCEL", "KILLFOCUS"}, Notes()));
}

TEST_F(ComboBoxes, TheListDropsBelowAsATopLevelWindowAndTakesTheClick) {
    SetFocus(cb);
    Pump();
    Send(CB_SHOWDROPDOWN, TRUE);
    Pump();
    HWND list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(list));
    RECT c, l;
    GetWindowRect(cb, &c);
    GetWindowRect(list, &l);
    const int item = int(Send(CB_GETITEMHEIGHT, 0));
    // Wine: right below the combo box, as wide, whole items in a one-pixel border.
    EXPECT_TRUE(RectIs(l, c.left, c.bottom, c.right, c.bottom + 10 * item + 2));
    Notes();
    Click(POINT{l.left + 20, l.top + 1 + 5 * item + 2});
    EXPECT_TRUE(SameSequence({"SELENDOK", "CLOSEUP", "SELCHANGE"}, Notes()));
    EXPECT_EQ(Send(CB_GETCURSEL), 5);
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(GetFocus(), cb);
}

TEST_F(ComboBoxes, AClickOnTheComboOpensItAndAClickElsewhereClosesIt) {
    RECT c;
    GetWindowRect(cb, &c);
    Click(POINT{c.left + 20, c.top + 5});
    EXPECT_TRUE(SameSequence({"SETFOCUS", "DROPDOWN"}, Notes()));
    EXPECT_TRUE(IsWindowVisible(List()));
    RECT o;
    GetWindowRect(other, &o);
    Click(POINT{o.left + 5, o.top + 5});
    EXPECT_TRUE(SameSequence({"SELENDCANCEL", "CLOSEUP"}, Notes()));
    EXPECT_FALSE(IsWindowVisible(List()));
}

TEST_F(ComboBoxes, MessagesGoToTheList) {
    EXPECT_EQ(Send(CB_GETCOUNT), 10);
    EXPECT_EQ(Send(CB_SETCURSEL, 2), 2);
    EXPECT_EQ(Send(CB_SETCURSEL, 99), CB_ERR);
    EXPECT_EQ(Send(CB_SELECTSTRING, WPARAM(-1), LPARAM("g")), 6);
    char text[32];
    GetWindowTextA(cb, text, sizeof text);
    EXPECT_STREQ(text, "golf");
    EXPECT_EQ(Send(CB_GETLBTEXTLEN, 3), 5);
    EXPECT_EQ(Send(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("ECHO")), 4);
    EXPECT_EQ(Send(CB_SETITEMDATA, 1, 42), 0);
    EXPECT_EQ(Send(CB_GETITEMDATA, 1), 42);
    EXPECT_EQ(Send(CB_DELETESTRING, 0), 9);
    EXPECT_EQ(Send(CB_INSERTSTRING, 1, LPARAM("zz")), 1);
    SendMessageA(cb, WM_CHAR, 'b', 1);
    EXPECT_EQ(Send(CB_GETLBTEXT, Send(CB_GETCURSEL), LPARAM(text)), 5);
    EXPECT_STREQ(text, "bravo");
    EXPECT_EQ(Send(CB_RESETCONTENT), CB_OKAY);
    EXPECT_EQ(Send(CB_GETCOUNT), 0);
}

} // namespace
