// Wine probe: which messages a window gets when WM_NCCREATE returns FALSE or WM_CREATE
// returns -1.
#include <windows.h>
#include <cstdio>

static UINT refuse;
static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_NCCREATE || m == WM_NCCALCSIZE || m == WM_CREATE || m == WM_DESTROY ||
        m == WM_NCDESTROY || m == WM_SIZE || m == WM_MOVE)
        printf("  0x%04x\n", m);
    if (m == refuse) return m == WM_CREATE ? -1 : FALSE;
    return DefWindowProcA(h, m, w, l);
}

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = "probe";
    RegisterClassA(&wc);
    UINT cases[] = {WM_NCCREATE, WM_CREATE};
    for (UINT c : cases) {
        refuse = c;
        printf("== refuse 0x%04x\n", c);
        HWND h = CreateWindowExA(0, "probe", "x", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
        printf("result %p\n", (void*)h);
    }
    return 0;
}
