// Wine probe: the pointer over a disabled window. The window under the pointer is found as
// usual, but a disabled window (or a disabled ancestor) ends the search: that window hears
// WM_SETCURSOR with HTERROR and the mouse message, and nothing else (no WM_NCHITTEST, no
// WM_MOUSEMOVE). Seen under Wine 8: over a disabled owner, and over an enabled child of
// it, the owner gets WM_SETCURSOR (HTERROR, WM_MOUSEMOVE); DefWindowProc sets the arrow.
#include "user_probe_log.h"

static HWND g_owner, g_child, g_popup;

static const char* name_of(HWND window) {
    return window == g_owner   ? "owner"
           : window == g_child ? "child"
           : window == g_popup ? "popup"
                               : "?";
}

static const char* shape(HCURSOR cursor) {
    if (cursor == LoadCursorA(nullptr, IDC_ARROW)) return "arrow";
    if (cursor == LoadCursorA(nullptr, IDC_CROSS)) return "cross";
    return cursor ? "other" : "none";
}

static LRESULT CALLBACK logging_proc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_SETCURSOR) {
        LRESULT result = DefWindowProcA(window, message, wp, lp);
        printf("%s: WM_SETCURSOR for %s, hit %d, message %#x; shape now %s\n", name_of(window),
               name_of(HWND(wp)), SHORT(LOWORD(lp)), HIWORD(lp), shape(GetCursor()));
        return result;
    }
    if (message == WM_MOUSEMOVE) printf("%s: WM_MOUSEMOVE\n", name_of(window));
    if (message == WM_NCHITTEST) printf("%s: WM_NCHITTEST\n", name_of(window));
    return DefWindowProcA(window, message, wp, lp);
}

static void move_to(const char* where, int x, int y) {
    SetCursor(LoadCursorA(nullptr, IDC_CROSS));
    printf("-- over %s, shape set to cross\n", where);
    SetCursorPos(x, y);
    pump_for(300);
}

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = logging_proc;
    wc.lpszClassName = "disabled_setcursor";
    RegisterClassA(&wc);
    g_owner = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 10, 10, 500, 400,
                              nullptr, nullptr, nullptr, nullptr);
    g_child = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 300, 300, 100, 50,
                              g_owner, nullptr, nullptr, nullptr);
    g_popup = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100,
                              g_owner, nullptr, nullptr, nullptr);
    EnableWindow(g_owner, FALSE);
    move_to("the popup", 100, 80);
    move_to("the disabled owner", 400, 200);
    move_to("the owner's enabled child", 350, 330);
    return 0;
}
