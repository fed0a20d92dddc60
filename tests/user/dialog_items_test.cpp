// A dialog's items: their creation from the template, the font they are given, and the
// functions that reach them by id (each case observed under Wine: this file runs there too).
#include "user/dialog_builder.h"
#include "user/user_test_support.h"

#include <climits>

using namespace user_test;

namespace {

std::vector<std::string> g_log;

INT_PTR CALLBACK RecordingDlgProc(HWND, UINT m, WPARAM, LPARAM) {
    if (m == WM_SETFONT || m == WM_INITDIALOG) g_log.push_back("dlg " + MessageName(m));
    return FALSE;
}

INT_PTR CALLBACK QuietDlgProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

class DialogItems : public UserTest {
protected:
    HWND Make(const DialogBuilder& b, DLGPROC proc = QuietDlgProc) {
        return CreateDialogIndirectParamA(nullptr, b.Get(), nullptr, proc, 0);
    }
};

std::string ClassOf(HWND h) {
    char name[32] = {};
    GetClassNameA(h, name, sizeof name);
    return name;
}

TEST_F(DialogItems, PredefinedClassesByOrdinalAndName) {
    DialogBuilder b(WS_POPUP, 100, 60);
    b.Item(kButtonClass, BS_PUSHBUTTON, 10, "ok")
        .Item(kStaticClass, SS_LEFT, 11, "label")
        .Item("button", BS_CHECKBOX, 12, "by name");
    HWND dlg = Make(b);
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ("Button", ClassOf(GetDlgItem(dlg, 10)));
    EXPECT_EQ("Static", ClassOf(GetDlgItem(dlg, 11)));
    EXPECT_EQ("Button", ClassOf(GetDlgItem(dlg, 12)));
    EXPECT_EQ(12, GetDlgCtrlID(GetDlgItem(dlg, 12)));
    EXPECT_EQ(0, GetDlgCtrlID(dlg)); // a top-level window has no id
    // Template order is z-order, first item on top.
    EXPECT_EQ(GetDlgItem(dlg, 10), GetWindow(dlg, GW_CHILD));
    char text[16];
    EXPECT_EQ(5u, GetDlgItemTextA(dlg, 11, text, sizeof text));
    EXPECT_STREQ("label", text);
}

// Observed under Wine: the dialog hears WM_SETFONT before its controls exist; each control
// right after its WM_CREATE; then WM_INITDIALOG. Every control has the same font, which
// the dialog answers to WM_GETFONT and which goes with the dialog.
TEST_F(DialogItems, TemplateFontGoesToDialogThenEachControl) {
    Recorder rec;
    g_log.clear();
    rec.on_message = [&](HWND, UINT m, WPARAM, LPARAM, bool&) -> LRESULT {
        if (m == WM_CREATE || m == WM_SETFONT) g_log.push_back("item " + MessageName(m));
        return 0;
    };
    DialogBuilder b(WS_POPUP, 100, 60);
    b.Item("rec", 0, 1, "a").Item("rec", 0, 2, "b").Item(kButtonClass, BS_PUSHBUTTON, 3, "c");
    const DWORD gdi_before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    HWND dlg = Make(b, RecordingDlgProc);
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(SameSequence({"dlg WM_SETFONT", "item WM_CREATE", "item WM_SETFONT",
                              "item WM_CREATE", "item WM_SETFONT", "dlg WM_INITDIALOG"},
                             g_log));
    const LRESULT font = SendMessageA(dlg, WM_GETFONT, 0, 0);
    EXPECT_NE(0, font);
    EXPECT_EQ(font, SendDlgItemMessageA(dlg, 3, WM_GETFONT, 0, 0));
    DestroyWindow(dlg);
    EXPECT_EQ(gdi_before, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
}

TEST_F(DialogItems, WithoutSetFontNoFontIsSent) {
    DialogBuilder b(WS_POPUP, 100, 60, nullptr);
    b.Item(kButtonClass, BS_PUSHBUTTON, 3, "c");
    HWND dlg = Make(b);
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(0, SendMessageA(dlg, WM_GETFONT, 0, 0));
    EXPECT_EQ(0, SendDlgItemMessageA(dlg, 3, WM_GETFONT, 0, 0));
}

TEST_F(DialogItems, FocusGoesToTheFirstTabStop) {
    DialogBuilder b(WS_POPUP | WS_VISIBLE, 100, 60);
    b.Item(kStaticClass, SS_LEFT, 1, "label")
        .Item(kButtonClass, BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 2, "off")
        .Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP, 3, "on");
    HWND dlg = Make(b);
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(GetDlgItem(dlg, 3), GetFocus());
}

TEST_F(DialogItems, IntegersRoundTrip) {
    DialogBuilder b(WS_POPUP, 100, 60);
    b.Item(kStaticClass, SS_LEFT, 1, "");
    HWND dlg = Make(b);
    ASSERT_NE(nullptr, dlg);
    char text[16];
    ASSERT_TRUE(SetDlgItemInt(dlg, 1, UINT(-42), TRUE));
    GetDlgItemTextA(dlg, 1, text, sizeof text);
    EXPECT_STREQ("-42", text);
    SetDlgItemInt(dlg, 1, UINT(-42), FALSE);
    GetDlgItemTextA(dlg, 1, text, sizeof text);
    EXPECT_STREQ("4294967254", text);
    struct Case {
        const char* text;
        BOOL is_signed;
        UINT value;
        BOOL translated;
    } cases[] = {
        {"17", FALSE, 17, TRUE},
        {"  17", FALSE, 17, TRUE},
        {"-17", TRUE, UINT(-17), TRUE},
        {"+17", TRUE, 17, TRUE},
        {"-17", FALSE, UINT(-17), TRUE},
        {"17a", FALSE, 17, TRUE},
        {"", FALSE, 0, FALSE},
        {"-", TRUE, 0, FALSE},
        {"4294967295", FALSE, UINT_MAX, TRUE},
        {"4294967296", FALSE, 0, FALSE},
        {"2147483648", TRUE, 0, FALSE},
        {"-2147483648", TRUE, 0, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.is_signed ? " signed" : " unsigned"));
        SetDlgItemTextA(dlg, 1, c.text);
        BOOL translated = 7;
        EXPECT_EQ(c.value, GetDlgItemInt(dlg, 1, &translated, c.is_signed));
        EXPECT_EQ(c.translated, translated);
    }
    BOOL translated = 7;
    EXPECT_EQ(0u, GetDlgItemInt(dlg, 99, &translated, FALSE)); // no such control
    EXPECT_FALSE(translated);
}

