#include "demo/TestDialog.h"

#include "skin/CaptionBar.h"
#include "skin/FlatButton.h"

#include <cstdlib>
#include <new>

BEGIN_MESSAGE_MAP(CTestDialog, CSkinDialog)
ON_WM_CLOSE()
ON_WM_CREATE()
ON_COMMAND(ID_TEST_DLGCOLOR, OnChangeDlgColor)
ON_COMMAND(ID_TEST_BLUEBUTTON, OnBlueButton)
ON_COMMAND(ID_TEST_CAPTION, OnChangeCaption)
ON_COMMAND(ID_TEST_TWOSTATES, OnTwoStates)
ON_COMMAND(ID_TEST_BTNCOLOR, OnChangeBtnColor)
ON_COMMAND(ID_TEST_RANDOMWINDOW, OnRandomWindow)
ON_COMMAND(ID_TEST_RANDOMCOLORS, OnRandomColors)
END_MESSAGE_MAP()

namespace {

struct TESTBUTTON {
    CFlatButton* CTestDialog::*pMember;
    UINT nID;
    LPCTSTR lpszText;
    UINT nStyle;
    int nScheme;
    RECT rc;
};

} // namespace

CTestDialog::CTestDialog(CString strCaption, int nScheme, BOOL bSizable, DWORD dwReserved1,
                         UINT nCaptionStyle, DWORD dwReserved2)
    : CSkinDialog(strCaption, nScheme, bSizable, dwReserved1, nCaptionStyle, dwReserved2),
      m_pBtnDlgColor(NULL), m_pBtnBlueButton(NULL), m_pBtnCaption(NULL), m_pBtnTwoStates(NULL),
      m_pBtnBtnColor(NULL), m_pBtnRandomWindow(NULL), m_pBtnRandomColors(NULL) {}

CTestDialog::~CTestDialog() {
    delete m_pBtnDlgColor;
    delete m_pBtnBlueButton;
    delete m_pBtnCaption;
    delete m_pBtnTwoStates;
    delete m_pBtnBtnColor;
    delete m_pBtnRandomWindow;
    delete m_pBtnRandomColors;
}

int CTestDialog::OnCreate(LPCREATESTRUCT /*lpCreateStruct*/) {
    static const TESTBUTTON s_Buttons[] = {
        {&CTestDialog::m_pBtnDlgColor,
         ID_TEST_DLGCOLOR,
         _T("Change Dlg Color"),
         0,
         5,
         {10, 40, 130, 70}},
        {&CTestDialog::m_pBtnBlueButton,
         ID_TEST_BLUEBUTTON,
         _T("Disable Blue Button"),
         FBS_HOVER | FBS_TOGGLE | FBS_STILLTEXT,
         0,
         {140, 40, 270, 70}},
        {&CTestDialog::m_pBtnCaption,
         ID_TEST_CAPTION,
         _T("Change Caption"),
         FBS_HOVER | FBS_STILLTEXT,
         1,
         {115, 90, 260, 130}},
        {&CTestDialog::m_pBtnTwoStates,
         ID_TEST_TWOSTATES,
         _T("2 States"),
         FBS_HOVER | FBS_TOGGLE | FBS_STILLTEXT,
         3,
         {10, 80, 100, 110}},
        {&CTestDialog::m_pBtnBtnColor,
         ID_TEST_BTNCOLOR,
         _T("Change Btn Color"),
         FBS_HOVER,
         2,
         {280, 40, 440, 120}},
        {&CTestDialog::m_pBtnRandomWindow,
         ID_TEST_RANDOMWINDOW,
         _T("Create Random Colored Window"),
         FBS_HOVER,
         4,
         {20, 140, 440, 165}},
        {&CTestDialog::m_pBtnRandomColors,
         ID_TEST_RANDOMCOLORS,
         _T("Random Colors"),
         0,
         5,
         {20, 170, 440, 195}},
    };

    Default();
    for (const TESTBUTTON& row : s_Buttons) {
        // A button that cannot be allocated is left out; every handler copes with its
        // pointer staying null.
        CFlatButton* pButton = new (std::nothrow) CFlatButton(row.nStyle, row.nScheme);
        this->*row.pMember = pButton;
        if (pButton != NULL)
            pButton->Create(NULL, row.lpszText, WS_CHILD | WS_VISIBLE, row.rc, this, row.nID);
    }
    return 0;
}

void CTestDialog::OnClose() {
    EndDialog(0);
}

void CTestDialog::OnChangeDlgColor() {
    SetScheme(rand());
}

void CTestDialog::OnBlueButton() {
    // The button's own click has flipped its checked state before this command arrives.
    if (m_pBtnBlueButton == NULL) return;
    m_pBtnBlueButton->SetText(m_pBtnBlueButton->IsChecked() ? _T("Enable Blue Button")
                                                            : _T("Disable Blue Button"));
    if (m_pBtnDlgColor != NULL) m_pBtnDlgColor->SetEnabled(!m_pBtnBlueButton->IsChecked());
}

void CTestDialog::OnChangeCaption() {
    // Fixed slots of 50 characters: the compiler refuses a candidate that would not leave
    // room for its terminating zero.
    static const TCHAR s_szCaptions[5][50] = {
        _T("Quillet Corp"),
        _T("Quillet"),
        _T("M592"),
        _T("https://skinkit.example.org/"),
        _T("Copyright (C) the skinkit authors"),
    };
    SetCaption(s_szCaptions[rand() % 5]);
}

void CTestDialog::OnTwoStates() {}

void CTestDialog::OnChangeBtnColor() {
    // Drawn even without the button, so the numbers of later commands do not shift.
    int nScheme = rand();
    if (m_pBtnBtnColor != NULL) m_pBtnBtnColor->SetScheme(nScheme, true);
}

void CTestDialog::OnRandomColors() {
    // Seven numbers, each drawn right before its use; the bar ignores buttons it lacks.
    SetScheme(rand());
    SetCaptionScheme(rand());
    SetCaptionButtonScheme(ID_CAPTION_CLOSE, rand());
    SetCaptionButtonScheme(ID_CAPTION_MAXIMIZE, rand());
    SetCaptionButtonScheme(ID_CAPTION_MINIMIZE, rand());
    SetCaptionButtonScheme(ID_CAPTION_TOPMOST, rand());
    SetCaptionButtonScheme(ID_CAPTION_PIN, rand());
}
