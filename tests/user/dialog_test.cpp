// Dialogs from in-memory templates: units, placement, parsing, DefDlgProc and EndDialog
// (cases observed under Wine with tests/probes/user_messages.cpp).
#include "user/user_test_support.h"

#include <climits>
#include <cstring>

using namespace user_test;

namespace {

// The 24-byte record with empty menu, class and title.
struct Record {
    DLGTEMPLATE t;
    WORD menu, cls, title;
};

Record MakeRecord(DWORD style, short x, short y, short cx, short cy) {
    Record r{};
    r.t.style = style;
    r.t.x = x, r.t.y = y, r.t.cx = cx, r.t.cy = cy;
    return r;
}

std::vector<std::string> g_dlg_log;
HBRUSH g_ctlcolor_brush = nullptr;

INT_PTR CALLBACK LoggingDlgProc(HWND, UINT m, WPARAM w, LPARAM l) {
    g_dlg_log.push_back(MessageName(m) + " " + std::to_string(w) + " " + std::to_string(l));
    if (m == WM_CTLCOLORDLG) return INT_PTR(g_ctlcolor_brush);
    return FALSE;
}

class Dialog : public UserTest {
protected:
    Dialog() {
        g_dlg_log.clear();
        g_ctlcolor_brush = nullptr;
    }
    HWND Create(const void* tpl, HWND owner = nullptr, LPARAM param = 0) {
        return CreateDialogIndirectParamA(nullptr, static_cast<const DLGTEMPLATE*>(tpl), owner,
                                          LoggingDlgProc, param);
    }
    std::vector<std::string> Log(UINT only) {
        std::vector<std::string> out;
        const std::string name = MessageName(only) + " ";
        for (const std::string& s : g_dlg_log)
            if (s.compare(0, name.size(), name) == 0) out.push_back(s);
        return out;
    }
};

TEST_F(Dialog, UnitsAndPlacementFromTheRecord) {
    const LONG units = GetDialogBaseUnits();
#ifndef _WIN32 // Wine measures its own system font: 7 x 16 there
    EXPECT_EQ(MAKELONG(8, 16), units);
#endif
    const auto x = [&](int du) { return MulDiv(du, LOWORD(units), 4); };
    const auto y = [&](int du) { return MulDiv(du, HIWORD(units), 8); };
    Record rec = MakeRecord(WS_POPUP | WS_VISIBLE, 10, 50, 300, 150);
    HWND dlg = Create(&rec, nullptr, 77);
    ASSERT_NE(nullptr, dlg);
    RECT r;
    GetWindowRect(dlg, &r);
    EXPECT_TRUE(RectIs(r, x(10), y(50), x(10) + x(300), y(50) + y(150)));
    GetClientRect(dlg, &r);
    EXPECT_TRUE(RectIs(r, 0, 0, x(300), y(150))); // no non-client area
    EXPECT_TRUE(IsWindowVisible(dlg));
    EXPECT_EQ(LONG(WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | DS_3DLOOK),
              GetWindowLongA(dlg, GWL_STYLE));
    char cls[16];
    GetClassNameA(dlg, cls, sizeof cls);
    EXPECT_STREQ("#32770", cls);
    EXPECT_EQ(ULONG_PTR(CS_DBLCLKS | CS_SAVEBITS), GetClassLongPtrA(dlg, GCL_STYLE));
    EXPECT_EQ(LONG_PTR(LoggingDlgProc), GetWindowLongPtrA(dlg, DWLP_DLGPROC));
    EXPECT_EQ(0, GetWindowTextLengthA(dlg));
    // The dialog procedure hears first of WM_INITDIALOG; showing comes after it.
    ASSERT_FALSE(g_dlg_log.empty());
    EXPECT_EQ("WM_INITDIALOG 0 77", g_dlg_log.front());
    EXPECT_EQ("WM_SHOWWINDOW 1 0", g_dlg_log[1]);

    // With an owner the position counts from the owner's client area.
    HWND owner = CreateWindowExA(0, "#32770", "", WS_POPUP, 100, 100, 300, 200, nullptr, nullptr,
                                 nullptr, nullptr);
    Record owned = MakeRecord(WS_POPUP, 10, 50, 300, 150);
    HWND dlg2 = Create(&owned, owner);
    GetWindowRect(dlg2, &r);
    EXPECT_TRUE(RectIs(r, 100 + x(10), 100 + y(50), 100 + x(10) + x(300), 100 + y(50) + y(150)));
    EXPECT_EQ(owner, GetWindow(dlg2, GW_OWNER));
    EXPECT_FALSE(IsWindowVisible(dlg2));
    owned.t.style |= DS_ABSALIGN;
    HWND dlg3 = Create(&owned, owner);
    GetWindowRect(dlg3, &r);
    EXPECT_TRUE(RectIs(r, x(10), y(50), x(10) + x(300), y(50) + y(150)));
}

// Observed under Wine: a pop-up dialog that would stand off the screen is moved onto it.
TEST_F(Dialog, PopUpComesUpOnTheScreen) {
    const LONG units = GetDialogBaseUnits();
    const auto x = [&](int du) { return MulDiv(du, LOWORD(units), 4); };
    const auto y = [&](int du) { return MulDiv(du, HIWORD(units), 8); };
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* what;
        int owner_x, owner_y; // INT_MIN: no owner
        short tx, ty, tcx, tcy;
        int left, top;
    };
    const int w = x(200), h = y(150);
    const Case cases[] = {
        {"left of the screen", -200, 100, 10, 10, 200, 150, 0, 100 + y(10)},
        {"above the screen", 100, -300, 10, 10, 200, 150, 100 + x(10), 0},
        {"past the far corner", sw - 100, sh - 100, 10, 10, 200, 150, sw - w - 3, sh - h - 3},
        {"on the screen", 100, 100, 10, 10, 200, 150, 100 + x(10), 100 + y(10)},
        {"too big: at the corner", INT_MIN, 0, -10, 0, 2000, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        HWND owner = nullptr;
        if (c.owner_x != INT_MIN)
            owner = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, c.owner_x, c.owner_y,
                                    300, 200, nullptr, nullptr, nullptr, nullptr);
        Record rec = MakeRecord(WS_POPUP | WS_VISIBLE, c.tx, c.ty, c.tcx, c.tcy);
        HWND dlg = Create(&rec, owner);
        ASSERT_NE(nullptr, dlg) << c.what;
        RECT r;
        GetWindowRect(dlg, &r);
        EXPECT_EQ(c.left, r.left) << c.what;
        EXPECT_EQ(c.top, r.top) << c.what;
        EXPECT_EQ(x(c.tcx), r.right - r.left) << c.what;
        DestroyWindow(dlg);
        if (owner) DestroyWindow(owner);
    }
}

