// The modal loop offers each message to PreTranslateMessage, from the window it is for up
// through its parents, before dispatching it; a dialog hands its keys to the dialog
// manager. Key messages are posted, so the same test runs on Windows.
#include "afx_fixture.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_walk;

class CTakingChild : public CWnd {
public:
    bool m_bTakeEscape = false;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) g_walk.push_back("child");
        if (m_bTakeEscape && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
        return CWnd::PreTranslateMessage(pMsg);
    }
};

class CKeyDlg : public CDialog {
public:
    CTakingChild m_child;
    BOOL OnInitDialog() override {
        m_child.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), this, 1025);
        return CDialog::OnInitDialog();
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) g_walk.push_back("dialog");
        return CDialog::PreTranslateMessage(pMsg);
    }
};

// lParam of a key press: repeat 1, the scan code, and Alt held or not.
LPARAM KeyData(UINT scan, bool alt) {
    return MAKELPARAM(1, scan | (alt ? KF_ALTDOWN : 0));
}

class PreTranslateTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        g_walk.clear();
        m_template = MakeDlgTemplate();
        m_dlg.InitModalIndirect(&m_template.dlg);
    }
    TestDlgTemplate m_template;
    CKeyDlg m_dlg;
};

TEST_F(PreTranslateTest, KeysEndTheModalRunAsTheDialogManagerSays) {
    struct Case {
        const char* name;
        UINT message, vk, scan;
        bool alt;
        INT_PTR result;
    } cases[] = {
        {"Escape", WM_KEYDOWN, VK_ESCAPE, 0x01, false, IDCANCEL},
        {"Enter", WM_KEYDOWN, VK_RETURN, 0x1C, false, IDOK},
        {"Alt+F4", WM_SYSKEYDOWN, VK_F4, 0x3E, true, IDCANCEL}, // SC_CLOSE, WM_CLOSE, Cancel
    };
    for (const Case& c : cases) {
        m_driver.Then(
            [&] { ::PostMessage(m_dlg.m_hWnd, c.message, c.vk, KeyData(c.scan, c.alt)); });
        EXPECT_EQ(c.result, m_dlg.DoModal()) << c.name;
        EXPECT_EQ(0u, m_driver.TimesRanDry()) << c.name << " left the dialog open";
    }
}

TEST_F(PreTranslateTest, TheWindowOfTheMessageIsAskedBeforeItsDialog) {
    bool bOpenAfterTakenEscape = false;
    m_driver.Then([&] {
        m_dlg.m_child.m_bTakeEscape = true;
        ::PostMessage(m_dlg.m_child.m_hWnd, WM_KEYDOWN, VK_ESCAPE, KeyData(0x01, false));
    });
    m_driver.Then([&] {
        bOpenAfterTakenEscape = ::IsWindowVisible(m_dlg.m_hWnd) != FALSE;
        ::PostMessage(m_dlg.m_child.m_hWnd, WM_KEYDOWN, VK_RETURN, KeyData(0x1C, false));
    });
    EXPECT_EQ(IDOK, m_dlg.DoModal());
    EXPECT_TRUE(bOpenAfterTakenEscape);
    EXPECT_EQ((std::vector<std::string>{"child", "child", "dialog"}), g_walk);
}

} // namespace
