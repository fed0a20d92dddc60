// What a window receives when another thread moves, sizes, minimises and restores it,
// against the same calls from its own thread (wine-probe). Wine showed the same
// position messages either way: WM_WINDOWPOSCHANGING, WM_NCCALCSIZE,
// WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE; a restore asks WM_QUERYOPEN first.
#include <windows.h>
#include <cstdio>

static bool g_log = false;
static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (g_log) {
        switch (m) {
        case WM_WINDOWPOSCHANGING:
        case WM_WINDOWPOSCHANGED: {
            auto* p = (WINDOWPOS*)l;
            std::printf("  %s %d,%d %dx%d flags %04x\n",
                        m == WM_WINDOWPOSCHANGING ? "POSCHANGING" : "POSCHANGED", p->x, p->y, p->cx,
                        p->cy, p->flags);
            break;
        }
        case WM_MOVE:
            std::printf("  MOVE %d,%d\n", (short)LOWORD(l), (short)HIWORD(l));
            break;
        case WM_SIZE:
            std::printf("  SIZE %d %dx%d\n", (int)w, LOWORD(l), HIWORD(l));
            break;
        default:
            std::printf("  msg %04x wp %llx\n", m, (unsigned long long)w);
        }
    }
    return DefWindowProcA(h, m, w, l);
}
static HWND g_hwnd;
static int g_step;
static DWORD WINAPI other(void*) {
    switch (g_step) {
    case 0:
        SetWindowPos(g_hwnd, 0, 100, 120, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case 1:
        ShowWindow(g_hwnd, SW_MINIMIZE);
        break;
    case 2:
        ShowWindow(g_hwnd, SW_RESTORE);
        break;
    case 3:
        MoveWindow(g_hwnd, 50, 60, 200, 100, TRUE);
        break;
    }
    return 0;
}
static void pump() {
    MSG m;
    while (PeekMessageA(&m, 0, 0, 0, PM_REMOVE))
        DispatchMessageA(&m);
}
int main() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = "P";
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    RegisterClassA(&wc);
    g_hwnd = CreateWindowExA(0, "P", "p", WS_POPUP | WS_VISIBLE, 20, 30, 400, 300, 0, 0, 0, 0);
    pump();
    Sleep(200);
    pump();
    const char* names[] = {"SetWindowPos NOZORDER|NOACTIVATE", "ShowWindow SW_MINIMIZE",
                           "ShowWindow SW_RESTORE", "MoveWindow"};
    for (g_step = 0; g_step < 4; ++g_step) {
        std::printf("other thread: %s\n", names[g_step]);
        g_log = true;
        HANDLE t = CreateThread(0, 0, other, 0, 0, 0);
        while (WaitForSingleObject(t, 10) == WAIT_TIMEOUT)
            pump();
        pump();
        CloseHandle(t);
        Sleep(100);
        pump();
        g_log = false;
    }
    g_log = true;
    std::printf("own thread: SetWindowPos\n");
    SetWindowPos(g_hwnd, 0, 110, 130, 310, 210, SWP_NOZORDER | SWP_NOACTIVATE);
    pump();
    std::printf("own thread: minimize\n");
    ShowWindow(g_hwnd, SW_MINIMIZE);
    pump();
    std::printf("own thread: restore\n");
    ShowWindow(g_hwnd, SW_RESTORE);
    pump();
    g_log = false;
    fflush(stdout);
    return 0;
}
