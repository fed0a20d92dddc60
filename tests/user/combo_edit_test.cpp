// Combo boxes with an edit (CBS_DROPDOWN, CBS_SIMPLE): their parts, and the notifications
// keys and typing bring, in Wine's order, with the edit's text as each one saw it.
#include "user/user_test_support.h"

#include <string>
#include <vector>

using namespace user_test;

namespace {

const char* const kNotes[] = {"?",         "SELCHANGE",  "DBLCLK",      "SETFOCUS",
                              "KILLFOCUS", "EDITCHANGE", "EDITUPDATE",  "DROPDOWN",
                              "CLOSEUP",   "SELENDOK",   "SELENDCANCEL"};

class ComboEdits : public UserTest {
protected:
    void Make(DWORD kind) {
        top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300);
        other = CreateWindowExA(0, "Button", "b", WS_CHILD | WS_VISIBLE, 300, 200, 50, 30, top,
                                HMENU(9), nullptr, nullptr);
        cb = CreateWindowExA(0, "ComboBox", "",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | kind, 10, 10,
                             150, 120, top, HMENU(5), nullptr, nullptr);
        for (const char* s : {"alpha", "bravo", "charlie", "delta"})
            SendMessageA(cb, CB_ADDSTRING, 0, LPARAM(s));
        edit = GetDlgItem(cb, 1001);
        rec.on_message = [this](HWND, UINT m, WPARAM w, LPARAM l, bool&) -> LRESULT {
            if (m == WM_COMMAND && HWND(l) == cb && HIWORD(w) <= 10)
                notes.push_back(std::string(kNotes[HIWORD(w)]) + " '" + Text() + "'");
            return 0;
        };
        Pump();
    }
    std::string Text() {
        char t[64] = {};
        GetWindowTextA(edit, t, sizeof t);
        return t;
    }
    std::string Sel() {
        DWORD s = 0, e = 0;
        SendMessageA(edit, EM_GETSEL, WPARAM(&s), LPARAM(&e));
        return std::to_string(s) + "," + std::to_string(e);
    }
    // Keys go to the focus, as the keyboard sends them.
    void Send(UINT m, WPARAM w, LPARAM l = 1) {
        SendMessageA(GetFocus(), m, w, l);
        Pump();
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(notes);
        return out;
    }
    RECT ChildRect(HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, cb, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    Recorder rec;
    HWND top = nullptr, other = nullptr, cb = nullptr, edit = nullptr;
    std::vector<std::string> notes;
};

struct Step {
    const char* what;
    UINT msg;
    WPARAM key;
    std::vector<std::string> want;
    const char* text; // afterwards
    const char* sel;
    bool dropped;
};

constexpr LPARAM kAlt = 1 | (1 << 29);

TEST_F(ComboEdits, DropDownPartsAreWines) {
    Make(CBS_DROPDOWN);
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(DWORD(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL),
              DWORD(GetWindowLongA(edit, GWL_STYLE)) & (WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL));
    RECT w;
    GetWindowRect(cb, &w);
    const int field = int(SendMessageA(cb, CB_GETITEMHEIGHT, WPARAM(-1), 0));
    EXPECT_EQ(field + 4, w.bottom - w.top);
    EXPECT_TRUE(RectIs(ChildRect(edit), 3, 3, 150 - 20, field + 1));
}

TEST_F(ComboEdits, SimplePartsAreWines) {
    Make(CBS_SIMPLE);
    ASSERT_NE(nullptr, edit);
    HWND list = GetDlgItem(cb, 1000);
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(GetWindowLongA(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    const int field = int(SendMessageA(cb, CB_GETITEMHEIGHT, WPARAM(-1), 0));
    // Under Wine the list ends a pixel short of the bottom, as whole items; here too.
    const RECT l = ChildRect(list);
    EXPECT_TRUE(RectIs(l, 0, field + 3, 150, l.bottom));
    EXPECT_LE(l.bottom, 120);
    EXPECT_GT(l.bottom, 120 - SendMessageA(cb, CB_GETITEMHEIGHT, 0, 0));
    EXPECT_TRUE(RectIs(ChildRect(edit), 3, 3, 147, field + 1));
}

TEST_F(ComboEdits, DropDownKeysAndTypingNotifyAsWineDoes) {
    Make(CBS_DROPDOWN);
    const Step steps[] = {
        {"focus", 0, 0, {"SETFOCUS ''"}, "", "0,0", false},
        {"b", WM_CHAR, 'b', {"EDITUPDATE 'b'", "EDITCHANGE 'b'"}, "b", "1,1", false},
        {"r", WM_CHAR, 'r', {"EDITUPDATE 'br'", "EDITCHANGE 'br'"}, "br", "2,2", false},
        // The item the text begins; the edit changes after the notes.
        {"down", WM_KEYDOWN, VK_DOWN, {"SELENDOK 'br'", "SELCHANGE 'br'"}, "bravo", "0,5", false},
        {"down",
         WM_KEYDOWN,
         VK_DOWN,
         {"SELENDOK 'bravo'", "SELCHANGE 'bravo'"},
         "charlie",
         "0,7",
         false},
        {"F4", WM_KEYDOWN, VK_F4, {"DROPDOWN 'charlie'"}, "charlie", "0,7", true},
        {"down, dropped", WM_KEYDOWN, VK_DOWN, {"SELCHANGE 'charlie'"}, "delta", "0,5", true},
        {"alt+down",
         WM_SYSKEYDOWN,
         VK_DOWN,
         {"SELENDCANCEL 'delta'", "CLOSEUP 'delta'"},
         "delta",
         "0,5",
         false},
        {"escape, closed", WM_KEYDOWN, VK_ESCAPE, {}, "delta", "0,5", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.msg == 0) {
            SetFocus(cb);
            Pump();
        } else {
            Send(s.msg, s.key, s.msg == WM_SYSKEYDOWN ? kAlt : 1);
        }
        EXPECT_TRUE(SameSequence(s.want, Take()));
        EXPECT_EQ(s.text, Text());
        EXPECT_EQ(s.sel, Sel());
        EXPECT_EQ(s.dropped ? TRUE : FALSE, SendMessageA(cb, CB_GETDROPPEDSTATE, 0, 0));
        EXPECT_EQ(edit, GetFocus());
    }
    SetFocus(other);
    EXPECT_TRUE(SameSequence({"SELENDCANCEL 'delta'", "KILLFOCUS 'delta'"}, Take()));
}

TEST_F(ComboEdits, SimpleKeysOnlyMoveTheSelection) {
    Make(CBS_SIMPLE);
    SetFocus(cb);
    Pump();
    Take();
    Send(WM_KEYDOWN, VK_DOWN);
    EXPECT_TRUE(SameSequence({"SELCHANGE ''"}, Take()));
    EXPECT_EQ("alpha", Text());
    Send(WM_KEYDOWN, VK_F4);
    Send(WM_SYSKEYDOWN, VK_DOWN, kAlt);
    EXPECT_TRUE(SameSequence({}, Take()));
    EXPECT_EQ(FALSE, SendMessageA(cb, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(ComboEdits, TextSelectionAndTheListFollowEachOther) {
    Make(CBS_DROPDOWN);
    SetFocus(cb);
    Pump();
    SendMessageA(cb, WM_SETTEXT, 0, LPARAM("zz"));
    EXPECT_EQ("zz", Text());
    EXPECT_EQ("0,0", Sel());
    EXPECT_EQ(TRUE, SendMessageA(cb, CB_SETEDITSEL, 0, MAKELPARAM(1, 2)));
    DWORD s = 9, e = 9;
    EXPECT_EQ(MAKELONG(1, 2), SendMessageA(cb, CB_GETEDITSEL, WPARAM(&s), LPARAM(&e)));
    EXPECT_EQ(1u, s);
    EXPECT_EQ(2u, e);
    SendMessageA(cb, CB_SETCURSEL, 2, 0);
    EXPECT_EQ("charlie", Text());
    EXPECT_EQ("0,7", Sel());
    // Typing over it leaves nothing selected, even an item's own text (as under Wine).
    SendMessageA(edit, EM_SETSEL, 0, -1);
    Take();
    for (char c : std::string("delta"))
        Send(WM_CHAR, WPARAM(c));
    EXPECT_EQ(CB_ERR, SendMessageA(cb, CB_GETCURSEL, 0, 0));
    Send(WM_CHAR, 'x');
    char text[16] = {};
    EXPECT_EQ(6, SendMessageA(cb, WM_GETTEXT, sizeof text, LPARAM(text)));
    EXPECT_STREQ("deltax", text);
    SendMessageA(cb, CB_SETCURSEL, 1, 0);
    SendMessageA(cb, CB_SETCURSEL, WPARAM(-1), 0);
    EXPECT_EQ("", Text());
    // The text set leaves the selection as it was.
    SendMessageA(cb, CB_SETCURSEL, 1, 0);
    SendMessageA(cb, WM_SETTEXT, 0, LPARAM("Bravo"));
    EXPECT_EQ(1, SendMessageA(cb, CB_GETCURSEL, 0, 0));
}

} // namespace
