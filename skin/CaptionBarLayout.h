// Geometry of the caption bar: where the bar lies on its dialog, where its button cells
// are, what a layout counts as moved and what it must repaint. Plain values in and out,
// shared by the bar's layout, creation and painting, and by the tests.
#pragma once

#include "afx/afxwin.h"
#include "skin/CaptionBarStyle.h"
#include "skin/SkinMetrics.h"

#define CAPTION_BUTTON_SLOTS 5 // close, maximise, minimise, pin, top-most

// Distances of the bar from the dialog's edges; a sizing frame pushes the bar inwards.
struct CAPTIONMARGINS {
    int m;  // from the left edge (top, bottom, left bars) and the top edge (top, left, right)
    int dw; // a top or bottom bar is W - dw wide
    int f;  // a bottom bar starts at H - f, a right bar at W - f
    int dh; // a left or right bar is H - dh high
};

CAPTIONMARGINS CaptionBarMargins(bool bSizable);

// Top and bottom bars are horizontal; left, right and edgeless bars are vertical.
bool CaptionBarIsHorizontal(UINT nStyle);

// The bar's window rectangle in the dialog's client coordinates, for a client area of
// W by H. Without an edge bit the bar covers the whole client area.
RECT CaptionBarRect(UINT nStyle, bool bSizable, int W, int H);

// Cell k (0 for the first existing button in button order) in the bar's client
// coordinates, for a bar w pixels wide: leftwards from the right end of a horizontal
// bar, downwards from the top of any other, each as wide as the bar less 2 there.
RECT CaptionButtonCell(UINT nStyle, int w, int k);

// Whether a layout with redraw counts the buttons as moved, from the bar's old and new
// rectangles in the dialog's client coordinates. A bottom bar always counts them moved;
// a left bar never does.
bool CaptionButtonsMoved(UINT nStyle, const RECT& rcOld, const RECT& rcNew);

// The part of the bar, in its new client coordinates, that a layout from rcOld to rcNew
// has uncovered and must repaint with nButtons buttons at its end. Returns false when
// nothing needs repainting.
bool CaptionBarUncovered(UINT nStyle, const RECT& rcOld, const RECT& rcNew, int nButtons,
                         RECT* pRect);

// The bar's far end line, in its client coordinates: the last column of a horizontal bar,
// the last row of a vertical one. The bar moves without repainting, so after a large step
// that line can land on pixels that no button move, no uncovered part and no dialog strip
// repaints (a sizable dialog's horizontal bar ends one column short of the dialog's right
// strip); a layout that changed the bar repaints it.
RECT CaptionBarEndLine(UINT nStyle, int w, int h);

// The darkShadow fill of a bar w by h with nButtons buttons: it leaves the button strip
// free. May come out empty (or inverted) on a bar too small for its buttons.
RECT CaptionBarFillRect(UINT nStyle, int w, int h, int nButtons);
