// Wine probe: update regions and paint clipping between parents, children and siblings;
// what resizing and moving invalidate; double-click geometry. Run with tools/wine-probe.
#include "user_probe_log.h"

#include <windows.h>
#include <cstdio>
#include <map>
#include <string>

static std::map<HWND, std::string> names;
static const char* pending = nullptr;

static void print_rgn(const char* what, HRGN rgn) {
    DWORD size = GetRegionData(rgn, 0, nullptr);
    std::string buf(size, '\0');
    auto* data = (RGNDATA*)buf.data();
    GetRegionData(rgn, size, data);
    printf("%s:", what);
    RECT* r = (RECT*)data->Buffer;
    for (DWORD i = 0; i < data->rdh.nCount; ++i)
        printf(" [%ld,%ld,%ld,%ld]", r[i].left, r[i].top, r[i].right, r[i].bottom);
    printf("\n");
}

static void show_update(HWND h) {
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    int t = GetUpdateRgn(h, rgn, FALSE);
    std::string w = "  update " + names[h];
    if (t == NULLREGION)
        printf("%s: none\n", w.c_str());
    else
        print_rgn(w.c_str(), rgn);
    DeleteObject(rgn);
}

static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (pending && !names.count(h)) names[h] = pending;
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        GetRandomRgn(dc, rgn, SYSRGN);
        POINT org = {0, 0};
        ClientToScreen(h, &org);
        OffsetRgn(rgn, -org.x, -org.y);
        std::string what = "  paint " + names[h] + " clip(client)";
        print_rgn(what.c_str(), rgn);
        DeleteObject(rgn);
        EndPaint(h, &ps);
        return 0;
    }
    if (m == WM_ERASEBKGND) {
        printf("  erase %s\n", names[h].c_str());
        return 1;
    }
    if (m == WM_MOUSEMOVE)
        printf("  %s mousemove %d,%d\n", names[h].c_str(), (short)LOWORD(l), (short)HIWORD(l));
    if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_LBUTTONUP) {
        printf("  %s %s %d,%d\n", names[h].c_str(),
               m == WM_LBUTTONDOWN ? "down"
               : m == WM_LBUTTONUP ? "up"
                                   : "DBLCLK",
               (short)LOWORD(l), (short)HIWORD(l));
    }
    return DefWindowProcA(h, m, w, l);
}

static HWND make(const char* cls, const char* name, DWORD style, int x, int y, int w, int h,
                 HWND parent) {
    pending = name;
    HWND r = CreateWindowExA(0, cls, name, style, x, y, w, h, parent, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    names[r] = name;
    pending = nullptr;
    return r;
}

static void click(int x, int y) {
    SetCursorPos(x, y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Sleep(30);
    pump();
}

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "plain";
    wc.style = CS_DBLCLKS;
    RegisterClassA(&wc);
    wc.lpszClassName = "hredraw";
    wc.style = CS_HREDRAW | CS_VREDRAW;
    RegisterClassA(&wc);

    HWND top = make("plain", "top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr);
    HWND a = make("plain", "a", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top);
    HWND b = make("plain", "b", WS_CHILD | WS_VISIBLE, 60, 60, 100, 100, top);
    pump();
    printf("== InvalidateRect(top, NULL) without WS_CLIPCHILDREN\n");
    InvalidateRect(top, nullptr, TRUE);
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== InvalidateRect(a, NULL): overlapping siblings without WS_CLIPSIBLINGS\n");
    InvalidateRect(a, nullptr, TRUE);
    InvalidateRect(b, nullptr, TRUE);
    pump();
    printf("== with WS_CLIPCHILDREN on top and WS_CLIPSIBLINGS on a,b\n");
    SetWindowLongA(top, GWL_STYLE, GetWindowLongA(top, GWL_STYLE) | WS_CLIPCHILDREN);
    SetWindowLongA(a, GWL_STYLE, GetWindowLongA(a, GWL_STYLE) | WS_CLIPSIBLINGS);
    SetWindowLongA(b, GWL_STYLE, GetWindowLongA(b, GWL_STYLE) | WS_CLIPSIBLINGS);
    InvalidateRect(top, nullptr, TRUE);
    show_update(top), show_update(a), show_update(b);
    InvalidateRect(a, nullptr, TRUE);
    InvalidateRect(b, nullptr, TRUE);
    pump();
    SetWindowLongA(top, GWL_STYLE, GetWindowLongA(top, GWL_STYLE) & ~WS_CLIPCHILDREN);
    printf("== InvalidateRect(a, NULL) when parent has no CLIPCHILDREN: parent?\n");
    InvalidateRect(a, nullptr, TRUE);
    show_update(top), show_update(a), show_update(b);
    pump();

    printf("== resize child b 100x100 -> 120x110 (plain class)\n");
    MoveWindow(b, 60, 60, 120, 110, TRUE);
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== shrink child b to 80x80\n");
    MoveWindow(b, 60, 60, 80, 80, TRUE);
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== move child b to 150,60 (no size change)\n");
    MoveWindow(b, 150, 60, 80, 80, TRUE);
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== move child b with bRepaint FALSE to 160,70\n");
    MoveWindow(b, 160, 70, 80, 80, FALSE);
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== resize top-level 300x200 -> 320x220\n");
    MoveWindow(top, 100, 100, 320, 220, TRUE);
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== resize top-level with FALSE -> 340x230\n");
    MoveWindow(top, 100, 100, 340, 230, FALSE);
    show_update(top), show_update(a), show_update(b);
    pump();
    HWND hr = make("hredraw", "hr", WS_CHILD | WS_VISIBLE, 200, 10, 50, 50, top);
    pump();
    printf("== resize CS_HREDRAW child 50x50 -> 60x50\n");
    MoveWindow(hr, 200, 10, 60, 50, TRUE);
    show_update(top), show_update(hr);
    pump();
    printf("== RedrawWindow(top, RDW_INVALIDATE|RDW_ERASE) without CLIPCHILDREN: children?\n");
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== RedrawWindow(top, RDW_INVALIDATE|RDW_ERASE|RDW_UPDATENOW) order\n");
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    printf("-- after\n");
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== RedrawWindow(top, RDW_INVALIDATE|ALLCHILDREN|UPDATENOW)\n");
    RedrawWindow(top, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    printf("== InvalidateRect(top) then RedrawWindow(top, RDW_UPDATENOW|RDW_NOCHILDREN)\n");
    InvalidateRect(top, nullptr, TRUE);
    RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
    printf("-- after\n");
    show_update(top), show_update(a), show_update(b);
    pump();
    printf("== UpdateWindow after InvalidateRect(a), InvalidateRect(top)\n");
    InvalidateRect(a, nullptr, TRUE);
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(top);
    printf("-- after\n");
    pump();
    printf("== SetCursorPos onto b, capture a\n");
    SetCapture(a);
    SetCursorPos(250, 250);
    pump();
    ReleaseCapture();
    pump();

    printf("== double clicks (SM_CXDOUBLECLK=%d SM_CYDOUBLECLK=%d time=%u)\n",
           GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK),
           GetDoubleClickTime());
    // a at screen 110..210: click at 150,150 then offsets.
    int offsets[][2] = {{0, 0}, {2, 0}, {-2, 0}, {1, 1}, {-1, -1}, {0, 2}, {0, -2}, {3, 0}};
    for (auto& o : offsets) {
        printf("-- first 150,150 second %+d,%+d\n", o[0], o[1]);
        click(150, 150);
        click(150 + o[0], 150 + o[1]);
        Sleep(600);
        pump();
    }
    return 0;
}
