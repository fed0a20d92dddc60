#include "skin/WorkAreaPointer.h"

#include "skin/MonitorWorkArea.h"

POINT HoldPointerOnWorkArea(POINT pt) {
    // The monitor under the pointer: the pointer passes from one monitor to the next, and
    // is held off the task bars and docks of each.
    CRect rcWork = GetWorkAreaAt(pt);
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
