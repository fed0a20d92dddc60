// What the caption bar's layout leaves to repaint (run: wine-probe THIS.cpp).
// Does MoveWindow(..., FALSE) of a CS_HREDRAW child leave an update region, and what does
// a later RedrawWindow(rect, UPDATENOW) paint?
//
// Wine showed:
// - MoveWindow(FALSE) that resizes a CS_HREDRAW | CS_VREDRAW child leaves no update
//   region in it or its parent.
// - MoveWindow(TRUE) of a grandchild to its own place invalidates nothing; moved, the
//   grandchild keeps no update region (its bits are copied) while its old place becomes
//   the parent's update region: (312,1,328,17) here.
// - RedrawWindow(parent, (209,0,249,18), INVALIDATE | ERASE | UPDATENOW) then paints
//   (209,0,328,18): the union with what the move left.
#include <windows.h>
#include <stdio.h>

static LRESULT CALLBACK ChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        printf("child %p paint rcPaint (%ld,%ld,%ld,%ld)\n", (void*)h, ps.rcPaint.left,
               ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
        EndPaint(h, &ps);
        return 0;
    }
    if (m == WM_ERASEBKGND) return 1;
    return DefWindowProcA(h, m, w, l);
}
static LRESULT CALLBACK TopProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}
static void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}
static void Upd(const char* what, HWND h) {
    RECT r;
    BOOL b = GetUpdateRect(h, &r, FALSE);
    printf("%s: update %d (%ld,%ld,%ld,%ld)\n", what, b, r.left, r.top, r.right, r.bottom);
}
int main() {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = ChildProc;
    wc.lpszClassName = "ProbeChild";
    RegisterClassA(&wc);
    wc.style = 0;
    wc.lpfnWndProc = TopProc;
    wc.lpszClassName = "ProbeTop";
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    RegisterClassA(&wc);
    HWND top =
        CreateWindowExA(0, "ProbeTop", "t", WS_POPUP | WS_VISIBLE, 100, 80, 300, 200, 0, 0, 0, 0);
    HWND bar = CreateWindowExA(0, "ProbeChild", "bar", WS_CHILD | WS_VISIBLE, 5, 5, 289, 18, top,
                               (HMENU)1, 0, 0);
    HWND btn = CreateWindowExA(0, "ProbeChild", "btn", WS_CHILD | WS_VISIBLE, 272, 1, 16, 16, bar,
                               (HMENU)1025, 0, 0);
    printf("bar %p btn %p\n", (void*)bar, (void*)btn);
    Pump();
    SetWindowPos(top, NULL, 100, 80, 340, 200, SWP_NOZORDER);
    Pump();
    Upd("bar after pump", bar);
    MoveWindow(bar, 5, 5, 329, 18, FALSE);
    Upd("bar after MoveWindow FALSE", bar);
    Upd("top after MoveWindow FALSE", top);
    MoveWindow(btn, 312, 1, 16, 16, FALSE);
    Upd("btn after MoveWindow FALSE (moved)", btn);
    Upd("bar after btn move", bar);
    MoveWindow(btn, 312, 1, 16, 16, TRUE);
    Upd("btn after MoveWindow TRUE (same place)", btn);
    Upd("bar after btn same-place TRUE", bar);
    MoveWindow(btn, 296, 1, 16, 16, TRUE);
    Upd("btn after MoveWindow TRUE (moved)", btn);
    Upd("bar after btn moved TRUE", bar);
    RedrawWindow(btn, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Upd("bar before redraw", bar);
    RECT rc = {209, 0, 249, 18};
    printf("-- RedrawWindow bar (209,0,249,18)\n");
    RedrawWindow(bar, &rc, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT rc2 = {250, 0, 320, 18};
    printf("-- RedrawWindow bar (250,0,320,18) overlapping the button\n");
    RedrawWindow(bar, &rc2, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Upd("top at end", top);
    printf("-- vertical: MoveWindow bar taller FALSE\n");
    MoveWindow(bar, 5, 5, 18, 150, FALSE);
    Upd("bar after taller FALSE", bar);
    return 0;
}
