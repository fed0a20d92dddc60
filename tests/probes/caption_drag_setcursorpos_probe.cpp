// Does SetCursorPos to where the cursor already is produce a WM_MOUSEMOVE? (wine-probe)
// Wine showed: yes, every time (a handler that warps the cursor to its own place gets
// moves without end), while moving a window under the cursor, or to the place it already
// has, produces none. So the caption bar's drag, which holds the cursor on the work area
// with its right and bottom edges included, warps only when the cursor is elsewhere.
#include <windows.h>
#include <stdio.h>
static int g_moves = 0, g_phase = 0;
static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_MOUSEMOVE) {
        g_moves++;
        POINT pt;
        GetCursorPos(&pt);
        if (g_moves < 20)
            printf("move %d client (%d,%d) cursor (%ld,%ld) phase %d\n", g_moves, (short)LOWORD(l),
                   (short)HIWORD(l), pt.x, pt.y, g_phase);
        if (g_phase == 1 && g_moves < 50) SetCursorPos(pt.x, pt.y);
        return 0;
    }
    if (m == WM_TIMER) {
        if (w == 1) {
            g_phase = 1;
            g_moves = 0;
            SetCursorPos(200, 150);
            printf("timer1: SetCursorPos(200,150)\n");
        }
        if (w == 2) {
            printf("phase 1 moves: %d\n", g_moves);
            g_phase = 2;
            g_moves = 0;
            SetCursorPos(200, 150);
            printf("timer2: same pos again, handler no longer warps\n");
        }
        if (w == 3) {
            printf("phase 2 moves: %d\n", g_moves);
            g_moves = 0;
            SetWindowPos(h, NULL, 110, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            printf("timer3: window moved under cursor\n");
        }
        if (w == 4) {
            printf("phase 3 moves: %d\n", g_moves);
            g_moves = 0;
            SetWindowPos(h, NULL, 110, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            printf("timer4: window 'moved' to same place\n");
        }
        if (w == 5) {
            printf("phase 4 moves: %d\n", g_moves);
            PostQuitMessage(0);
        }
        KillTimer(h, w);
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}
int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "P";
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    RegisterClassA(&wc);
    HWND h = CreateWindowExA(0, "P", "p", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, 0, 0, 0, 0);
    SetCapture(h);
    SetTimer(h, 1, 300, NULL);
    SetTimer(h, 2, 900, NULL);
    SetTimer(h, 3, 1500, NULL);
    SetTimer(h, 4, 2100, NULL);
    SetTimer(h, 5, 2700, NULL);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}
