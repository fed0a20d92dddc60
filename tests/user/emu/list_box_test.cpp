// The LISTBOX control: sorting, the messages' answers, selection by mouse and keys in
// the three selection styles, notifications, scrolling and drawing.
#include "user/user_test_support.h"

#include <cstring>
#include <string>

using namespace user_test;
using emu::MouseButton;

namespace {

const char* const kWords[] = {"delta", "Alpha", "charlie", "bravo", "echo", "Foxtrot",
                              "golf",  "hotel", "india",   "beta",  "_x",   "alpha"};

class ListBoxes : public UserTest {
protected:
    ListBoxes() {
        top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
        Pump();
    }
    HWND Make(DWORD style, DWORD ex = WS_EX_CLIENTEDGE) {
        lb = CreateWindowExA(ex, "listbox", "",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | style, 10, 10, 150,
                             100, top, HMENU(5), nullptr, nullptr);
        SendMessageA(lb, WM_SETFONT, 0, 0);
        for (const char* w : kWords)
            SendMessageA(lb, LB_ADDSTRING, 0, LPARAM(w));
        rec.names[lb] = "lb";
        Pump();
        rec.Clear();
        return lb;
    }
    LRESULT Send(UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(lb, m, w, l); }
    int Height() { return int(Send(LB_GETITEMHEIGHT)); }
    void ClickItem(int item, bool twice = false) {
        RECT r;
        GetWindowRect(lb, &r);
        POINT p{20, 0};
        ClientToScreen(lb, &p);
        p.y += (item - int(Send(LB_GETTOPINDEX))) * Height() + Height() / 2;
        for (int k = 0; k < (twice ? 2 : 1); ++k) {
            emu::inject_mouse_move(p);
            emu::inject_mouse_button(MouseButton::left, true);
            emu::inject_mouse_button(MouseButton::left, false);
        }
        Pump();
    }
    void Key(WPARAM vk) {
        emu::inject_key(UINT(vk), true);
        emu::inject_key(UINT(vk), false);
        Pump();
    }
    std::vector<std::string> Notes() {
        std::vector<std::string> out;
        const char* names[] = {"?", "SELCHANGE", "DBLCLK", "SELCANCEL", "SETFOCUS", "KILLFOCUS"};
        for (const Recorded& r : rec.log)
            if (r.message == WM_COMMAND && HWND(r.lParam) == lb && HIWORD(r.wParam) <= 5)
                out.push_back(names[HIWORD(r.wParam)]);
        return out;
    }
    std::string Selected() {
        std::string out;
        for (int i = 0; i < Send(LB_GETCOUNT); ++i)
            if (Send(LB_GETSEL, i) > 0) out += std::to_string(i) + " ";
        return out;
    }

    Recorder rec;
    HWND top, lb = nullptr;
};

TEST_F(ListBoxes, SortedAddingComparesAsWineDoes) {
    Make(LBS_SORT);
    std::string order;
    char buf[32];
    for (int i = 0; i < Send(LB_GETCOUNT); ++i) {
        const LRESULT n = Send(LB_GETTEXT, i, LPARAM(buf));
        ASSERT_EQ(n, LRESULT(std::strlen(buf)));
        order += std::string(buf) + " ";
    }
    // Observed under Wine, the same words in the same order.
    EXPECT_EQ(order, "_x alpha Alpha beta bravo charlie delta echo Foxtrot golf hotel india ");
    EXPECT_EQ(Send(LB_ADDSTRING, 0, LPARAM("Echo")), 7);
}

TEST_F(ListBoxes, MessagesAnswerAsWineAnswers) {
    Make(LBS_SORT);
    char buf[32];
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Send(LB_GETCARETINDEX), 0);
    EXPECT_EQ(Send(LB_GETTEXT, 99, LPARAM(buf)), LB_ERR);
    EXPECT_EQ(Send(LB_GETTEXTLEN, 99), LB_ERR);
    EXPECT_EQ(Send(LB_DELETESTRING, 99), LB_ERR);
    EXPECT_EQ(Send(LB_FINDSTRING, WPARAM(-1), LPARAM("b")), 3);
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("BRAVO")), 4);
    EXPECT_EQ(Send(LB_FINDSTRING, WPARAM(-1), LPARAM("zz")), LB_ERR);
    EXPECT_EQ(Send(LB_FINDSTRING, 1, LPARAM("a")), 2);
    EXPECT_EQ(Send(LB_SELECTSTRING, WPARAM(-1), LPARAM("ch")), 5);
    EXPECT_EQ(Send(LB_GETCURSEL), 5);
    EXPECT_EQ(Send(LB_GETSELCOUNT), LB_ERR);
    EXPECT_EQ(Send(LB_SETCURSEL, 6), 6);
    EXPECT_EQ(Send(LB_DELETESTRING, 0), 11);
    EXPECT_EQ(Send(LB_GETCURSEL), 5); // its item moved up with the deletion
    EXPECT_EQ(Send(LB_INSERTSTRING, 2, LPARAM("zzz")), 2);
    EXPECT_EQ(Send(LB_INSERTSTRING, WPARAM(-1), LPARAM("end")), 12);
    EXPECT_EQ(Send(LB_INSERTSTRING, 99, LPARAM("x")), LB_ERR);
    EXPECT_EQ(Send(LB_SETITEMDATA, 3, 77), 0);
    EXPECT_EQ(Send(LB_GETITEMDATA, 3), 77);
    EXPECT_EQ(Send(LB_GETITEMDATA, 99), LB_ERR);
    EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
    EXPECT_EQ(Send(LB_RESETCONTENT), 0);
    EXPECT_EQ(Send(LB_GETCOUNT), 0);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
}

