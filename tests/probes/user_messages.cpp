// Wine probe: message order on creation, destruction, showing, moving; z-order of new
// children; dialog creation and DefDlgProc's WM_CLOSE. Run with tools/wine-probe.
#include "user_probe_log.h"

#include <windows.h>
#include <cstdio>
#include <map>
#include <string>

static std::map<HWND, std::string> names;
static bool logging = true;

static void log(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!logging) return;
    if (m == WM_GETICON || (m >= 0x0281 && m <= 0x0291) || m == 0x0088 /*SYNCPAINT*/ ||
        m == 0x031f /*DWM*/ || m == 0x0093 || m == 0x0094 || m == 0x0090)
        return;
    auto it = names.find(h);
    std::string n = it == names.end() ? "?" : it->second;
    if (m == WM_WINDOWPOSCHANGING || m == WM_WINDOWPOSCHANGED) {
        auto* wp = (WINDOWPOS*)l;
        printf("  %s %s flags=0x%x %d,%d %dx%d\n", n.c_str(), msg_name(m), wp->flags, wp->x, wp->y,
               wp->cx, wp->cy);
    } else if (m == WM_SIZE || m == WM_MOVE) {
        printf("  %s %s w=%d %d,%d\n", n.c_str(), msg_name(m), (int)w, (short)LOWORD(l),
               (short)HIWORD(l));
    } else {
        printf("  %s %s w=0x%llx l=0x%llx\n", n.c_str(), msg_name(m), (unsigned long long)w,
               (unsigned long long)l);
    }
}

static const char* pending_name = nullptr;
static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (pending_name && !names.count(h)) names[h] = pending_name;
    log(h, m, w, l);
    return DefWindowProcA(h, m, w, l);
}

static HHOOK hook;
static LRESULT CALLBACK cbt(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_CREATEWND) {
        if (pending_name) names[(HWND)w] = pending_name;
        if (logging) printf("  %s HCBT_CREATEWND\n", pending_name ? pending_name : "?");
    } else if (code == HCBT_DESTROYWND) {
        if (logging) printf("  %s HCBT_DESTROYWND\n", names[(HWND)w].c_str());
    }
    return CallNextHookEx(hook, code, w, l);
}

static HWND make(const char* name, DWORD ex, DWORD style, int x, int y, int w, int h, HWND parent,
                 int id = 0) {
    pending_name = name;
    HWND r = CreateWindowExA(ex, "probe", name, style, x, y, w, h, parent, (HMENU)(INT_PTR)id,
                             GetModuleHandleA(nullptr), nullptr);
    pending_name = nullptr;
    return r;
}

