#include "skin/WorkAreaPointer.h"

POINT HoldPointerOnWorkArea(POINT pt) {
    RECT rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    if (::PtInRect(&rcWork, pt)) return pt;
    if (pt.y < rcWork.top) pt.y = rcWork.top;
    if (pt.y > rcWork.bottom) pt.y = rcWork.bottom;
    if (pt.x < rcWork.left) pt.x = rcWork.left;
    if (pt.x > rcWork.right) pt.x = rcWork.right;
    POINT ptCursor;
    ::GetCursorPos(&ptCursor);
    if (ptCursor.x != pt.x || ptCursor.y != pt.y) ::SetCursorPos(pt.x, pt.y);
    return pt;
}
