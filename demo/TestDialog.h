// CTestDialog: the program's main window, a skinned dialog with seven demonstration
// buttons.
#pragma once

#include "skin/SkinDialog.h"

class CFlatButton;

#define ID_TEST_DLGCOLOR 1025
#define ID_TEST_BLUEBUTTON 1026
#define ID_TEST_CAPTION 1027
#define ID_TEST_TWOSTATES 1028
#define ID_TEST_BTNCOLOR 1029
#define ID_TEST_RANDOMWINDOW 1030
#define ID_TEST_RANDOMCOLORS 1031

class CTestDialog : public CSkinDialog {
public:
    CTestDialog(CString strCaption, int nScheme, BOOL bSizable, DWORD dwReserved1,
                UINT nCaptionStyle, DWORD dwReserved2);
    virtual ~CTestDialog();

protected:
    CFlatButton* m_pBtnDlgColor;
    CFlatButton* m_pBtnBlueButton;
    CFlatButton* m_pBtnCaption;
    CFlatButton* m_pBtnTwoStates;
    CFlatButton* m_pBtnBtnColor;
    CFlatButton* m_pBtnRandomWindow;
    CFlatButton* m_pBtnRandomColors;

    afx_msg void OnClose();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnChangeDlgColor();
    afx_msg void OnBlueButton();
    afx_msg void OnChangeCaption();
    afx_msg void OnTwoStates();
    afx_msg void OnChangeBtnColor();
    afx_msg void OnRandomWindow();
    afx_msg void OnRandomColors();
    DECLARE_MESSAGE_MAP()
};
