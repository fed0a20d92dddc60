// What EndDialog does to a modeless dialog and its disabled owner, and whether hiding an
// already hidden window notifies. Run: /work/shared/tools/wine-probe
// tests/probes/afx_enddialog_probe.cpp Wine 8: EndDialog enables the owner (whoever disabled it),
// then hides the dialog once; a later SetWindowPos(SWP_HIDEWINDOW) and DestroyWindow send no
// further WM_WINDOWPOSCHANGED.
#include <windows.h>
#include <cstdio>
static HWND g_owner;
static LRESULT CALLBACK OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_ENABLE) std::printf("  owner WM_ENABLE %d\n", (int)w);
    return DefWindowProcA(h, m, w, l);
}
static WNDPROC g_old;
static LRESULT CALLBACK DlgSub(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_WINDOWPOSCHANGED)
        std::printf("  dlg WM_WINDOWPOSCHANGED flags %#x visible %d\n", ((WINDOWPOS*)l)->flags,
                    IsWindowVisible(h));
    if (m == WM_SHOWWINDOW) std::printf("  dlg WM_SHOWWINDOW %d\n", (int)w);
    return CallWindowProcA(g_old, h, m, w, l);
}
static INT_PTR CALLBACK DlgProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}
#pragma pack(push, 2)
struct T {
    DLGTEMPLATE d;
    WORD a, b, c;
};
#pragma pack(pop)
int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "own";
    wc.hInstance = GetModuleHandleA(0);
    RegisterClassA(&wc);
    g_owner = CreateWindowExA(0, "own", "o", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0,
                              wc.hInstance, 0);
    T t = {};
    t.d.style = WS_POPUP | WS_VISIBLE;
    t.d.cx = 100;
    t.d.cy = 50;
    for (int pre = 0; pre < 2; ++pre) {
        std::printf("case: owner disabled by %s\n", pre ? "someone before" : "us");
        EnableWindow(g_owner, FALSE);
        HWND d = CreateDialogIndirectParamA(wc.hInstance, &t.d, g_owner, DlgProc, 0);
        g_old = (WNDPROC)SetWindowLongPtrA(d, GWLP_WNDPROC, (LONG_PTR)DlgSub);
        std::printf(" EndDialog\n");
        EndDialog(d, 5);
        std::printf(" after EndDialog: visible %d owner enabled %d\n", IsWindowVisible(d),
                    IsWindowEnabled(g_owner));
        std::printf(" SetWindowPos hide\n");
        SetWindowPos(d, NULL, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        std::printf(" DestroyWindow\n");
        DestroyWindow(d);
        std::printf(" owner enabled %d\n", IsWindowEnabled(g_owner));
        EnableWindow(g_owner, TRUE);
    }
    return 0;
}
