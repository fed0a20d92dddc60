// CWnd: binding windows to objects at creation, one object per window, the default child
// class, and the end of a window's life.
#include "afx_fixture.h"

#include <cstring>

namespace {

// Records what the object sees while its window is being created.
class CProbeWnd : public CWnd {
public:
    std::vector<UINT> m_messages;
    HWND m_hWndInCreate = NULL;
    CWnd* m_pBoundInCreate = nullptr;
    int m_nCreateResult = 0;
    int m_nPostNcDestroy = 0;
    HWND m_hWndInPostNcDestroy = reinterpret_cast<HWND>(1);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
        m_messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    virtual void PostNcDestroy() {
        ++m_nPostNcDestroy;
        m_hWndInPostNcDestroy = m_hWnd;
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        m_hWndInCreate = m_hWnd;
        m_pBoundInCreate = FromHandlePermanent(m_hWnd);
        if (CWnd::OnCreate(lpcs) == -1) return -1;
        return m_nCreateResult;
    }
    afx_msg void OnLButtonDown(UINT, CPoint) {
        DestroyWindow(); // the window dies inside its own handler
        Default();       // and default processing must not touch it any more
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

using WndTest = AfxTest;

TEST_F(WndTest, CreationHookBindsTheObjectBeforeTheFirstMessages) {
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.Create(NULL, "probe", WS_CHILD | WS_VISIBLE, CRect(1, 2, 31, 22), &parent, 42));
    EXPECT_NE(HWND(NULL), wnd.m_hWnd);
    EXPECT_EQ(wnd.m_hWnd, wnd.m_hWndInCreate);
    EXPECT_EQ(&wnd, wnd.m_pBoundInCreate);
    ASSERT_FALSE(wnd.m_messages.empty());
    EXPECT_EQ(static_cast<UINT>(WM_NCCREATE), wnd.m_messages[0]);
    EXPECT_EQ(42, wnd.GetDlgCtrlID());
    EXPECT_TRUE(wnd.GetStyle() & WS_CHILD);
}

TEST_F(WndTest, DefaultChildClassDeliversDoubleClicksHasArrowAndNoBackground) {
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CWnd child;
    ASSERT_TRUE(child.Create(NULL, "c", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 1));
    char name[64] = {0};
    ::GetClassName(child.m_hWnd, name, sizeof(name));
    EXPECT_STREQ(AfxGetDefaultWndClass(), name);
    EXPECT_EQ(static_cast<ULONG_PTR>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW),
              ::GetClassLongPtr(child.m_hWnd, GCL_STYLE));
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(::LoadCursor(NULL, IDC_ARROW)),
              ::GetClassLongPtr(child.m_hWnd, GCLP_HCURSOR));
    EXPECT_EQ(0u, ::GetClassLongPtr(child.m_hWnd, GCLP_HBRBACKGROUND));
}

TEST_F(WndTest, FromHandleGivesOneObjectPerWindow) {
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CWnd child;
    ASSERT_TRUE(child.Create(NULL, "c", WS_CHILD, CRect(0, 0, 10, 10), &parent, 5));
    EXPECT_EQ(&parent, CWnd::FromHandle(parent.m_hWnd));
    EXPECT_EQ(&child, CWnd::FromHandle(child.m_hWnd));
    EXPECT_EQ(&parent, child.GetParent()); // so a parent compares with `this`
    EXPECT_EQ(&child, parent.GetDlgItem(5));
    EXPECT_EQ(nullptr, CWnd::FromHandle(NULL));
    EXPECT_EQ(nullptr, parent.GetParent());

    child.SetCapture();
    EXPECT_EQ(&child, CWnd::GetCapture());
    ::ReleaseCapture();
    EXPECT_EQ(nullptr, CWnd::GetCapture());
}

TEST_F(WndTest, WindowWithoutObjectGetsOneLastingTemporaryWrapper) {
    HWND hRaw = ::CreateWindowEx(0, AfxGetDefaultWndClass(), "raw", WS_POPUP, 0, 0, 10, 10, NULL,
                                 NULL, AfxGetInstanceHandle(), NULL);
    ASSERT_NE(HWND(NULL), hRaw);
    CWnd* pTemp = CWnd::FromHandle(hRaw);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(hRaw, pTemp->m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hRaw));
    AfxOnIdleCleanup(); // the window lives on, and so does its wrapper
    EXPECT_EQ(pTemp, CWnd::FromHandle(hRaw));

    ::DestroyWindow(hRaw);
    AfxOnIdleCleanup();
    EXPECT_EQ(0u, emu::live_windows());
}

