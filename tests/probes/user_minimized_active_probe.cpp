// Wine probe: which window is active once the only top-level window of the desktop is
// minimised. Windows documents that SW_MINIMIZE (CloseWindow) activates the next
// top-level window in the z-order; on Windows the shell's windows are always there to take
// it, so the program's thread has no active window any more. Seen under Wine 8 with no
// window manager: the minimised window stays active and its child
// keeps the focus, also with a second window there to activate.
#include <windows.h>
#include <cstdio>

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "minimized_active";
    RegisterClassA(&wc);
    HWND top = CreateWindowExA(0, "minimized_active", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
    HWND child = CreateWindowExA(0, "minimized_active", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50,
                                 top, nullptr, nullptr, nullptr);
    SetForegroundWindow(top);
    SetFocus(child);
    CloseWindow(top);
    MSG msg;
    for (int i = 0; i < 30; ++i) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }
    printf("iconic %d, active %s, focus %s\n", IsIconic(top),
           GetActiveWindow() == top ? "the window"
           : GetActiveWindow()      ? "another"
                                    : "none",
           GetFocus() == child ? "its child"
           : GetFocus() == top ? "the window"
           : GetFocus()        ? "another"
                               : "none");
    DestroyWindow(top);
    return 0;
}
