// Dialog data exchange: CDataExchange carries the direction of one UpdateData pass and the
// dialog it works on; the DDX_ functions move one value between a control and a member.
// A DDX_ function that meets a value it cannot take calls Fail: the focus goes to the
// control it last prepared and the pass ends, UpdateData returning FALSE.
#pragma once

#include "afx/afx_wnd.h"

// What Fail throws; UpdateData catches it.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate; // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;         // the dialog

    // The control with this id, remembered for Fail (NULL and a failed pass when missing).
    HWND PrepareCtrl(int nIDC);
    // The same for an edit control: Fail selects its text as well.
    HWND PrepareEditCtrl(int nIDC);
    // Gives the focus to the last prepared control and ends the pass.
    void Fail();

    HWND m_idLastControl;    // the last prepared control
    BOOL m_bEditLastControl; // and whether it is an edit control
};

// A check box's state: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked radio button in the group that starts at nIDC (-1: none).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
