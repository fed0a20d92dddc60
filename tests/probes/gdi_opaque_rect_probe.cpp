// Probe: ExtTextOut(ETO_OPAQUE) with an inverted rectangle (FillSolidRect of a shrunk
// caption bar can ask for one). Run with wine-probe.
#include <windows.h>
#include <cstdio>

int main() {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 12, 6);
    ReleaseDC(nullptr, screen);
    SelectObject(dc, bmp);
    RECT all = {0, 0, 12, 6};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetBkColor(dc, RGB(255, 0, 0));
    RECT inv = {8, 5, 2, 1};
    printf("ExtTextOut inverted -> %d\n", ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &inv, "", 0, nullptr));
    RECT half = {8, 1, 2, 5};
    SetBkColor(dc, RGB(0, 0, 255));
    printf("ExtTextOut inverted x only -> %d\n",
           ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &half, "", 0, nullptr));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 12; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            putchar(c == 0xFFFFFF         ? '.'
                    : c == RGB(255, 0, 0) ? 'R'
                    : c == RGB(0, 0, 255) ? 'B'
                                          : '?');
        }
        putchar('\n');
    }
    return 0;
}