TEST_F(DialogItems, ChecksByIdAndRadioRanges) {
    DialogBuilder b(WS_POPUP, 100, 60);
    b.Item(kButtonClass, BS_AUTOCHECKBOX, 1, "check")
        .Item(kButtonClass, BS_RADIOBUTTON | WS_GROUP, 2, "a")
        .Item(kButtonClass, BS_RADIOBUTTON, 3, "b")
        .Item(kButtonClass, BS_RADIOBUTTON, 4, "c")
        .Item(kButtonClass, BS_RADIOBUTTON | WS_GROUP, 5, "other");
    HWND dlg = Make(b);
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(CheckDlgButton(dlg, 1, BST_CHECKED));
    EXPECT_EQ(UINT(BST_CHECKED), IsDlgButtonChecked(dlg, 1));
    CheckDlgButton(dlg, 5, BST_CHECKED);
    EXPECT_TRUE(CheckRadioButton(dlg, 2, 4, 3));
    const UINT expected[] = {0, 1, 0, 1}; // ids 2..5: the range only
    for (int id = 2; id <= 5; ++id)
        EXPECT_EQ(expected[id - 2], IsDlgButtonChecked(dlg, id)) << "id " << id;
    EXPECT_EQ(0u, IsDlgButtonChecked(dlg, 99));
}

// Tab order: WS_TABSTOP controls, visible and enabled, wrapping; groups: from a WS_GROUP
// control to the next, wrapping inside.
TEST_F(DialogItems, TabAndGroupOrder) {
    DialogBuilder b(WS_POPUP, 100, 60);
    b.Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 1, "1")
        .Item(kButtonClass, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 2, "2")
        .Item(kButtonClass, BS_AUTORADIOBUTTON | WS_DISABLED, 3, "3")
        .Item(kButtonClass, BS_AUTORADIOBUTTON, 4, "4")
        .Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_DISABLED, 5, "5")
        .Item(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 6, "6");
    HWND dlg = Make(b);
    ASSERT_NE(nullptr, dlg);
    auto id = [&](HWND h) { return h ? GetDlgCtrlID(h) : 0; };
    auto item = [&](int i) { return GetDlgItem(dlg, i); };
    struct Step {
        int from;
        BOOL previous;
        int tab, group;
    } steps[] = {
        {1, FALSE, 2, 1}, {2, FALSE, 6, 4}, {4, FALSE, 6, 2}, {6, FALSE, 1, 6},
        {1, TRUE, 6, 1},  {2, TRUE, 1, 4},  {4, TRUE, 2, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("from " + std::to_string(s.from) + (s.previous ? " back" : " on"));
        EXPECT_EQ(s.tab, id(GetNextDlgTabItem(dlg, item(s.from), s.previous)));
        EXPECT_EQ(s.group, id(GetNextDlgGroupItem(dlg, item(s.from), s.previous)));
    }
    EXPECT_EQ(1, id(GetNextDlgTabItem(dlg, nullptr, FALSE)));
    EXPECT_EQ(0, id(GetNextDlgTabItem(dlg, nullptr, TRUE)));
}

} // namespace
