// Dialog data exchange: CDataExchange carries the direction (to the controls, or back
// from them with validation) and DDX_Text moves an edit control's text to and from a
// CString or an int. A value that does not validate marks the exchange failed and puts
// the focus on its control, where the framework would throw and show a message.
#pragma once

#include "afx/afx_string.h"
#include "afx/afx_wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate; // TRUE: from the controls to the members
    CWnd* m_pDlgWnd;
    BOOL m_bFailed = FALSE;

    // The control with id nIDC, remembered as the one a failure points at.
    HWND PrepareEditCtrl(int nIDC);
    void Fail();

private:
    HWND m_hWndLastControl = NULL;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Decimal, optional sign and surrounding spaces; anything else, or a value beyond int,
// fails the exchange and leaves `value` as it was.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
