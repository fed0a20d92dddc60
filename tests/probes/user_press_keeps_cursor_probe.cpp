// Wine probe: does a press on a dialog with no class cursor (as the kit's dialogs have)
// keep the shape its move handler set? A dialog of the system class, class cursor removed,
// a child with the arrow as class cursor along its top; the pointer crosses the child,
// rests on the dialog (which sets IDC_SIZENESW on every move), then the left button goes
// down and the dialog takes the capture. Run by user_press_keeps_cursor_probe.sh, which
// drives the pointer with xdotool and prints the shape the X server shows (XFixes).
// Seen under Wine 8: GetCursor stays IDC_SIZENESW through WM_SETCURSOR, the press and the
// drag, and the X server shows top_right_corner (IDC_SIZENESW) throughout.
#include <windows.h>
#include <cstdio>
static const char* nm(HCURSOR c) {
    if (c == LoadCursorA(nullptr, IDC_ARROW)) return "ARROW";
    if (c == LoadCursorA(nullptr, IDC_SIZENESW)) return "SIZENESW";
    return c ? "other" : "none";
}
static INT_PTR CALLBACK dialog_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_MOUSEMOVE) {
        printf("dlg move btn=%d before %s\n", (int)w, nm(GetCursor()));
        if (GetCapture() != h) SetCursor(LoadCursorA(nullptr, IDC_SIZENESW));
    }
    if (m == WM_SETCURSOR)
        printf("dlg WM_SETCURSOR msg %x cursor %s\n", HIWORD(l), nm(GetCursor()));
    if (m == WM_LBUTTONDOWN) {
        printf("dlg down cursor %s\n", nm(GetCursor()));
        SetCapture(h);
        printf("  after SetCapture %s\n", nm(GetCursor()));
    }
    if (m == WM_LBUTTONUP) {
        printf("dlg up cursor %s\n", nm(GetCursor()));
        ReleaseCapture();
    }
    fflush(stdout);
    return FALSE;
}
int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "child";
    RegisterClassA(&wc);
    struct {
        DLGTEMPLATE t;
        WORD menu, cls, title;
    } rec = {};
    rec.t.style = WS_POPUP | WS_VISIBLE;
    rec.t.cx = 300;
    rec.t.cy = 200;
    HWND d = CreateDialogIndirectParamA(nullptr, &rec.t, nullptr, dialog_proc, 0);
    SetWindowPos(d, 0, 0, 0, 600, 400, SWP_NOZORDER);
    SetClassLongPtrA(d, GCLP_HCURSOR, 0);
    CreateWindowExA(0, "child", "", WS_CHILD | WS_VISIBLE, 10, 10, 500, 20, d, 0, 0, 0);
    printf("ready\n");
    fflush(stdout);
    DWORD until = GetTickCount() + 7000;
    MSG msg;
    while (GetTickCount() < until) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!IsDialogMessageA(d, &msg)) DispatchMessageA(&msg);
        Sleep(10);
    }
    return 0;
}
