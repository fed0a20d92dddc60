// Wine probe: the dialog units of a DS_SETFONT template, against the units measured the
// documented way (the template's font at 96 DPI: average width of the 52 letters, rounded,
// and tmHeight). Run with tools/wine-probe.
#include <windows.h>
#include <cstdio>
#include <cstring>
#include <initializer_list>

static INT_PTR CALLBACK dlgproc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

static void measure(int points, const char* face) {
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontA(-MulDiv(points, 96, 72), 0, 0, 0, FW_DONTCARE, 0, 0, 0,
                             DEFAULT_CHARSET, 0, 0, 0, 0, face);
    HGDIOBJ old = SelectObject(dc, font);
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size;
    GetTextExtentPoint32A(dc, letters, 52, &size);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    char got[64];
    GetTextFaceA(dc, sizeof got, got);
    printf("  measured: face '%s' extent %ld -> x %ld; tmHeight %ld tmAveCharWidth %ld\n", got,
           size.cx, (size.cx / 26 + 1) / 2, tm.tmHeight, tm.tmAveCharWidth);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
}

static void dialog(int points, const char* face) {
    alignas(4) WORD words[128] = {};
    DLGTEMPLATE head{WS_POPUP | DS_SETFONT, 0, 1, 0, 0, 40, 20};
    memcpy(words, &head, sizeof head);
    size_t i = sizeof head / 2;
    auto put = [&](const char* s) {
        do
            words[i++] = WORD(*s);
        while (*s++);
    };
    words[i++] = 0; // menu
    words[i++] = 0; // class
    put("t");
    words[i++] = WORD(points);
    put(face);
    if (i % 2) ++i;
    const DWORD style = WS_CHILD | WS_VISIBLE, ex = 0;
    memcpy(&words[i], &style, 4);
    memcpy(&words[i + 2], &ex, 4);
    i += 4;
    for (WORD v : {4, 8, 10, 10, 42})
        words[i++] = v;
    put("Static");
    put("x");
    words[i++] = 0;
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), (DLGTEMPLATE*)words, nullptr,
                                          dlgproc, 0);
    RECT r{4, 8, 14, 18};
    MapDialogRect(dlg, &r);
    RECT c;
    GetWindowRect(GetDlgItem(dlg, 42), &c);
    RECT d;
    GetClientRect(dlg, &d);
    RECT unit{0, 0, 4, 8};
    MapDialogRect(dlg, &unit);
    HFONT f = (HFONT)SendMessageA(dlg, WM_GETFONT, 0, 0);
    LOGFONTA lf{};
    GetObjectA(f, sizeof lf, &lf);
    printf("%d pt '%s': units %ld x %ld; MapDialogRect(4,8,14,18) = %ld,%ld,%ld,%ld; item at "
           "%ld,%ld,%ld,%ld; client %ldx%ld; WM_GETFONT height %ld weight %ld face '%s'\n",
           points, face, unit.right, unit.bottom, r.left, r.top, r.right, r.bottom, c.left, c.top,
           c.right, c.bottom, d.right, d.bottom, lf.lfHeight, lf.lfWeight, lf.lfFaceName);
    measure(points, face);
    DestroyWindow(dlg);
}

int main() {
    LONG base = GetDialogBaseUnits();
    printf("GetDialogBaseUnits %d x %d\n", LOWORD(base), HIWORD(base));
    dialog(8, "MS Sans Serif");
    dialog(20, "MS Sans Serif");
    dialog(9, "Tahoma");
    dialog(12, "Courier New");
    return 0;
}