// Writes a template's words: fixed parts, strings as UTF-16, DWORD alignment.
struct TemplateWriter {
    alignas(4) WORD words[96] = {};
    size_t i = 0;
    void Raw(const void* p, size_t bytes) {
        std::memcpy(&words[i], p, bytes);
        i += bytes / 2;
    }
    void Text(const char* s) {
        do
            words[i++] = WORD(*s);
        while (*s++);
    }
    void Align() {
        if (i % 2) ++i;
    }
    // An item at (4, 8) of 10 x 10 units, id 42.
    void Item(const char* cls, const char* title) {
        Align();
        const DWORD style[2] = {WS_CHILD | WS_VISIBLE, 0}; // style, extended style
        Raw(style, sizeof style);
        for (WORD v : {4, 8, 10, 10, 42})
            words[i++] = v;
        Text(cls);
        Text(title);
        words[i++] = 0; // no creation data
    }
};

TEST_F(Dialog, TemplateFields) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbWndExtra = 3 * sizeof(LONG_PTR);
    wc.lpszClassName = "mydlg";
    RegisterClassA(&wc);
    // Menu as ordinal, class and title as strings, a font, and one item of "mydlg".
    TemplateWriter tw;
    DLGTEMPLATE head{WS_POPUP | DS_SETFONT, 0, 1, 0, 0, 40, 20};
    tw.Raw(&head, sizeof head);
    const WORD menu[2] = {0xFFFF, 7}; // by ordinal
    tw.Raw(menu, sizeof menu);
    tw.Text("mydlg");
    tw.Text("Hi");
    const WORD points = 8;
    tw.Raw(&points, sizeof points);
    tw.Text("MS Sans Serif");
    tw.Item("mydlg", "btn");
    HWND dlg = Create(tw.words);
    ASSERT_NE(nullptr, dlg);
    char text[8];
    GetWindowTextA(dlg, text, sizeof text);
    EXPECT_STREQ("Hi", text);
    GetClassNameA(dlg, text, sizeof text);
    EXPECT_STREQ("mydlg", text);
    HWND ctl = GetDlgItem(dlg, 42);
    ASSERT_NE(nullptr, ctl);
    RECT r;
    GetWindowRect(ctl, &r);
    RECT du{4, 8, 14, 18};
    ASSERT_TRUE(MapDialogRect(dlg, &du));
    EXPECT_TRUE(RectIs(r, du.left, du.top, du.right, du.bottom));
    GetWindowTextA(ctl, text, sizeof text);
    EXPECT_STREQ("btn", text);
}

