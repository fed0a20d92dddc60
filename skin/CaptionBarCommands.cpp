// The caption buttons' commands, the double-click and the lock.
//
// State of a bar with pin, top-most and maximise toggles (maximised is the dialog's
// state and the maximise toggle's check at once; the bar changes them together):
//
//   pin   top-most  maximised | lock  z-order   maximise toggle + minimise button
//   off   off       no        | clear normal    enabled
//   off   off       yes       | set   normal    enabled
//   off   on        no        | clear top-most  enabled
//   off   on        yes       | set   top-most  enabled
//   on    on        no        | set   top-most  disabled
//   on    on        yes       | set   top-most  disabled
//
//   event                      allowed in       new state
//   maximise / double-click    unpinned rows    maximised flips, and the lock with it
//   pin on                     unpinned rows    pin + top-most on, lock set, top-most,
//                                               maximise + minimise disabled
//   pin off                    pinned rows      pin + top-most off, lock = maximised,
//                                               normal z-order, both enabled
//   top-most on                unpinned rows    top-most on, top-most z-order
//   top-most off               top-most rows    as pin off
//   minimise                   unpinned rows    dialog minimised, state kept
//
// A bar without some of these buttons follows the same rules minus that button's steps.
// Toggles flip their check before posting their command, so each handler sees the state
// the click has just set.

#include "skin/CaptionBar.h"

#include "skin/CaptionButton.h"
#include "skin/SkinDialog.h"

bool CCaptionBar::IsPinned() const {
    return m_pPinButton != NULL && m_pPinButton->IsChecked();
}

bool CCaptionBar::IsMaximizeChecked() {
    return m_pMaximizeButton != NULL && m_pMaximizeButton->IsChecked();
}

void CCaptionBar::SetDialogTopMost(bool bTopMost) {
    CSkinDialog* pDialog = GetDialog();
    if (pDialog == NULL) return;
    pDialog->SetWindowPos(bTopMost ? &CWnd::wndTopMost : &CWnd::wndNoTopMost, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void CCaptionBar::EnableSizeButtons(bool bEnable) {
    if (m_pMaximizeButton != NULL) m_pMaximizeButton->SetEnabled(bEnable);
    if (m_pMinimizeButton != NULL) m_pMinimizeButton->SetEnabled(bEnable);
}

void CCaptionBar::OnCaptionClose() {
    ::PostMessage(::GetParent(m_hWnd), WM_CLOSE, 0, 0);
}

void CCaptionBar::OnCaptionMaximize() {
    if (IsPinned()) return;
    CSkinDialog* pDialog = GetDialog();
    if (pDialog == NULL) return;
    m_bLocked = !m_bLocked;
    pDialog->SetMaximized(!pDialog->IsMaximized());
}

void CCaptionBar::OnLButtonDblClk(UINT, CPoint) {
    if (IsPinned()) return;
    CSkinDialog* pDialog = GetDialog();
    if (pDialog == NULL) return;
    m_bLocked = !m_bLocked;
    // The toggle follows the double-click; SetChecked posts no command.
    if (m_pMaximizeButton != NULL) m_pMaximizeButton->SetChecked(m_bLocked != 0);
    pDialog->SetMaximized(!pDialog->IsMaximized());
}

void CCaptionBar::OnCaptionMinimize() {
    // A maximised dialog may still be minimised; a pinned one may not.
    if (m_bLocked && !IsMaximizeChecked()) return;
    HWND hWndDialog = ::GetParent(m_hWnd);
    if (hWndDialog != NULL) ::CloseWindow(hWndDialog);
}

// Only the pin toggle sends this command; without one there is no state to follow.
void CCaptionBar::OnCaptionPin() {
    if (m_pPinButton == NULL) return;
    if (m_pPinButton->IsChecked()) {
        if (m_pTopMostButton != NULL) m_pTopMostButton->SetChecked(true);
        m_bLocked = 1;
        SetDialogTopMost(true);
        EnableSizeButtons(false);
    } else {
        if (m_pTopMostButton != NULL) m_pTopMostButton->SetChecked(false);
        m_bLocked = IsMaximizeChecked();
        SetDialogTopMost(false);
        EnableSizeButtons(true);
    }
}

// Switching top-most off releases the pin as well.
void CCaptionBar::OnCaptionTopMost() {
    if (m_pTopMostButton == NULL) return;
    if (m_pTopMostButton->IsChecked()) {
        SetDialogTopMost(true);
        return;
    }
    if (m_pPinButton != NULL) m_pPinButton->SetChecked(false);
    EnableSizeButtons(true);
    m_bLocked = IsMaximizeChecked();
    SetDialogTopMost(false);
}
