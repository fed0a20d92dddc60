// Creation and destruction: message order (as observed under Wine), failures, the hook,
// the tree and the window count.
#include "user/user_test_support.h"

using namespace user_test;

namespace {

// Windows of the recorder's class: Wine creates its IME window under the hooks too.
bool IsRecorded(HWND h) {
    char cls[8] = {};
    GetClassNameA(h, cls, sizeof cls);
    return std::string(cls) == "rec";
}

// Logs each recorded window's creation hook call as message 0xCB7.
LRESULT CALLBACK LogCreationHook(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_CREATEWND && IsRecorded(HWND(w))) {
        auto* cbt = reinterpret_cast<CBT_CREATEWNDA*>(l);
        Recorder::current->names[HWND(w)] = cbt->lpcs->lpszName;
        Recorder::current->log.push_back({cbt->lpcs->lpszName, 0xCB7, w, l});
    }
    return CallNextHookEx(nullptr, code, w, l);
}

// Subclasses each recorded window from its creation hook, as the class library does.
WNDPROC g_original;
std::vector<UINT> g_seen;

LRESULT CALLBACK SeeingProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    g_seen.push_back(m);
    return CallWindowProcA(g_original, h, m, wp, lp);
}

LRESULT CALLBACK SubclassingHook(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_CREATEWND && IsRecorded(HWND(w)))
        g_original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(HWND(w), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SeeingProc)));
    return CallNextHookEx(nullptr, code, w, l);
}

class Lifecycle : public UserTest {
protected:
    Recorder rec;
};

TEST_F(Lifecycle, VisiblePopupAndChildCreationOrder) {
    HHOOK hook = SetWindowsHookExA(WH_CBT, LogCreationHook, nullptr, GetCurrentThreadId());
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    rec.Create("child", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, 11);
    UnhookWindowsHookEx(hook);
    // Wine also sends activation and non-client paint messages, which are not emulated.
    EXPECT_TRUE(SameSequence(
        {"top 0xcb7", "top WM_NCCREATE", "top WM_NCCALCSIZE", "top WM_CREATE", "top WM_SIZE",
         "top WM_MOVE", "top WM_SHOWWINDOW", "top WM_WINDOWPOSCHANGING", "top WM_ERASEBKGND",
         "top WM_WINDOWPOSCHANGED", "child 0xcb7", "child WM_NCCREATE", "child WM_NCCALCSIZE",
         "child WM_CREATE", "child WM_SIZE", "child WM_MOVE", "top WM_PARENTNOTIFY",
         "child WM_SHOWWINDOW", "child WM_WINDOWPOSCHANGING",
         // erased when it paints, after its unpainted parent
         "child WM_WINDOWPOSCHANGED"},
        rec.Lines()));
    EXPECT_EQ(MAKELPARAM(300, 200), rec.log[4].lParam);
    EXPECT_EQ(MAKELPARAM(100, 100), rec.log[5].lParam);
}

TEST_F(Lifecycle, DestroyOrderParentFirstThenChildrenFirst) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    HWND c1 = rec.Create("c1", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, 11);
    rec.Create("g1", WS_CHILD | WS_VISIBLE, 1, 1, 10, 10, c1, 13);
    rec.Create("c2", WS_CHILD, 30, 30, 50, 50, top, 12);
    HWND owned = rec.Create("owned", WS_POPUP | WS_VISIBLE, 150, 150, 100, 100, top);
    EXPECT_EQ(5u, emu::live_windows());
    rec.Clear();
    ASSERT_TRUE(DestroyWindow(top));
    EXPECT_TRUE(SameSequence({"top WM_WINDOWPOSCHANGING", "top WM_WINDOWPOSCHANGED",
                              "owned WM_WINDOWPOSCHANGING", "owned WM_WINDOWPOSCHANGED",
                              "owned WM_DESTROY", "owned WM_NCDESTROY", "top WM_DESTROY",
                              "c1 WM_DESTROY", "g1 WM_DESTROY", "c2 WM_DESTROY", "g1 WM_NCDESTROY",
                              "c1 WM_NCDESTROY", "c2 WM_NCDESTROY", "top WM_NCDESTROY"},
                             rec.Lines()));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_EQ(0u, emu::live_windows());
#ifndef _WIN32 // Windows counts every USER object of the process, not only windows
    EXPECT_EQ(0u, GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
#endif
}

