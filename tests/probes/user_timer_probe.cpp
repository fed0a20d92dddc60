// Wine probe: SetTimer ids, where WM_TIMER comes among posted, paint and input messages,
// one message however many periods went by, callbacks and their dispatch, timers killed
// in their callback or with their window. Run with tools/wine-probe.
#include <windows.h>
#include <cstdio>
static HWND g;
static int cbcount;
static void CALLBACK cb(HWND h, UINT m, UINT_PTR id, DWORD) {
    printf("cb h=%d m=0x%x id=%llx\n", h == g, m, (unsigned long long)id);
    if (++cbcount == 1) printf("  kill in cb=%d\n", KillTimer(h, id));
}
static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_TIMER) printf("proc WM_TIMER id=%llx l=%d\n", (unsigned long long)w, l != 0);
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        EndPaint(h, &ps);
        printf("proc WM_PAINT\n");
        return 0;
    }
    if (m == WM_USER) printf("proc WM_USER\n");
    return DefWindowProcA(h, m, w, l);
}
int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = "p";
    wc.hInstance = GetModuleHandle(0);
    RegisterClassA(&wc);
    g = CreateWindowA("p", "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, 0, 0, 0, 0);
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    printf("set hwnd id 0: %llx\n", (unsigned long long)SetTimer(g, 0, 10, 0));
    printf("set hwnd id 5: %llx\n", (unsigned long long)SetTimer(g, 5, 10, 0));
    printf("set hwnd id 5 again: %llx\n", (unsigned long long)SetTimer(g, 5, 1, 0));
    UINT_PTR a = SetTimer(0, 0, 10, cb), b = SetTimer(0, 0, 10, cb), c = SetTimer(0, 77, 10, cb),
             d = SetTimer(0, a, 10, cb);
    printf("null ids: %llx %llx %llx replace a: %llx\n", (unsigned long long)a,
           (unsigned long long)b, (unsigned long long)c, (unsigned long long)d);
    printf("null no proc: %llx\n", (unsigned long long)SetTimer(0, 0, 10, 0));
    printf("bad hwnd: %llx err=%lu\n", (unsigned long long)SetTimer((HWND)0x1234, 1, 10, 0),
           GetLastError());
    printf("kill missing: %d err=%lu\n", KillTimer(g, 999), GetLastError());
    KillTimer(0, a);
    KillTimer(0, b);
    KillTimer(0, c);
    KillTimer(g, 0);
    Sleep(30);
    // posted + paint + timer due: order
    InvalidateRect(g, 0, TRUE);
    PostMessage(g, WM_USER, 0, 0);
    for (int i = 0; i < 4 && PeekMessage(&msg, g, 0, 0, PM_REMOVE); ++i) {
        printf("got 0x%x\n", msg.message);
        DispatchMessage(&msg);
    }
    // a due timer, multiple periods: one message only
    Sleep(100);
    int n = 0;
    while (PeekMessage(&msg, g, WM_TIMER, WM_TIMER, PM_REMOVE)) {
        ++n;
        if (n > 5) break;
    }
    printf("timer msgs after 10 periods: %d\n", n);
    KillTimer(g, 5);
    // NOREMOVE doesn't reset
    SetTimer(g, 6, 10, 0);
    Sleep(20);
    printf("noremove %d, again %d\n", PeekMessage(&msg, g, WM_TIMER, WM_TIMER, PM_NOREMOVE),
           PeekMessage(&msg, g, WM_TIMER, WM_TIMER, PM_REMOVE));
    printf("after remove %d\n", PeekMessage(&msg, g, WM_TIMER, WM_TIMER, PM_REMOVE));
    // callback kill in callback, dispatch w/ hwnd
    SetTimer(g, 7, 10, cb);
    Sleep(20);
    while (PeekMessage(&msg, g, WM_TIMER, WM_TIMER, PM_REMOVE)) {
        printf("msg id=%llx l=%d\n", (unsigned long long)msg.wParam, msg.lParam != 0);
        DispatchMessage(&msg);
    }
    Sleep(20);
    printf("after kill in cb: %d\n", PeekMessage(&msg, g, WM_TIMER, WM_TIMER, PM_REMOVE));
    // destroy window kills its timer
    SetTimer(g, 8, 10, 0);
    DestroyWindow(g);
    Sleep(20);
    printf("after destroy: %d\n", PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
    // posted WM_TIMER with bogus lparam
    g = CreateWindowA("p", "t", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, 0, 0, 0, 0);
    PostMessage(g, WM_TIMER, 3, (LPARAM)0x12345678);
    PeekMessage(&msg, g, WM_TIMER, WM_TIMER, PM_REMOVE);
    printf("dispatch bogus: %lld\n", (long long)DispatchMessage(&msg));
    // killed timer pending callback message dispatch
    SetTimer(g, 9, 10, cb);
    Sleep(20);
    PeekMessage(&msg, g, WM_TIMER, WM_TIMER, PM_REMOVE);
    KillTimer(g, 9);
    printf("dispatch killed cb: ");
    fflush(stdout);
    DispatchMessage(&msg);
    printf("\n");
    // time between: tick when due
    DWORD t0 = GetTickCount();
    SetTimer(g, 10, 50, 0);
    while (GetMessage(&msg, 0, 0, 0)) {
        if (msg.message == WM_TIMER) break;
    }
    printf("first after ~%lu ms, msg.time-t0=%ld\n", GetTickCount() - t0, (long)(msg.time - t0));
    printf("USER_TIMER_MINIMUM %d\n", USER_TIMER_MINIMUM);
    return 0;
}
