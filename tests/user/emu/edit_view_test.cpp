// The edit control as it is seen and handled with the mouse: the caret inverted on the
// window's surface and blinking on the caret timer, the selection painted in the
// highlight colours, word wrap, scrolling, mouse selection, and text from outside that
// is not well-formed or too long.
#include "user/user_test_support.h"

#include <string>

using namespace user_test;
using emu::MouseButton;

namespace {

std::vector<std::string> g_notes;

LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND && HIWORD(w) == EN_VSCROLL) g_notes.push_back("EN_VSCROLL");
    if (m == WM_COMMAND && HIWORD(w) == EN_MAXTEXT) g_notes.push_back("EN_MAXTEXT");
    return DefWindowProcA(h, m, w, l);
}

class EditView : public UserTest {
protected:
    EditView() {
        g_notes.clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "view parent";
        RegisterClassA(&wc);
        m_hParent = CreateWindowExA(0, "view parent", "", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                    nullptr, nullptr, nullptr, nullptr);
    }
    HWND Make(DWORD style, const char* text, int cx = 200, int cy = 100) {
        HWND h = CreateWindowExA(0, "EDIT", text, WS_CHILD | WS_VISIBLE | style, 10, 10, cx, cy,
                                 m_hParent, HMENU(100), nullptr, nullptr);
        Pump();
        return h;
    }
    // A pixel of the parent's surface, at a point of the control's client area.
    COLORREF Pixel(int x, int y) {
        const emu::Surface* s = emu::window_surface(m_hParent);
        return emu::colorref_from_pixel(s->at(10 + x, 10 + y));
    }
    static std::pair<DWORD, DWORD> Sel(HWND h) {
        DWORD s = 0, e = 0;
        SendMessageA(h, EM_GETSEL, WPARAM(&s), LPARAM(&e));
        return {s, e};
    }
    static std::string Text(HWND h) {
        std::string text(size_t(GetWindowTextLengthA(h)) + 1, '\0');
        GetWindowTextA(h, &text[0], int(text.size()));
        text.pop_back();
        return text;
    }
    // Client point of the control to the screen.
    static POINT Screen(int x, int y) { return POINT{100 + 10 + x, 100 + 10 + y}; }
    HWND m_hParent = nullptr;
};

TEST_F(EditView, CaretIsInvertedAndBlinks) {
    HWND h = Make(ES_AUTOHSCROLL, "");
    const COLORREF background = Pixel(0, 2);
    SetFocus(h);
    Pump();
    EXPECT_EQ(RGB(255, 255, 255) ^ background, Pixel(0, 2)) << "the caret is shown at once";
    emu::advance_clock(GetCaretBlinkTime());
    Pump(); // the caret timer's WM_SYSTIMER
    EXPECT_EQ(background, Pixel(0, 2)) << "off after one blink time";
    emu::advance_clock(GetCaretBlinkTime());
    Pump();
    EXPECT_EQ(RGB(255, 255, 255) ^ background, Pixel(0, 2));
    SetFocus(nullptr);
    Pump();
    EXPECT_EQ(background, Pixel(0, 2)) << "gone with the focus";
}

TEST_F(EditView, SelectionIsPaintedInTheHighlightColoursWhileFocused) {
    HWND h = Make(ES_AUTOHSCROLL, "WWWW WWWW");
    SetFocus(h);
    SendMessageA(h, EM_SETSEL, 0, 4);
    Pump();
    const POINT end = {LOWORD(SendMessageA(h, EM_POSFROMCHAR, 4, 0)), 0};
    ASSERT_GT(end.x, 4);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), Pixel(end.x / 2, 0)) << "inside the selection";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(end.x + 1, 0)) << "after it";
    SetFocus(nullptr);
    Pump();
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(end.x / 2, 0)) << "hidden without the focus";
}

TEST_F(EditView, WordWrapWithoutAutoHScroll) {
    const char* text = "one two three four five six seven eight nine ten";
    HWND wrapped = Make(ES_MULTILINE, text, 80, 200);
    HWND long_lines = Make(ES_MULTILINE | ES_AUTOHSCROLL, text, 80, 200);
    EXPECT_GT(SendMessageA(wrapped, EM_GETLINECOUNT, 0, 0), 2);
    EXPECT_EQ(1, SendMessageA(long_lines, EM_GETLINECOUNT, 0, 0));
    // Each soft line starts a word.
    for (int i = 1; i < SendMessageA(wrapped, EM_GETLINECOUNT, 0, 0); ++i) {
        const LRESULT at = SendMessageA(wrapped, EM_LINEINDEX, WPARAM(i), 0);
        EXPECT_EQ(' ', text[at - 1]) << "line " << i;
    }
}

