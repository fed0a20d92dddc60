// The painted border and sizing frame of a skinned dialog, drawn into any device context
// so that the dialog's OnPaint and the tests share one painter.
#pragma once

#include "afx/afxwin.h"

// Raised one-pixel border of a w x h client area in scheme nScheme and, when bSizable,
// the sunken inner frame and the sixteen notch lines. Leaves the DC's pen as it found it.
void PaintSkinFrame(CDC* pDC, int w, int h, int nScheme, BOOL bSizable);