TEST_F(Lifecycle, DestroyingAChildNotifiesItsParent) {
    HWND top = rec.Create("top", WS_POPUP, 0, 0, 100, 100);
    HWND c = rec.Create("c", WS_CHILD, 0, 0, 10, 10, top, 7);
    rec.Clear();
    DestroyWindow(c);
    EXPECT_TRUE(
        SameSequence({"top WM_PARENTNOTIFY", "c WM_DESTROY", "c WM_NCDESTROY"}, rec.Lines()));
    EXPECT_EQ(MAKEWPARAM(WM_DESTROY, 7), rec.log[0].wParam);
    EXPECT_EQ(nullptr, GetWindow(top, GW_CHILD));
}

TEST_F(Lifecycle, CreationFailures) {
    struct Case {
        const char* name;
        UINT refuse;
        LRESULT with;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {"nccreate", WM_NCCREATE, FALSE, {"w WM_NCCREATE", "w WM_NCDESTROY"}},
        {"create",
         WM_CREATE,
         -1,
         {"w WM_NCCREATE", "w WM_NCCALCSIZE", "w WM_CREATE", "w WM_NCDESTROY"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Clear();
        rec.on_message = [&](HWND, UINT m, WPARAM, LPARAM, bool& handled) -> LRESULT {
            handled = m == c.refuse;
            return c.with;
        };
        EXPECT_EQ(nullptr, rec.Create("w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10));
        EXPECT_TRUE(SameSequence(c.tail, rec.Lines()));
        EXPECT_EQ(0u, emu::live_windows());
    }
    rec.on_message = nullptr;
    EXPECT_EQ(nullptr, rec.Create("w", WS_POPUP, 0, 0, 10, 10, nullptr, 0, 0, "no such class"));
    EXPECT_EQ(nullptr, rec.Create("w", WS_CHILD, 0, 0, 10, 10, nullptr));
}

TEST_F(Lifecycle, HookSubclassesBeforeFirstMessage) {
    g_seen.clear();
    HHOOK hook = SetWindowsHookExA(WH_CBT, SubclassingHook, nullptr, GetCurrentThreadId());
    HWND w = rec.Create("w", WS_POPUP, 0, 0, 10, 10);
    UnhookWindowsHookEx(hook);
    ASSERT_NE(nullptr, w);
    ASSERT_FALSE(g_seen.empty());
    EXPECT_EQ(UINT(WM_NCCREATE), g_seen.front());
    EXPECT_EQ(g_seen.size(), rec.log.size());
}

TEST_F(Lifecycle, HandlesAreNotReusedAndTreeLinks) {
    HWND a = rec.Create("a", WS_POPUP, 0, 0, 10, 10);
    DestroyWindow(a);
    HWND b = rec.Create("b", WS_POPUP, 0, 0, 10, 10);
    EXPECT_NE(a, b);
    EXPECT_FALSE(IsWindow(a));
    HWND c1 = rec.Create("c1", WS_CHILD, 0, 0, 5, 5, b, 101);
    HWND c2 = rec.Create("c2", WS_CHILD, 0, 0, 5, 5, b, 102);
    // New children go below their older siblings (observed under Wine).
    EXPECT_EQ(c1, GetWindow(b, GW_CHILD));
    EXPECT_EQ(c2, GetWindow(c1, GW_HWNDNEXT));
    EXPECT_EQ(c2, GetDlgItem(b, 102));
    EXPECT_EQ(102, GetDlgCtrlID(c2));
    EXPECT_EQ(b, GetParent(c1));
    EXPECT_TRUE(IsChild(b, c2));
    HWND owned = rec.Create("owned", WS_POPUP, 0, 0, 5, 5, c1);
    EXPECT_EQ(b, GetWindow(owned, GW_OWNER)); // a child cannot own: its top-level does
    EXPECT_EQ(b, GetParent(owned));
    EXPECT_EQ(LONG_PTR(b), GetWindowLongPtrA(owned, GWLP_HWNDPARENT));
}

TEST_F(Lifecycle, WindowTextAndLongs) {
    HWND w = rec.Create("title", WS_POPUP, 0, 0, 10, 10);
    char buf[16];
    EXPECT_EQ(5, GetWindowTextA(w, buf, sizeof buf));
    EXPECT_STREQ("title", buf);
    SetWindowTextA(w, "a longer text");
    EXPECT_EQ(13, GetWindowTextLengthA(w));
    EXPECT_EQ(3, GetWindowTextA(w, buf, 4));
    EXPECT_STREQ("a l", buf);
    SetWindowLongPtrA(w, GWLP_USERDATA, 1234);
    EXPECT_EQ(1234, GetWindowLongPtrA(w, GWLP_USERDATA));
    EXPECT_EQ(0, GetWindowLongPtrA(w, 0)); // no extra bytes in this class
    EXPECT_TRUE(GetWindowLongPtrA(w, GWL_STYLE) & WS_POPUP);
}

} // namespace
