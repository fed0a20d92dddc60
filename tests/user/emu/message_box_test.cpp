// MessageBoxA: its layout against the rectangles Wine gave for the same measures, the box
// it builds, and the answer each key or click gives.
#include "emu/user/message_box_layout.h"
#include "support/driver.h"
#include "user/user_test_support.h"

#include <functional>
#include <string>
#include <vector>

using namespace user_test;
using emu::user::layout_message_box;
using emu::user::MessageBoxLayout;
using emu::user::MessageBoxMeasures;

namespace {

// Measures as Wine's 8-point dialog font gave them (text, widest label, label height,
// buttons, icon, frame), and the client, icon, text and buttons it made of them.
struct LayoutCase {
    const char* name;
    MessageBoxMeasures in;
    SIZE client;
    RECT icon, text, first, last;
};

const LayoutCase kWineLayouts[] = {
    {"ok, no icon",
     {{24, 12}, 16, 12, 1, false, 6},
     {92, 60},
     {},
     {12, 8, 80, 20},
     {25, 28, 73, 52},
     {25, 28, 73, 52}},
    {"ok, icon",
     {{24, 12}, 16, 12, 1, true, 6},
     {92, 80},
     {12, 8, 44, 40},
     {56, 18, 80, 30},
     {25, 48, 73, 72},
     {25, 48, 73, 72}},
    {"ok cancel, wide text",
     {{248, 12}, 34, 12, 2, true, 6},
     {316, 80},
     {12, 8, 44, 40},
     {56, 18, 304, 30},
     {82, 48, 150, 72},
     {172, 48, 240, 72}},
    {"yes no, three lines",
     {{84, 36}, 19, 12, 2, true, 6},
     {156, 84},
     {12, 10, 44, 42},
     {56, 8, 144, 44},
     {25, 52, 73, 76},
     {89, 52, 137, 76}},
    {"yes no cancel",
     {{76, 12}, 34, 12, 3, false, 6},
     {304, 60},
     {},
     {12, 8, 292, 20},
     {31, 28, 99, 52},
     {211, 28, 279, 52}},
    {"abort retry ignore",
     {{85, 12}, 31, 12, 3, true, 6},
     {278, 80},
     {12, 8, 44, 40},
     {56, 18, 266, 30},
     {29, 48, 91, 72},
     {193, 48, 255, 72}},
    {"wrapped text",
     {{262, 60}, 16, 12, 1, false, 6},
     {286, 108},
     {},
     {12, 8, 274, 68},
     {122, 76, 170, 100},
     {122, 76, 170, 100}},
    {"empty text",
     {{0, 0}, 16, 12, 1, false, 6},
     {92, 48},
     {},
     {12, 8, 80, 8},
     {25, 16, 73, 40},
     {25, 16, 73, 40}},
};

std::string Str(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

TEST(MessageBoxLayoutTest, MatchesWine) {
    for (const LayoutCase& c : kWineLayouts) {
        SCOPED_TRACE(c.name);
        const MessageBoxLayout l = layout_message_box(c.in);
        EXPECT_EQ(c.client.cx, l.client.cx);
        EXPECT_EQ(c.client.cy, l.client.cy);
        if (c.in.icon) {
            EXPECT_EQ(Str(c.icon), Str(l.icon));
        }
        EXPECT_EQ(Str(c.text), Str(l.text));
        EXPECT_EQ(Str(c.first), Str(l.buttons[0]));
        EXPECT_EQ(Str(c.last), Str(l.buttons[c.in.buttons - 1]));
    }
}

class MessageBoxes : public UserTest {
protected:
    // The box the run shows (the active window while it runs).
    static HWND Box() { return GetActiveWindow(); }
    static void Key(UINT vk, const char* typed = nullptr) {
        if (typed)
            emu::inject_typed_key(vk, typed);
        else
            emu::inject_key(vk, true);
        emu::inject_key(vk, false);
    }
    static void ClickAt(POINT p) {
        emu::inject_mouse_move(p);
        emu::inject_mouse_button(emu::MouseButton::left, true);
        emu::inject_mouse_button(emu::MouseButton::left, false);
    }
    static POINT CentreOf(HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(MessageBoxes, BuildsTheBoxAsWineDoes) {
    test_support::StepDriver driver;
    std::vector<std::string> seen;
    driver.Then([&] {
        HWND box = Box();
        char cls[32] = {};
        GetClassNameA(box, cls, sizeof cls);
        seen.push_back(cls);
        EXPECT_EQ(DWORD(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                        DS_NOIDLEMSG | DS_SETFONT | DS_3DLOOK),
                  DWORD(GetWindowLongA(box, GWL_STYLE)) & ~WS_CLIPSIBLINGS);
        // The frame: three pixels of dialog frame and the 19-pixel caption.
        RECT w, c;
        GetWindowRect(box, &w);
        GetClientRect(box, &c);
        POINT origin{0, 0};
        ClientToScreen(box, &origin);
        EXPECT_EQ(3, origin.x - w.left);
        EXPECT_EQ(3 + 19, origin.y - w.top);
        EXPECT_EQ(w.right - w.left - 6, c.right);
        // Centred on the work area (1024 x 738).
        EXPECT_EQ((1024 - (w.right - w.left)) / 2, w.left);
        EXPECT_EQ((738 - (w.bottom - w.top)) / 2, w.top);
        HWND no = GetDlgItem(box, IDNO), yes = GetDlgItem(box, IDYES);
        HWND cancel = GetDlgItem(box, IDCANCEL), text = GetDlgItem(box, 0xFFFF);
        ASSERT_TRUE(no && yes && cancel && text);
        EXPECT_EQ(no, GetFocus());
        EXPECT_EQ(MAKELONG(IDNO, DC_HASDEFID), SendMessageA(box, DM_GETDEFID, 0, 0));
        EXPECT_EQ(BS_DEFPUSHBUTTON, GetWindowLongA(no, GWL_STYLE) & BS_TYPEMASK);
        EXPECT_EQ(WS_GROUP | WS_TABSTOP, GetWindowLongA(yes, GWL_STYLE) & (WS_GROUP | WS_TABSTOP));
        char label[16] = {};
        GetWindowTextA(yes, label, sizeof label);
        seen.push_back(label);
        GetWindowTextA(text, label, sizeof label);
        seen.push_back(label);
        // One row of buttons of one size, a third of their width apart, below the text.
        RECT ry, rn, rc, rt;
        GetWindowRect(yes, &ry), GetWindowRect(no, &rn), GetWindowRect(cancel, &rc);
        GetWindowRect(text, &rt);
        const int bw = ry.right - ry.left;
        EXPECT_EQ(bw, rc.right - rc.left);
        EXPECT_EQ(bw / 3, rn.left - ry.right);
        EXPECT_EQ(ry.top, rc.top);
        // Below the 32-pixel icon the one line of text is centred on.
        POINT at{ry.left, ry.top};
        ScreenToClient(box, &at);
        EXPECT_EQ(8 + 32 + 8, at.y);
        EXPECT_EQ((rt.top + rt.bottom) / 2, w.top + 3 + 19 + 8 + 16);
        EXPECT_EQ(rt.right, w.right - 3 - 12);
        // The active caption's colour at its left end; the question mark's disc is blue,
        // the mark itself white.
        HDC dc = GetWindowDC(box);
        EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), GetPixel(dc, 3, 3 + 9));
        ReleaseDC(box, dc);
        dc = GetDC(box);
        EXPECT_EQ(RGB(40, 100, 200), GetPixel(dc, 12 + 4, 8 + 16));
        bool white = false;
        for (int x = 12; x < 44; ++x)
            white = white || GetPixel(dc, x, 8 + 12) == RGB(255, 255, 255);
        EXPECT_TRUE(white);
        ReleaseDC(box, dc);
        Key(VK_ESCAPE);
    });
    EXPECT_EQ(IDCANCEL, MessageBoxA(nullptr, "Save?", "Title",
                                    MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ((std::vector<std::string>{"#32770", "&Yes", "Save?"}), seen);
    EXPECT_EQ(nullptr, GetActiveWindow() ? GetDlgItem(GetActiveWindow(), 0xFFFF) : nullptr)
        << "the box is gone";
}

TEST_F(MessageBoxes, KeysAndClicksAnswer) {
    struct Case {
        const char* name;
        UINT type;
        std::function<void()> act;
        int want;
    } cases[] = {
        {"Enter: the default", MB_OK, [] { Key(VK_RETURN); }, IDOK},
        {"Escape with a lone OK", MB_OK, [] { Key(VK_ESCAPE); }, IDOK},
        {"Escape with Cancel", MB_OKCANCEL, [] { Key(VK_ESCAPE); }, IDCANCEL},
        {"Escape without Cancel does nothing", MB_YESNO, [] { Key(VK_ESCAPE), Key(VK_RETURN); },
         IDYES},
        {"second default", MB_YESNO | MB_DEFBUTTON2, [] { Key(VK_RETURN); }, IDNO},
        {"third default", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, [] { Key(VK_RETURN); }, IDIGNORE},
        {"default past the last button", MB_OK | MB_DEFBUTTON3, [] { Key(VK_RETURN); }, IDOK},
        {"Tab then Space", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2,
         [] { Key(VK_TAB), Key(VK_SPACE, " "); }, IDIGNORE},
        {"a mnemonic", MB_YESNOCANCEL, [] { Key('N', "n"); }, IDNO},
        {"Alt and a mnemonic", MB_RETRYCANCEL,
         [] {
             emu::inject_key(VK_MENU, true);
             Key('R', "r");
             emu::inject_key(VK_MENU, false);
         },
         IDRETRY},
        {"a click on a button", MB_YESNOCANCEL, [] { ClickAt(CentreOf(GetDlgItem(Box(), IDNO))); },
         IDNO},
        {"the close box", MB_OKCANCEL,
         [] {
             RECT w;
             GetWindowRect(Box(), &w);
             ClickAt(POINT{w.right - 3 - 2 - 8, w.top + 3 + 9});
         },
         IDCANCEL},
        {"WM_CLOSE without Cancel does nothing", MB_YESNO,
         [] {
             PostMessageA(Box(), WM_CLOSE, 0, 0);
             PostMessageA(Box(), WM_COMMAND, IDNO, 0);
         },
         IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::StepDriver driver;
        driver.Then(c.act);
        EXPECT_EQ(c.want, MessageBoxA(nullptr, "text", "caption", c.type));
        EXPECT_EQ(0u, driver.StepsLeft());
    }
}

TEST_F(MessageBoxes, OwnerIsDisabledWhileItRuns) {
    HWND owner = CreateWindowExA(0, "Static", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
    test_support::StepDriver driver;
    BOOL enabled_during = TRUE;
    HWND box_owner = nullptr;
    driver.Then([&] {
        enabled_during = IsWindowEnabled(owner);
        box_owner = GetWindow(Box(), GW_OWNER);
        Key(VK_RETURN);
    });
    EXPECT_EQ(IDOK, MessageBoxA(owner, "text", nullptr, MB_OK));
    EXPECT_FALSE(enabled_during);
    EXPECT_EQ(owner, box_owner);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(0, MessageBoxA(HWND(0x1234), "bad owner", nullptr, MB_OK));
}

TEST_F(MessageBoxes, TheCaptionDragsTheBox) {
    test_support::StepDriver driver;
    RECT before{}, after{};
    driver.Then([&] {
        GetWindowRect(Box(), &before);
        emu::inject_mouse_move(POINT{before.left + 20, before.top + 10});
        emu::inject_mouse_button(emu::MouseButton::left, true);
        emu::inject_mouse_move(POINT{before.left + 20 - 50, before.top + 10 + 30});
        emu::inject_mouse_button(emu::MouseButton::left, false);
    });
    driver.Then([&] {
        GetWindowRect(Box(), &after);
        Key(VK_RETURN);
    });
    EXPECT_EQ(IDOK, MessageBoxA(nullptr, "text", "caption", MB_OK));
    EXPECT_EQ(before.left - 50, after.left);
    EXPECT_EQ(before.top + 30, after.top);
    EXPECT_EQ(before.right - before.left, after.right - after.left);
}

} // namespace
