// Dialog data exchange: the members fill the controls when the dialog starts, OK takes the
// controls' values back, and a value refused keeps the dialog open.
#include "afx_fixture.h"
#include "user/dialog_builder.h"

namespace {

using user_test::DialogBuilder;
using user_test::kButtonClass;

class CDataDlg : public CDialog {
public:
    int m_nCheck = BST_CHECKED;
    int m_nRadio = 2;
    bool m_bAskMissing = false; // exchange with a control that does not exist
    UINT m_checkSeen = 99, m_radioSeen[3] = {9, 9, 9};
    BOOL m_bFirstOk = -1;

    BOOL OnInitDialog() override {
        const BOOL r = CDialog::OnInitDialog();
        m_checkSeen = ::IsDlgButtonChecked(m_hWnd, 10);
        for (int i = 0; i < 3; ++i)
            m_radioSeen[i] = ::IsDlgButtonChecked(m_hWnd, 20 + i);
        // The user's changes, then OK.
        ::CheckDlgButton(m_hWnd, 10, BST_UNCHECKED);
        ::CheckRadioButton(m_hWnd, 20, 22, 20);
        OnOK();
        if (m_hWnd && m_bAskMissing) {
            m_bFirstOk = FALSE;
            EndDialog(IDCANCEL);
        }
        return r;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Check(pDX, 10, m_nCheck);
        DDX_Radio(pDX, 20, m_nRadio);
        if (m_bAskMissing && pDX->m_bSaveAndValidate) {
            int unused = 0;
            DDX_Check(pDX, 99, unused);
        }
    }
};

class DdxTest : public AfxTest {
protected:
    DdxTest() {
        m_builder.Item(kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP, 10, "check")
            .Item(kButtonClass, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 20, "a", 0, 20)
            .Item(kButtonClass, BS_AUTORADIOBUTTON, 21, "b", 0, 35)
            .Item(kButtonClass, BS_AUTORADIOBUTTON, 22, "c", 0, 50)
            .Item(kButtonClass, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, IDOK, "OK", 60, 0);
        m_dlg.InitModalIndirect(m_builder.Get());
    }
    DialogBuilder m_builder{WS_POPUP | WS_VISIBLE, 120, 80};
    CDataDlg m_dlg;
};

TEST_F(DdxTest, MembersToControlsThenBackOnOk) {
    EXPECT_EQ(IDOK, m_dlg.DoModal());
    EXPECT_EQ(UINT(BST_CHECKED), m_dlg.m_checkSeen);
    EXPECT_EQ(0u, m_dlg.m_radioSeen[0]);
    EXPECT_EQ(0u, m_dlg.m_radioSeen[1]);
    EXPECT_EQ(1u, m_dlg.m_radioSeen[2]);
    EXPECT_EQ(BST_UNCHECKED, m_dlg.m_nCheck);
    EXPECT_EQ(0, m_dlg.m_nRadio);
}

TEST_F(DdxTest, RefusedExchangeKeepsTheDialogOpen) {
    m_dlg.m_bAskMissing = true;
    EXPECT_EQ(IDCANCEL, m_dlg.DoModal());
    EXPECT_EQ(FALSE, m_dlg.m_bFirstOk);
    // The values before the refused one were taken; the pass stopped there.
    EXPECT_EQ(BST_UNCHECKED, m_dlg.m_nCheck);
}

TEST_F(DdxTest, CButtonWrapsTheMessages) {
    CButton button;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "p", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    ASSERT_TRUE(button.Create("b", BS_AUTOCHECKBOX | WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 14),
                              &parent, 5));
    button.SetCheck(BST_CHECKED);
    EXPECT_EQ(BST_CHECKED, button.GetCheck());
    button.SetState(TRUE);
    EXPECT_EQ(UINT(BST_CHECKED | BST_PUSHED), button.GetState());
    button.SetButtonStyle(BS_AUTORADIOBUTTON, FALSE);
    EXPECT_EQ(UINT(BS_AUTORADIOBUTTON), button.GetButtonStyle() & 0xF);
    EXPECT_EQ(&button, parent.GetDlgItem(5));
    CStatic label;
    ASSERT_TRUE(label.Create("x", SS_LEFT | WS_CHILD, CRect(0, 20, 50, 30), &parent, 6));
    char cls[8] = {};
    ::GetClassNameA(label.m_hWnd, cls, sizeof cls);
    EXPECT_STREQ("Static", cls);
}

} // namespace
