// settings: a skinned dialog of standard controls run from a template with items. Its
// members move in and out of the controls through DoDataExchange; the controls take the
// colours of the dialog's scheme; the list of schemes recolours the dialog as it moves.
// On OK the program prints the values it read back; Cancel asks in a message box first.
#include "afx/afxwin.h"
#include "dialog_template.h"
#include "skin/CaptionBar.h"
#include "skin/SkinDialog.h"
#include "skin/SkinScheme.h"

#include <cstdio>

#define IDC_NAME 1101
#define IDC_PASSWORD 1102
#define IDC_REMEMBER 1103
#define IDC_TIPS 1104
#define IDC_SMALL 1105
#define IDC_MEDIUM 1106
#define IDC_LARGE 1107
#define IDC_SCHEME 1108
#define IDC_LANGUAGE 1109
#define IDC_LABEL 0xFFFF

static const char* const s_schemeNames[SKIN_SCHEME_COUNT] = {"Red",   "Green", "Teal",
                                                             "Khaki", "Slate", "Blue"};
static const char* const s_languages[] = {"English", "French", "German", "Spanish"};

class CSettingsDialog : public CSkinDialog {
public:
    CSettingsDialog()
        : CSkinDialog("Settings", 2, FALSE, 0, CBS_TOP | CBS_CLOSEBOX, 0), m_strName("guest"),
          m_nRemember(BST_CHECKED), m_nTips(BST_UNCHECKED), m_nSize(1), m_nColour(2),
          m_strLanguage("English") {}

    CString m_strName;
    CString m_strPassword;
    int m_nRemember;
    int m_nTips;
    int m_nSize;   // 0 small, 1 medium, 2 large
    int m_nColour; // the scheme
    CString m_strLanguage;

    // The dialog opens at a fixed place on the screen, so scripted tests know where it is.
    virtual BOOL OnInitDialog() {
        for (int i = 0; i < SKIN_SCHEME_COUNT; ++i)
            ::SendDlgItemMessage(m_hWnd, IDC_SCHEME, LB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(s_schemeNames[i]));
        for (const char* language : s_languages)
            ::SendDlgItemMessage(m_hWnd, IDC_LANGUAGE, CB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(language));
        SetScheme(m_nColour);
        CSkinDialog::OnInitDialog();
        UpdateData(FALSE); // the members into the controls
        SetWindowPos(NULL, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }

protected:
    CBrush m_brField; // edit fields and the list: the scheme's light colour

    virtual void DoDataExchange(CDataExchange* pDX) {
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
        DDX_Check(pDX, IDC_REMEMBER, m_nRemember);
        DDX_Check(pDX, IDC_TIPS, m_nTips);
        DDX_Radio(pDX, IDC_SMALL, m_nSize);
        DDX_LBIndex(pDX, IDC_SCHEME, m_nColour);
        DDX_CBString(pDX, IDC_LANGUAGE, m_strLanguage);
    }

    // Controls in the scheme's colours: labels, check boxes and radio buttons on the
    // dialog's face (the brush CSkinDialog answers with), fields and the list on its light
    // colour, their text drawn over the same colour.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        const SKINSCHEME& scheme = SkinGetScheme(m_nScheme);
        if (nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX) {
            if (m_brField.GetSafeHandle() == NULL)
                m_brField.Attach(::CreateSolidBrush(scheme.light));
            pDC->SetBkColor(scheme.light);
            return static_cast<HBRUSH>(m_brField.GetSafeHandle());
        }
        pDC->SetBkColor(scheme.face);
        return CSkinDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }

