// Wine probe: the dialog keyboard. A dialog from a template without controls (the kit's
// kind), run with an IsDialogMessage loop, gets real key strokes through SendInput; the
// log shows focus and activation after creation, every queued message with its lParam,
// what IsDialogMessage returns, and what reaches the window and dialog procedures, for
// Escape, Return, a letter, Alt+F4 and a lone Alt; then the same with an owned dialog
// while its owner is disabled. Run: /work/shared/tools/wine-probe
// tests/probes/user_keyboard_probe.cpp
#include "user_probe_log.h"

#include <windows.h>
#include <cstdio>

static HWND g_main, g_owned;
static WNDPROC g_oldProc;

static const char* who(HWND h) {
    if (h == nullptr) return "null";
    if (h == g_main) return "main";
    if (h == g_owned) return "owned";
    return "other";
}

static const char* key_msg(UINT m) {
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
    case WM_GETDLGCODE:
        return "WM_GETDLGCODE";
    case DM_GETDEFID:
        return "DM_GETDEFID";
    case WM_NEXTDLGCTL:
        return "WM_NEXTDLGCTL";
    case WM_CHANGEUISTATE:
        return "WM_CHANGEUISTATE";
    case WM_UPDATEUISTATE:
        return "WM_UPDATEUISTATE";
    case WM_QUERYUISTATE:
        return "WM_QUERYUISTATE";
    case WM_SYSDEADCHAR:
        return "WM_SYSDEADCHAR";
    case WM_ENTERIDLE:
        return "WM_ENTERIDLE";
    case WM_MENUCHAR:
        return "WM_MENUCHAR";
    case WM_ENTERMENULOOP:
        return "WM_ENTERMENULOOP";
    case WM_EXITMENULOOP:
        return "WM_EXITMENULOOP";
    case WM_INITMENU:
        return "WM_INITMENU";
    case WM_INITMENUPOPUP:
        return "WM_INITMENUPOPUP";
    case WM_MENUSELECT:
        return "WM_MENUSELECT";
    }
    return msg_name(m);
}

static bool noisy(UINT m) {
    return m == WM_PAINT || m == WM_NCPAINT || m == WM_ERASEBKGND || m == WM_CTLCOLORDLG ||
           m == WM_GETICON || m == WM_SETCURSOR || m == WM_NCHITTEST || m == WM_MOUSEMOVE ||
           (m >= 0x0281 && m <= 0x0291) || m == 0x0088 || m == 0x031f || m == 0x0093 ||
           m == 0x0094 || m == 0x0090 || m == WM_GETTEXT || m == WM_TIMER;
}

static LRESULT CALLBACK WndSub(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!noisy(m))
        printf("    wnd %s %s w=0x%llx l=0x%llx\n", who(h), key_msg(m), (unsigned long long)w,
               (unsigned long long)l);
    return CallWindowProcA(g_oldProc, h, m, w, l);
}

static INT_PTR CALLBACK DlgProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!noisy(m))
        printf("    dlg %s %s w=0x%llx l=0x%llx\n", who(h), key_msg(m), (unsigned long long)w,
               (unsigned long long)l);
    return FALSE;
}

#pragma pack(push, 2)
struct T {
    DLGTEMPLATE d;
    WORD menu, cls, title;
};
#pragma pack(pop)

// With the scan code a keyboard would give (SendInput leaves it 0 otherwise).
static void send_key(WORD vk, bool down) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof(in));
}

// Runs the queue through an IsDialogMessage loop until it stays empty for a while.
static void run(HWND dlg) {
    DWORD quiet = GetTickCount();
    while (GetTickCount() - quiet < 300) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(10);
            continue;
        }
        quiet = GetTickCount();
        bool show = !noisy(msg.message);
        if (show)
            printf("  queued %s %s w=0x%llx l=0x%08llx\n", who(msg.hwnd), key_msg(msg.message),
                   (unsigned long long)msg.wParam, (unsigned long long)msg.lParam);
        BOOL taken = IsDialogMessageA(dlg, &msg);
        if (show) printf("  IsDialogMessage -> %d\n", taken);
        if (!taken) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

