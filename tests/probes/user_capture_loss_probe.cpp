// Wine probe: who hears of it when the capture ends under a resting pointer. An owner
// with a child at (20,300)-(220,340), an owned dialog at (100,50)-(400,250) with a child of
// its own; the holder takes the capture on a press, the pointer moves to (100,320) over the
// owner's child, then the capture ends. Run by user_capture_loss_probe.sh, which drives the
// X pointer with xdotool as the differential runner does:
//   user_capture_loss_probe HOLDER END OWNER DISABLE PRESS [inside]
//   HOLDER dialog|dchild, END destroy|modal|release|hide, OWNER small|full, DISABLE 0|1
//   (owner disabled while the dialog runs), PRESS 1|0 (0: SetCapture with no button)
// Seen under Wine 8 with xdotool: destroy, modal and release with the button held give the
// owner's child a WM_MOUSEMOVE (button flag set); a full-screen owner keeps it from
// destroy and modal, not from release; no button held and destroy: none; hide keeps the
// capture. With SendInput in place of the X server's input, destroy gives none.
#include <windows.h>
#include <cstdio>
#include <cstring>
#include <cstdlib>

static HWND g_owner, g_child, g_dialog, g_dchild;
static const char* name(HWND h) {
    return h == g_owner    ? "owner"
           : h == g_child  ? "child"
           : h == g_dialog ? "dialog"
           : h == g_dchild ? "dchild"
                           : "?";
}
static bool g_log;
static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (g_log) {
        if (m == WM_MOUSEMOVE)
            printf("  %s WM_MOUSEMOVE %d,%d btn=%d\n", name(h), (short)LOWORD(l), (short)HIWORD(l),
                   (int)w);
        if (m == WM_CAPTURECHANGED)
            printf("  %s WM_CAPTURECHANGED new=%s\n", name(h), l ? name((HWND)l) : "0");
        if (m == WM_LBUTTONDOWN) printf("  %s WM_LBUTTONDOWN\n", name(h));
        if (m == WM_LBUTTONUP) printf("  %s WM_LBUTTONUP\n", name(h));
        if (m == WM_SETCURSOR) printf("  %s WM_SETCURSOR %s\n", name(h), name((HWND)w));
    }
    if (m == WM_LBUTTONDOWN && (h == g_dialog || h == g_dchild)) SetCapture(h);
    return DefWindowProcA(h, m, w, l);
}
static void pump(DWORD ms) {
    DWORD until = GetTickCount() + ms;
    MSG msg;
    while (GetTickCount() < until) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }
}
static bool g_x;
static void mouse(DWORD flags, int x = 0, int y = 0) {
    if (g_x) { // xdotool drives: wait until the X pointer shows the step
        for (int i = 0; i < 1000; ++i) {
            POINT p;
            GetCursorPos(&p);
            bool down = GetAsyncKeyState(VK_LBUTTON) < 0;
            if ((flags & MOUSEEVENTF_MOVE) && p.x == x && p.y == y) return;
            if ((flags & MOUSEEVENTF_LEFTDOWN) && down) return;
            if ((flags & MOUSEEVENTF_LEFTUP) && !down) return;
            pump(10);
        }
        {
            POINT p;
            GetCursorPos(&p);
            printf("timeout waiting for input at %ld,%ld\n", p.x, p.y);
        }
        return;
    }
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_MOVE) {
        in.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
        in.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
        in.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    SendInput(1, &in, sizeof in);
}
int main(int argc, char** argv) {
    // holder: dialog | dchild; end: destroy | release | hide; owner: small | full; disable: 0/1;
    // input: 1/0
    g_x = getenv("PROBE_X") != nullptr;
    const char* holder = argc > 1 ? argv[1] : "dialog";
    const char* end = argc > 2 ? argv[2] : "destroy";
    bool full = argc > 3 && !strcmp(argv[3], "full");
    bool disable = argc > 4 && !strcmp(argv[4], "1");
    bool press = !(argc > 5 && !strcmp(argv[5], "0"));
    bool inside = argc > 6 && !strcmp(argv[6], "inside");
    printf("holder %s end %s owner %s disable %d press %d rest %s\n", holder, end,
           full ? "full" : "small", disable, press, inside ? "inside" : "outside");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
    wc.lpszClassName = "p";
    RegisterClassA(&wc);
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    g_owner = CreateWindowExA(0, "p", "", WS_POPUP | WS_VISIBLE, 0, 0, full ? cx : 600,
                              full ? cy : 400, 0, 0, 0, 0);
    g_child =
        CreateWindowExA(0, "p", "", WS_CHILD | WS_VISIBLE, 20, 300, 200, 40, g_owner, 0, 0, 0);
    pump(200);
    if (disable) EnableWindow(g_owner, FALSE);
    g_dialog =
        CreateWindowExA(0, "p", "", WS_POPUP | WS_VISIBLE, 100, 50, 300, 200, g_owner, 0, 0, 0);
    g_dchild =
        CreateWindowExA(0, "p", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, g_dialog, 0, 0, 0);
    SetForegroundWindow(g_dialog);
    pump(300);
    g_log = true;
    printf("ready\n");
    fflush(stdout);
    int px = !strcmp(holder, "dchild") ? 130 : 300, py = !strcmp(holder, "dchild") ? 70 : 150;
    mouse(MOUSEEVENTF_MOVE, px, py);
    pump(150);
    if (press) {
        mouse(MOUSEEVENTF_LEFTDOWN);
        pump(150);
    } else
        SetCapture(!strcmp(holder, "dchild") ? g_dchild : g_dialog);
    // Rest over the owner's child (outside the dialog) or stay inside the dialog.
    if (!inside) {
        mouse(MOUSEEVENTF_MOVE, 100, 320);
        pump(150);
    }
    printf(" -- capture %s; %s\n", name(GetCapture()), end);
    fflush(stdout);
    if (disable) EnableWindow(g_owner, TRUE);
    if (!strcmp(end, "destroy"))
        DestroyWindow(g_dialog);
    else if (!strcmp(end, "release"))
        ReleaseCapture();
    else if (!strcmp(end, "hide"))
        ShowWindow(g_dialog, SW_HIDE);
    else if (!strcmp(end, "modal")) {
        SetWindowPos(g_dialog, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        SetActiveWindow(g_owner);
        DestroyWindow(g_dialog);
    }
    pump(300);
    printf(" -- capture %s; up\n", name(GetCapture()));
    if (press) {
        mouse(MOUSEEVENTF_LEFTUP);
        pump(200);
    }
    g_log = false;
    printf("done\n");
    return 0;
}
