// Wine probe: what SetWindowPos sends when a window's size changes (WM_NCCALCSIZE and its
// rectangles), on minimise and restore, and which flags activate and raise a top-level
// window. Run with tools/wine-probe.
#include "user_probe_log.h"

#include <windows.h>
#include <cstdio>
#include <map>
#include <string>

static std::map<HWND, std::string> names;
static const char* pending = nullptr;

static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (pending && !names.count(h)) names[h] = pending;
    if (m == WM_GETICON || m == 0x0088 || (m >= 0x0281 && m <= 0x0291) || m == WM_NCHITTEST ||
        m == WM_SETCURSOR || m == 0x0093 || m == 0x0094 || m == 0x0090)
        return DefWindowProcA(h, m, w, l);
    const char* n = names.count(h) ? names[h].c_str() : "?";
    if (m == WM_WINDOWPOSCHANGING || m == WM_WINDOWPOSCHANGED) {
        auto* wp = (WINDOWPOS*)l;
        printf("  %s %s flags=0x%x %d,%d %dx%d\n", n, msg_name(m), wp->flags, wp->x, wp->y, wp->cx,
               wp->cy);
    } else if (m == WM_NCCALCSIZE) {
        RECT* r = (RECT*)l;
        printf("  %s WM_NCCALCSIZE wParam=%d r0=%ld,%ld,%ld,%ld", n, (int)w, r->left, r->top,
               r->right, r->bottom);
        if (w) {
            auto* p = (NCCALCSIZE_PARAMS*)l;
            printf(" r1=%ld,%ld,%ld,%ld r2=%ld,%ld,%ld,%ld pos flags=0x%x %d,%d %dx%d",
                   p->rgrc[1].left, p->rgrc[1].top, p->rgrc[1].right, p->rgrc[1].bottom,
                   p->rgrc[2].left, p->rgrc[2].top, p->rgrc[2].right, p->rgrc[2].bottom,
                   p->lppos->flags, p->lppos->x, p->lppos->y, p->lppos->cx, p->lppos->cy);
        }
        LRESULT res = DefWindowProcA(h, m, w, l);
        printf(" -> %ld, r0=%ld,%ld,%ld,%ld\n", (long)res, r->left, r->top, r->right, r->bottom);
        return res;
    } else {
        printf("  %s %s w=0x%llx l=0x%llx\n", n, msg_name(m), (unsigned long long)w,
               (unsigned long long)l);
    }
    return DefWindowProcA(h, m, w, l);
}

static HWND make(const char* name, DWORD style, int x, int y, int w, int h, HWND parent = nullptr) {
    pending = name;
    HWND r = CreateWindowExA(0, "probe", name, style, x, y, w, h, parent, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    pending = nullptr;
    return r;
}

static void state(HWND a, HWND b) {
    std::string order;
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
        if (h == a || h == b) order += names[h] + " ";
    printf("   -> active=%s order(top first)=%s\n",
           names.count(GetActiveWindow()) ? names[GetActiveWindow()].c_str() : "-", order.c_str());
}

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "probe";
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    RegisterClassA(&wc);

    HWND w = make("w", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    pump();
    printf("== SetWindowPos size 320x210 NOMOVE|NOZORDER|NOACTIVATE\n");
    SetWindowPos(w, nullptr, 0, 0, 320, 210, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    printf("== SetWindowPos same size without NOSIZE, NOMOVE|NOZORDER|NOACTIVATE\n");
    SetWindowPos(w, nullptr, 0, 0, 320, 210, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    printf("== SetWindowPos move only NOSIZE|NOZORDER|NOACTIVATE\n");
    SetWindowPos(w, nullptr, 110, 110, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    printf("== SetWindowPos move + size NOZORDER|NOACTIVATE\n");
    SetWindowPos(w, nullptr, 100, 100, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    printf("== SetWindowPos FRAMECHANGED only\n");
    SetWindowPos(w, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    printf("== MoveWindow size 310x200\n");
    MoveWindow(w, 100, 100, 310, 200, TRUE);
    pump();
    printf("== CloseWindow\n");
    CloseWindow(w);
    printf("== OpenIcon\n");
    OpenIcon(w);
    pump();
    HWND c = make("c", WS_CHILD | WS_VISIBLE, 5, 5, 50, 50, w);
    printf("== child size 60x60 NOMOVE|NOZORDER\n");
    SetWindowPos(c, nullptr, 0, 0, 60, 60, SWP_NOMOVE | SWP_NOZORDER);
    DestroyWindow(w);
    pump();

    printf("#### activation\n");
    struct Case {
        const char* what;
        UINT flags;
        bool move_window;
    } cases[] = {
        {"move NOSIZE|NOZORDER", SWP_NOSIZE | SWP_NOZORDER, false},
        {"move NOSIZE|NOZORDER|NOACTIVATE", SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, false},
        {"move NOSIZE (HWND_TOP)", SWP_NOSIZE, false},
        {"move NOSIZE|NOACTIVATE (HWND_TOP)", SWP_NOSIZE | SWP_NOACTIVATE, false},
        {"size NOMOVE|NOZORDER", SWP_NOMOVE | SWP_NOZORDER, false},
        {"nothing NOMOVE|NOSIZE|NOZORDER", SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER, false},
        {"MoveWindow", 0, true},
    };
    for (const Case& k : cases) {
        HWND a = make("a", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100);
        HWND b = make("b", WS_POPUP | WS_VISIBLE, 200, 10, 100, 100);
        pump();
        printf("== %s on a (below, inactive)\n", k.what);
        state(a, b);
        if (k.move_window)
            MoveWindow(a, 20, 20, 100, 100, TRUE);
        else
            SetWindowPos(a, HWND_TOP, 20, 20, 120, 120, k.flags);
        state(a, b);
        printf("  -- again on the active window b\n");
        SetActiveWindow(b);
        if (!k.move_window) SetWindowPos(b, HWND_TOP, 210, 20, 110, 110, k.flags);
        state(a, b);
        DestroyWindow(a);
        DestroyWindow(b);
        pump();
    }
    printf("#### hidden window, NOSIZE|NOZORDER\n");
    {
        HWND a = make("a", WS_POPUP, 10, 10, 100, 100);
        HWND b = make("b", WS_POPUP | WS_VISIBLE, 200, 10, 100, 100);
        pump();
        SetWindowPos(a, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        state(a, b);
        DestroyWindow(a);
        DestroyWindow(b);
    }
    printf("#### child, NOSIZE|NOZORDER\n");
    {
        HWND p = make("p", WS_POPUP | WS_VISIBLE, 10, 10, 300, 300);
        HWND a = make("a", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, p);
        HWND b = make("b", WS_CHILD | WS_VISIBLE, 100, 10, 50, 50, p);
        pump();
        SetWindowPos(a, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        printf("   -> first child %s\n", names[GetWindow(p, GW_CHILD)].c_str());
        SetWindowPos(a, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE);
        printf("   -> first child %s\n", names[GetWindow(p, GW_CHILD)].c_str());
        (void)b;
        DestroyWindow(p);
    }
    return 0;
}
