// PatBlt: the raster operations that involve only the brush and the destination.
// Observed under Wine: a negative width or height covers x + w + 1 .. x, the mirrored span
// one pixel further on (FillRect and InvertRect of inverted rectangles show the same).
#include "emu/gdi/span_fill.h"

using namespace emu;
using namespace emu::gdi;

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    Dc* dc = find_dc(hdc);
    if (!dc) return FALSE;
    RECT r{x, y, x + w, y + h};
    if (w < 0) r.left = x + w + 1, r.right = x + 1;
    if (h < 0) r.top = y + h + 1, r.bottom = y + 1;
    r = dc->to_surface(r);
    GdiObject* brush = selected_brush(*dc);
    const bool paints = brush && brush->draws;
    const uint32_t pattern = paints ? pixel_from_colorref(brush->color) : 0;
    switch (rop) {
    case PATCOPY:
        if (paints) fill_rect(*dc, r, pattern);
        return TRUE;
    case PATINVERT:
        if (paints) xor_rect(*dc, r, pattern);
        return TRUE;
    case DSTINVERT:
        xor_rect(*dc, r, 0xFFFFFF);
        return TRUE;
    case BLACKNESS:
        fill_rect(*dc, r, 0x000000);
        return TRUE;
    case WHITENESS:
        fill_rect(*dc, r, 0xFFFFFF);
        return TRUE;
    default: // an operation that needs a source bitmap
        return FALSE;
    }
}
