// Wine probe: the focus in a dialog like the kit's (children made at WM_CREATE without
// WS_TABSTOP, WM_INITDIALOG answering TRUE), Alt+F4 and Escape with a control focused, and
// where the focus goes when the dialog is hidden, shown and destroyed. Wine 8: the first
// child is WM_INITDIALOG's wParam and takes the focus; Alt+F4 on it posts SC_CLOSE to the
// dialog; hiding leaves no active window and no focus; showing gives the focus back to
// the control that had it. Run: /work/shared/tools/wine-probe
// tests/probes/user_focus_probe.cpp
#include "user_probe_log.h"
#include <windows.h>
#include <cstdio>
static HWND g_dlg, g_c1, g_c2;
static const char* who(HWND h) {
    if (!h) return "null";
    if (h == g_dlg) return "dlg";
    if (h == g_c1) return "c1";
    if (h == g_c2) return "c2";
    return "other";
}
static bool noisy(UINT m) {
    return m == WM_PAINT || m == WM_NCPAINT || m == WM_ERASEBKGND || m == WM_CTLCOLORDLG ||
           m == WM_GETICON || m == WM_SETCURSOR || m == WM_NCHITTEST || m == WM_MOUSEMOVE ||
           (m >= 0x0281 && m <= 0x0291) || m == 0x0088 || m == 0x031f || m == 0x0093 ||
           m == 0x0094 || m == 0x0090 || m == WM_GETTEXT || m == WM_TIMER ||
           m == WM_WINDOWPOSCHANGING || m == WM_WINDOWPOSCHANGED || m == WM_NCCALCSIZE ||
           m == WM_SIZE || m == WM_MOVE;
}
static LRESULT CALLBACK ChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!noisy(m))
        printf("    %s %s w=0x%llx l=0x%llx\n", who(h), msg_name(m), (unsigned long long)w,
               (unsigned long long)l);
    return DefWindowProcA(h, m, w, l);
}
static LRESULT CALLBACK DlgClassProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_CREATE) {
        g_dlg = h;
        g_c1 = CreateWindowExA(0, "child", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, h, (HMENU)1025,
                               0, 0);
        g_c2 = CreateWindowExA(0, "child", "", WS_CHILD | WS_VISIBLE, 30, 0, 20, 20, h, (HMENU)1026,
                               0, 0);
    }
    if (!noisy(m))
        printf("    %s %s w=0x%llx l=0x%llx\n", who(h), msg_name(m), (unsigned long long)w,
               (unsigned long long)l);
    return DefDlgProcA(h, m, w, l);
}
static INT_PTR CALLBACK DlgProc(HWND, UINT m, WPARAM, LPARAM) {
    return m == WM_INITDIALOG;
}
#pragma pack(push, 2)
struct T {
    DLGTEMPLATE d;
    WORD menu;
    WCHAR cls[4];
    WORD title;
};
#pragma pack(pop)
static void send_key(WORD vk, bool down) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof(in));
}
static void run() {
    DWORD quiet = GetTickCount();
    while (GetTickCount() - quiet < 300 && IsWindow(g_dlg)) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(10);
            continue;
        }
        quiet = GetTickCount();
        if (!noisy(msg.message))
            printf("  queued %s %s w=0x%llx l=0x%08llx\n", who(msg.hwnd), msg_name(msg.message),
                   (unsigned long long)msg.wParam, (unsigned long long)msg.lParam);
        if (!IsDialogMessageA(g_dlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}
int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ChildProc;
    wc.lpszClassName = "child";
    wc.hInstance = GetModuleHandleA(0);
    RegisterClassA(&wc);
    wc.lpfnWndProc = DlgClassProc;
    wc.lpszClassName = "kd";
    wc.cbWndExtra = DLGWINDOWEXTRA;
    RegisterClassA(&wc);
    T t = {};
    t.d.style = WS_POPUP | WS_VISIBLE;
    t.d.x = 10;
    t.d.y = 50;
    t.d.cx = 300;
    t.d.cy = 150;
    t.cls[0] = 'k';
    t.cls[1] = 'd';
    printf("create\n");
    HWND d = CreateDialogIndirectParamA(wc.hInstance, &t.d, 0, DlgProc, 0);
    printf("created %p: focus %s active %s\n", d, who(GetFocus()), who(GetActiveWindow()));
    run();
    printf("Alt+F4 with focus %s\n", who(GetFocus()));
    send_key(VK_MENU, true);
    send_key(VK_F4, true);
    send_key(VK_F4, false);
    send_key(VK_MENU, false);
    run();
    printf("SetFocus(c2), Escape\n");
    SetFocus(g_c2);
    send_key(VK_ESCAPE, true);
    send_key(VK_ESCAPE, false);
    run();
    printf("hide dlg: focus %s active %s\n", who(GetFocus()), who(GetActiveWindow()));
    ShowWindow(g_dlg, SW_HIDE);
    printf("after hide: focus %s active %s\n", who(GetFocus()), who(GetActiveWindow()));
    ShowWindow(g_dlg, SW_SHOW);
    printf("after show: focus %s active %s\n", who(GetFocus()), who(GetActiveWindow()));
    DestroyWindow(g_dlg);
    printf("after destroy: focus %s active %s\n", who(GetFocus()), who(GetActiveWindow()));
    return 0;
}
