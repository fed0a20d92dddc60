#include "skin/SkinDialog.h"

#include "skin/CaptionBar.h"

void CSkinDialog::ReportState(CStateReport& report) const {
    report.Text("class", "CSkinDialog");
    report.Number("scheme", m_nScheme);
    report.Text("caption", m_strCaption);
    report.Flag("sizable", m_bSizable != 0);
    report.Flag("pinned", m_pCaptionBar != NULL && m_pCaptionBar->IsPinned());
    report.Flag("topmost", m_hWnd != NULL && (GetExStyle() & WS_EX_TOPMOST) != 0);
    report.Flag("maximized", m_bMaximized != 0);
    report.Flag("sizing", m_bSizing != 0);
}
