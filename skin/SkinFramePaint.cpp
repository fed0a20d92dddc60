#include "skin/SkinFramePaint.h"

#include "skin/FrameZones.h"
#include "skin/SkinMetrics.h"
#include "skin/SkinScheme.h"

void PaintSkinFrame(CDC* pDC, int w, int h, int nScheme, BOOL bSizable) {
    const SKINSCHEME& scheme = SkinGetScheme(nScheme);
    CPen penLight(PS_SOLID, 1, scheme.light);
    CPen penShadow(PS_SOLID, 1, scheme.shadow);
    CPen penDark(PS_SOLID, 1, scheme.darkShadow);

    // Raised outer border. LineTo leaves out its end point, so the bottom-left pixel ends
    // up light and the top-right one shadow.
    CPen* pOldPen = pDC->SelectObject(&penLight);
    pDC->MoveTo(0, h);
    pDC->LineTo(0, 0);
    pDC->LineTo(w - 1, 0);
    pDC->SelectObject(&penShadow);
    pDC->LineTo(w - 1, h - 1);
    pDC->LineTo(0, h - 1);

    if (bSizable) {
        // Sunken inner frame: the edge of the band the user drags.
        const int l = FRAME_INSET, r = w - FRAME_BAND_FAR, b = h - FRAME_BAND_FAR;
        pDC->MoveTo(l, b);
        pDC->LineTo(l, l);
        pDC->LineTo(r, l);
        pDC->SelectObject(&penLight);
        pDC->LineTo(r, b);
        pDC->LineTo(l, b);

        // Notches where the corner parts of the frame zones end.
        NOTCHLINE lines[FRAME_NOTCH_LINES];
        GetFrameNotchLines(w, h, lines);
        for (const NOTCHLINE& line : lines) {
            pDC->SelectObject(line.bDark ? &penDark : &penLight);
            pDC->MoveTo(line.x1, line.y1);
            pDC->LineTo(line.x2, line.y2);
        }
    }

    // Put the old pen back before the three pens are deleted.
    pDC->SelectObject(pOldPen);
}
