// CDialog's modal run from an in-memory template: owner handling, the ways a run ends,
// and the order of the last steps.
#include "afx_fixture.h"

#include <functional>

namespace {

std::vector<std::string>* g_pLog = nullptr;
void Log(const std::string& s) {
    if (g_pLog) g_pLog->push_back(s);
}

// Repeats of one entry in a row count once: whether hiding an already hidden window
// notifies again is the window system's business, not the order under test.
std::vector<std::string> Collapsed(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& s : log)
        if (out.empty() || out.back() != s) out.push_back(s);
    return out;
}

class COwnerWnd : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ENABLE) Log(wParam ? "owner enabled" : "owner disabled");
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CTestDlg : public CDialog {
public:
    int m_nEndInInit = 0; // nonzero: EndDialog with it during OnInitDialog
    int m_nCreateResult = 0;
    HWND m_hWndInInit = NULL;
    bool m_bOwnerEnabledInInit = true;

    virtual BOOL OnInitDialog() {
        Log("OnInitDialog");
        m_hWndInInit = m_hWnd;
        HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
        m_bOwnerEnabledInInit = hOwner && ::IsWindowEnabled(hOwner);
        if (m_nEndInInit) EndDialog(m_nEndInInit);
        return CDialog::OnInitDialog();
    }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_WINDOWPOSCHANGED &&
            (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW))
            Log("dialog hidden");
        if (message == WM_DESTROY) Log("dialog destroyed");
        return CDialog::WindowProc(message, wParam, lParam);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        Log("OnCreate");
        CDialog::OnCreate(lpcs);
        return m_nCreateResult;
    }
    afx_msg void OnLButtonDown(UINT, CPoint point) { EndDialog(point.x); }
    afx_msg void OnRButtonDown(UINT, CPoint) { DestroyWindow(); }
    afx_msg void OnCommand100() { m_onCommand100(); }
    DECLARE_MESSAGE_MAP()

public:
    std::function<void()> m_onCommand100;
};

BEGIN_MESSAGE_MAP(CTestDlg, CDialog)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_COMMAND(100, OnCommand100)
END_MESSAGE_MAP()

class DialogTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        g_pLog = &m_log;
        m_template = MakeDlgTemplate();
        m_dlg.InitModalIndirect(&m_template.dlg);
    }
    void TearDown() override {
        g_pLog = nullptr;
        AfxTest::TearDown();
    }
    // The dialog's window, seen from inside the modal run.
    HWND Dlg() const { return m_dlg.m_hWnd; }

    TestDlgTemplate m_template;
    CTestDlg m_dlg;
    std::vector<std::string> m_log;
};

