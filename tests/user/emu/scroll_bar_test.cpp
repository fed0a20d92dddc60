// Frames and scroll bars: client areas, pixels against what Wine draws with the classic
// colours, values and their clamping, and the messages of mouse and keyboard.
#include "user/user_test_support.h"

#include <string>

using namespace user_test;
using emu::MouseButton;

namespace {

class ScrollBars : public UserTest {
protected:
    ScrollBars() {
        top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
        Pump();
        rec.Clear();
    }
    // The pixels of a window as characters: '.' face, 'w' highlight, 's' shadow, '#' dark
    // shadow or window frame (Wine drew both black with the colours it was given).
    std::string Dump(HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        HDC dc = GetDC(top);
        std::string out;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                COLORREF c = GetPixel(dc, x, y);
                const bool dark =
                    c == GetSysColor(COLOR_3DDKSHADOW) || c == GetSysColor(COLOR_WINDOWFRAME);
                out += c == GetSysColor(COLOR_BTNFACE)        ? '.'
                       : c == GetSysColor(COLOR_BTNHIGHLIGHT) ? 'w'
                       : c == GetSysColor(COLOR_BTNSHADOW)    ? 's'
                       : dark                                 ? '#'
                                                              : '?';
            }
            out += '\n';
        }
        ReleaseDC(top, dc);
        return out;
    }
    HWND Bar(DWORD style, int x, int y, int cx, int cy, int min, int max, int page, int pos) {
        HWND h = CreateWindowExA(0, "scrollbar", "", WS_CHILD | WS_VISIBLE | style, x, y, cx, cy,
                                 top, HMENU(7), nullptr, nullptr);
        SCROLLINFO si{sizeof si, SIF_ALL, min, max, UINT(page), pos, 0};
        SetScrollInfo(h, SB_CTL, &si, TRUE);
        Pump();
        return h;
    }
    void Press(POINT from, POINT to) {
        emu::inject_mouse_move(from);
        emu::inject_mouse_button(MouseButton::left, true);
        emu::inject_mouse_move(to);
        emu::inject_mouse_button(MouseButton::left, false);
        Pump();
    }
    std::vector<std::string> Scrolls() {
        std::vector<std::string> out;
        for (const Recorded& r : rec.log)
            if (r.message == WM_VSCROLL || r.message == WM_HSCROLL)
                out.push_back(rec.Name(HWND(r.lParam)) + " " + std::to_string(LOWORD(r.wParam)) +
                              "," + std::to_string(HIWORD(r.wParam)));
        return out;
    }

    Recorder rec;
    HWND top;
};

TEST_F(ScrollBars, FrameStylesLeaveTheClientAreaWineLeaves) {
    struct Case {
        DWORD style, ex;
        int cx, cy, inset, client_w, client_h;
    } cases[] = {
        {WS_BORDER, 0, 60, 40, 1, 58, 38},
        {0, WS_EX_CLIENTEDGE, 60, 40, 2, 56, 36},
        {0, WS_EX_STATICEDGE, 60, 40, 1, 58, 38},
        {WS_DLGFRAME, 0, 60, 40, 3, 54, 34},
        {0, WS_EX_DLGMODALFRAME, 60, 40, 3, 54, 34},
        {WS_BORDER, WS_EX_CLIENTEDGE, 60, 40, 3, 54, 34},
        {WS_VSCROLL, WS_EX_CLIENTEDGE, 80, 100, 2, 59, 96},
        {WS_VSCROLL | WS_HSCROLL, 0, 100, 80, 0, 83, 63},
        {0, 0, 60, 40, 0, 60, 40},
    };
    for (const Case& c : cases) {
        HWND h = rec.Create("k", WS_CHILD | WS_VISIBLE | c.style, 10, 10, c.cx, c.cy, top, 1, c.ex);
        RECT client, window;
        GetClientRect(h, &client);
        GetWindowRect(h, &window);
        POINT o{0, 0};
        ClientToScreen(h, &o);
        EXPECT_TRUE(RectIs(client, 0, 0, c.client_w, c.client_h)) << c.style << "/" << c.ex;
        EXPECT_EQ(o.x - window.left, c.inset) << c.style << "/" << c.ex;
        EXPECT_EQ(o.y - window.top, c.inset) << c.style << "/" << c.ex;
        DestroyWindow(h);
    }
}

