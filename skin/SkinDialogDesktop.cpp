// CSkinDialog after the desktop changed under it: a new screen size, a monitor gone, a
// panel that came or went. Windows resizes only the windows it maximised itself (those
// with WS_MAXIMIZE); the kit maximises by moving its pop-up, so it follows the new work
// area on its own, as a Windows program does by answering these broadcasts.
#include "skin/SkinDialog.h"

#include "skin/CaptionBar.h"
#include "skin/MonitorWorkArea.h"

namespace {

// rc moved, not sized, to lie inside rcArea as far as it fits; when it is too big its
// top-left corner stays inside.
CRect KeepInside(CRect rc, const CRect& rcArea) {
    int dx = 0, dy = 0;
    if (rc.right > rcArea.right) dx = rcArea.right - rc.right;
    if (rc.left + dx < rcArea.left) dx = rcArea.left - rc.left;
    if (rc.bottom > rcArea.bottom) dy = rcArea.bottom - rc.bottom;
    if (rc.top + dy < rcArea.top) dy = rcArea.top - rc.top;
    rc.OffsetRect(dx, dy);
    return rc;
}

} // namespace

LRESULT CSkinDialog::OnMoveMessage(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    LRESULT lResult = Default();
    // A desktop that took the size of the kit's maximise but refused its move (weston)
    // leaves the window where it was, hanging off the work area: cut it to what fits.
    if (!m_bSizingSelf && m_bMaximized && HasCaptionBarWindow()) FitMaximizedToWorkArea();
    return lResult;
}

LRESULT CSkinDialog::OnDisplayChange(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    FitToDesktop(TRUE);
    return Default();
}

LRESULT CSkinDialog::OnSettingChange(WPARAM wParam, LPARAM /*lParam*/) {
    if (wParam == SPI_SETWORKAREA) FitToDesktop(FALSE);
    return Default();
}

void CSkinDialog::FitToDesktop(BOOL bDisplayChanged) {
    if (IsIconic()) return;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CRect rcWork = GetWorkAreaOf(m_hWnd);
    if (m_bMaximized) {
        // The place to restore to may have left the screen with its monitor.
        if (bDisplayChanged && !m_rcRestore.IsRectEmpty())
            m_rcRestore = KeepInside(m_rcRestore, GetWorkAreaAt(m_rcRestore.TopLeft()));
        if (::EqualRect(&rcWindow, &rcWork)) return;
        MoveSelf(rcWork);
        if (HasCaptionBarWindow()) m_pCaptionBar->RecalcLayout(TRUE);
        InvalidateRect(NULL, TRUE);
        return;
    }
    // A panel that comes over a window is the desktop's to settle; a screen that shrank
    // may have left the window off it altogether.
    if (!bDisplayChanged) return;
    CRect rcInside = KeepInside(rcWindow, rcWork);
    if (!::EqualRect(&rcInside, &rcWindow))
        SetWindowPos(NULL, rcInside.left, rcInside.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CSkinDialog::FitMaximizedToWorkArea() {
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CRect rcWork = GetWorkAreaOf(m_hWnd);
    CRect rcFit;
    if (!rcFit.IntersectRect(&rcWindow, &rcWork) || ::EqualRect(&rcFit, &rcWindow)) return FALSE;
    MoveSelf(rcFit);
    if (HasCaptionBarWindow()) m_pCaptionBar->RecalcLayout(TRUE);
    InvalidateRect(NULL, TRUE);
    return TRUE;
}
