// Dialog data exchange with lists: the members select items when the dialog starts, and OK
// reads the selection (index or text) back, from a list box, a drop-down combo box with
// its edit and a drop-down list.
#include "afx_fixture.h"
#include "user/dialog_builder.h"

#include <functional>

namespace {

using user_test::DialogBuilder;

constexpr WORD kListBoxClass = 0x83, kComboBoxClass = 0x85;

class CListsDlg : public CDialog {
public:
    int m_nList = 2, m_nDrop = 1, m_nDropList = -1;
    CString m_strList = "x", m_strDrop = "Ch", m_strTyped = "not an item", m_strDropList = "g";
    // What the controls showed once the members were exchanged.
    int m_listSeen = 99, m_dropSeen = 99, m_dropListSeen = 99, m_typedSeen = 99;
    char m_dropText[32] = {}, m_typedText[32] = {};
    // The user's changes before OK.
    std::function<void(HWND)> m_userActs;

    BOOL OnInitDialog() override {
        for (int id : {30, 31})
            for (const char* s : {"alpha", "bravo", "charlie"})
                ::SendDlgItemMessageA(m_hWnd, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        for (int id : {40, 41, 42})
            for (const char* s : {"Alpha", "Bravo", "Charlie", "Golf"})
                ::SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        const BOOL r = CDialog::OnInitDialog();
        m_listSeen = static_cast<int>(::SendDlgItemMessageA(m_hWnd, 30, LB_GETCURSEL, 0, 0));
        m_dropSeen = static_cast<int>(::SendDlgItemMessageA(m_hWnd, 40, CB_GETCURSEL, 0, 0));
        m_dropListSeen = static_cast<int>(::SendDlgItemMessageA(m_hWnd, 41, CB_GETCURSEL, 0, 0));
        m_typedSeen = static_cast<int>(::SendDlgItemMessageA(m_hWnd, 42, CB_GETCURSEL, 0, 0));
        ::GetDlgItemTextA(m_hWnd, 40, m_dropText, sizeof m_dropText);
        ::GetDlgItemTextA(m_hWnd, 42, m_typedText, sizeof m_typedText);
        if (m_userActs) m_userActs(m_hWnd);
        OnOK();
        return r;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_LBIndex(pDX, 30, m_nList);
        DDX_LBString(pDX, 31, m_strList);
        DDX_CBIndex(pDX, 40, m_nDrop);
        DDX_CBString(pDX, 40, m_strDrop);
        DDX_CBIndex(pDX, 41, m_nDropList);
        DDX_CBString(pDX, 41, m_strDropList);
        DDX_CBString(pDX, 42, m_strTyped);
    }
};

class DdxListsTest : public AfxTest {
protected:
    DdxListsTest() {
        m_builder.Item(kListBoxClass, LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 30, "", 0, 0, 60, 40)
            .Item(kListBoxClass, LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 31, "", 0, 45, 60, 40)
            .Item(kComboBoxClass, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 40, "", 70, 0, 60, 60)
            .Item(kComboBoxClass, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 41, "", 70, 20, 60,
                  60)
            .Item(kComboBoxClass, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 42, "", 70, 40, 60, 60);
        m_dlg.InitModalIndirect(m_builder.Get());
    }
    DialogBuilder m_builder{WS_POPUP | WS_VISIBLE, 140, 90};
    CListsDlg m_dlg;
};

TEST_F(DdxListsTest, MembersSelectTheItemsAndComeBackUnchanged) {
    EXPECT_EQ(IDOK, m_dlg.DoModal());
    EXPECT_EQ(2, m_dlg.m_listSeen);
    // DDX_CBString runs after DDX_CBIndex and selects "Charlie" by its start.
    EXPECT_EQ(2, m_dlg.m_dropSeen);
    EXPECT_STREQ("Charlie", m_dlg.m_dropText);
    EXPECT_EQ(3, m_dlg.m_dropListSeen) << "\"g\" begins Golf";
    EXPECT_EQ(-1, m_dlg.m_typedSeen);
    EXPECT_STREQ("not an item", m_dlg.m_typedText);

    EXPECT_EQ(2, m_dlg.m_nList);
    EXPECT_EQ(CString(""), m_dlg.m_strList) << "no item begins with x";
    EXPECT_EQ(2, m_dlg.m_nDrop);
    EXPECT_EQ(CString("Charlie"), m_dlg.m_strDrop);
    EXPECT_EQ(3, m_dlg.m_nDropList);
    EXPECT_EQ(CString("Golf"), m_dlg.m_strDropList);
    EXPECT_EQ(CString("not an item"), m_dlg.m_strTyped);
}

TEST_F(DdxListsTest, OkReadsWhatTheUserChose) {
    m_dlg.m_userActs = [](HWND hDlg) {
        ::SendDlgItemMessageA(hDlg, 30, LB_SETCURSEL, 0, 0);
        ::SendDlgItemMessageA(hDlg, 31, LB_SETCURSEL, 1, 0);
        ::SendDlgItemMessageA(hDlg, 40, CB_SETCURSEL, WPARAM(-1), 0);
        ::SetDlgItemTextA(hDlg, 40, "typed");
        ::SendDlgItemMessageA(hDlg, 41, CB_SETCURSEL, 0, 0);
    };
    EXPECT_EQ(IDOK, m_dlg.DoModal());
    EXPECT_EQ(0, m_dlg.m_nList);
    EXPECT_EQ(CString("bravo"), m_dlg.m_strList);
    EXPECT_EQ(-1, m_dlg.m_nDrop);
    EXPECT_EQ(CString("typed"), m_dlg.m_strDrop);
    EXPECT_EQ(0, m_dlg.m_nDropList);
    EXPECT_EQ(CString("Alpha"), m_dlg.m_strDropList);
}

TEST_F(DdxListsTest, AMissingControlFailsThePass) {
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CDataExchange dx(&parent, TRUE);
    int index = 5;
    CString text("kept");
    EXPECT_THROW(DDX_LBIndex(&dx, 77, index), CUserException);
    EXPECT_THROW(DDX_CBString(&dx, 77, text), CUserException);
    EXPECT_EQ(5, index);
    EXPECT_EQ(CString("kept"), text);
    parent.DestroyWindow();
}

} // namespace