    // The list of schemes recolours the dialog while it moves.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) {
        if (LOWORD(wParam) == IDC_SCHEME && HIWORD(wParam) == LBN_SELCHANGE) {
            const int nScheme =
                static_cast<int>(::SendDlgItemMessage(m_hWnd, IDC_SCHEME, LB_GETCURSEL, 0, 0));
            if (nScheme >= 0) Recolour(nScheme);
            return TRUE;
        }
        return CSkinDialog::OnCommand(wParam, lParam);
    }

    // Cancel (or Escape) asks first.
    virtual void OnCancel() {
        if (::MessageBox(m_hWnd, "Discard the changes?", "Settings", MB_YESNO | MB_ICONQUESTION) ==
            IDYES)
            CSkinDialog::OnCancel();
    }

    void Recolour(int nScheme) {
        SetScheme(nScheme);
        m_brField.DeleteObject();
        ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    afx_msg void OnDestroy() {
        m_brField.DeleteObject();
        CSkinDialog::OnDestroy();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSettingsDialog, CSkinDialog)
ON_WM_CTLCOLOR()
ON_WM_DESTROY()
END_MESSAGE_MAP()

// The template: positions in dialog units, below the 18-pixel caption bar on the top edge.
static CDialogTemplate MakeTemplate() {
    typedef CDialogTemplate T;
    CDialogTemplate t(WS_POPUP | WS_VISIBLE, 230, 174, "MS Shell Dlg", 8);
    t.Add(T::Static, SS_LEFT, IDC_LABEL, "&Name:", 10, 20, 55, 8)
        .Add(T::Edit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, IDC_NAME, "", 70, 18, 150, 12)
        .Add(T::Static, SS_LEFT, IDC_LABEL, "&Password:", 10, 36, 55, 8)
        .Add(T::Edit, ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, IDC_PASSWORD, "", 70,
             34, 150, 12)
        .Add(T::Button, BS_AUTOCHECKBOX | WS_TABSTOP, IDC_REMEMBER, "&Remember me", 10, 52, 100, 10)
        .Add(T::Button, BS_AUTOCHECKBOX | WS_TABSTOP, IDC_TIPS, "Show &tips", 120, 52, 100, 10)
        .Add(T::Button, BS_GROUPBOX, IDC_LABEL, "Size", 10, 68, 100, 58)
        .Add(T::Button, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, IDC_SMALL, "&Small", 18, 80, 80,
             10)
        .Add(T::Button, BS_AUTORADIOBUTTON, IDC_MEDIUM, "&Medium", 18, 94, 80, 10)
        .Add(T::Button, BS_AUTORADIOBUTTON, IDC_LARGE, "&Large", 18, 108, 80, 10)
        .Add(T::Static, SS_LEFT | WS_GROUP, IDC_LABEL, "S&cheme:", 120, 68, 100, 8)
        .Add(T::ListBox, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, IDC_SCHEME, "", 120, 78,
             100, 48)
        .Add(T::Static, SS_LEFT, IDC_LABEL, "&Language:", 10, 136, 55, 8)
        .Add(T::ComboBox, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, IDC_LANGUAGE,
             "", 70, 134, 150, 70)
        .Add(T::Button, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, IDOK, "OK", 110, 154, 50, 14)
        .Add(T::Button, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, "Cancel", 170, 154, 50, 14);
    return t;
}

class CSettingsApp : public CWinApp {
public:
    CSettingsApp() : CWinApp(NULL) {}
    virtual BOOL InitInstance() {
        const CDialogTemplate tmpl = MakeTemplate();
        CSettingsDialog dlg;
        dlg.InitModalIndirect(tmpl.Get(), NULL, NULL);
        m_pMainWnd = &dlg;
        const INT_PTR nResult = dlg.DoModal();
        m_pMainWnd = NULL;
        if (nResult == IDOK) {
            std::printf("name=%s\npassword=%s\nremember=%d\ntips=%d\nsize=%d\nscheme=%d\n"
                        "language=%s\n",
                        static_cast<LPCTSTR>(dlg.m_strName),
                        static_cast<LPCTSTR>(dlg.m_strPassword), dlg.m_nRemember, dlg.m_nTips,
                        dlg.m_nSize, dlg.m_nColour, static_cast<LPCTSTR>(dlg.m_strLanguage));
        } else {
            std::printf("cancelled\n");
        }
        std::fflush(stdout);
        return FALSE;
    }
};

CSettingsApp theApp;
