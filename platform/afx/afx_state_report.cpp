#include "afx/afx_state_report.h"

#include "afx/afx_wnd.h"

// A plain window keeps nothing beyond what the window system reports.
void CWnd::ReportState(CStateReport&) const {}
