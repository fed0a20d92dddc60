// Wine probe: where a minimised top-level window stands. Windows with its shell
// (SM_ARRANGE has ARW_HIDE) moves it out of sight to -32000, -32000. Seen under Wine 8
// with no window manager (the differential runner's session): ARW_HIDE is set, yet the
// window stays on the screen as a 160 x 24 strip at its bottom-left corner.
#include <windows.h>
#include <cstdio>

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "minimized_place";
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, "minimized_place", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200,
                             nullptr, nullptr, nullptr, nullptr);
    CloseWindow(w);
    MSG msg;
    for (int i = 0; i < 30; ++i) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }
    RECT r;
    GetWindowRect(w, &r);
    printf("SM_ARRANGE 0x%x, iconic %d, rect %ld,%ld,%ld,%ld\n", GetSystemMetrics(SM_ARRANGE),
           IsIconic(w), r.left, r.top, r.right, r.bottom);
    DestroyWindow(w);
    return 0;
}
