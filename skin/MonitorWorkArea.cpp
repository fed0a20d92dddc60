#include "skin/MonitorWorkArea.h"

namespace {

CRect WorkAreaOfMonitor(HMONITOR hMonitor) {
    MONITORINFO mi;
    mi.cbSize = sizeof(mi);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi)) return CRect(mi.rcWork);
    CRect rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    return rcWork;
}

} // namespace

CRect GetWorkAreaAt(POINT pt) {
    return WorkAreaOfMonitor(::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST));
}

CRect GetWorkAreaOf(HWND hWnd) {
    return WorkAreaOfMonitor(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST));
}
