#include "skin/CaptionBar.h"

#include "skin/CaptionBarLayout.h"
#include "skin/SkinDialog.h"
#include "skin/SkinScheme.h"

// Shadow frame, light frame inside it, then the darkShadow fill over the light frame's
// top and left lines, leaving the button strip free; the caption only on horizontal
// bars, in two copies, not clipped: a long caption runs on under the buttons.
void CCaptionBar::OnPaint() {
    CPaintDC dc(this);
    const SKINSCHEME& scheme = SkinGetScheme(m_nScheme);

    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();

    CBrush brShadow;
    CBrush brLight;
    brShadow.CreateSolidBrush(scheme.shadow);
    brLight.CreateSolidBrush(scheme.light);

    dc.FrameRect(&rc, &brShadow);
    rc.left += 1;
    rc.top += 1;
    dc.FrameRect(&rc, &brLight);

    const CRect rcFill(CaptionBarFillRect(m_nStyle, w, h, GetButtonCount()));
    if (rcFill.left < rcFill.right && rcFill.top < rcFill.bottom)
        dc.FillSolidRect(&rcFill, scheme.darkShadow);

    CSkinDialog* pDialog = GetDialog();
    if (CaptionBarIsHorizontal(m_nStyle) && pDialog != NULL) {
        CFont font;
        font.CreateFont(14, 8, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS,
                        "MS Sans Serif");
        CFont* pOldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);

        const CString strCaption = pDialog->GetCaption();
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(3, 3, strCaption);
        dc.SetTextColor(scheme.light);
        dc.TextOut(2, 2, strCaption);

        dc.SelectObject(pOldFont);
        font.DeleteObject();
    }
    // The brushes go before the paint context ends the paint.
}
