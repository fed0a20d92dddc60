// How Wine draws the standard buttons and statics: a dialog at the screen's corner with one
// control of each kind, and its pixels printed along rows through them.
// Run: /work/shared/tools/wine-probe tests/probes/dialog_controls_look_probe.cpp --shot out.png
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

static std::vector<WORD> g_t;
static void W(WORD w) {
    g_t.push_back(w);
}
static void S(const char* s) {
    do
        W((WORD)(unsigned char)*s);
    while (*s++);
}
static void Item(WORD cls, DWORD style, WORD id, const char* text, short x, short y, short cx,
                 short cy) {
    if (g_t.size() % 2) W(0);
    DWORD st = style | WS_CHILD | WS_VISIBLE;
    W(LOWORD(st)), W(HIWORD(st)), W(0), W(0);
    W(x), W(y), W(cx), W(cy), W(id), W(0xFFFF), W(cls);
    S(text);
    W(0);
    ++((DLGTEMPLATE*)g_t.data())->cdit;
}

static INT_PTR CALLBACK Proc(HWND h, UINT m, WPARAM, LPARAM) {
    if (m == WM_INITDIALOG) {
        SetTimer(h, 1, 800, NULL);
        return FALSE; // no focus: no focus rectangle
    }
    if (m == WM_TIMER) {
        KillTimer(h, 1);
        HDC dc = GetDC(h);
        for (int id = 1; id <= 12; ++id) {
            HWND c = GetDlgItem(h, id);
            RECT r;
            GetWindowRect(c, &r);
            MapWindowPoints(NULL, h, (POINT*)&r, 2);
            std::printf("id %d rect %ld %ld %ld %ld\n", id, r.left, r.top, r.right, r.bottom);
            // The rows through the control: every pixel of its top rows and its middle row.
            for (int y = r.top; y < r.bottom; ++y) {
                std::printf(" y%-3d", int(y - r.top));
                for (int x = r.left; x < r.right && x < r.left + 64; ++x) {
                    COLORREF c2 = GetPixel(dc, x, y);
                    const char* n = c2 == RGB(0, 0, 0)                     ? "K"
                                    : c2 == GetSysColor(COLOR_3DHIGHLIGHT) ? "W"
                                    : c2 == GetSysColor(COLOR_3DSHADOW)    ? "S"
                                    : c2 == GetSysColor(COLOR_3DFACE)      ? "."
                                    : c2 == GetSysColor(COLOR_3DLIGHT)     ? "l"
                                    : c2 == GetSysColor(COLOR_3DDKSHADOW)  ? "D"
                                    : c2 == GetSysColor(COLOR_WINDOWFRAME) ? "F"
                                                                           : "?";
                    std::printf("%s", n);
                }
                std::printf("\n");
            }
        }
        for (int i : {COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT,
                      COLOR_BTNFACE, COLOR_GRAYTEXT, COLOR_WINDOWFRAME})
            std::printf("colour %d = %06lx\n", i, GetSysColor(i));
        ReleaseDC(h, dc);
        DestroyWindow(h);
        PostQuitMessage(0);
    }
    return FALSE;
}

int main() {
    DLGTEMPLATE head{WS_POPUP | WS_VISIBLE | DS_SETFONT, 0, 0, 0, 0, 240, 120};
    g_t.resize(sizeof head / 2);
    std::memcpy(g_t.data(), &head, sizeof head);
    W(0), W(0), S("");
    W(8), S("MS Sans Serif");
    Item(0x80, BS_PUSHBUTTON, 1, "Push", 4, 4, 40, 14);
    Item(0x80, BS_DEFPUSHBUTTON, 2, "Def", 50, 4, 40, 14);
    Item(0x80, BS_AUTOCHECKBOX, 3, "Check", 4, 24, 50, 10);
    Item(0x80, BS_AUTORADIOBUTTON, 4, "Radio", 60, 24, 50, 10);
    Item(0x80, BS_AUTO3STATE, 5, "Three", 116, 24, 50, 10);
    Item(0x80, BS_GROUPBOX, 6, "Group", 4, 40, 60, 30);
    Item(0x82, SS_ETCHEDHORZ, 7, "", 70, 40, 30, 2);
    Item(0x82, SS_BLACKFRAME, 8, "", 104, 40, 10, 8);
    Item(0x82, SS_GRAYRECT, 9, "", 118, 40, 10, 8);
    Item(0x82, SS_ETCHEDFRAME, 10, "", 132, 40, 10, 8);
    Item(0x80, BS_PUSHBUTTON | WS_DISABLED, 11, "Off", 100, 4, 40, 14);
    Item(0x82, SS_LEFT, 12, "Static &text", 70, 52, 60, 10);
    HWND d =
        CreateDialogIndirectParamA(GetModuleHandleA(0), (DLGTEMPLATE*)g_t.data(), NULL, Proc, 0);
    CheckDlgButton(d, 3, BST_CHECKED);
    CheckDlgButton(d, 4, BST_CHECKED);
    CheckDlgButton(d, 5, BST_INDETERMINATE);
    MSG m;
    while (GetMessageA(&m, 0, 0, 0))
        DispatchMessageA(&m);
    return 0;
}
