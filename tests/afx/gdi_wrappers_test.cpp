// GDI wrappers: who owns a handle, what SelectObject gives back, and FillSolidRect.
#include "afx_fixture.h"

namespace {

class GdiWrappersTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_TRUE(CreatePopup(m_wnd, 0, 0, 100, 100));
        m_dc.Attach(::GetDC(m_wnd.m_hWnd));
    }
    void TearDown() override {
        ::ReleaseDC(m_wnd.m_hWnd, m_dc.Detach());
        m_wnd.DestroyWindow();
        AfxTest::TearDown();
    }
    DWORD GdiCount() const { return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS); }

    CWnd m_wnd;
    CDC m_dc;
};

TEST_F(GdiWrappersTest, WrapperDeletesWhatItOwnsAndNotWhatItDetached) {
    DWORD n0 = GdiCount();
    HGDIOBJ hKept;
    {
        CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
        CBrush brush(RGB(4, 5, 6));
        CBrush kept(RGB(7, 8, 9));
        ASSERT_NE(nullptr, pen.GetSafeHandle());
        EXPECT_EQ(n0 + 3, GdiCount());
        HBRUSH hOther = ::CreateSolidBrush(0);
        EXPECT_FALSE(brush.Attach(hOther)) << "already holds one";
        ::DeleteObject(hOther);
        hKept = kept.Detach();
        EXPECT_EQ(nullptr, kept.m_hObject);
        EXPECT_TRUE(brush.DeleteObject());
        EXPECT_EQ(nullptr, brush.m_hObject);
        EXPECT_FALSE(brush.DeleteObject());
    }
    EXPECT_EQ(n0 + 1, GdiCount()) << "only the detached brush lives on";
    CBrush adopt;
    EXPECT_TRUE(adopt.Attach(hKept));
    EXPECT_TRUE(adopt.DeleteObject());
    EXPECT_EQ(n0, GdiCount());
}

TEST_F(GdiWrappersTest, SelectObjectGivesBackTheObjectSelectedBefore) {
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* pOriginal = m_dc.SelectObject(&red);
    ASSERT_NE(nullptr, pOriginal);
    HGDIOBJ hOriginal = pOriginal->m_hObject;
    EXPECT_NE(nullptr, hOriginal);
    EXPECT_EQ(&red, m_dc.SelectObject(&blue)) << "the owning wrapper itself";
    EXPECT_EQ(&blue, m_dc.SelectObject(pOriginal));
    EXPECT_EQ(hOriginal, ::GetCurrentObject(m_dc, OBJ_PEN));

    CFont font;
    ASSERT_TRUE(font.CreateFont(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                "MS Sans Serif"));
    CFont* pOldFont = m_dc.SelectObject(&font);
    EXPECT_EQ(&font, m_dc.SelectObject(pOldFont));

    // A borrowed wrapper is dropped at idle without deleting the handle it borrowed.
    DWORD n = GdiCount();
    AfxOnIdleCleanup();
    EXPECT_EQ(n, GdiCount());
    EXPECT_EQ(OBJ_PEN, static_cast<int>(::GetObjectType(hOriginal)));
}

TEST_F(GdiWrappersTest, FillSolidRectFillsThroughTheBackgroundColour) {
    m_dc.SetBkColor(RGB(9, 9, 9));
    m_dc.FillSolidRect(CRect(10, 10, 20, 15), RGB(0, 128, 255));
    m_dc.FillSolidRect(30, 30, 5, 5, RGB(200, 0, 0));
    struct Probe {
        int x, y;
        COLORREF expected;
    } probes[] = {
        {10, 10, RGB(0, 128, 255)},
        {19, 14, RGB(0, 128, 255)}, // right and bottom excluded:
        {30, 30, RGB(200, 0, 0)},
        {34, 34, RGB(200, 0, 0)},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(p.expected, m_dc.GetPixel(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_NE(RGB(0, 128, 255), m_dc.GetPixel(20, 14));
    EXPECT_NE(RGB(0, 128, 255), m_dc.GetPixel(19, 15));
    EXPECT_NE(RGB(200, 0, 0), m_dc.GetPixel(35, 34));
    EXPECT_EQ(RGB(200, 0, 0), m_dc.GetBkColor()) << "the colour stays set";
}

TEST_F(GdiWrappersTest, MoveToReturnsThePreviousPositionAndLineToOmitsTheEnd) {
    m_dc.FillSolidRect(0, 0, 100, 100, RGB(255, 255, 255));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = m_dc.SelectObject(&pen);
    m_dc.MoveTo(5, 5);
    m_dc.LineTo(15, 5);
    EXPECT_EQ(CPoint(15, 5), m_dc.MoveTo(0, 0));
    m_dc.SelectObject(pOld);
    EXPECT_EQ(RGB(0, 0, 0), m_dc.GetPixel(5, 5));
    EXPECT_EQ(RGB(0, 0, 0), m_dc.GetPixel(14, 5));
    EXPECT_EQ(RGB(255, 255, 255), m_dc.GetPixel(15, 5));
}

// Paints through CPaintDC and records what the paint saw.
class CPaintedWnd : public CWnd {
public:
    int m_nPaints = 0;
    RECT m_rcPaint = {};

protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        ++m_nPaints;
        m_rcPaint = dc.m_ps.rcPaint;
        dc.FillSolidRect(&dc.m_ps.rcPaint, RGB(0, 255, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(GdiWrappersTest, PaintDCValidatesWhatItPainted) {
    CPaintedWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd, 200, 200, 40, 30));
    wnd.UpdateWindow();
    EXPECT_EQ(1, wnd.m_nPaints);
    EXPECT_EQ(CRect(0, 0, 40, 30), CRect(wnd.m_rcPaint));
    wnd.InvalidateRect(CRect(5, 5, 10, 10), FALSE);
    wnd.UpdateWindow();
    wnd.UpdateWindow(); // nothing left to paint
    EXPECT_EQ(2, wnd.m_nPaints);
    EXPECT_EQ(CRect(5, 5, 10, 10), CRect(wnd.m_rcPaint));
    wnd.RedrawWindow();
    EXPECT_EQ(3, wnd.m_nPaints);
    wnd.DestroyWindow();
}

} // namespace
