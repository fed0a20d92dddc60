// The work area of one monitor: where the kit maximises a window and holds a dragging
// pointer. On a desktop of one monitor it is the desktop work area.
#pragma once

#include "afx/afxwin.h"

// The work area of the monitor under pt, or of the nearest one.
CRect GetWorkAreaAt(POINT pt);
// The work area of the monitor that holds the most of the window, or of the nearest one.
CRect GetWorkAreaOf(HWND hWnd);
