// Where a flat or caption button draws the two copies of its caption. Painting and the
// tests share these, so the origin rule lives in one place.
#pragma once

#include "afx/afxwin.h"

// Origin of a flat button's caption in a cx x cy client area with nChars characters. The
// text is never measured: the estimate assumes 8 pixels a character and centres on that,
// and a negative estimate falls back to 12 (an estimate of exactly 0 stays 0).
inline POINT FlatButtonTextOrigin(int cx, int cy, int nChars) {
    POINT pt;
    pt.x = cx / 2 - 4 * nChars - 8;
    if (pt.x < 0) pt.x = 12;
    pt.y = cy / 2 - 8;
    return pt;
}

// A caption button's glyph sits at a fixed spot near its top-left corner.
inline POINT CaptionButtonTextOrigin() {
    POINT pt;
    pt.x = 2;
    pt.y = 1;
    return pt;
}

// The top-left corners of the caption's shadow copy and black main copy. Sunken, the
// shadow moves one pixel right and down, and so does the main copy unless the text is
// still.
struct BUTTONCAPTIONPOS {
    POINT ptShadow;
    POINT ptMain;
};

inline BUTTONCAPTIONPOS ButtonCaptionPos(POINT ptOrigin, bool bSunken, bool bStillText) {
    int nShadow = bSunken ? 2 : 1;
    int nMain = (bSunken && !bStillText) ? 1 : 0;
    BUTTONCAPTIONPOS pos;
    pos.ptShadow.x = ptOrigin.x + nShadow;
    pos.ptShadow.y = ptOrigin.y + nShadow;
    pos.ptMain.x = ptOrigin.x + nMain;
    pos.ptMain.y = ptOrigin.y + nMain;
    return pos;
}
