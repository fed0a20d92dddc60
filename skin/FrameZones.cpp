#include "skin/FrameZones.h"

#include "skin/CaptionBarStyle.h"
#include "skin/SkinMetrics.h"

FRAMEZONE FrameZoneAt(int x, int y, int w, int h) {
    // Tested in this order; the first band that holds the point decides. The far corner
    // parts of the top and bottom bands are one pixel shorter than the others.
    const int c = FRAME_CORNER;
    const bool bNearX = x<c, bFarX = x> w - c;
    const bool bNearY = y < c, bFarY = y >= h - c;
    if (y >= h - FRAME_BAND_FAR) return bNearX ? FZ_BOTTOMLEFT : bFarX ? FZ_BOTTOMRIGHT : FZ_BOTTOM;
    if (y < FRAME_BAND_NEAR) return bNearX ? FZ_TOPLEFT : bFarX ? FZ_TOPRIGHT : FZ_TOP;
    if (x >= w - FRAME_BAND_FAR) return bNearY ? FZ_TOPRIGHT : bFarY ? FZ_BOTTOMRIGHT : FZ_RIGHT;
    if (x < FRAME_BAND_NEAR) return bNearY ? FZ_TOPLEFT : bFarY ? FZ_BOTTOMLEFT : FZ_LEFT;
    return FZ_INTERIOR;
}

namespace {

struct ZONEINFO {
    int nSizeDir;
    int nCursorId;
};

// Indexed by FRAMEZONE.
const ZONEINFO s_Zones[] = {
    {0, 32512},                        // interior: IDC_ARROW
    {SIZE_TOP, 32645},                 // IDC_SIZENS
    {SIZE_BOTTOM, 32645},              // IDC_SIZENS
    {SIZE_LEFT, 32644},                // IDC_SIZEWE
    {SIZE_RIGHT, 32644},               // IDC_SIZEWE
    {SIZE_TOP | SIZE_LEFT, 32642},     // IDC_SIZENWSE
    {SIZE_TOP | SIZE_RIGHT, 32643},    // IDC_SIZENESW
    {SIZE_BOTTOM | SIZE_LEFT, 32643},  // IDC_SIZENESW
    {SIZE_BOTTOM | SIZE_RIGHT, 32642}, // IDC_SIZENWSE
};

// Notch coordinates: a negative value counts back from the client width or height.
struct NOTCHENDS {
    signed char x1, y1, x2, y2;
};

// Light lines; each darkShadow line lies one pixel left of or above its light line.
const NOTCHENDS s_LightNotches[8] = {
    {20, 1, 20, 5},     // top edge, near the top-left corner
    {1, 20, 5, 20},     // left edge, near the top-left corner
    {20, -1, 20, -6},   // bottom edge, near the bottom-left corner
    {1, -20, 5, -20},   // left edge, near the bottom-left corner
    {-20, 1, -20, 5},   // top edge, near the top-right corner
    {-1, 20, -6, 20},   // right edge, near the top-right corner
    {-6, -20, -1, -20}, // right edge, near the bottom-right corner
    {-20, -6, -20, -1}, // bottom edge, near the bottom-right corner
};
const NOTCHENDS s_DarkNotches[8] = {
    {19, 1, 19, 5},   {1, 19, 5, 19},   {19, -1, 19, -6},   {1, -21, 5, -21},
    {-21, 1, -21, 5}, {-1, 19, -6, 19}, {-6, -21, -1, -21}, {-21, -6, -21, -1},
};

int Resolve(int v, int extent) {
    return v < 0 ? extent + v : v;
}

RECT MakeRect(int l, int t, int r, int b) {
    RECT rc = {l, t, r, b};
    return rc;
}

} // namespace

int FrameZoneSizeDir(FRAMEZONE zone) {
    return s_Zones[zone].nSizeDir;
}

int FrameZoneCursorId(FRAMEZONE zone) {
    return s_Zones[zone].nCursorId;
}

SIZE FrameMinSize(UINT nCaptionStyle) {
    SIZE size;
    const bool bHorizontal = (nCaptionStyle & (CBS_TOP | CBS_BOTTOM)) != 0;
    size.cx = bHorizontal ? FRAME_MIN_ALONG_BAR : FRAME_MIN_ACROSS_BAR;
    size.cy = bHorizontal ? FRAME_MIN_ACROSS_BAR : FRAME_MIN_ALONG_BAR;
    return size;
}

void GetFrameNotchLines(int w, int h, NOTCHLINE lines[FRAME_NOTCH_LINES]) {
    for (int i = 0; i < FRAME_NOTCH_LINES; i++) {
        const NOTCHENDS& s = i < 8 ? s_LightNotches[i] : s_DarkNotches[i - 8];
        lines[i].x1 = Resolve(s.x1, w);
        lines[i].y1 = Resolve(s.y1, h);
        lines[i].x2 = Resolve(s.x2, w);
        lines[i].y2 = Resolve(s.y2, h);
        lines[i].bDark = i >= 8;
    }
}

RECT FrameDragRect(RECT rc, int cw, int ch, int nSizeDir, POINT ptGrab, POINT pt, SIZE minSize) {
    if (nSizeDir & SIZE_TOP) {
        int dy = pt.y - ptGrab.y;
        rc.top = ch - dy > minSize.cy ? rc.top + dy : rc.bottom - minSize.cy;
    }
    if (nSizeDir & SIZE_BOTTOM) rc.bottom += ptGrab.y + pt.y - ch;
    if (nSizeDir & SIZE_LEFT) {
        int dx = pt.x - ptGrab.x;
        rc.left = cw - dx > minSize.cx ? rc.left + dx : rc.right - minSize.cx;
    }
    if (nSizeDir & SIZE_RIGHT) rc.right += ptGrab.x + pt.x - cw;
    return rc;
}

RECT FrameClampSize(RECT rc, SIZE minSize) {
    if (rc.bottom < minSize.cy) rc.bottom = minSize.cy;
    if (rc.right < minSize.cx) rc.right = minSize.cx;
    return rc;
}

int GetFrameRepaintStrips(int ow, int oh, int nw, int nh, UINT nCaptionStyle,
                          RECT strips[FRAME_MAX_STRIPS]) {
    const int band = FRAME_BAND_FAR;
    const int bar = CAPTION_BAR_STRIP_SHIFT;
    const int notch = FRAME_NOTCH_REACH;
    int n = 0;
    if (nh != oh) {
        // The old and the new bottom frame line, a bottom caption bar's old place, and the
        // notches near both bottom corners.
        int m = oh < nh ? oh : nh;
        strips[n++] = MakeRect(0, m - band, nw, nh);
        if (nCaptionStyle & CBS_BOTTOM) strips[n++] = MakeRect(0, m - band - bar, nw, nh - bar);
        strips[n++] = MakeRect(0, m - notch, FRAME_INSET, nh);
        strips[n++] = MakeRect(nw - band, m - notch, nw, nh);
    }
    if (nw != ow) {
        // The same for the right frame line, a right bar and the notches near both right
        // corners.
        int m = ow < nw ? ow : nw;
        strips[n++] = MakeRect(m - band, 0, nw, nh);
        if (nCaptionStyle & CBS_RIGHT) strips[n++] = MakeRect(m - band - bar, 0, nw - bar, nh);
        strips[n++] = MakeRect(m - notch, 0, nw, FRAME_INSET);
        strips[n++] = MakeRect(m - notch, nh - band, nw, nh);
    }
    return n;
}
