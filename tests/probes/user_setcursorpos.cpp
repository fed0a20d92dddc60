// Wine probe: does SetCursorPos to the current position generate WM_MOUSEMOVE?
#include <windows.h>
#include <cstdio>

static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_MOUSEMOVE) printf("  WM_MOUSEMOVE %d,%d\n", (short)LOWORD(l), (short)HIWORD(l));
    return DefWindowProcA(h, m, w, l);
}

static void pump() {
    Sleep(50);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = "probe";
    RegisterClassA(&wc);
    CreateWindowExA(0, "probe", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr,
                    nullptr, nullptr);
    pump();
    printf("== SetCursorPos(100,100)\n");
    SetCursorPos(100, 100);
    pump();
    printf("== SetCursorPos(100,100) again\n");
    SetCursorPos(100, 100);
    pump();
    printf("== SetCursorPos(101,100)\n");
    SetCursorPos(101, 100);
    pump();
    return 0;
}