TEST_F(ListBoxes, GeometryFollowsTheItemHeight) {
    Make(LBS_SORT);
    const int h = Height();
    ASSERT_GT(h, 0);
    RECT c;
    GetClientRect(lb, &c);
    EXPECT_EQ(c.bottom % h, 0) << "whole items only";
    EXPECT_EQ(c.right, 150 - 4 - 17);
    const int rows = int(c.bottom) / h;
    Send(LB_SETTOPINDEX, 3);
    EXPECT_EQ(Send(LB_GETTOPINDEX), 3);
    RECT r;
    EXPECT_EQ(Send(LB_GETITEMRECT, 1, LPARAM(&r)), 1);
    EXPECT_TRUE(RectIs(r, 0, -2 * h, c.right, -h));
    EXPECT_EQ(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(5, h * 2 + 1)), 5);
    EXPECT_EQ(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 500)), MAKELONG(3 + rows - 1, 1));
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(lb, SB_VERT, &si);
    EXPECT_EQ(si.nMax, 11);
    EXPECT_EQ(int(si.nPage), rows);
    EXPECT_EQ(si.nPos, 3);
    Send(LB_SETTOPINDEX, 11); // no further than the last page
    EXPECT_EQ(Send(LB_GETTOPINDEX), 12 - rows);
    HWND free_height = CreateWindowExA(0, "listbox", "", WS_CHILD | LBS_NOINTEGRALHEIGHT, 0, 0, 50,
                                       h * 3 + 5, top, nullptr, nullptr, nullptr);
    GetClientRect(free_height, &c);
    EXPECT_EQ(c.bottom, h * 3 + 5);
}

TEST_F(ListBoxes, MouseNotifiesAsWineDoes) {
    Make(LBS_SORT);
    ClickItem(2);
    EXPECT_TRUE(SameSequence({"SETFOCUS", "SELCHANGE"}, Notes()));
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
    rec.Clear();
    emu::advance_clock(1000);
    ClickItem(2); // the same item again still tells
    EXPECT_TRUE(SameSequence({"SELCHANGE"}, Notes()));
    rec.Clear();
    emu::advance_clock(1000);
    ClickItem(3, true);
    EXPECT_TRUE(SameSequence({"SELCHANGE", "DBLCLK"}, Notes()));
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    rec.Clear();
    SetFocus(top);
    EXPECT_TRUE(SameSequence({"KILLFOCUS"}, Notes()));
}

TEST_F(ListBoxes, KeysMoveTheSelectionInEachStyle) {
    // Observed under Wine, from a fresh focused list of the twelve words.
    struct Step {
        WPARAM vk;
        const char* single; // selection after the key, single-selection list
        const char* multiple;
        int caret;
    } steps[] = {
        {VK_DOWN, "1 ", "", 1}, {VK_END, "11 ", "", 11},   {VK_PRIOR, "", "", 0},
        {VK_HOME, "0 ", "", 0}, {VK_SPACE, "0 ", "0 ", 0},
    };
    for (DWORD style : {0L, LBS_MULTIPLESEL}) {
        Make(LBS_SORT | style);
        SetFocus(lb);
        const int rows = [&] {
            RECT c;
            GetClientRect(lb, &c);
            return int(c.bottom) / Height();
        }();
        for (const Step& s : steps) {
            rec.Clear();
            Key(s.vk);
            const int caret = s.vk == VK_PRIOR ? 11 - (rows - 1) : s.caret;
            EXPECT_EQ(Send(LB_GETCARETINDEX), caret) << style << " key " << s.vk;
            std::string want = style ? s.multiple : s.single;
            if (s.vk == VK_PRIOR && !style) want = std::to_string(caret) + " ";
            EXPECT_EQ(Selected(), want) << style << " key " << s.vk;
            if (!(s.vk == VK_SPACE && !style)) {
                EXPECT_TRUE(SameSequence({"SELCHANGE"}, Notes())) << s.vk;
            }
        }
        DestroyWindow(lb);
    }
}

