// Wine probe: HWND_NOTOPMOST on an owned pop-up. Windows documents that it makes a top-most
// window a window that is not top-most. Seen under Wine 8: an owned pop-up above its owner
// keeps WS_EX_TOPMOST; with a second pop-up of the same owner below it, or with no owner,
// the flag is cleared.
#include <windows.h>
#include <cstdio>

static bool topmost(HWND window) {
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

static HWND popup(HWND owner) {
    return CreateWindowExA(0, "notopmost", "", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100, owner,
                           nullptr, nullptr, nullptr);
}

static void on_then_off(const char* what, HWND window) {
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
    bool on = topmost(window);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
    printf("%s: top-most after HWND_TOPMOST %d, after HWND_NOTOPMOST %d\n", what, on,
           topmost(window));
}

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "notopmost";
    RegisterClassA(&wc);
    HWND owner = CreateWindowExA(0, "notopmost", "", WS_POPUP | WS_VISIBLE, 10, 10, 300, 200,
                                 nullptr, nullptr, nullptr, nullptr);
    HWND owned = popup(owner);
    on_then_off("owned, alone", owned);
    HWND sibling = popup(owner);
    on_then_off("owned, a sibling below", owned);
    DestroyWindow(sibling);
    DestroyWindow(owned);
    on_then_off("not owned", popup(nullptr));
    return 0;
}
