// Shared by the GDI probes (run with /work/shared/tools/wine-probe): a white memory DC to
// draw on, and a dump of its pixels as characters.
#pragma once

#include <windows.h>
#include <cstdio>

static HDC make_dc(int w, int h, HBITMAP* bmp = nullptr) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    SelectObject(dc, bitmap);
    if (bmp) *bmp = bitmap;
    RECT r = {0, 0, w, h};
    FillRect(dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
    return dc;
}

// '.' white, '#' black, 'R' red, 'B' blue, '?' anything else.
static void dump(HDC dc, int w, int h, const char* title) {
    printf("%s\n", title);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            putchar(c == 0xFFFFFF         ? '.'
                    : c == 0              ? '#'
                    : c == RGB(255, 0, 0) ? 'R'
                    : c == RGB(0, 0, 255) ? 'B'
                                          : '?');
        }
        putchar('\n');
    }
}
