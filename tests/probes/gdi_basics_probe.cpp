// Probe of GDI behaviour the emulation copies: run with /work/shared/tools/wine-probe.
#include "gdi_probe_canvas.h"

int main() {
    HBITMAP bmp;
    HDC dc = make_dc(12, 10, &bmp);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT inv = {8, 8, 2, 2};
    printf("FrameRect inverted -> %d\n", FrameRect(dc, &inv, red));
    dump(dc, 12, 10, "after inverted FrameRect");
    RECT fr = {1, 1, 6, 5};
    printf("FrameRect -> %d\n", FrameRect(dc, &fr, red));
    RECT thin = {8, 1, 9, 5};
    FrameRect(dc, &thin, red);
    RECT flat = {1, 7, 6, 7};
    printf("FrameRect empty-height -> %d\n", FrameRect(dc, &flat, red));
    dump(dc, 12, 10, "FrameRect (1,1,6,5), (8,1,9,5), (1,7,6,7)");
    printf("FillRect inverted -> %d\n", FillRect(dc, &inv, red));

    printf("GetPixel outside bitmap: %08lx\n", (unsigned long)GetPixel(dc, 20, 20));
    printf("GetPixel -1,-1: %08lx\n", (unsigned long)GetPixel(dc, -1, -1));
    IntersectClipRect(dc, 0, 0, 4, 4);
    printf("GetPixel outside clip (inside bitmap) 6,6: %08lx\n", (unsigned long)GetPixel(dc, 6, 6));
    printf("SetPixel outside clip: %08lx\n", (unsigned long)SetPixel(dc, 6, 6, RGB(1, 2, 3)));
    printf("SetPixel inside clip: %08lx\n", (unsigned long)SetPixel(dc, 0, 0, RGB(1, 2, 3)));
    RECT box;
    printf("GetClipBox -> %d %ld %ld %ld %ld\n", GetClipBox(dc, &box), box.left, box.top, box.right,
           box.bottom);
    SelectClipRgn(dc, nullptr);

    // Diagonal lines.
    HDC d2 = make_dc(12, 10, &bmp);
    struct {
        int x0, y0, x1, y1;
    } lines[] = {{0, 0, 5, 2}, {5, 4, 0, 2}, {0, 9, 3, 6}, {11, 0, 7, 9}, {6, 6, 6, 6}};
    for (auto& l : lines) {
        MoveToEx(d2, l.x0, l.y0, nullptr);
        LineTo(d2, l.x1, l.y1);
    }
    dump(d2, 12, 10, "lines (0,0)-(5,2) (5,4)-(0,2) (0,9)-(3,6) (11,0)-(7,9) (6,6)-(6,6)");
    POINT cp;
    GetCurrentPositionEx(d2, &cp);
    printf("current pos %ld %ld\n", cp.x, cp.y);

    // Rectangle: outline by pen, inside by brush, right/bottom exclusive.
    HDC d3 = make_dc(12, 10, &bmp);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ oldb = SelectObject(d3, blue);
    printf("Rectangle -> %d\n", Rectangle(d3, 1, 1, 7, 6));
    printf("Rectangle inverted -> %d\n", Rectangle(d3, 11, 9, 8, 7));
    dump(d3, 12, 10, "Rectangle(1,1,7,6) and Rectangle(11,9,8,7)");

    // Delete selected objects.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ oldp = SelectObject(d3, pen);
    printf("old pen is stock black: %d\n", oldp == GetStockObject(BLACK_PEN));
    printf("old brush is stock white: %d\n", oldb == GetStockObject(WHITE_BRUSH));
    printf("DeleteObject selected pen -> %d, type after %lu\n", DeleteObject(pen),
           GetObjectType(pen));
    printf("DeleteObject selected brush -> %d, type after %lu\n", DeleteObject(blue),
           GetObjectType(blue));
    HFONT font = CreateFontA(14, 8, 0, 0, 700, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, FF_SWISS,
                             "MS Sans Serif");
    HGDIOBJ oldf = SelectObject(d3, font);
    printf("old font is SYSTEM_FONT: %d\n", oldf == GetStockObject(SYSTEM_FONT));
    printf("DeleteObject selected font -> %d, type after %lu\n", DeleteObject(font),
           GetObjectType(font));
    printf("current pen still the deleted one: %d\n", GetCurrentObject(d3, OBJ_PEN) == pen);
    SelectObject(d3, oldp);
    printf("after deselect type of pen %lu, DeleteObject -> %d\n", GetObjectType(pen),
           DeleteObject(pen));
    printf("DeleteObject again -> %d\n", DeleteObject(pen));
    printf("DeleteObject stock -> %d, type %lu\n", DeleteObject(GetStockObject(BLACK_PEN)),
           GetObjectType(GetStockObject(BLACK_PEN)));
    printf("DeleteObject bogus -> %d\n", DeleteObject((HGDIOBJ)0x12345));
    printf("SelectObject bogus -> %p\n", SelectObject(d3, (HGDIOBJ)0x12345));
    printf("SelectObject deleted -> %p\n", SelectObject(d3, pen));
    printf("DeleteObject null -> %d\n", DeleteObject(nullptr));
    printf("initial bk mode %d, bk %06lx, text %06lx\n", GetBkMode(d2), GetBkColor(d2),
           GetTextColor(d2));
    printf("SetBkMode(5) -> %d, mode now %d\n", SetBkMode(d2, 5), GetBkMode(d2));
    printf("SetBkMode(bogus dc) -> %d; SetTextColor(bogus) -> %08lx\n", SetBkMode((HDC)0x999, 1),
           SetTextColor((HDC)0x999, 0));
    printf("GetPixel(bogus dc) -> %08lx\n", GetPixel((HDC)0x999, 0, 0));
    printf("CreatePen(PS_NULL) is stock NULL_PEN: %d\n",
           CreatePen(PS_NULL, 1, 0) == GetStockObject(NULL_PEN));
    printf("SaveDC %d, SaveDC %d\n", SaveDC(d2), SaveDC(d2));
    printf("RestoreDC(-1) %d, RestoreDC(5) %d, RestoreDC(1) %d, RestoreDC(1) again %d\n",
           RestoreDC(d2, -1), RestoreDC(d2, 5), RestoreDC(d2, 1), RestoreDC(d2, 1));
    return 0;
}
