#include "skin/CaptionBar.h"

#include "skin/CaptionBarLayout.h"
#include "skin/CaptionButton.h"
#include "skin/SkinDialog.h"

// Places the bar on its edge of the dialog's current client area and, with bRedraw, its
// buttons into their cells, repainting at once what the change has moved or uncovered.
void CCaptionBar::RecalcLayout(BOOL bRedraw) {
    CSkinDialog* pDialog = GetDialog();
    if (pDialog == NULL) return;

    CRect rcOld;
    GetWindowRect(&rcOld);
    pDialog->ScreenToClient(&rcOld);

    CRect rcDialog;
    pDialog->GetClientRect(&rcDialog);
    const CRect rcBar(
        CaptionBarRect(m_nStyle, pDialog->IsSizable() != 0, rcDialog.Width(), rcDialog.Height()));
    MoveWindow(rcBar.left, rcBar.top, rcBar.Width(), rcBar.Height(), FALSE);

    CRect rcNew;
    GetWindowRect(&rcNew);
    pDialog->ScreenToClient(&rcNew);

    // A flag passed as a BOOL counts by its low byte.
    if (!LOBYTE(bRedraw)) return;

    CRect rcClient;
    GetClientRect(&rcClient);
    const bool bMoved = CaptionButtonsMoved(m_nStyle, rcOld, rcNew);
    int k = 0;
    for (int i = 0; i < CAPTION_BUTTON_SLOTS; i++) {
        CCaptionButton* pButton = ButtonAt(i);
        if (pButton == NULL) continue;
        const CRect rcCell(CaptionButtonCell(m_nStyle, rcClient.Width(), k++));
        pButton->MoveWindow(&rcCell, bMoved);
        // Repainted before the layout goes on, so the bar's own repaint follows it.
        if (bMoved) pButton->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

    CRect rcUncovered;
    if (CaptionBarUncovered(m_nStyle, rcOld, rcNew, GetButtonCount(), &rcUncovered))
        RedrawWindow(&rcUncovered, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (rcNew != rcOld) {
        CRect rcEnd(CaptionBarEndLine(m_nStyle, rcClient.Width(), rcClient.Height()));
        RedrawWindow(&rcEnd, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}
