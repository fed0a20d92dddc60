// Wine probe: mouse routing past windows that answer WM_NCHITTEST with HTTRANSPARENT. A
// parent holds three children: "glass" on top of the z-order answering HTTRANSPARENT over
// the whole parent, "child" beneath it, and "pane" at the bottom, partly under the child.
// Seen under Wine 8: each press asks the glass first, then the next window under the
// pointer, front to back with children before their parent: the child over the child,
// the pane beside it, the parent where nothing else lies; that window takes the press.
#include "user_probe_log.h"

static HWND g_parent, g_glass, g_child, g_pane;

static const char* name_of(HWND window) {
    if (window == g_parent) return "parent";
    if (window == g_glass) return "glass";
    if (window == g_child) return "child";
    return window == g_pane ? "pane" : "?";
}

static LRESULT CALLBACK logging_proc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCHITTEST) {
        printf("  %s WM_NCHITTEST\n", name_of(window));
        if (window == g_glass) return HTTRANSPARENT;
    }
    if (message == WM_LBUTTONDOWN) printf("  %s WM_LBUTTONDOWN\n", name_of(window));
    return DefWindowProcA(window, message, wp, lp);
}

static void press_at(int x, int y) {
    SetCursorPos(x, y);
    pump_for(200);
    printf("press at %d, %d\n", x, y);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
    pump_for(200);
}

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = logging_proc;
    wc.lpszClassName = "transparent_hit";
    RegisterClassA(&wc);
    g_parent = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
    g_pane = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 50, 50, 200, 100,
                             g_parent, nullptr, nullptr, nullptr);
    g_child = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100,
                              g_parent, nullptr, nullptr, nullptr);
    g_glass = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                              g_parent, nullptr, nullptr, nullptr);
    SetWindowPos(g_glass, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(g_pane, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(g_parent);
    pump_for(200);
    press_at(120, 120);
    press_at(250, 220);
    press_at(380, 280);
    return 0;
}
