#include "afx/afx_dialog.h"

#include "afx/afx_app.h"
#include "afx/afx_ddx.h"
#include "afx/afx_internal.h"

CDialog::CDialog() : m_lpDialogTemplate(NULL), m_pParentWnd(NULL), m_hWndOwnerDisabled(NULL) {}

CDialog::~CDialog() {}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOKCommand)
ON_COMMAND(IDCANCEL, OnCancelCommand)
END_MESSAGE_MAP()

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                                void* /*lpDialogInit*/) {
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != NULL;
}

HWND CDialog::PreModal() {
    if (m_pParentWnd != NULL) return m_pParentWnd->m_hWnd;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && pMainWnd != this) return pMainWnd->m_hWnd;
    return NULL;
}

// Windows enables the owner before the dialog disappears, so activation goes back to
// the owner and not to some other application.
void CDialog::ReenableOwner() {
    if (m_hWndOwnerDisabled != NULL) {
        ::EnableWindow(m_hWndOwnerDisabled, TRUE);
        m_hWndOwnerDisabled = NULL;
    }
}

INT_PTR CDialog::DoModal() {
    if (m_lpDialogTemplate == NULL || m_hWnd != NULL) return -1;
    HWND hWndOwner = PreModal();
    m_hWndOwnerDisabled = NULL;
    if (hWndOwner != NULL && ::IsWindowEnabled(hWndOwner)) {
        ::EnableWindow(hWndOwner, FALSE);
        m_hWndOwnerDisabled = hWndOwner;
    }

    m_nModalResult = -1;
    m_bContinueModal = TRUE;
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(AfxGetInstanceHandle(), m_lpDialogTemplate, hWndOwner,
                                            &AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (hWnd == NULL) {
        m_bContinueModal = FALSE;
        ReenableOwner();
        return -1;
    }

    if (m_bContinueModal && m_hWnd != NULL) {
        if (!(GetStyle() & WS_VISIBLE)) ShowWindow(SW_SHOWNORMAL);
        RunModalLoop();
    }

    ReenableOwner();
    if (m_hWnd != NULL) {
        SetWindowPos(NULL, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        if (hWndOwner != NULL && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndOwner);
        DestroyWindow();
    }
    return m_nModalResult;
}

// The system's EndDialog already enables the owner and then hides the dialog (seen on
// Wine, for an owner disabled by anyone); ours covers a dialog whose window is gone.
void CDialog::EndDialog(int nResult) {
    if (m_hWnd != NULL) ::EndDialog(m_hWnd, nResult);
    ReenableOwner();
    EndModalLoop(nResult);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    const UINT m = pMsg->message;
    const bool input =
        (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST);
    if (!input || m_hWnd == NULL) return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

// The members fill the controls before the dialog shows; OK takes them back and ends
// the dialog only when every value was accepted.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}
void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// WM_INITDIALOG reaches this procedure through the window's previous (dialog class)
// procedure, after the message map had its turn.
INT_PTR CALLBACK CDialog::AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    CDialog* pDlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    return pDlg != nullptr ? pDlg->OnInitDialog() : TRUE;
}
