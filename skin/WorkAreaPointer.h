// Holding the pointer on the desktop work area, shared by the caption bar's drag and the
// dialog's mouse handling.
#pragma once

#include "afx/afxwin.h"

// pt (screen) pulled back onto the work area of the monitor under it (or the nearest),
// its right column and bottom row included.
// When pt lay outside, the pointer is moved there, unless it already is: a pointer held
// on the right column or bottom row (outside PtInRect) comes back with every move, and
// warping it onto itself would queue another WM_MOUSEMOVE (Windows and Wine send one
// even then) without end.
POINT HoldPointerOnWorkArea(POINT pt);
