// The edit control through its messages and typed keys, natively and under Wine: text,
// selection, undo, the limit and its notifications, lines of a multi-line control, the
// styles that filter what is typed, and the clipboard keys.
#include "user/user_test_support.h"

#include <cstring>
#include <string>
#include <vector>

using namespace user_test;

namespace {

std::vector<std::string> g_notes; // EN_ codes the parent received, in order

const char* NoteName(WORD code) {
    switch (code) {
    case EN_SETFOCUS:
        return "EN_SETFOCUS";
    case EN_KILLFOCUS:
        return "EN_KILLFOCUS";
    case EN_CHANGE:
        return "EN_CHANGE";
    case EN_UPDATE:
        return "EN_UPDATE";
    case EN_MAXTEXT:
        return "EN_MAXTEXT";
    case EN_HSCROLL:
        return "EN_HSCROLL";
    case EN_VSCROLL:
        return "EN_VSCROLL";
    }
    return "EN_?";
}

LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND && LOWORD(w) == 100) g_notes.push_back(NoteName(HIWORD(w)));
    return DefWindowProcA(h, m, w, l);
}

class Edit : public UserTest {
protected:
    Edit() {
        g_notes.clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "edit parent";
        RegisterClassA(&wc);
        m_hParent = CreateWindowExA(0, "edit parent", "", WS_POPUP | WS_VISIBLE, 20, 20, 400, 300,
                                    nullptr, nullptr, nullptr, nullptr);
    }
    HWND Make(DWORD style, const char* text = "", int cx = 300, int cy = 120) {
        HWND h = CreateWindowExA(0, "EDIT", text, WS_CHILD | WS_VISIBLE | style, 10, 10, cx, cy,
                                 m_hParent, HMENU(100), nullptr, nullptr);
        Pump();
        g_notes.clear();
        return h;
    }
    static std::string Text(HWND h) {
        char buf[512] = {};
        GetWindowTextA(h, buf, sizeof buf);
        return buf;
    }
    static std::pair<DWORD, DWORD> Sel(HWND h) {
        DWORD s = 0, e = 0;
        SendMessageA(h, EM_GETSEL, WPARAM(&s), LPARAM(&e));
        return {s, e};
    }
    static void Chars(HWND h, const char* text) {
        for (const char* p = text; *p; ++p)
            SendMessageA(h, WM_CHAR, WPARAM(BYTE(*p)), 1);
    }
    // Keys typed into the focused control, as a keyboard would, then the queue run.
    static void Press(std::initializer_list<UINT> keys) {
        for (UINT vk : keys)
            emu::inject_key(vk, true);
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
            emu::inject_key(*it, false);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    HWND m_hParent = nullptr;
};

TEST_F(Edit, SelectionReplaceAndUndo) {
    HWND h = Make(ES_AUTOHSCROLL, "hello");
    EXPECT_EQ(std::make_pair(DWORD(0), DWORD(0)), Sel(h)) << "created with the caret at the start";
    SendMessageA(h, EM_SETSEL, 1, 3);
    EXPECT_EQ(LRESULT(MAKELONG(1, 3)), SendMessageA(h, EM_GETSEL, 0, 0));
    SendMessageA(h, EM_REPLACESEL, TRUE, LPARAM("XYZ"));
    EXPECT_EQ("hXYZlo", Text(h));
    EXPECT_EQ(std::make_pair(DWORD(4), DWORD(4)), Sel(h));
    EXPECT_TRUE(SameSequence({"EN_UPDATE", "EN_CHANGE"}, g_notes));
    EXPECT_TRUE(SendMessageA(h, EM_GETMODIFY, 0, 0));
    ASSERT_TRUE(SendMessageA(h, EM_CANUNDO, 0, 0));
    SendMessageA(h, EM_UNDO, 0, 0);
    EXPECT_EQ("hello", Text(h));
    EXPECT_EQ(std::make_pair(DWORD(1), DWORD(3)), Sel(h)) << "what came back is selected";
    SendMessageA(h, EM_UNDO, 0, 0);
    EXPECT_EQ("hXYZlo", Text(h)) << "an undo undoes itself";
    SendMessageA(h, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessageA(h, EM_CANUNDO, 0, 0));

    SendMessageA(h, EM_SETSEL, 4, 2); // the start may follow the end
    EXPECT_EQ(std::make_pair(DWORD(2), DWORD(4)), Sel(h));
    SendMessageA(h, EM_SETSEL, 0, -1);
    EXPECT_EQ(std::make_pair(DWORD(0), DWORD(6)), Sel(h));
    SendMessageA(h, EM_SETSEL, 2, 99);
    EXPECT_EQ(std::make_pair(DWORD(2), DWORD(6)), Sel(h)) << "past the end: the end";
}

TEST_F(Edit, LimitCutsTypedAndPastedTextAndSaysSo) {
    HWND h = Make(ES_AUTOHSCROLL);
    EXPECT_EQ(30000, SendMessageA(h, EM_GETLIMITTEXT, 0, 0));
    SendMessageA(h, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(5, SendMessageA(h, EM_GETLIMITTEXT, 0, 0));
    SendMessageA(h, EM_REPLACESEL, TRUE, LPARAM("abcdefgh"));
    EXPECT_EQ("abcde", Text(h));
    EXPECT_TRUE(SameSequence({"EN_MAXTEXT", "EN_UPDATE", "EN_CHANGE"}, g_notes));
    g_notes.clear();
    Chars(h, "x");
    EXPECT_EQ("abcde", Text(h));
    // Observed under Wine: the parent hears of a change although nothing changed.
    EXPECT_TRUE(SameSequence({"EN_MAXTEXT", "EN_UPDATE", "EN_CHANGE"}, g_notes));
    SetWindowTextA(h, "longer than five");
    EXPECT_EQ("longer than five", Text(h)) << "WM_SETTEXT is not limited";
    SendMessageA(h, EM_LIMITTEXT, 0, 0);
    EXPECT_EQ(0x7FFFFFFE, SendMessageA(h, EM_GETLIMITTEXT, 0, 0));
}

TEST_F(Edit, LinesOfAMultiLineControl) {
    HWND h = Make(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, "one\r\ntwo\r\nthree");
    EXPECT_EQ(3, SendMessageA(h, EM_GETLINECOUNT, 0, 0));
    struct Case {
        UINT message;
        WPARAM wParam;
        LRESULT expected;
    } const cases[] = {
        {EM_LINEINDEX, 0, 0},    {EM_LINEINDEX, 1, 5},    {EM_LINEINDEX, 2, 10},
        {EM_LINEINDEX, 3, -1},   {EM_LINELENGTH, 5, 3},   {EM_LINELENGTH, 12, 5},
        {EM_LINEFROMCHAR, 0, 0}, {EM_LINEFROMCHAR, 7, 1}, {EM_LINEFROMCHAR, 14, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MessageName(c.message) + " " + std::to_string(c.wParam));
        EXPECT_EQ(c.expected, SendMessageA(h, c.message, c.wParam, 0));
    }
    char line[16] = {};
    *reinterpret_cast<WORD*>(line) = sizeof line;
    EXPECT_EQ(5, SendMessageA(h, EM_GETLINE, 2, LPARAM(line)));
    EXPECT_EQ(std::string("three"), std::string(line, 5));
    *reinterpret_cast<WORD*>(line) = 2;
    EXPECT_EQ(2, SendMessageA(h, EM_GETLINE, 1, LPARAM(line))) << "no more than the buffer holds";
}

TEST_F(Edit, DialogCodes) {
    EXPECT_EQ(DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS,
              SendMessageA(Make(0), WM_GETDLGCODE, 0, 0));
    EXPECT_EQ(DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS,
              SendMessageA(Make(ES_MULTILINE), WM_GETDLGCODE, 0, 0));
}

TEST_F(Edit, StylesFilterTypedCharacters) {
    struct Case {
        const char* name;
        DWORD style;
        const char* typed;
        const char* expected;
    } const cases[] = {
        {"number", ES_NUMBER, "a1b2", "12"},
        {"upper case", ES_UPPERCASE, "aBc", "ABC"},
        {"lower case", ES_LOWERCASE, "aBc", "abc"},
        {"read-only", ES_READONLY, "abc", ""},
        {"backspace", 0, "abc\b", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = Make(ES_AUTOHSCROLL | c.style);
        Chars(h, c.typed);
        EXPECT_EQ(c.expected, Text(h));
        DestroyWindow(h);
    }
}

TEST_F(Edit, PasswordCharacter) {
    HWND h = Make(ES_AUTOHSCROLL | ES_PASSWORD, "secret");
    EXPECT_EQ('*', SendMessageA(h, EM_GETPASSWORDCHAR, 0, 0));
    SendMessageA(h, EM_SETPASSWORDCHAR, '#', 0);
    EXPECT_EQ('#', SendMessageA(h, EM_GETPASSWORDCHAR, 0, 0));
    EXPECT_EQ("secret", Text(h)) << "the text itself is kept";
}

TEST_F(Edit, KeysMoveSelectAndEdit) {
    HWND h = Make(ES_AUTOHSCROLL, "abc def");
    SetFocus(h);
    Pump();
    Press({VK_END});
    Press({VK_SHIFT, VK_LEFT});
    EXPECT_EQ(std::make_pair(DWORD(6), DWORD(7)), Sel(h));
    Press({VK_CONTROL, VK_LEFT});
    EXPECT_EQ(std::make_pair(DWORD(4), DWORD(4)), Sel(h)) << "Ctrl+Left: the word's start";
    Press({VK_HOME});
    Press({VK_SHIFT, VK_END});
    EXPECT_EQ(std::make_pair(DWORD(0), DWORD(7)), Sel(h));
    Press({VK_DELETE});
    EXPECT_EQ("", Text(h));
    Press({'X'});
    Press({VK_SHIFT, 'Y'});
    EXPECT_EQ("xY", Text(h));
}

TEST_F(Edit, ClipboardKeys) {
    HWND h = Make(ES_AUTOHSCROLL, "copy me");
    SetFocus(h);
    Pump();
    Press({VK_CONTROL, 'A'});
    EXPECT_EQ(std::make_pair(DWORD(0), DWORD(0)), Sel(h)) << "Ctrl+A is no key of this control";
    SendMessageA(h, EM_SETSEL, 0, -1);
    Press({VK_CONTROL, 'C'});
    Press({VK_END});
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ("copy mecopy me", Text(h));
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ("copy me", Text(h));
    SendMessageA(h, EM_SETSEL, 0, -1);
    Press({VK_CONTROL, 'X'});
    EXPECT_EQ("", Text(h));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(nullptr, data);
    EXPECT_STREQ("copy me", static_cast<const char*>(GlobalLock(data)));
    GlobalUnlock(data);
    CloseClipboard();
}

} // namespace
