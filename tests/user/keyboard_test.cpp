// The keyboard: key messages and their lParam bits, the dialog manager's keys in an
// IsDialogMessage loop, and where the focus goes as dialogs come and go. Expected
// sequences are those Wine showed (tests/probes/user_keyboard_probe.cpp).
#include "user/user_test_support.h"

#include <cstdio>

using namespace user_test;

namespace {

struct Record {
    DLGTEMPLATE t;
    WORD menu, cls, title;
};

std::vector<std::string> g_log;
HWND g_dialog = nullptr;

std::string Hex(uintptr_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lx", static_cast<unsigned long>(v));
    return buf;
}

std::string Name(UINT m) {
    switch (m) {
    case WM_KEYDOWN:
        return "WM_KEYDOWN";
    case WM_KEYUP:
        return "WM_KEYUP";
    case WM_CHAR:
        return "WM_CHAR";
    case WM_SYSKEYDOWN:
        return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP:
        return "WM_SYSKEYUP";
    case WM_SYSCHAR:
        return "WM_SYSCHAR";
    case WM_SYSCOMMAND:
        return "WM_SYSCOMMAND";
    case WM_GETDLGCODE:
        return "WM_GETDLGCODE";
    case DM_GETDEFID:
        return "DM_GETDEFID";
    case WM_SETFOCUS:
        return "WM_SETFOCUS";
    case WM_KILLFOCUS:
        return "WM_KILLFOCUS";
    }
    return MessageName(m);
}

bool Logged(UINT m) {
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || m == WM_SYSCOMMAND || m == WM_GETDLGCODE ||
           m == DM_GETDEFID || m == WM_COMMAND || m == WM_CLOSE || m == WM_SETFOCUS ||
           m == WM_KILLFOCUS;
}

// "window MESSAGE wParam" (hex); lParam too where it is a value, not a pointer.
void Log(const std::string& who, UINT m, WPARAM w, LPARAM l) {
    if (!Logged(m)) return;
    std::string line = who + " " + Name(m) + " " + Hex(w);
    if (m != WM_GETDLGCODE || l == 0) line += " " + Hex(uintptr_t(l));
    g_log.push_back(line);
}

INT_PTR CALLBACK DlgProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Log(h == g_dialog ? "dlg" : "owned", m, w, l);
    return m == WM_INITDIALOG;
}

LRESULT CALLBACK ControlProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Log("control", m, w, l);
    return DefWindowProcA(h, m, w, l);
}

class Keyboard : public UserTest {
protected:
    Keyboard() {
        g_log.clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = ControlProc;
        wc.lpszClassName = "control";
        RegisterClassA(&wc);
        g_dialog = MakeDialog(nullptr);
        Run(g_dialog);
        g_log.clear();
    }
    ~Keyboard() override { g_dialog = nullptr; }

    static HWND MakeDialog(HWND owner) {
        static Record rec{};
        rec.t.style = WS_POPUP | WS_VISIBLE;
        rec.t.cx = 100, rec.t.cy = 50;
        return CreateDialogIndirectParamA(nullptr, &rec.t, owner, DlgProc, 0);
    }
    HWND AddControl(HWND dialog) {
        return CreateWindowExA(0, "control", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, dialog,
                               HMENU(1025), nullptr, nullptr);
    }
    // Presses the keys in order and releases them in reverse.
    static void Press(std::initializer_list<UINT> keys) {
        for (UINT vk : keys)
            emu::inject_key(vk, true);
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
            emu::inject_key(*it, false);
    }
    // The dialog's loop; queued messages go into the log as "queued MESSAGE wParam lParam".
    static void Run(HWND dialog) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)
                g_log.push_back("queued " + Name(msg.message) + " " + Hex(msg.wParam) + " " +
                                Hex(uintptr_t(msg.lParam)));
            if (!IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }
    static std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& s : g_log)
            if (s.compare(0, prefix.size(), prefix) == 0) out.push_back(s);
        return out;
    }
};

struct KeyCase {
    const char* name;
    std::initializer_list<UINT> keys;
    std::vector<std::string> queued;
    std::vector<std::string> dialog;
};

