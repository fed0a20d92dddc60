#include "skin/CaptionBarLayout.h"

static RECT MakeRect(int left, int top, int right, int bottom) {
    RECT rc;
    rc.left = left;
    rc.top = top;
    rc.right = right;
    rc.bottom = bottom;
    return rc;
}

CAPTIONMARGINS CaptionBarMargins(bool bSizable) {
    // The bar lies inside the sizing frame's inner line, or else inside the border. The
    // top and bottom bars of a sizable dialog end one pixel further from the right edge
    // than from the left.
    const int m = bSizable ? FRAME_INSET : SKIN_BORDER;
    return CAPTIONMARGINS{m, 2 * m + (bSizable ? 1 : 0), m + CAPTION_BAR_THICKNESS, 2 * m};
}

bool CaptionBarIsHorizontal(UINT nStyle) {
    return (nStyle & (CBS_TOP | CBS_BOTTOM)) != 0;
}

RECT CaptionBarRect(UINT nStyle, bool bSizable, int W, int H) {
    const CAPTIONMARGINS mg = CaptionBarMargins(bSizable);
    const int t = CAPTION_BAR_THICKNESS;
    if (nStyle & CBS_TOP) return MakeRect(mg.m, mg.m, mg.m + W - mg.dw, mg.m + t);
    if (nStyle & CBS_BOTTOM) return MakeRect(mg.m, H - mg.f, mg.m + W - mg.dw, H - mg.f + t);
    if (nStyle & CBS_LEFT) return MakeRect(mg.m, mg.m, mg.m + t, mg.m + H - mg.dh);
    if (nStyle & CBS_RIGHT) return MakeRect(W - mg.f, mg.m, W - mg.f + t, mg.m + H - mg.dh);
    return MakeRect(0, 0, W, H);
}

RECT CaptionButtonCell(UINT nStyle, int w, int k) {
    const int step = CAPTION_CELL_SIZE * k;
    if (CaptionBarIsHorizontal(nStyle))
        return MakeRect(w - SKIN_BORDER - CAPTION_CELL_SIZE - step, SKIN_BORDER,
                        w - SKIN_BORDER - step, SKIN_BORDER + CAPTION_CELL_SIZE);
    return MakeRect(SKIN_BORDER, SKIN_BORDER + step, w - SKIN_BORDER,
                    SKIN_BORDER + CAPTION_CELL_SIZE + step);
}

bool CaptionButtonsMoved(UINT nStyle, const RECT& rcOld, const RECT& rcNew) {
    // The bits are tested one by one, not by edge priority: a bar with both top and
    // bottom bits lies on the top edge yet counts its buttons moved at every layout.
    const bool bRightMoved = rcNew.right != rcOld.right;
    return ((nStyle & CBS_RIGHT) && bRightMoved) || ((nStyle & CBS_TOP) && bRightMoved) ||
           (nStyle & CBS_BOTTOM);
}

bool CaptionBarUncovered(UINT nStyle, const RECT& rcOld, const RECT& rcNew, int nButtons,
                         RECT* pRect) {
    const int w = rcNew.right - rcNew.left;
    const int h = rcNew.bottom - rcNew.top;
    const int strip = CAPTION_CELL_SIZE * nButtons;
    // The old far edges, in the bar's new client coordinates.
    const int oR = rcOld.right - rcNew.left;
    const int oB = rcOld.bottom - rcNew.top;

    // A wider horizontal bar: from the old end of the fill to its new end.
    const auto widened = [&]() {
        if (w <= oR) return false;
        *pRect = MakeRect(oR - strip, 0, w - strip, h);
        return true;
    };
    // A taller vertical bar: the new part at its bottom.
    const auto lengthened = [&]() {
        if (h <= oB) return false;
        *pRect = MakeRect(0, oB, w, h);
        return true;
    };

    if (nStyle & CBS_TOP) return widened();
    if (nStyle & CBS_BOTTOM) {
        if (rcNew.bottom != rcOld.bottom) {
            *pRect = MakeRect(0, 0, w - strip, h);
            return true;
        }
        return widened();
    }
    if (nStyle & CBS_RIGHT) {
        if (rcNew.right != rcOld.right) {
            *pRect = MakeRect(0, 0, w, h);
            return true;
        }
        return lengthened();
    }
    return lengthened();
}

RECT CaptionBarEndLine(UINT nStyle, int w, int h) {
    if (CaptionBarIsHorizontal(nStyle)) return MakeRect(w - 1, 0, w, h);
    return MakeRect(0, h - 1, w, h);
}

RECT CaptionBarFillRect(UINT nStyle, int w, int h, int nButtons) {
    const int strip = CAPTION_CELL_SIZE * nButtons;
    const int b = SKIN_BORDER;
    if (CaptionBarIsHorizontal(nStyle)) return MakeRect(b, b, w - strip, h - b);
    return MakeRect(b, b + strip, w - b, h - b);
}
