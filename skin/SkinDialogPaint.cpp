#include "skin/SkinDialog.h"

#include "skin/SkinFramePaint.h"

void CSkinDialog::OnPaint() {
    // The background is already filled with the face brush (OnCtlColor).
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    PaintSkinFrame(&dc, rc.right, rc.bottom, m_nScheme, m_bSizable);
}