TEST_F(EditView, KeepingTheCaretInViewScrollsAndTellsTheParent) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    HWND h = Make(ES_MULTILINE | ES_AUTOVSCROLL, text.c_str(), 200, 100);
    EXPECT_EQ(0, SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0));
    SendMessageA(h, EM_SETSEL, text.size(), text.size());
    SendMessageA(h, EM_SCROLLCARET, 0, 0);
    EXPECT_GT(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 30);
    EXPECT_TRUE(SameSequence({"EN_VSCROLL"}, g_notes));
}

TEST_F(EditView, MouseSelectsByDragShiftClickAndDoubleClick) {
    HWND h = Make(ES_AUTOHSCROLL, "alpha beta gamma");
    const auto x_of = [&](int at) {
        return int(SHORT(LOWORD(SendMessageA(h, EM_POSFROMCHAR, WPARAM(at), 0))));
    };
    emu::inject_mouse_move(Screen(x_of(6) + 1, 5));
    emu::inject_mouse_button(MouseButton::left, true);
    emu::inject_mouse_move(Screen(x_of(10) + 1, 5));
    emu::inject_mouse_button(MouseButton::left, false);
    Pump();
    EXPECT_EQ(h, GetFocus());
    EXPECT_EQ(std::make_pair(DWORD(6), DWORD(10)), Sel(h)) << "dragged over \"beta\"";

    emu::advance_clock(GetDoubleClickTime() + 1);
    emu::inject_key(VK_SHIFT, true);
    emu::inject_mouse_move(Screen(x_of(13) + 1, 5));
    emu::inject_mouse_button(MouseButton::left, true);
    emu::inject_mouse_button(MouseButton::left, false);
    emu::inject_key(VK_SHIFT, false);
    Pump();
    EXPECT_EQ(std::make_pair(DWORD(6), DWORD(13)), Sel(h)) << "Shift extends from the anchor";

    emu::advance_clock(GetDoubleClickTime() + 1);
    emu::inject_mouse_move(Screen(x_of(1) + 1, 5));
    for (int i = 0; i < 2; ++i) {
        emu::inject_mouse_button(MouseButton::left, true);
        emu::inject_mouse_button(MouseButton::left, false);
    }
    Pump();
    EXPECT_EQ(std::make_pair(DWORD(0), DWORD(6)), Sel(h)) << "the word and its space";
}

TEST_F(EditView, TextFromOutsideIsMadeSafe) {
    HWND h = Make(ES_AUTOHSCROLL, "");
    SendMessageA(h, EM_REPLACESEL, FALSE, LPARAM("ok \xFF\xC3 \xE2\x82"));
    EXPECT_EQ("ok ?? ??", Text(h)) << "bytes that are not UTF-8 become '?'";

    SetWindowTextA(h, "");
    for (BYTE b : {BYTE(0xC3), BYTE(0xA9), BYTE(0x80), BYTE(0xE2), BYTE('x')})
        SendMessageA(h, WM_CHAR, b, 1);
    EXPECT_EQ("\xC3\xA9?"
              "?x",
              Text(h))
        << "a character typed byte by byte; strays are '?'";

    const std::string huge(2 * 1024 * 1024, 'z');
    SetWindowTextA(h, huge.c_str());
    EXPECT_EQ(LRESULT(huge.size()), SendMessageA(h, WM_GETTEXTLENGTH, 0, 0));

    SetWindowTextA(h, "");
    SendMessageA(h, EM_LIMITTEXT, 4, 0);
    g_notes.clear();
    SendMessageA(h, EM_REPLACESEL, TRUE, LPARAM("ab\xC3\xA9\xC3\xA9"));
    EXPECT_EQ("ab\xC3\xA9", Text(h)) << "cut at the limit, never inside a character";
    EXPECT_TRUE(SameSequence({"EN_MAXTEXT"}, g_notes));
    SendMessageA(h, EM_LIMITTEXT, WPARAM(-1), 0); // the largest there is
    SendMessageA(h, WM_CHAR, 'x', 1);
    EXPECT_EQ("ab\xC3\xA9x", Text(h));
}

} // namespace