// The base units Windows documents for a dialog's font: the font at 96 DPI, the rounded
// average width of the 52 letters, and its height.
SIZE MeasuredUnits(WORD points, const char* face) {
    HFONT font = CreateFontA(-MulDiv(points, 96, 72), 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, 0, 0, 0, 0, face);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

// Observed under Wine (tests/probes/user_dialog_font_probe.cpp): a DS_SETFONT template's
// units are its font's, measured as above, for the dialog, its items and MapDialogRect.
TEST_F(Dialog, TemplateFontSetsTheUnits) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "duitem";
    RegisterClassA(&wc);
    SIZE small{}, large{};
    for (WORD points : {8, 20}) {
        SCOPED_TRACE(points);
        TemplateWriter tw;
        DLGTEMPLATE head{WS_POPUP | DS_SETFONT, 0, 1, 0, 0, 40, 20};
        tw.Raw(&head, sizeof head);
        const WORD none[2] = {0, 0}; // menu, class
        tw.Raw(none, sizeof none);
        tw.Text("t");
        tw.Raw(&points, sizeof points);
        tw.Text("MS Sans Serif");
        tw.Item("duitem", "x");
        HWND dlg = Create(tw.words);
        ASSERT_NE(nullptr, dlg);
        const SIZE units = MeasuredUnits(points, "MS Sans Serif");
        RECT unit{0, 0, 4, 8};
        ASSERT_TRUE(MapDialogRect(dlg, &unit));
        EXPECT_EQ(units.cx, unit.right);
        EXPECT_EQ(units.cy, unit.bottom);
        RECT r;
        GetClientRect(dlg, &r);
        EXPECT_TRUE(RectIs(r, 0, 0, MulDiv(40, units.cx, 4), MulDiv(20, units.cy, 8)));
        ASSERT_NE(nullptr, GetDlgItem(dlg, 42));
        GetWindowRect(GetDlgItem(dlg, 42), &r);
        EXPECT_TRUE(
            RectIs(r, units.cx, units.cy, MulDiv(14, units.cx, 4), MulDiv(18, units.cy, 8)));
        (points == 8 ? small : large) = units;
        DestroyWindow(dlg);
    }
    // The template's font decides: a larger one, larger units.
    EXPECT_GT(large.cx, small.cx);
    EXPECT_GT(large.cy, small.cy);
}

TEST_F(Dialog, MalformedRecordsFailWithoutCrashing) {
    EXPECT_EQ(nullptr, Create(nullptr));
    struct {
        DLGTEMPLATE t;
        WORD menu;
        WORD cls[5];
        WORD title;
    } unknown{};
    unknown.t.style = WS_POPUP;
    unknown.cls[0] = 'n', unknown.cls[1] = 'o', unknown.cls[2] = 'p', unknown.cls[3] = 'e';
    EXPECT_EQ(nullptr, Create(&unknown));
    struct {
        DLGTEMPLATE t;
        WORD menu, cls, title, pad;
        DWORD style, ex;
        short x, y, cx, cy;
        WORD id, item_cls, item_ord, title2, extra;
    } item_of_unregistered_class{};
    item_of_unregistered_class.t.style = WS_POPUP;
    item_of_unregistered_class.t.cdit = 1;
    item_of_unregistered_class.item_cls = 0xFFFF;
    item_of_unregistered_class.item_ord = 0x80; // Button: not provided here
    EXPECT_EQ(nullptr, Create(&item_of_unregistered_class));
    EXPECT_EQ(0u, emu::live_windows());
}

TEST_F(Dialog, CloseBecomesCancelCommand) {
    Record rec = MakeRecord(WS_POPUP, 0, 0, 20, 20);
    HWND dlg = Create(&rec);
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(dlg));
    EXPECT_TRUE(Log(WM_COMMAND).empty()); // posted, not sent
    Pump();
    EXPECT_EQ(std::vector<std::string>{"WM_COMMAND 2 0"}, Log(WM_COMMAND));
}

TEST_F(Dialog, EraseUsesTheBrushFromCtlColorDlg) {
    Record rec = MakeRecord(WS_POPUP, 0, 0, 20, 20);
    HWND dlg = Create(&rec);
    ShowWindow(dlg, SW_SHOW);
    HDC dc = GetDC(dlg);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, 5, 5)) << "COLOR_BTNFACE without an answer";
#ifndef _WIN32 // Wine's default scheme has a lighter face
    EXPECT_EQ(RGB(0xC0, 0xC0, 0xC0), GetSysColor(COLOR_BTNFACE));
#endif
    const std::string asked = Log(WM_CTLCOLORDLG).at(0); // "WM_CTLCOLORDLG <dc> <dialog>"
    EXPECT_EQ(std::to_string(reinterpret_cast<uintptr_t>(dlg)), asked.substr(asked.rfind(' ') + 1));
    g_ctlcolor_brush = CreateSolidBrush(RGB(1, 2, 3));
    RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(RGB(1, 2, 3), GetPixel(dc, 5, 5));
    ReleaseDC(dlg, dc);
    DeleteObject(g_ctlcolor_brush);
}

TEST_F(Dialog, EndDialogEnablesOwnerAndHides) {
    HWND owner = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                 nullptr, nullptr, nullptr);
    Record rec = MakeRecord(WS_POPUP | WS_VISIBLE, 0, 0, 20, 20);
    HWND dlg = Create(&rec, owner);
    EnableWindow(owner, FALSE);
    EXPECT_TRUE(EndDialog(dlg, 5));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindowVisible(dlg));
    EXPECT_TRUE(IsWindow(dlg));
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "plain";
    RegisterClassA(&wc);
    HWND plain =
        CreateWindowExA(0, "plain", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(EndDialog(plain, 3));
}

} // namespace
