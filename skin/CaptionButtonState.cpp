#include "skin/CaptionButton.h"

#include "skin/CaptionButtonKind.h"

void CCaptionButton::ReportState(CStateReport& report) const {
    report.Text("class", "CCaptionButton");
    if (LPCTSTR lpszKind = CaptionButtonKind(UINT(::GetDlgCtrlID(m_hWnd))))
        report.Text("kind", lpszKind);
    ReportButtonState(report);
}
