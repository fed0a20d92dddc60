// A child moved with MoveWindow(..., FALSE): are its pixels carried to the new place?
// (wine-probe) Wine showed: no. The new place keeps the parent's pixels (white here), the
// old place keeps the child's (red), and the child gets no update region. So a caption
// bar moved by its layout shows at its new place only what the layout repaints: a bottom
// bar moved up or down repaints left of its buttons, the buttons redraw themselves, and
// its right frame column beside the buttons stays as the dialog left it.
#include <windows.h>
#include <stdio.h>
static COLORREF g_col = RGB(255, 0, 0);
static LRESULT CALLBACK ChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT rc;
        GetClientRect(h, &rc);
        HBRUSH b = CreateSolidBrush(g_col);
        FillRect(dc, &rc, b);
        DeleteObject(b);
        printf("child paint (%ld,%ld,%ld,%ld)\n", ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right,
               ps.rcPaint.bottom);
        EndPaint(h, &ps);
        return 0;
    }
    if (m == WM_ERASEBKGND) return 1;
    return DefWindowProcA(h, m, w, l);
}
static void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}
int main() {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ChildProc;
    wc.lpszClassName = "C";
    RegisterClassA(&wc);
    wc.style = 0;
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "T";
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    RegisterClassA(&wc);
    HWND top = CreateWindowExA(0, "T", "t", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, 0, 0, 0, 0);
    HWND child =
        CreateWindowExA(0, "C", "c", WS_CHILD | WS_VISIBLE, 5, 150, 200, 18, top, (HMENU)1, 0, 0);
    Pump();
    Sleep(200);
    Pump();
    g_col = RGB(0, 0, 255); // a repaint would now show blue
    MoveWindow(child, 5, 5, 200, 18, FALSE);
    HDC dc = GetDC(top);
    COLORREF p = GetPixel(dc, 100, 10), q = GetPixel(dc, 100, 155);
    printf("after MoveWindow FALSE: new place %06lx, old place %06lx\n", p, q);
    RECT r;
    printf("child update %d\n", GetUpdateRect(child, &r, FALSE));
    ReleaseDC(top, dc);
    return 0;
}