static INT_PTR CALLBACK dlgproc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!names.count(h)) names[h] = "dlg";
    log(h, m, w, l);
    return FALSE;
}

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "probe";
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    RegisterClassA(&wc);
    hook = SetWindowsHookExA(WH_CBT, cbt, nullptr, GetCurrentThreadId());

    printf("== create visible popup\n");
    HWND top = make("top", 0, WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr);
    pump();
    printf("== create visible child\n");
    HWND c1 = make("c1", 0, WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, 11);
    printf("== create hidden child\n");
    HWND c2 = make("c2", 0, WS_CHILD, 30, 30, 50, 50, top, 12);
    printf("GW_CHILD of top is %s; next %s\n", names[GetWindow(top, GW_CHILD)].c_str(),
           names[GetWindow(GetWindow(top, GW_CHILD), GW_HWNDNEXT)].c_str());
    printf("== ShowWindow(c2, SW_SHOW)\n");
    ShowWindow(c2, SW_SHOW);
    printf("== MoveWindow(c2, 40,40,60,60, TRUE)\n");
    MoveWindow(c2, 40, 40, 60, 60, TRUE);
    printf("== SetWindowPos(c2, NOSIZE|NOZORDER) to 45,45\n");
    SetWindowPos(c2, nullptr, 45, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    printf("== EnableWindow(c2, FALSE)\n");
    EnableWindow(c2, FALSE);
    pump();
    printf("== grandchild\n");
    HWND g1 = make("g1", 0, WS_CHILD | WS_VISIBLE, 1, 1, 10, 10, c1, 13);
    (void)g1;
    printf("== owned popup\n");
    HWND owned = make("owned", 0, WS_POPUP | WS_VISIBLE, 150, 150, 100, 100, top);
    printf("GetParent(owned)=%s GW_OWNER=%s\n", names[GetParent(owned)].c_str(),
           names[GetWindow(owned, GW_OWNER)].c_str());
    pump();
    printf("== CloseWindow(top)\n");
    CloseWindow(top);
    printf("IsIconic=%d style&WS_MINIMIZE=%d\n", IsIconic(top),
           (GetWindowLongA(top, GWL_STYLE) & WS_MINIMIZE) != 0);
    pump();
    printf("== OpenIcon(top)\n");
    OpenIcon(top);
    pump();
    printf("== SetCursorPos(5,5)\n");
    SetCursorPos(5, 5);
    pump();
    printf("== SetCursorPos(120,120) over top\n");
    SetCursorPos(120, 120);
    pump();
    printf("== SetCapture(c1), ReleaseCapture\n");
    SetCapture(c1);
    ReleaseCapture();
    pump();
    printf("== DestroyWindow(top)\n");
    DestroyWindow(top);
    pump();
    printf("IsWindow owned=%d\n", IsWindow(owned));

    printf("== dialog\n");
    struct {
        DLGTEMPLATE t;
        WORD menu, cls, title;
    } tpl = {};
    tpl.t.style = WS_POPUP | WS_VISIBLE;
    tpl.t.x = 10;
    tpl.t.y = 50;
    tpl.t.cx = 300;
    tpl.t.cy = 150;
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &tpl.t, nullptr, dlgproc, 77);
    RECT r;
    GetWindowRect(dlg, &r);
    printf("dialog rect %ld,%ld,%ld,%ld base units 0x%lx\n", r.left, r.top, r.right, r.bottom,
           GetDialogBaseUnits());
    char cls[64];
    GetClassNameA(dlg, cls, 64);
    printf("class %s style 0x%lx dlgproc ok %d\n", cls, (long)GetClassLongPtrA(dlg, GCL_STYLE),
           GetWindowLongPtrA(dlg, DWLP_DLGPROC) != 0);
    pump();
    printf("== SendMessage(dlg, WM_CLOSE)\n");
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    printf("== pump\n");
    pump();
    printf("== SendMessage(dlg, WM_ERASEBKGND)\n");
    HDC dc = GetDC(dlg);
    SendMessageA(dlg, WM_ERASEBKGND, (WPARAM)dc, 0);
    ReleaseDC(dlg, dc);
    printf("EndDialog on non-dialog: ");
    HWND plain = make("plain", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
    printf("%d\n", EndDialog(plain, 3));
    DestroyWindow(plain);
    printf("EndDialog on dialog: %d, IsWindow %d, visible %d\n", EndDialog(dlg, 5), IsWindow(dlg),
           IsWindowVisible(dlg));
    DestroyWindow(dlg);

    printf("== dialog with owner\n");
    logging = false;
    HWND own = make("own", 0, WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr);
    HWND d2 = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &tpl.t, own, dlgproc, 0);
    GetWindowRect(d2, &r);
    printf("owned dialog rect %ld,%ld,%ld,%ld owner %d\n", r.left, r.top, r.right, r.bottom,
           GetWindow(d2, GW_OWNER) == own);
    DestroyWindow(d2);
    DestroyWindow(own);

    printf("== malformed: unknown class\n");
    struct {
        DLGTEMPLATE t;
        WORD menu;
        WCHAR cls[6];
        WORD title;
    } bad = {};
    bad.t.style = WS_POPUP;
    bad.t.cx = 10;
    bad.t.cy = 10;
    bad.cls[0] = 'n', bad.cls[1] = 'o', bad.cls[2] = 'p', bad.cls[3] = 'e';
    HWND d3 = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &bad.t, nullptr, dlgproc, 0);
    printf("result %p\n", (void*)d3);
    printf("== class name 'probe' by string\n");
    bad.cls[0] = 'p', bad.cls[1] = 'r', bad.cls[2] = 'o', bad.cls[3] = 'b', bad.cls[4] = 'e';
    d3 = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &bad.t, nullptr, dlgproc, 0);
    printf("result nonnull %d\n", d3 != nullptr);
    if (d3) DestroyWindow(d3);
    printf("== null template\n");
    fflush(stdout);
    HWND d4 = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), nullptr, nullptr, dlgproc, 0);
    printf("result %p\n", (void*)d4);
    return 0;
}
