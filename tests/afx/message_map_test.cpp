// Message maps: lookup through the chain of tables, the cracking of parameters, command
// routing, and what no table takes.
#include "afx_fixture.h"

namespace {

struct Call {
    std::string handler;
    UINT nFlags;
    CPoint point;
    bool operator==(const Call& o) const {
        return handler == o.handler && nFlags == o.nFlags && point == o.point;
    }
};

std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << c.handler << "(" << c.nFlags << ", " << c.point.x << "," << c.point.y << ")";
}

class CBaseWnd : public CWnd {
public:
    std::vector<Call> m_calls;

protected:
    void Record(const char* name, UINT nFlags = 0, CPoint pt = CPoint()) {
        m_calls.push_back(Call{name, nFlags, pt});
    }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Record("Base::LDown", nFlags, point); }
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point) { Record("Base::RDown", nFlags, point); }
    afx_msg void OnOne() { Record("Base::One"); }
    afx_msg void OnTwo() { Record("Base::Two"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_COMMAND(1, OnOne)
ON_COMMAND(2, OnTwo)
END_MESSAGE_MAP()

// Overrides one message and one command of its base, adds one of each.
class CDerivedWnd : public CBaseWnd {
public:
    HBRUSH m_hbrReturn = NULL;
    UINT m_nCtlColor = 99;
    CWnd* m_pCtlColorWnd = nullptr;
    HDC m_hCtlColorDC = NULL;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) {
        Record("Derived::LDown", nFlags, point);
    }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point) { Record("Derived::Move", nFlags, point); }
    afx_msg void OnTwo() { Record("Derived::Two"); }
    afx_msg void OnThree() { Record("Derived::Three"); }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        m_nCtlColor = nCtlColor;
        m_pCtlColorWnd = pWnd;
        m_hCtlColorDC = pDC->GetSafeHdc();
        return m_hbrReturn;
    }
    afx_msg LRESULT OnSetTextMsg(WPARAM, LPARAM lParam) {
        Record(reinterpret_cast<const char*>(lParam));
        return Default(); // lets the window store the text
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_COMMAND(2, OnTwo)
ON_COMMAND(3, OnThree)
ON_WM_CTLCOLOR()
ON_MESSAGE(WM_SETTEXT, OnSetTextMsg)
END_MESSAGE_MAP()

class MessageMapTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_TRUE(CreatePopup(m_wnd));
    }
    void TearDown() override {
        m_wnd.DestroyWindow();
        AfxTest::TearDown();
    }
    CDerivedWnd m_wnd;
};

TEST_F(MessageMapTest, MouseMessagesGoToTheMostDerivedEntryAndCrackSignedPoints) {
    m_wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, 7));
    m_wnd.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(12, -300));
    m_wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(65535, 0));
    std::vector<Call> expected = {
        {"Derived::LDown", MK_LBUTTON | MK_SHIFT, CPoint(-5, 7)}, // derived table first
        {"Base::RDown", MK_RBUTTON, CPoint(12, -300)},            // found in the base table
        {"Derived::Move", 0, CPoint(-1, 0)},
    };
    EXPECT_EQ(expected, m_wnd.m_calls);
}

TEST_F(MessageMapTest, CommandsRouteByIdThroughTheChain) {
    struct Case {
        WPARAM wParam;
        const char* handler; // nullptr: not a command of the map
    } cases[] = {
        {MAKEWPARAM(1, 0), "Base::One"},    // only the base has it
        {MAKEWPARAM(2, 0), "Derived::Two"}, // the derived entry hides the base's
        {MAKEWPARAM(3, 0), "Derived::Three"},
        {MAKEWPARAM(3, 1), "Derived::Three"}, // accelerator
        {MAKEWPARAM(4, 0), nullptr},
        {MAKEWPARAM(1, 0x300), nullptr}, // a control notification is not a command
    };
    for (const Case& c : cases) {
        m_wnd.m_calls.clear();
        m_wnd.SendMessage(WM_COMMAND, c.wParam, 0);
        if (c.handler) {
            ASSERT_EQ(1u, m_wnd.m_calls.size()) << "wParam " << c.wParam;
            EXPECT_EQ(c.handler, m_wnd.m_calls[0].handler);
        } else {
            EXPECT_TRUE(m_wnd.m_calls.empty()) << "wParam " << c.wParam;
        }
    }
}

TEST_F(MessageMapTest, PostedCommandRunsWhenTheLoopDispatchesIt) {
    m_wnd.PostMessage(WM_COMMAND, MAKEWPARAM(3, BN_CLICKED), 0);
    EXPECT_TRUE(m_wnd.m_calls.empty());
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    ASSERT_EQ(1u, m_wnd.m_calls.size());
    EXPECT_EQ("Derived::Three", m_wnd.m_calls[0].handler);
}

TEST_F(MessageMapTest, CtlColorTakesEveryKindWithItsIndex) {
    CWnd child;
    ASSERT_TRUE(child.Create(NULL, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_wnd, 7));
    HDC hdc = ::GetDC(m_wnd.m_hWnd);
    CBrush brush(RGB(1, 2, 3));
    m_wnd.m_hbrReturn = brush;
    for (UINT msg = WM_CTLCOLORMSGBOX; msg <= WM_CTLCOLORSTATIC; ++msg) {
        LRESULT r = m_wnd.SendMessage(msg, reinterpret_cast<WPARAM>(hdc),
                                      reinterpret_cast<LPARAM>(child.m_hWnd));
        EXPECT_EQ(reinterpret_cast<LRESULT>(static_cast<HBRUSH>(brush)), r) << msg;
        EXPECT_EQ(msg - WM_CTLCOLORMSGBOX, m_wnd.m_nCtlColor) << msg;
        EXPECT_EQ(&child, m_wnd.m_pCtlColorWnd) << "the child's own object, not a wrapper";
        EXPECT_EQ(hdc, m_wnd.m_hCtlColorDC);
    }
    EXPECT_EQ(CTLCOLOR_STATIC, static_cast<int>(m_wnd.m_nCtlColor));
    ::ReleaseDC(m_wnd.m_hWnd, hdc);
    child.DestroyWindow();
}

TEST_F(MessageMapTest, DefaultPassesTheCurrentMessageOn) {
    m_wnd.SetWindowText("hello");
    ASSERT_EQ(1u, m_wnd.m_calls.size());
    EXPECT_EQ("hello", m_wnd.m_calls[0].handler);
    CString text;
    m_wnd.GetWindowText(text);
    EXPECT_EQ(CString("hello"), text);
}

TEST_F(MessageMapTest, MessagesNoTableTakesReachTheWindowsOwnProcedure) {
    // WM_GETTEXTLENGTH is in no table: the system's default answers it.
    m_wnd.SetWindowText("abc");
    EXPECT_EQ(3, static_cast<int>(m_wnd.SendMessage(WM_GETTEXTLENGTH)));
    // A base-class handler with no entry in the map is never called by itself.
    m_wnd.m_calls.clear();
    m_wnd.SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(m_wnd.m_calls.empty());
}

} // namespace