TEST_F(ScrollBars, BordersHaveWinesPixels) {
    // The diagonal from the top-left and from the bottom-right corner, and the top-right
    // corner's pixel; the client is left unpainted ('?').
    struct Case {
        DWORD style, ex;
        const char *top_left, *bottom_right;
        char top_right;
    } cases[] = {
        {WS_BORDER, 0, "#", "#", '#'},
        {0, WS_EX_CLIENTEDGE, "s#", "w.", 'w'},
        {0, WS_EX_STATICEDGE, "s", "w", 'w'},
        {WS_DLGFRAME, 0, ".w.", "#s.", '#'},
        {WS_BORDER, WS_EX_CLIENTEDGE, ".s#", ".w.", '.'},
    };
    for (const Case& c : cases) {
        HWND h = rec.Create("k", WS_CHILD | WS_VISIBLE | c.style, 10, 10, 60, 40, top, 1, c.ex);
        Pump();
        std::string d = Dump(h);
        const int w = 61; // with the line end
        std::string tl, br;
        for (size_t i = 0; i < std::string(c.top_left).size(); ++i) {
            tl += d[i * w + i];
            br += d[(39 - i) * w + 59 - i];
        }
        EXPECT_EQ(tl, c.top_left) << c.style << "/" << c.ex;
        EXPECT_EQ(br, c.bottom_right) << c.style << "/" << c.ex;
        EXPECT_EQ(d[59], c.top_right) << c.style << "/" << c.ex;
        DestroyWindow(h);
    }
}

// Drawn by Wine (a 17 x 70 bar, range 0..99, page 10, position 30), rows joined.
const char* const kWineVerticalBar =
    "................#\n.wwwwwwwwwwwwwws#\n.w.............s#\n.w.............s#\n"
    ".w.............s#\n.w......#......s#\n.w.....###.....s#\n.w....#####....s#\n"
    ".w...#######...s#\n.w.............s#\n.w.............s#\n.w.............s#\n"
    ".w.............s#\n.w.............s#\n.w.............s#\n.sssssssssssssss#\n"
    "#################\nw.w.w.w.w.w.w.w.w\n.w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n"
    ".w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n.w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n"
    ".w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n................#\n.wwwwwwwwwwwwwws#\n"
    ".w.............s#\n.w.............s#\n.w.............s#\n.w.............s#\n"
    ".sssssssssssssss#\n#################\n.w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n"
    ".w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n.w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n"
    ".w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n.w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n"
    ".w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n.w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n"
    ".w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n.w.w.w.w.w.w.w.w.\nw.w.w.w.w.w.w.w.w\n"
    ".w.w.w.w.w.w.w.w.\n................#\n.wwwwwwwwwwwwwws#\n.w.............s#\n"
    ".w.............s#\n.w.............s#\n.w.............s#\n.w.............s#\n"
    ".w...#######...s#\n.w....#####....s#\n.w.....###.....s#\n.w......#......s#\n"
    ".w.............s#\n.w.............s#\n.w.............s#\n.w.............s#\n"
    ".sssssssssssssss#\n#################\n";

// Drawn by Wine: 17 x 60, range 0..99, page 10, position 30, the up arrow disabled.
const char* const kWineUpDisabledTop =
    "wwwwwwwwwwwwwwww#\nw..............s#\nw..............s#\nw..............s#\n"
    "w..............s#\nw.......s......s#\nw......sss.....s#\nw.....sssss....s#\n"
    "w....sssssss...s#\nw.....wwwwwww..s#\nw..............s#\nw..............s#\n"
    "w..............s#\nw..............s#\nw..............s#\nwsssssssssssssss#\n"
    "#################\n";

TEST_F(ScrollBars, ControlHasWinesPixels) {
    EXPECT_EQ(Dump(Bar(SBS_VERT, 10, 10, 17, 70, 0, 99, 10, 30)), kWineVerticalBar);
    HWND off = Bar(SBS_VERT, 40, 10, 17, 60, 0, 99, 10, 30);
    EnableScrollBar(off, SB_CTL, ESB_DISABLE_UP);
    EXPECT_EQ(Dump(off).substr(0, 18 * 17), kWineUpDisabledTop);
}

TEST_F(ScrollBars, ShortBarsShareTheirLengthAndLoseTheThumb) {
    // Wine: a 30-pixel bar has 13-pixel arrows and a 4-pixel track without a thumb; the
    // glyph of a 13-pixel box is 5 wide and 3 deep.
    std::string d = Dump(Bar(SBS_VERT, 10, 10, 17, 30, 0, 99, 10, 30));
    const int w = 18;
    EXPECT_EQ(d.substr(4 * w, w), ".w......#......s#\n");
    EXPECT_EQ(d.substr(6 * w, w), ".w....#####....s#\n");
    EXPECT_EQ(d.substr(12 * w, w), "#################\n");
    for (int y = 13; y < 17; ++y)
        EXPECT_EQ(d.substr(y * w, w), y % 2 ? "w.w.w.w.w.w.w.w.w\n" : ".w.w.w.w.w.w.w.w.\n");
}

