// CDialog: a modal dialog run from an in-memory template. DoModal disables the owner,
// creates the dialog window, runs a nested message loop until EndDialog, enables the owner
// again, then hides and destroys the window. A plain CDialog ends with IDCANCEL on
// WM_CLOSE: the default dialog processing turns the close into the Cancel command.
#pragma once

#include "afx/afx_wnd.h"

class CDialog : public CWnd {
public:
    CDialog(); // no template yet: attach one with InitModalIndirect
    virtual ~CDialog();

    // The template must stay in place for the whole modal run. lpDialogInit is accepted
    // for compatibility and not used.
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL,
                           void* lpDialogInit = NULL);
    BOOL InitModalIndirect(const void* lpDialogTemplate, CWnd* pParentWnd = NULL,
                           void* lpDialogInit = NULL) {
        return InitModalIndirect(static_cast<LPCDLGTEMPLATE>(lpDialogTemplate), pParentWnd,
                                 lpDialogInit);
    }

    // The owner is the given parent, else the application's main window (unless that is
    // this dialog). Returns the EndDialog result, or -1 if the window could not be
    // created or the loop met WM_QUIT.
    virtual INT_PTR DoModal();
    // Ends the modal run with nResult; safe during OnInitDialog.
    void EndDialog(int nResult);

    // WM_INITDIALOG. TRUE lets the system set the focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK();     // IDOK: EndDialog(IDOK)
    virtual void OnCancel(); // IDCANCEL: EndDialog(IDCANCEL)

    // Keyboard and mouse messages for the dialog or its controls go through the dialog
    // manager (IsDialogMessage): Escape becomes IDCANCEL, Enter the default command (IDOK).
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The dialog procedure of framework dialogs: everything but WM_INITDIALOG is left to
    // the default dialog processing.
    static INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    LPCDLGTEMPLATE m_lpDialogTemplate;
    CWnd* m_pParentWnd;

    HWND m_hWndOwnerDisabled; // the owner this dialog's modal run disabled

    // The owner DoModal uses (NULL: none).
    HWND PreModal();
    void ReenableOwner();

    afx_msg void OnOKCommand() { OnOK(); }
    afx_msg void OnCancelCommand() { OnCancel(); }
    DECLARE_MESSAGE_MAP()
};
