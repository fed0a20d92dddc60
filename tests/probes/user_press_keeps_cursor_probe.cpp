// Wine probe: does a press on a dialog with no class cursor (as the kit's dialogs have)
// keep the shape its move handler set? A dialog of the system class, class cursor removed,
// a child with the arrow as class cursor along its top; the pointer crosses the child,
// rests on the dialog (which sets IDC_SIZENESW on every move), then the left button goes
// down and the dialog takes the capture. Run by user_press_keeps_cursor_probe.sh, which
// drives the pointer with xdotool and prints the shape the X server shows (XFixes).
// Seen under Wine 8: GetCursor stays IDC_SIZENESW through WM_SETCURSOR, the press and the
// drag, and the X server shows top_right_corner (IDC_SIZENESW) throughout.
// With the argument "fullscreen" the dialog first covers the whole screen and shrinks to
// 600 x 400 on a double-click there (as the kit restores a maximised dialog), before the
// same steps. Seen under Wine 8: the press on the window that covers the screen makes
// Wine's X11 driver clip the pointer to the screen (a window of its own takes the
// pointer's events, and keeps them after the shrink); the shape is still right while the
// pointer rests, but from the next press on the X server shows left_ptr (the arrow) or no
// name at all (it varies from run to run), through the drag and after the release,
// whatever SetCursor set.
// Windows has no such clipping.
// With "owner" a disabled owner window without class cursor lies under the dialog, and the
// dialog sets IDC_SIZENESW on moves while it holds the capture too; the drag ends over the
// owner. Seen under Wine 8: GetCursor stays IDC_SIZENESW after the release and nothing is
// sent to the owner, yet the X server shows the owner's own X cursor (left_ptr) until the
// next move, which sends the owner WM_SETCURSOR with HTERROR; DefWindowProc sets the arrow.
#include <windows.h>
#include <cstdio>
static const char* nm(HCURSOR c) {
    if (c == LoadCursorA(nullptr, IDC_ARROW)) return "ARROW";
    if (c == LoadCursorA(nullptr, IDC_SIZENESW)) return "SIZENESW";
    return c ? "other" : "none";
}
static bool g_shrink_after_click;
static bool g_owner_mode;
static INT_PTR CALLBACK dialog_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_MOUSEMOVE) {
        printf("dlg move btn=%d before %s\n", (int)w, nm(GetCursor()));
        // While it covers the screen the window shows the arrow, as a maximised dialog
        // of the kit leaves the shape its caption bar set.
        if (GetCapture() != h || g_owner_mode)
            SetCursor(LoadCursorA(nullptr, g_shrink_after_click ? IDC_ARROW : IDC_SIZENESW));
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
        printf("  after ReleaseCapture %s\n", nm(GetCursor()));
    }
    if (m == WM_LBUTTONDBLCLK && g_shrink_after_click) {
        g_shrink_after_click = false;
        SetWindowPos(h, 0, 0, 0, 600, 400, SWP_NOZORDER);
    }
    fflush(stdout);
    return FALSE;
}
int main(int argc, char** argv) {
    g_shrink_after_click = argc > 1 && lstrcmpA(argv[1], "fullscreen") == 0;
    g_owner_mode = argc > 1 && lstrcmpA(argv[1], "owner") == 0;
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
    HWND owner = nullptr;
    if (g_owner_mode) {
        owner = CreateWindowExA(0, "child", "", WS_POPUP | WS_VISIBLE | WS_DISABLED, 0, 0, 1000,
                                700, nullptr, nullptr, nullptr, nullptr);
        SetClassLongPtrA(owner, GCLP_HCURSOR, 0);
    }
    HWND d = CreateDialogIndirectParamA(nullptr, &rec.t, owner, dialog_proc, 0);
    if (g_shrink_after_click)
        SetWindowPos(d, 0, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                     SWP_NOZORDER);
    else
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