TEST_F(ScrollBars, ValuesAreClampedAsWineClampsThem) {
    HWND h = Bar(SBS_VERT, 10, 10, 17, 100, 0, 99, 10, 0);
    struct Case {
        UINT mask;
        int min, max, page, pos;
        int want_ret;
        UINT want_page;
        int want_pos;
    } cases[] = {
        {SIF_POS, 0, 0, 0, 200, 90, 10, 90}, {SIF_POS, 0, 0, 0, -5, 0, 10, 0},
        {SIF_PAGE, 0, 0, 500, 0, 0, 100, 0}, {SIF_ALL, 0, 9, 5, 5, 5, 5, 5},
        {SIF_ALL, -50, 50, 20, 0, 0, 20, 0},
    };
    for (const Case& c : cases) {
        SCROLLINFO si{sizeof si, c.mask, c.min, c.max, UINT(c.page), c.pos, 0};
        EXPECT_EQ(SetScrollInfo(h, SB_CTL, &si, TRUE), c.want_ret);
        SCROLLINFO got{sizeof got, SIF_ALL, 0, 0, 0, 0, 0};
        ASSERT_TRUE(GetScrollInfo(h, SB_CTL, &got));
        EXPECT_EQ(got.nPage, c.want_page);
        EXPECT_EQ(got.nPos, c.want_pos);
    }
    int min = 1, max = 1;
    HWND fresh =
        CreateWindowExA(0, "scrollbar", "", WS_CHILD, 0, 0, 17, 50, top, nullptr, nullptr, nullptr);
    GetScrollRange(fresh, SB_CTL, &min, &max);
    EXPECT_EQ(max - min, 0);
    HWND framed = rec.Create("framed", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 100, 0, 100, 100, top);
    GetScrollRange(framed, SB_VERT, &min, &max);
    EXPECT_EQ(max, 100);
    EXPECT_EQ(SetScrollPos(h, SB_CTL, 7, TRUE), 0);
    EXPECT_EQ(GetScrollPos(h, SB_CTL), 7);
}

TEST_F(ScrollBars, AFrameBarHidesWithNothingToScrollUnlessAskedToStay) {
    HWND h = rec.Create("framed", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 100, 0, 100, 100, top);
    auto width = [&] {
        RECT c;
        GetClientRect(h, &c);
        return c.right;
    };
    EXPECT_EQ(width(), 83);
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, 0, 10, 11, 0, 0};
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    EXPECT_EQ(width(), 100);
    EXPECT_FALSE(GetWindowLongA(h, GWL_STYLE) & WS_VSCROLL);
    si.nMax = 100;
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    EXPECT_EQ(width(), 83);
    si = SCROLLINFO{sizeof si, SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 10, 11, 0, 0};
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    EXPECT_EQ(width(), 83);
    // The client area's new width reached the window as a new size.
    bool sized = false;
    for (const Recorded& r : rec.log)
        sized = sized || (r.message == WM_SIZE && LOWORD(r.lParam) == 100);
    EXPECT_TRUE(sized);
}

TEST_F(ScrollBars, MouseOnTheControlTellsItsParent) {
    rec.names[top] = "top";
    HWND h = Bar(SBS_VERT, 10, 10, 17, 100, 0, 99, 10, 0);
    rec.names[h] = "bar";
    struct Case {
        POINT from, to;
        std::vector<std::string> want;
    } cases[] = {
        {{18, 105}, {18, 105}, {"bar 1,0", "bar 8,0"}},            // down arrow
        {{18, 15}, {18, 15}, {"bar 0,0", "bar 8,0"}},              // up arrow
        {{18, 80}, {18, 80}, {"bar 3,0", "bar 8,0"}},              // track below the thumb
        {{18, 30}, {18, 59}, {"bar 5,45", "bar 4,45", "bar 8,0"}}, // thumb 29 pixels down
    };
    for (const Case& c : cases) {
        SetScrollPos(h, SB_CTL, 0, TRUE);
        rec.Clear();
        Press(c.from, c.to);
        EXPECT_TRUE(SameSequence(c.want, Scrolls()));
    }
}

TEST_F(ScrollBars, FrameBarTellsTheWindowItself) {
    HWND h = rec.Create("framed", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 100, 0, 100, 100, top);
    rec.names[nullptr] = "none";
    rec.Clear();
    Press(POINT{190, 95}, POINT{190, 95});
    std::vector<std::string> lines;
    for (const Recorded& r : rec.log)
        if (r.message == WM_VSCROLL)
            lines.push_back(rec.Name(HWND(r.lParam)) + "->" + rec.Name(h) + " " +
                            std::to_string(LOWORD(r.wParam)));
    EXPECT_TRUE(SameSequence({"none->framed 1", "none->framed 8"}, lines));
}

TEST_F(ScrollBars, KeysScrollTheFocusedControl) {
    HWND h = Bar(SBS_VERT | WS_TABSTOP, 10, 10, 17, 100, 0, 99, 10, 0);
    rec.names[h] = "bar";
    SetFocus(h);
    rec.Clear();
    for (WPARAM vk : {VK_DOWN, VK_NEXT, VK_HOME, VK_END})
        SendMessageA(h, WM_KEYDOWN, vk, 0);
    EXPECT_TRUE(SameSequence(
        {"bar 1,0", "bar 8,0", "bar 3,0", "bar 8,0", "bar 6,0", "bar 8,0", "bar 7,0", "bar 8,0"},
        Scrolls()));
    EXPECT_EQ(SendMessageA(h, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

} // namespace
