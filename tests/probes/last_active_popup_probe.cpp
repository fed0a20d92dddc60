// Which pop-up GetLastActivePopup names (wine-probe). Observed under Wine: the window of
// an owner's pop-ups (its own or theirs) last active, the owner itself once it was active
// again; a hidden or destroyed one gives way to the window activated after it; and a
// disabled owner can still be activated by the program itself.
// after creating b: b / a active: a / owner active: owner / of a: a / b hidden: a
// b destroyed: a / disabled owner SetActiveWindow: active owner
#include <windows.h>
#include <stdio.h>
static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcA(h, m, w, l);
}
static const char* Name(HWND h, HWND o, HWND a, HWND b) {
    return h == o ? "owner" : h == a ? "a" : h == b ? "b" : h ? "other" : "null";
}
int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "p";
    RegisterClassA(&wc);
    HWND o = CreateWindowA("p", "o", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, 0);
    HWND a = CreateWindowA("p", "a", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, o, 0, 0, 0);
    HWND b = CreateWindowA("p", "b", WS_POPUP | WS_VISIBLE, 20, 20, 100, 100, a, 0, 0, 0);
    printf("after creating b: %s\n", Name(GetLastActivePopup(o), o, a, b));
    SetActiveWindow(a);
    printf("a active: %s\n", Name(GetLastActivePopup(o), o, a, b));
    SetActiveWindow(o);
    printf("owner active: %s\n", Name(GetLastActivePopup(o), o, a, b));
    printf("of a: %s\n", Name(GetLastActivePopup(a), o, a, b));
    SetActiveWindow(b);
    ShowWindow(b, SW_HIDE);
    printf("b hidden: %s active %s\n", Name(GetLastActivePopup(o), o, a, b),
           Name(GetActiveWindow(), o, a, b));
    ShowWindow(b, SW_SHOW);
    SetActiveWindow(b);
    DestroyWindow(b);
    printf("b destroyed: %s\n", Name(GetLastActivePopup(o), o, a, b));
    EnableWindow(o, FALSE);
    SetActiveWindow(o);
    printf("disabled owner SetActiveWindow: active %s\n", Name(GetActiveWindow(), o, a, b));
    return 0;
}