// The dialog has no controls, so it has the focus itself.
TEST_F(Keyboard, MessagesAndWhatTheDialogProcedureSees) {
    const KeyCase cases[] = {
        {"Escape",
         {VK_ESCAPE},
         {"queued WM_KEYDOWN 1b 10001", "queued WM_KEYUP 1b c0010001"},
         {"dlg WM_GETDLGCODE 1b", "dlg WM_COMMAND 2 0", "dlg WM_KEYUP 1b c0010001"}},
        {"Return",
         {VK_RETURN},
         {"queued WM_KEYDOWN d 1c0001", "queued WM_KEYUP d c01c0001"},
         {"dlg WM_GETDLGCODE d", "dlg DM_GETDEFID 0 0", "dlg WM_COMMAND 1 0",
          "dlg WM_KEYUP d c01c0001"}},
        {"A",
         {'A'},
         {"queued WM_KEYDOWN 41 1e0001", "queued WM_CHAR 61 1e0001", "queued WM_KEYUP 41 c01e0001"},
         {"dlg WM_GETDLGCODE 41", "dlg WM_KEYDOWN 41 1e0001", "dlg WM_GETDLGCODE 61",
          "dlg WM_GETDLGCODE 0 0", "dlg WM_CHAR 61 1e0001", "dlg WM_KEYUP 41 c01e0001"}},
        {"Alt alone",
         {VK_MENU},
         {"queued WM_SYSKEYDOWN 12 20380001", "queued WM_SYSKEYUP 12 c0380001"},
         {"dlg WM_SYSKEYDOWN 12 20380001", "dlg WM_SYSKEYUP 12 c0380001",
          "dlg WM_SYSCOMMAND f100 0"}},
        {"Alt+A",
         {VK_MENU, 'A'},
         {"queued WM_SYSKEYDOWN 12 20380001", "queued WM_SYSKEYDOWN 41 201e0001",
          "queued WM_SYSCHAR 61 201e0001", "queued WM_SYSKEYUP 41 e01e0001",
          "queued WM_KEYUP 12 c0380001"},
         {"dlg WM_SYSKEYDOWN 12 20380001", "dlg WM_SYSKEYDOWN 41 201e0001", "dlg WM_GETDLGCODE 0 0",
          "dlg WM_SYSCHAR 61 201e0001", "dlg WM_SYSCOMMAND f100 61", "dlg WM_SYSKEYUP 41 e01e0001",
          "dlg WM_KEYUP 12 c0380001"}},
        {"Alt+F4",
         {VK_MENU, VK_F4},
         {"queued WM_SYSKEYDOWN 12 20380001", "queued WM_SYSKEYDOWN 73 203e0001",
          "queued WM_SYSKEYUP 73 e03e0001", "queued WM_KEYUP 12 c0380001"},
         {"dlg WM_SYSKEYDOWN 12 20380001", "dlg WM_SYSKEYDOWN 73 203e0001",
          "dlg WM_SYSCOMMAND f060 0", "dlg WM_CLOSE 0 0", "dlg WM_COMMAND 2 0",
          "dlg WM_SYSKEYUP 73 e03e0001", "dlg WM_KEYUP 12 c0380001"}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        Press(c.keys);
        Run(g_dialog);
        EXPECT_TRUE(SameSequence(c.queued, Only("queued")));
        EXPECT_TRUE(SameSequence(c.dialog, Only("dlg")));
        EXPECT_EQ(0, GetKeyState(VK_MENU) & 0x8000) << "every key is up again";
    }
}

TEST_F(Keyboard, KeyStateFollowsTheMessagesTaken) {
    const SHORT toggle = GetKeyState(VK_SHIFT) & 1;
    emu::inject_key(VK_SHIFT, true);
    EXPECT_NE(0, GetAsyncKeyState(VK_SHIFT) & 0x8000);
    EXPECT_EQ(0, GetKeyState(VK_SHIFT) & 0x8000) << "not before the message is taken";
    Run(g_dialog);
    EXPECT_NE(0, GetKeyState(VK_SHIFT) & 0x8000);
    emu::inject_key('A', true);
    emu::inject_key('A', true); // held: the second is a repeat
    Run(g_dialog);
    EXPECT_TRUE(SameSequence({"queued WM_KEYDOWN 10 2a0001", "queued WM_KEYDOWN 41 1e0001",
                              "queued WM_CHAR 41 1e0001", "queued WM_KEYDOWN 41 401e0001",
                              "queued WM_CHAR 41 401e0001"},
                             Only("queued")));
    emu::inject_key('A', false);
    emu::inject_key('A', false); // a second release is dropped
    emu::inject_key(VK_SHIFT, false);
    Run(g_dialog);
    EXPECT_EQ(0, GetKeyState(VK_SHIFT) & 0x8000);
    EXPECT_EQ(0, GetKeyState('A') & 0x8000);
    EXPECT_NE(toggle, GetKeyState(VK_SHIFT) & 1) << "one press toggles";
}

// Wine: a focused control gets the keys; the dialog still takes Escape, and Alt+F4 posts
// SC_CLOSE to the dialog, not to the control.
TEST_F(Keyboard, FocusedControlOfTheDialog) {
    HWND control = AddControl(g_dialog);
    SetFocus(control);
    g_log.clear();
    Press({VK_ESCAPE});
    Press({VK_MENU, VK_F4});
    Run(g_dialog);
    EXPECT_TRUE(SameSequence({"control WM_GETDLGCODE 1b", "dlg WM_COMMAND 2 0",
                              "control WM_KEYUP 1b c0010001", "control WM_SYSKEYDOWN 12 20380001",
                              "control WM_SYSKEYDOWN 73 203e0001", "dlg WM_SYSCOMMAND f060 0",
                              "dlg WM_CLOSE 0 0", "dlg WM_COMMAND 2 0",
                              "control WM_SYSKEYUP 73 e03e0001", "control WM_KEYUP 12 c0380001"},
                             [] {
                                 std::vector<std::string> out;
                                 for (const std::string& s : g_log)
                                     if (s.compare(0, 7, "queued ") != 0) out.push_back(s);
                                 return out;
                             }()));
}

// Wine: with no focus the active window gets every key as a system key, without KF_ALTDOWN.
TEST_F(Keyboard, WithoutFocusTheActiveWindowGetsSystemKeys) {
    SetFocus(nullptr);
    ASSERT_EQ(g_dialog, GetActiveWindow());
    g_log.clear();
    Press({VK_ESCAPE});
    Run(g_dialog);
    EXPECT_TRUE(SameSequence({"queued WM_SYSKEYDOWN 1b 10001", "queued WM_SYSCHAR 1b 10001",
                              "queued WM_SYSKEYUP 1b c0010001"},
                             Only("queued")));
    EXPECT_TRUE(Only("dlg WM_COMMAND").empty());
}

// Wine: the owner loses the focus when it is disabled and hears nothing of the keys of its
// owned dialog; ending that dialog gives the owner the activation back, and the focus to
// its first control (Wine gives it to the dialog itself in between; we go there at once).
TEST_F(Keyboard, OwnedDialogWhileItsOwnerIsDisabled) {
    HWND control = AddControl(g_dialog);
    EXPECT_EQ(g_dialog, GetFocus());
    EnableWindow(g_dialog, FALSE);
    EXPECT_EQ(nullptr, GetFocus());
    HWND owned = MakeDialog(g_dialog);
    Run(owned);
    EXPECT_EQ(owned, GetActiveWindow());
    EXPECT_EQ(owned, GetFocus());
    g_log.clear();
    Press({VK_ESCAPE});
    Press({VK_RETURN});
    Press({VK_MENU, VK_F4});
    Run(owned);
    EXPECT_TRUE(Only("dlg").empty());
    EXPECT_TRUE(Only("control").empty());
    EXPECT_TRUE(
        SameSequence({"owned WM_COMMAND 2 0", "owned WM_COMMAND 1 0", "owned WM_COMMAND 2 0"},
                     Only("owned WM_COMMAND")));
    g_log.clear();
    EndDialog(owned, IDCANCEL);
    EXPECT_EQ(g_dialog, GetActiveWindow());
    EXPECT_EQ(control, GetFocus());
    ASSERT_FALSE(g_log.empty());
    EXPECT_EQ(0u, g_log.front().find("owned WM_KILLFOCUS")) << g_log.front();
    EXPECT_EQ(0u, g_log.back().find("control WM_SETFOCUS")) << g_log.back();
    DestroyWindow(owned);
    g_log.clear();
    Press({VK_ESCAPE});
    Run(g_dialog);
    EXPECT_TRUE(SameSequence({"dlg WM_COMMAND 2 0"}, Only("dlg")));
}

// Wine: hiding the only window leaves nothing active and no focus; showing it again gives
// the focus back to the control that had it.
TEST_F(Keyboard, HidingAndShowingTheActiveDialog) {
    AddControl(g_dialog);
    HWND second = AddControl(g_dialog);
    SetFocus(second);
    ShowWindow(g_dialog, SW_HIDE);
    EXPECT_EQ(nullptr, GetActiveWindow());
    EXPECT_EQ(nullptr, GetFocus());
    Press({VK_ESCAPE});
    Run(g_dialog);
    ShowWindow(g_dialog, SW_SHOW);
    EXPECT_EQ(g_dialog, GetActiveWindow());
    EXPECT_EQ(second, GetFocus());
    EXPECT_TRUE(Only("dlg WM_COMMAND").empty()) << "keys with no active window are lost";
}

} // namespace
