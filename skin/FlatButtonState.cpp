#include "skin/FlatButton.h"

void CFlatButton::ReportState(CStateReport& report) const {
    report.Text("class", "CFlatButton");
    ReportButtonState(report);
}

void CFlatButton::ReportButtonState(CStateReport& report) const {
    report.BeginList("style");
    if (m_bHover) report.Item("FBS_HOVER");
    if (m_bToggle) report.Item("FBS_TOGGLE");
    if (m_bStillText) report.Item("FBS_STILLTEXT");
    report.EndList();
    // The kit's own disabled state: the window itself stays enabled.
    report.Flag("enabled", !m_bDisabled);
    report.Flag("checked", m_bChecked != 0);
    report.Flag("pressed", m_bPressed != 0);
    report.Flag("tracking", m_bTracking != 0);
    // The hovering state: a hover button holding the capture without a press.
    report.Flag("hovered", m_bHover && !m_bTracking && m_hWnd != NULL && ::GetCapture() == m_hWnd);
    report.Number("scheme", m_nScheme);
}
