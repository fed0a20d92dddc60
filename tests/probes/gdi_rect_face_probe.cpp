// Probe: Rectangle with the null pen, FrameRect one pixel high, and GetTextFace's return
// values. Run with wine-probe.
#include <windows.h>
#include <cstdio>

int main() {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 10, 6);
    ReleaseDC(nullptr, screen);
    SelectObject(dc, bmp);
    RECT all = {0, 0, 10, 6};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 1, 1, 5, 4);
    RECT thin = {6, 3, 9, 4};
    FrameRect(dc, &thin, (HBRUSH)GetStockObject(BLACK_BRUSH));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x)
            putchar(GetPixel(dc, x, y) == 0 ? '#' : '.');
        putchar('\n');
    }
    char name[64];
    int needed = GetTextFaceA(dc, 0, nullptr);
    int copied = GetTextFaceA(dc, sizeof name, name);
    char small[3] = {'x', 'x', 'x'};
    int cut = GetTextFaceA(dc, 3, small);
    printf("face '%s' needed %d copied %d cut %d '%s'\n", name, needed, copied, cut, small);
    return 0;
}