TEST_F(ListBoxes, ExtendedSelectionWithShiftAndControl) {
    Make(LBS_SORT | LBS_EXTENDEDSEL);
    SetFocus(lb);
    ClickItem(3);
    EXPECT_EQ(Selected(), "3 ");
    emu::inject_key(VK_SHIFT, true);
    Pump();
    ClickItem(5);
    Key(VK_DOWN);
    emu::inject_key(VK_SHIFT, false);
    Pump();
    EXPECT_EQ(Selected(), "3 4 5 6 ");
    emu::inject_key(VK_CONTROL, true);
    Pump();
    ClickItem(1);
    emu::inject_key(VK_CONTROL, false);
    Pump();
    EXPECT_EQ(Selected(), "1 3 4 5 6 ");
    EXPECT_EQ(Send(LB_GETSELCOUNT), 5);
    int items[8] = {};
    EXPECT_EQ(Send(LB_GETSELITEMS, 8, LPARAM(items)), 5);
    EXPECT_EQ(items[4], 6);
    Key(VK_DOWN); // no modifier: the caret's item alone
    EXPECT_EQ(Selected(), "2 ");
    EXPECT_EQ(Send(LB_SETSEL, 0, -1), 0);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Send(LB_SETCURSEL, 1), LB_ERR);
}

TEST_F(ListBoxes, TypingFindsItemsByTheirFirstLetters) {
    Make(LBS_SORT);
    SetFocus(lb);
    SendMessageA(lb, WM_CHAR, 'h', 1);
    EXPECT_EQ(Send(LB_GETCURSEL), 10);
    SendMessageA(lb, WM_CHAR, 'b', 1);
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    emu::advance_clock(2000);
    SendMessageA(lb, WM_CHAR, 'b', 1);
    EXPECT_EQ(Send(LB_GETCURSEL), 4); // the next one starting with b
    SendMessageA(lb, WM_CHAR, 'r', 1);
    EXPECT_EQ(Send(LB_GETCURSEL), 4); // "br" stays on bravo
}

TEST_F(ListBoxes, ScrollBarScrollsTheList) {
    Make(LBS_SORT);
    RECT w;
    GetWindowRect(lb, &w);
    // The down arrow of the bar, bottom right inside the 2-pixel edge.
    const POINT arrow{w.right - 2 - 8, w.bottom - 2 - 8};
    emu::inject_mouse_move(arrow);
    emu::inject_mouse_button(MouseButton::left, true);
    emu::inject_mouse_button(MouseButton::left, false);
    Pump();
    EXPECT_EQ(Send(LB_GETTOPINDEX), 1);
    EXPECT_EQ(GetScrollPos(lb, SB_VERT), 1);
}

TEST_F(ListBoxes, SelectionIsDrawnInTheHighlightColours) {
    Make(LBS_SORT | LBS_NOINTEGRALHEIGHT, 0);
    Send(LB_SETCURSEL, 1);
    Pump();
    HDC dc = GetDC(lb);
    const int h = Height();
    // The selected row is highlight from edge to edge (outside its glyphs); the others
    // are the window colour.
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(GetPixel(dc, 0, h + 1), highlight);
    EXPECT_EQ(GetPixel(dc, 130, 2 * h - 1), highlight);
    EXPECT_EQ(GetPixel(dc, 130, h - 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 130, 2 * h), RGB(255, 255, 255));
    ReleaseDC(lb, dc);
    SetFocus(lb);
    Pump();
    dc = GetDC(lb);
    // The focus rectangle on the caret's row (Wine's phase: a dot at the top-right pixel,
    // alternating along the outline; the row is 133 pixels wide here).
    EXPECT_EQ(GetPixel(dc, 0, h), highlight ^ 0xFFFFFF);
    EXPECT_EQ(GetPixel(dc, 1, h), highlight);
    ReleaseDC(lb, dc);
}

} // namespace
