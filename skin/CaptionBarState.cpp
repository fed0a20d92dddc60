#include "skin/CaptionBar.h"

#include "skin/CaptionButton.h"
#include "skin/CaptionButtonKind.h"

#include <cstdio>

// The edge the layout puts the bar on: the first of top, bottom, left, right.
static LPCTSTR CaptionBarEdge(UINT nStyle) {
    if (nStyle & CBS_TOP) return "top";
    if (nStyle & CBS_BOTTOM) return "bottom";
    if (nStyle & CBS_LEFT) return "left";
    if (nStyle & CBS_RIGHT) return "right";
    return "none";
}

void CCaptionBar::ReportState(CStateReport& report) const {
    report.Text("class", "CCaptionBar");
    report.Text("edge", CaptionBarEdge(m_nStyle));
    char szStyle[16];
    std::snprintf(szStyle, sizeof szStyle, "0x%03X", m_nStyle);
    report.Text("style", szStyle);
    // The buttons that exist, in button order.
    const CCaptionButton* const apButtons[] = {m_pCloseButton, m_pMaximizeButton, m_pMinimizeButton,
                                               m_pPinButton, m_pTopMostButton};
    report.BeginList("buttons");
    for (int i = 0; i < 5; i++)
        if (apButtons[i] != NULL) report.Item(CaptionButtonKind(ID_CAPTION_CLOSE + i));
    report.EndList();
    report.Flag("locked", m_bLocked != 0);
    report.Flag("pinned", IsPinned());
    report.Flag("dragging", m_hWnd != NULL && ::GetCapture() == m_hWnd);
    report.Number("scheme", m_nScheme);
}