static void stroke(HWND dlg, const char* what, const WORD* vks, int n) {
    printf(" %s: focus %s active %s fg %s\n", what, who(GetFocus()), who(GetActiveWindow()),
           who(GetForegroundWindow()));
    for (int i = 0; i < n; ++i)
        send_key(vks[i], true);
    for (int i = n - 1; i >= 0; --i)
        send_key(vks[i], false);
    run(dlg);
    printf("  after: GetKeyState(VK_MENU) %#x async %#x\n", (unsigned)(USHORT)GetKeyState(VK_MENU),
           (unsigned)(USHORT)GetAsyncKeyState(VK_MENU));
}

static void keys(HWND dlg) {
    const WORD esc[] = {VK_ESCAPE}, ret[] = {VK_RETURN}, a[] = {'A'}, altf4[] = {VK_MENU, VK_F4},
               alt[] = {VK_MENU}, alta[] = {VK_MENU, 'A'}, f4[] = {VK_F4};
    stroke(dlg, "Escape", esc, 1);
    stroke(dlg, "Return", ret, 1);
    stroke(dlg, "A", a, 1);
    stroke(dlg, "F4", f4, 1);
    stroke(dlg, "Alt", alt, 1);
    stroke(dlg, "Alt+A", alta, 2);
    stroke(dlg, "Alt+F4", altf4, 2);
}

static HWND make_dialog(T& t, HWND owner) {
    HWND d = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &t.d, owner, DlgProc, 0);
    g_oldProc = (WNDPROC)SetWindowLongPtrA(d, GWLP_WNDPROC, (LONG_PTR)WndSub);
    return d;
}

static LRESULT CALLBACK ChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!noisy(m))
        printf("    child %s w=0x%llx l=0x%llx\n", key_msg(m), (unsigned long long)w,
               (unsigned long long)l);
    return DefWindowProcA(h, m, w, l);
}

int main() {
    const WORD table[] = {VK_ESCAPE, VK_RETURN,  VK_MENU, VK_F4,     VK_SPACE, VK_TAB,  'A',
                          VK_SHIFT,  VK_CONTROL, VK_LEFT, VK_DELETE, VK_F1,    VK_BACK, '1'};
    for (WORD vk : table)
        printf("vk 0x%02x scan 0x%02x\n", vk, MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ChildProc;
    wc.lpszClassName = "child";
    wc.hInstance = GetModuleHandleA(nullptr);
    RegisterClassA(&wc);
    T t = {};
    t.d.style = WS_POPUP | WS_VISIBLE;
    t.d.x = 10;
    t.d.y = 50;
    t.d.cx = 300;
    t.d.cy = 150;
    printf("create main\n");
    g_main = make_dialog(t, nullptr);
    // A child without WS_TABSTOP, like the kit's buttons: does it take the focus?
    CreateWindowExA(0, "child", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, g_main, (HMENU)1025,
                    wc.hInstance, nullptr);
    run(g_main);
    printf("main: focus %s active %s\n", who(GetFocus()), who(GetActiveWindow()));
    keys(g_main);

    printf("\ncreate owned (owner disabled first)\n");
    EnableWindow(g_main, FALSE);
    t.d.x = 60;
    t.d.y = 80;
    t.d.cx = 100;
    t.d.cy = 60;
    g_owned = make_dialog(t, g_main);
    run(g_owned);
    printf("owned: focus %s active %s\n", who(GetFocus()), who(GetActiveWindow()));
    keys(g_owned);

    printf("\nEndDialog(owned)\n");
    EndDialog(g_owned, 2);
    printf(" focus %s active %s\n", who(GetFocus()), who(GetActiveWindow()));
    run(g_main);
    printf("DestroyWindow(owned)\n");
    DestroyWindow(g_owned);
    printf(" focus %s active %s\n", who(GetFocus()), who(GetActiveWindow()));
    const WORD esc[] = {VK_ESCAPE};
    stroke(g_main, "Escape in main again", esc, 1);
    printf("\nSetFocus(NULL) then Escape, A\n");
    SetFocus(nullptr);
    const WORD a[] = {'A'};
    stroke(g_main, "Escape", esc, 1);
    stroke(g_main, "A", a, 1);
    return 0;
}
