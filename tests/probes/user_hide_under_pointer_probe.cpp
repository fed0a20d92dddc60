// Wine probe: when a dialog over a resting pointer is hidden, does the owner's child under
// the pointer hear a WM_MOUSEMOVE? Run it as the differential runner runs the program
// (unmanaged windows: tests/wine/wine_session.sh), once per case:
//   user_hide_under_pointer_probe OWNER DIALOG    OWNER, DIALOG: "full" (the whole screen)
//                                                 or "small"; the pointer rests over both
// Seen under Wine 8: the move comes when the owner is small, and not when the owner covers
// the screen and the dialog does not. With both full screen this probe sees none, but a
// dialog opened by a click on the child and closed by Return (as the program's random
// window is) saw one; the emulation follows that run.
#include <windows.h>
#include <cstdio>
#include <cstring>

static HWND g_child;
static bool g_ended;

static LRESULT CALLBACK child_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_MOUSEMOVE)
        printf("  child WM_MOUSEMOVE %d,%d%s\n", (short)LOWORD(l), (short)HIWORD(l),
               g_ended ? " after the dialog" : "");
    return DefWindowProcA(h, m, w, l);
}

static void pump(DWORD ms) {
    DWORD until = GetTickCount() + ms;
    MSG msg;
    while (GetTickCount() < until) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }
}

int main(int argc, char** argv) {
    const bool owner_full = argc > 1 && !strcmp(argv[1], "full");
    const bool dialog_full = argc > 2 && !strcmp(argv[2], "full");
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "owner";
    RegisterClassA(&wc);
    wc.lpfnWndProc = child_proc;
    wc.lpszClassName = "child";
    RegisterClassA(&wc);
    HWND owner = CreateWindowExA(0, "owner", "", WS_POPUP | WS_VISIBLE, 0, 0, owner_full ? cx : 600,
                                 owner_full ? cy : 400, nullptr, nullptr, nullptr, nullptr);
    g_child = CreateWindowExA(0, "child", "", WS_CHILD | WS_VISIBLE, 20, 140, 420, 25, owner,
                              nullptr, nullptr, nullptr);
    SetCursorPos(274, 145);
    pump(300);
    printf("owner %s, dialog %s\n", owner_full ? "full" : "small", dialog_full ? "full" : "small");
    // Shown and hidden the way the class library runs a modal dialog.
    EnableWindow(owner, FALSE);
    HWND dialog = CreateWindowExA(0, "owner", "", WS_POPUP, 0, 0, dialog_full ? cx : 350,
                                  dialog_full ? cy : 300, owner, nullptr, nullptr, nullptr);
    ShowWindow(dialog, SW_SHOWNORMAL);
    pump(500);
    EnableWindow(owner, TRUE);
    g_ended = true;
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    SetActiveWindow(owner);
    DestroyWindow(dialog);
    pump(500);
    printf("done\n");
    return 0;
}
