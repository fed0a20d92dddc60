// Frame sizing: the dialog's mouse handling of its own client area.
//
// state     event                               action
// idle      press in a frame zone (sizable)     capture, direction + grab, -> dragging
// idle      press elsewhere / not sizable       capture only
// any       double-click                        capture; sizable: -> dragging with the
//                                               first press's direction and grab
// dragging  move (not maximised, bar unlocked)  drag step: move the edges
// idle      move (sizable, unlocked, not max.)  pointer shape of the zone
// any       release                             give back our capture, -> idle
#include "skin/SkinDialog.h"

#include "skin/CaptionBar.h"
#include "skin/FrameZones.h"
#include "skin/WorkAreaPointer.h"

void CSkinDialog::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    CRect rc;
    GetClientRect(&rc);
    SetCapture();
    if (!m_bSizable) return;

    m_nSizeDir = 0;
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    m_ptGrab = pt;

    // The zone comes from the message's point, the grab from the pointer's position.
    FRAMEZONE zone = FrameZoneAt(point.x, point.y, rc.Width(), rc.Height());
    if (zone == FZ_INTERIOR) return;
    m_nSizeDir = FrameZoneSizeDir(zone);
    m_bSizing = 1;
    // Right and bottom grabs are counted inwards from their edge.
    if (m_nSizeDir & SIZE_RIGHT) m_ptGrab.x = rc.Width() - pt.x;
    if (m_nSizeDir & SIZE_BOTTOM) m_ptGrab.y = rc.Height() - pt.y;
}

void CSkinDialog::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
    if (GetCapture() == this) ::ReleaseCapture();
    m_bSizing = 0;
}

void CSkinDialog::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) {
    // The platform reports the second press of a double-click as this message: carry on
    // with the drag the first press started.
    SetCapture();
    if (m_bSizable) m_bSizing = 1;
}

void CSkinDialog::OnMouseMove(UINT /*nFlags*/, CPoint point) {
    // Hold the pointer inside the work area; its right column and bottom row count.
    CPoint pt = point;
    ClientToScreen(&pt);
    pt = HoldPointerOnWorkArea(pt);
    ScreenToClient(&pt);

    if (m_bMaximized || (m_pCaptionBar != NULL && m_pCaptionBar->IsLocked())) return;

    CRect rc;
    GetClientRect(&rc);
    if (m_bSizing) {
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        ApplySize(FrameDragRect(rcWindow, rc.Width(), rc.Height(), m_nSizeDir, m_ptGrab, pt,
                                FrameMinSize(GetCaptionStyle())));
        return;
    }
    if (m_bSizable) {
        FRAMEZONE zone = FrameZoneAt(pt.x, pt.y, rc.Width(), rc.Height());
        ::SetCursor(::LoadCursor(NULL, MAKEINTRESOURCE(FrameZoneCursorId(zone))));
    }
}

void CSkinDialog::ApplySize(CRect rcWindow) {
    CRect rcOld;
    GetClientRect(&rcOld);

    // In the present client coordinates the minimum holds the bottom and right edges far
    // enough from the top-left corner; the drag step already held the top and left.
    UINT nCaptionStyle = GetCaptionStyle();
    ScreenToClient(&rcWindow);
    rcWindow = FrameClampSize(rcWindow, FrameMinSize(nCaptionStyle));
    ClientToScreen(&rcWindow);
    MoveWindow(rcWindow.left, rcWindow.top, rcWindow.Width(), rcWindow.Height(), TRUE);
    ScreenToClient(&rcWindow);

    if (HasCaptionBarWindow()) m_pCaptionBar->RecalcLayout(TRUE);

    // The top and left stay at 0 and are covered by the move's own repaint; only the
    // bottom and right frame lines, their notches and a bottom or right bar's old place
    // need painting again, at once so the frame follows the pointer.
    RECT strips[FRAME_MAX_STRIPS];
    int n = GetFrameRepaintStrips(rcOld.Width(), rcOld.Height(), rcWindow.right, rcWindow.bottom,
                                  nCaptionStyle, strips);
    for (int i = 0; i < n; i++)
        RedrawWindow(&strips[i], NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