TEST_F(WndTest, AttachedWindowIsTheObjectsAndDetachGivesItBack) {
    HWND hRaw = ::CreateWindowEx(0, AfxGetDefaultWndClass(), "raw", WS_POPUP, 0, 0, 10, 10, NULL,
                                 NULL, AfxGetInstanceHandle(), NULL);
    CWnd* pTemp = CWnd::FromHandle(hRaw);
    CWnd wnd;
    ASSERT_TRUE(wnd.Attach(hRaw));
    EXPECT_EQ(&wnd, CWnd::FromHandle(hRaw));
    EXPECT_NE(pTemp, &wnd);
    CWnd other;
    EXPECT_FALSE(other.Attach(hRaw)) << "a window has one object";
    EXPECT_EQ(hRaw, wnd.Detach());
    EXPECT_EQ(HWND(NULL), wnd.m_hWnd);
    EXPECT_TRUE(::IsWindow(hRaw));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hRaw));
    ::DestroyWindow(hRaw);
}

TEST_F(WndTest, DestroyUnbindsBeforePostNcDestroyAndForgetsTheMainWindow) {
    CProbeWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    HWND hWnd = wnd.m_hWnd;
    m_app.m_pMainWnd = &wnd;
    EXPECT_EQ(&wnd, AfxGetMainWnd());
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(HWND(NULL), wnd.m_hWnd);
    EXPECT_EQ(1, wnd.m_nPostNcDestroy);
    EXPECT_EQ(HWND(NULL), wnd.m_hWndInPostNcDestroy);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(nullptr, m_app.m_pMainWnd);
    EXPECT_FALSE(wnd.DestroyWindow()) << "nothing left to destroy";
}

TEST_F(WndTest, DestructorDestroysTheWindowItStillOwns) {
    HWND hParent, hChild;
    {
        CWnd parent;
        ASSERT_TRUE(CreatePopup(parent));
        CWnd* pChild = new CWnd;
        ASSERT_TRUE(pChild->Create(NULL, "c", WS_CHILD, CRect(0, 0, 5, 5), &parent, 1));
        hParent = parent.m_hWnd;
        hChild = pChild->m_hWnd;
        delete pChild;
        EXPECT_FALSE(::IsWindow(hChild));
        EXPECT_TRUE(::IsWindow(hParent));
    }
    EXPECT_FALSE(::IsWindow(hParent));
    EXPECT_EQ(0u, emu::live_windows());
}

TEST_F(WndTest, WindowDestroyedByItsOwnHandlerLeavesTheObjectUnbound) {
    CProbeWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    HWND hWnd = wnd.m_hWnd;
    ::SendMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(HWND(NULL), wnd.m_hWnd);
    EXPECT_EQ(1, wnd.m_nPostNcDestroy);
}

TEST_F(WndTest, CreateFailsWhenOnCreateRefuses) {
    CProbeWnd wnd;
    wnd.m_nCreateResult = -1;
    EXPECT_FALSE(CreatePopup(wnd));
    EXPECT_EQ(HWND(NULL), wnd.m_hWnd);
    EXPECT_EQ(1, wnd.m_nPostNcDestroy);
    EXPECT_EQ(0u, emu::live_windows());
}

TEST_F(WndTest, InsertAfterConstantsCarryTheSpecialHandles) {
    EXPECT_EQ(HWND_TOP, CWnd::wndTop.m_hWnd);
    EXPECT_EQ(HWND_BOTTOM, CWnd::wndBottom.m_hWnd);
    EXPECT_EQ(HWND_TOPMOST, CWnd::wndTopMost.m_hWnd);
    EXPECT_EQ(HWND_NOTOPMOST, CWnd::wndNoTopMost.m_hWnd);

    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd, 100, 100, 300, 200));
    wnd.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_TRUE(wnd.GetExStyle() & WS_EX_TOPMOST);
    wnd.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_FALSE(wnd.GetExStyle() & WS_EX_TOPMOST);
    wnd.SetWindowPos(&CWnd::wndTop, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect rc;
    wnd.GetWindowRect(rc);
    EXPECT_EQ(CRect(40, 50, 340, 250), rc);
}

TEST_F(WndTest, GeometryConversionsUseBothCornersOfARect) {
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent, 100, 200, 300, 200));
    CWnd child;
    ASSERT_TRUE(child.Create(NULL, "c", WS_CHILD, CRect(10, 20, 60, 50), &parent, 1));
    CRect rc;
    child.GetClientRect(rc);
    EXPECT_EQ(CRect(0, 0, 50, 30), rc);
    child.ClientToScreen(rc);
    EXPECT_EQ(CRect(110, 220, 160, 250), rc);
    parent.ScreenToClient(rc);
    EXPECT_EQ(CRect(10, 20, 60, 50), rc);
    child.MoveWindow(CRect(5, 6, 25, 16), FALSE);
    child.GetWindowRect(rc);
    EXPECT_EQ(CRect(105, 206, 125, 216), rc);
}

TEST_F(WndTest, WindowTextInBothForms) {
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    wnd.SetWindowText("This is a test window");
    CString str;
    wnd.GetWindowText(str);
    EXPECT_EQ(CString("This is a test window"), str);
    char buf[8];
    EXPECT_EQ(7, wnd.GetWindowText(buf, sizeof(buf)));
    EXPECT_STREQ("This is", buf);
    wnd.SetWindowText("");
    wnd.GetWindowText(str);
    EXPECT_TRUE(str.IsEmpty());
}

} // namespace
