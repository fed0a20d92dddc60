// The standard controls' edges, boxes and frames, pixel for pixel as Wine draws them
// (tests/probes/dialog_controls_look_probe.cpp printed the same rows there). Colours are
// compared by role, so any colour scheme gives the same letters: S shadow, D dark shadow,
// W highlight, l light, . face, F window frame, K window text, w window, ? inverted face.
#include "user/dialog_builder.h"
#include "user/user_test_support.h"

#include <cstdio>

using namespace user_test;

namespace {

COLORREF ColourOf(char role) {
    switch (role) {
    case 'W':
        return GetSysColor(COLOR_3DHIGHLIGHT);
    case 'S':
        return GetSysColor(COLOR_3DSHADOW);
    case 'D':
        return GetSysColor(COLOR_3DDKSHADOW);
    case 'l':
        return GetSysColor(COLOR_3DLIGHT);
    case 'F':
        return GetSysColor(COLOR_WINDOWFRAME);
    case 'K':
        return GetSysColor(COLOR_WINDOWTEXT);
    case 'w':
        return GetSysColor(COLOR_WINDOW);
    case '?': // the focus rectangle's inverted face
        return GetSysColor(COLOR_3DFACE) ^ 0x00FFFFFF;
    }
    return GetSysColor(COLOR_3DFACE);
}

INT_PTR CALLBACK PlainDlgProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

class ControlPixels : public UserTest {
protected:
    ControlPixels() {
        DialogBuilder b(WS_POPUP | WS_VISIBLE, 200, 120, nullptr);
        dlg_ = CreateDialogIndirectParamA(nullptr, b.Get(), nullptr, PlainDlgProc, 0);
    }
    HWND Add(const char* cls, DWORD style, const char* text, int x, int y, int cx, int cy) {
        return CreateWindowExA(0, cls, text, style | WS_CHILD | WS_VISIBLE, x, y, cx, cy, dlg_,
                               reinterpret_cast<HMENU>(intptr_t(++ids_)), nullptr, nullptr);
    }
    // The control's pixels from (x0, y0) against rows of role letters; names the first
    // pixel that differs with both colours.
    ::testing::AssertionResult RowsAre(HWND h, int x0, int y0,
                                       const std::vector<std::string>& rows) {
        RedrawWindow(dlg_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        HDC dc = GetDC(h);
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        for (size_t dy = 0; dy < rows.size() && result; ++dy)
            for (size_t dx = 0; dx < rows[dy].size(); ++dx) {
                const int x = x0 + int(dx), y = y0 + int(dy);
                const COLORREF want = ColourOf(rows[dy][dx]), got = GetPixel(dc, x, y);
                if (want == got) continue;
                char text[96];
                std::snprintf(text, sizeof text, "pixel (%d, %d): expected %06lx ('%c'), got %06lx",
                              x, y, static_cast<unsigned long>(want), rows[dy][dx],
                              static_cast<unsigned long>(got));
                result = ::testing::AssertionFailure() << text;
                break;
            }
        ReleaseDC(h, dc);
        return result;
    }
    ::testing::AssertionResult RowIs(HWND h, int y, const std::string& row) {
        return RowsAre(h, 0, y, {row});
    }
    HWND dlg_ = nullptr;
    int ids_ = 100;
};

TEST_F(ControlPixels, PushButtonEdges) {
    ASSERT_NE(nullptr, dlg_);
    HWND push = Add("Button", BS_PUSHBUTTON, "", 6, 6, 60, 21);
    HWND def = Add("Button", BS_DEFPUSHBUTTON, "", 75, 6, 60, 21);
    const std::string face(54, '.');
    EXPECT_TRUE(RowIs(push, 0, std::string(59, 'W') + "D"));
    EXPECT_TRUE(RowIs(push, 1, "W" + std::string(57, 'l') + "SD"));
    EXPECT_TRUE(RowIs(push, 10, "Wl" + face + "..SD"));
    EXPECT_TRUE(RowIs(push, 19, "W" + std::string(58, 'S') + "D"));
    EXPECT_TRUE(RowIs(push, 20, std::string(60, 'D')));
    EXPECT_TRUE(RowIs(def, 0, std::string(60, 'F')));
    EXPECT_TRUE(RowIs(def, 1, "F" + std::string(57, 'W') + "DF"));
    EXPECT_TRUE(RowIs(def, 10, "FWl"));
    EXPECT_TRUE(RowsAre(def, 56, 10, {".SDF"}));
    EXPECT_TRUE(RowIs(def, 18, "FW" + std::string(56, 'S') + "DF"));
    EXPECT_TRUE(RowIs(def, 19, "F" + std::string(58, 'D') + "F"));
}

// The focus rectangle: two pixels in, every other pixel (x + y odd) inverted.
TEST_F(ControlPixels, PushButtonFocusDots) {
    ASSERT_NE(nullptr, dlg_);
    HWND push = Add("Button", BS_PUSHBUTTON | WS_TABSTOP, "", 6, 6, 60, 21);
    SetFocus(push);
    SendMessageA(push, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    std::string dots;
    for (int x = 2; x < 58; ++x)
        dots += (x + 2) % 2 ? '?' : '.';
    EXPECT_TRUE(RowIs(push, 2, "Wl" + dots + "SD"));
    EXPECT_TRUE(RowIs(push, 3, "Wl?"));
    EXPECT_TRUE(RowIs(push, 4, "Wl."));
}

TEST_F(ControlPixels, CheckBoxes) {
    ASSERT_NE(nullptr, dlg_);
    HWND check = Add("Button", BS_AUTOCHECKBOX, "", 6, 36, 75, 15);
    HWND three = Add("Button", BS_AUTO3STATE, "", 174, 36, 75, 15);
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(three, BM_SETCHECK, BST_INDETERMINATE, 0);
    const std::vector<std::string> checked = {
        ".............", "SSSSSSSSSSSSW", "SDDDDDDDDDDlW", "SDwwwwwwwwwlW", "SDwwwwwwwKwlW",
        "SDwwwwwwKKwlW", "SDwwwwwKKKwlW", "SDwKwwKKKwwlW", "SDwKKKKKwwwlW", "SDwKKKKwwwwlW",
        "SDwwKKwwwwwlW", "SDwwwwwwwwwlW", "SlllllllllllW", "WWWWWWWWWWWWW", ".............",
    };
    EXPECT_TRUE(RowsAre(check, 0, 0, checked));
    const std::vector<std::string> indeterminate = {
        "SDW.W.W.W.WlW", "SD.W.W.W.S.lW", "SDW.W.W.SSWlW", "SD.W.W.SSS.lW", "SDWSW.SSS.WlW",
        "SD.SSSSS.W.lW", "SDWSSSS.W.WlW", "SD.WSS.W.W.lW", "SDW.W.W.W.WlW",
    };
    // Relative to the box the checkerboard's phase depends on where the box lies: this one
    // is at an even place, as in the probe.
    EXPECT_TRUE(RowsAre(three, 0, 3, indeterminate));
}

TEST_F(ControlPixels, RadioButton) {
    ASSERT_NE(nullptr, dlg_);
    HWND radio = Add("Button", BS_AUTORADIOBUTTON, "", 90, 36, 75, 15);
    SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
    const std::vector<std::string> expected = {
        ".....SSSS....", "...SSDDDDSS..", "..SSDwwwwD.W.", "..SDwwwwwwlW.",
        ".SDwwwKKwwwlW", ".SDwwKKKKwwlW", ".SDwwKKKKwwlW", ".SDwwwKKwwwlW",
        "..SDwwwwwwlW.", "..WWlwwwwlWW.", "...WWllllWW..", ".....WWWW....",
    };
    EXPECT_TRUE(RowsAre(radio, 0, 2, expected));
}

TEST_F(ControlPixels, StaticFramesAndEtchedLines) {
    ASSERT_NE(nullptr, dlg_);
    HWND black = Add("Static", SS_BLACKFRAME, "", 156, 60, 15, 12);
    HWND gray = Add("Static", SS_GRAYRECT, "", 177, 60, 15, 12);
    HWND etched = Add("Static", SS_ETCHEDFRAME, "", 198, 60, 15, 12);
    HWND line = Add("Static", SS_ETCHEDHORZ, "", 105, 60, 47, 2);
    EXPECT_TRUE(RowIs(black, 0, std::string(15, 'D')));
    EXPECT_TRUE(RowIs(black, 5, "D" + std::string(13, '.') + "D")); // not filled
    EXPECT_TRUE(RowIs(gray, 5, std::string(15, 'S')));
    EXPECT_TRUE(RowsAre(etched, 0, 0, {"SSSSSSSSSSSSSSW", "SWWWWWWWWWWWWSW", "SW...........SW"}));
    EXPECT_TRUE(RowsAre(etched, 0, 10, {"SSSSSSSSSSSSSSW", "WWWWWWWWWWWWWWW"}));
    EXPECT_TRUE(RowIs(line, 0, std::string(46, 'S') + "W"));
    EXPECT_TRUE(RowIs(line, 1, std::string(47, 'W')));
}

// The etched frame starts half a text line down.
TEST_F(ControlPixels, GroupBoxFrame) {
    ASSERT_NE(nullptr, dlg_);
    HWND group = Add("Button", BS_GROUPBOX, "", 6, 60, 90, 45);
    HDC dc = GetDC(group);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    ReleaseDC(group, dc);
    const int top = tm.tmHeight / 2;
    EXPECT_TRUE(RowIs(group, top, std::string(89, 'S') + "W"));
    EXPECT_TRUE(RowIs(group, top + 10, "SW" + std::string(86, '.') + "SW"));
    EXPECT_TRUE(RowIs(group, 43, "S" + std::string(88, 'S') + "W"));
    EXPECT_TRUE(RowIs(group, 44, std::string(90, 'W')));
    EXPECT_TRUE(RowIs(group, top - 1, std::string(90, '.')));
}

} // namespace