TEST_F(DialogTest, EndDialogFromAHandlerEndsTheRunWithItsResult) {
    m_driver.Then([&] { ::PostMessage(Dlg(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(42, 0)); });
    EXPECT_EQ(42, m_dlg.DoModal());
    EXPECT_EQ(HWND(NULL), m_dlg.m_hWnd);
    EXPECT_EQ(0u, m_driver.StepsLeft());
    EXPECT_EQ(0u, m_driver.TimesRanDry()) << "the run ended without WM_QUIT";
}

TEST_F(DialogTest, StandardCommandsAndCloseEndTheRun) {
    struct Case {
        UINT message;
        WPARAM wParam;
        INT_PTR result;
    } cases[] = {
        {WM_COMMAND, IDOK, IDOK},
        {WM_COMMAND, IDCANCEL, IDCANCEL},
        {WM_CLOSE, 0, IDCANCEL}, // default dialog processing turns close into Cancel
    };
    for (const Case& c : cases) {
        m_driver.Then([&] { ::PostMessage(Dlg(), c.message, c.wParam, 0); });
        EXPECT_EQ(c.result, m_dlg.DoModal()) << "message " << c.message;
        EXPECT_EQ(0u, m_driver.TimesRanDry());
    }
}

TEST_F(DialogTest, CreationRunsOnCreateThenOnInitDialogWithTheWindowBound) {
    m_driver.Then([&] { m_dlg.EndDialog(IDOK); });
    EXPECT_EQ(IDOK, m_dlg.DoModal());
    std::vector<std::string> expected = {"OnCreate", "OnInitDialog", "dialog hidden",
                                         "dialog destroyed"};
    EXPECT_EQ(expected, Collapsed(m_log));
    EXPECT_NE(HWND(NULL), m_dlg.m_hWndInInit);
}

TEST_F(DialogTest, MainWindowOwnsTheRunIsDisabledMeanwhileAndEnabledBeforeTheDialogHides) {
    COwnerWnd owner;
    ASSERT_TRUE(CreatePopup(owner));
    m_app.m_pMainWnd = &owner;
    bool bOwnerEnabledInLoop = true;
    HWND hOwnerInLoop = NULL;
    m_driver.Then([&] {
        bOwnerEnabledInLoop = ::IsWindowEnabled(owner.m_hWnd) != FALSE;
        hOwnerInLoop = ::GetWindow(Dlg(), GW_OWNER);
        ::PostMessage(Dlg(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, m_dlg.DoModal());
    EXPECT_FALSE(bOwnerEnabledInLoop);
    EXPECT_FALSE(m_dlg.m_bOwnerEnabledInInit);
    EXPECT_EQ(owner.m_hWnd, hOwnerInLoop);
    EXPECT_TRUE(owner.IsWindowEnabled());
    std::vector<std::string> expected = {"owner disabled", "OnCreate",      "OnInitDialog",
                                         "owner enabled",  "dialog hidden", "dialog destroyed"};
    EXPECT_EQ(expected, Collapsed(m_log));
    EXPECT_EQ(&owner, m_app.m_pMainWnd);
    owner.DestroyWindow();
}

TEST_F(DialogTest, TheDialogThatIsTheMainWindowHasNoOwnerAndIsForgottenWhenDestroyed) {
    m_app.m_pMainWnd = &m_dlg;
    HWND hOwnerInLoop = reinterpret_cast<HWND>(1);
    m_driver.Then([&] {
        hOwnerInLoop = ::GetWindow(Dlg(), GW_OWNER);
        ::PostMessage(Dlg(), WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(IDCANCEL, m_dlg.DoModal());
    EXPECT_EQ(HWND(NULL), hOwnerInLoop);
    EXPECT_EQ(nullptr, m_app.m_pMainWnd);
}

TEST_F(DialogTest, ExplicitParentWinsOverTheMainWindow) {
    CWnd main, parent;
    ASSERT_TRUE(CreatePopup(main));
    ASSERT_TRUE(CreatePopup(parent));
    m_app.m_pMainWnd = &main;
    m_dlg.InitModalIndirect(&m_template.dlg, &parent);
    bool bMainEnabled = false, bParentEnabled = true;
    m_driver.Then([&] {
        bMainEnabled = main.IsWindowEnabled() != FALSE;
        bParentEnabled = parent.IsWindowEnabled() != FALSE;
        m_dlg.EndDialog(5);
    });
    EXPECT_EQ(5, m_dlg.DoModal());
    EXPECT_TRUE(bMainEnabled);
    EXPECT_FALSE(bParentEnabled);
    EXPECT_TRUE(parent.IsWindowEnabled());
}

TEST_F(DialogTest, EndDialogDuringInitDialogSkipsTheLoop) {
    CWnd owner;
    ASSERT_TRUE(CreatePopup(owner));
    m_dlg.InitModalIndirect(&m_template.dlg, &owner);
    m_dlg.m_nEndInInit = 7;
    m_driver.Then([] { ADD_FAILURE() << "the loop ran"; });
    EXPECT_EQ(7, m_dlg.DoModal());
    EXPECT_EQ(1u, m_driver.StepsLeft());
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(HWND(NULL), m_dlg.m_hWnd);
}

TEST_F(DialogTest, FailedCreationReturnsMinusOneAndEnablesTheOwner) {
    CWnd owner;
    ASSERT_TRUE(CreatePopup(owner));
    m_dlg.InitModalIndirect(&m_template.dlg, &owner);
    m_dlg.m_nCreateResult = -1;
    EXPECT_EQ(-1, m_dlg.DoModal());
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(0u, m_driver.StepsRun());
}

TEST_F(DialogTest, DialogDestroyedByItsOwnHandlerEndsTheRun) {
    CWnd owner;
    ASSERT_TRUE(CreatePopup(owner));
    m_dlg.InitModalIndirect(&m_template.dlg, &owner);
    m_driver.Then([&] { ::PostMessage(Dlg(), WM_RBUTTONDOWN, MK_RBUTTON, 0); });
    EXPECT_EQ(-1, m_dlg.DoModal());
    EXPECT_EQ(0u, m_driver.TimesRanDry());
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(DialogTest, QuitDuringTheRunEndsItAndReachesTheOuterLoop) {
    m_driver.Then([] { ::PostQuitMessage(3); });
    EXPECT_EQ(-1, m_dlg.DoModal());
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message);
    EXPECT_EQ(3u, msg.wParam);
}

TEST_F(DialogTest, NestedRunDisablesTheOuterDialogUntilItEnds) {
    m_app.m_pMainWnd = &m_dlg;
    TestDlgTemplate innerTemplate = MakeDlgTemplate();
    CTestDlg inner;
    inner.InitModalIndirect(&innerTemplate.dlg);
    INT_PTR nInner = 0;
    bool bOuterEnabledInInner = true, bOuterEnabledAfter = false;
    // A command handler of the outer dialog runs the inner one, as the kit's random
    // window command does.
    m_dlg.m_onCommand100 = [&] {
        nInner = inner.DoModal();
        bOuterEnabledAfter = ::IsWindowEnabled(Dlg()) != FALSE;
        ::PostMessage(Dlg(), WM_COMMAND, IDOK, 0);
    };
    m_driver.Then({
        [&] { ::PostMessage(Dlg(), WM_COMMAND, 100, 0); },
        [&] {
            bOuterEnabledInInner = ::IsWindowEnabled(Dlg()) != FALSE;
            ::PostMessage(inner.m_hWnd, WM_CLOSE, 0, 0);
        },
    });
    EXPECT_EQ(IDOK, m_dlg.DoModal());
    EXPECT_EQ(IDCANCEL, nInner);
    EXPECT_FALSE(bOuterEnabledInInner);
    EXPECT_TRUE(bOuterEnabledAfter);
}

} // namespace
