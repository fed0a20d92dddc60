// Probe of text placement and metrics and of diagonal-line ties: run with wine-probe.
#include "gdi_probe_canvas.h"

static void metrics(HDC dc, const char* what) {
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    char face[64] = {};
    GetTextFaceA(dc, sizeof face, face);
    SIZE s;
    GetTextExtentPoint32A(dc, "Hello", 5, &s);
    printf("%s: face '%s' h %d asc %d desc %d intlead %d extlead %d ave %d max %d weight %d pitch "
           "%02x charset %d; 'Hello' %dx%d\n",
           what, face, (int)tm.tmHeight, (int)tm.tmAscent, (int)tm.tmDescent,
           (int)tm.tmInternalLeading, (int)tm.tmExternalLeading, (int)tm.tmAveCharWidth,
           (int)tm.tmMaxCharWidth, (int)tm.tmWeight, tm.tmPitchAndFamily, tm.tmCharSet, (int)s.cx,
           (int)s.cy);
}

int main() {
    HDC dc = make_dc(40, 24);
    metrics(dc, "SYSTEM_FONT");
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    metrics(dc, "DEFAULT_GUI_FONT");
    SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    metrics(dc, "ANSI_VAR_FONT");
    HFONT sans = CreateFontA(14, 8, 0, 0, 700, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, FF_SWISS,
                             "MS Sans Serif");
    HFONT fixed = CreateFontA(14, 8, 0, 0, 700, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                              FF_SWISS, "Fixedsys");
    HFONT em = CreateFontA(-14, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, FF_SWISS,
                           "MS Sans Serif");
    SelectObject(dc, sans);
    metrics(dc, "MS Sans Serif 14x8 bold");
    SelectObject(dc, fixed);
    metrics(dc, "Fixedsys 14x8 bold");
    SelectObject(dc, em);
    metrics(dc, "MS Sans Serif -14");

    SelectObject(dc, sans);
    SetBkColor(dc, RGB(0, 0, 255));
    TextOutA(dc, 2, 3, "Il", 2);
    dump(dc, 24, 22, "OPAQUE TextOut(2,3,\"Il\") sans, bk blue");
    SetBkMode(dc, TRANSPARENT);
    RECT all = {0, 0, 40, 24};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetTextColor(dc, RGB(255, 0, 0));
    TextOutA(dc, 0, 0, "X", 1);
    SelectObject(dc, fixed);
    TextOutA(dc, 12, 0, "X", 1);
    dump(dc, 24, 18, "TRANSPARENT TextOut(0,0,X) sans and (12,0,X) fixed, red");

    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 255));
    RECT box = {1, 1, 10, 6};
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &box, "", 0, nullptr);
    RECT clip = {14, 2, 20, 8};
    SetTextColor(dc, 0);
    ExtTextOutA(dc, 12, 0, ETO_CLIPPED, &clip, "W", 1, nullptr);
    dump(dc, 24, 12, "ExtTextOut(ETO_OPAQUE, (1,1,10,6), \"\") and ETO_CLIPPED (14,2,20,8) W");

    HDC d2 = make_dc(12, 6);
    struct {
        int x0, y0, x1, y1;
    } lines[] = {{0, 0, 4, 2}, {4, 5, 0, 3}};
    for (auto& l : lines) {
        MoveToEx(d2, l.x0, l.y0, nullptr);
        LineTo(d2, l.x1, l.y1);
    }
    MoveToEx(d2, 6, 0, nullptr);
    LineTo(d2, 8, 4);
    MoveToEx(d2, 11, 5, nullptr);
    LineTo(d2, 9, 1);
    dump(d2, 12, 6, "ties: (0,0)-(4,2) (4,5)-(0,3) (6,0)-(8,4) (11,5)-(9,1)");
    HDC d3 = make_dc(12, 6);
    MoveToEx(d3, 0, 2, nullptr);
    LineTo(d3, 4, 0);
    MoveToEx(d3, 10, 0, nullptr);
    LineTo(d3, 6, 2);
    MoveToEx(d3, 0, 5, nullptr);
    LineTo(d3, 2, 3);
    dump(d3, 12, 6, "ties: (0,2)-(4,0) (10,0)-(6,2)");
    RECT inv = {8, 5, 2, 1};
    HDC d4 = make_dc(12, 6);
    FillRect(d4, &inv, CreateSolidBrush(RGB(255, 0, 0)));
    dump(d4, 12, 6, "FillRect (8,5,2,1)");
    return 0;
}
