// CString, CPoint and CRect: the edges where value types go wrong.
#include "afx/afxwin.h"
#include "afx_printers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CStringTest, ValueSemanticsAndNullSafety) {
    CString a("abc");
    CString b = a;
    b += "def";
    b += 'g';
    EXPECT_EQ(CString("abc"), a) << "a copy is independent";
    EXPECT_STREQ("abcdefg", static_cast<LPCTSTR>(b));
    EXPECT_EQ(7, b.GetLength());
    CString n(static_cast<LPCTSTR>(NULL));
    EXPECT_TRUE(n.IsEmpty());
    n = static_cast<LPCTSTR>(NULL);
    EXPECT_STREQ("", static_cast<LPCTSTR>(n));
    EXPECT_TRUE(CString("x") + "y" == "xy");
    EXPECT_TRUE("y" + CString("x") != "xy");
}

TEST(CStringTest, SubstringsClampToTheString) {
    CString s("Hello");
    EXPECT_EQ(CString("He"), s.Left(2));
    EXPECT_EQ(CString("Hello"), s.Left(99));
    EXPECT_EQ(CString(""), s.Left(-1));
    EXPECT_EQ(CString("llo"), s.Mid(2));
    EXPECT_EQ(CString("el"), s.Mid(1, 2));
    EXPECT_EQ(CString(""), s.Mid(9));
    EXPECT_EQ(CString("lo"), s.Right(2));
    EXPECT_EQ(CString("Hello"), s.Right(10));
    EXPECT_EQ(2, s.Find('l'));
    EXPECT_EQ(-1, s.Find("xyz"));
}

TEST(CStringTest, BufferAndFormat) {
    CString s;
    std::strcpy(s.GetBuffer(10), "abc");
    s.ReleaseBuffer();
    EXPECT_EQ(3, s.GetLength());
    s.Format("%d-%s", 42, "x");
    EXPECT_EQ(CString("42-x"), s);
}

TEST(CPointTest, FromMouseLParamIsSigned) {
    CPoint pt(static_cast<LPARAM>(MAKELPARAM(-3, -40000 & 0xffff)));
    EXPECT_EQ(-3, pt.x);
    EXPECT_EQ(static_cast<short>(-40000 & 0xffff), pt.y);
    EXPECT_EQ(CSize(2, 3), CPoint(5, 7) - CPoint(3, 4));
}

TEST(CRectTest, PtInRectExcludesRightAndBottom) {
    CRect rc(10, 20, 30, 40);
    struct Case {
        int x, y;
        BOOL inside;
    } cases[] = {{10, 20, TRUE},  {29, 39, TRUE}, {30, 20, FALSE},
                 {10, 40, FALSE}, {9, 25, FALSE}, {15, 19, FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, rc.PtInRect(CPoint(c.x, c.y))) << c.x << "," << c.y;
    EXPECT_EQ(20, rc.Width());
    EXPECT_EQ(20, rc.Height());
    EXPECT_FALSE(CRect(5, 5, 5, 10).PtInRect(CPoint(5, 5))) << "an empty rect holds nothing";
}

TEST(CRectTest, IntersectAndUnion) {
    CRect r;
    EXPECT_TRUE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(CRect(5, 5, 10, 10), r);
    EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10))) << "edges touch";
    EXPECT_TRUE(r.IsRectNull());
    EXPECT_TRUE(r.UnionRect(CRect(0, 0, 0, 0), CRect(1, 2, 3, 4)));
    EXPECT_EQ(CRect(1, 2, 3, 4), r) << "an empty rect adds nothing";
    EXPECT_TRUE(r.UnionRect(CRect(0, 0, 1, 1), CRect(5, 5, 6, 6)));
    EXPECT_EQ(CRect(0, 0, 6, 6), r);
}

TEST(CRectTest, OffsetInflateAndConversions) {
    CRect rc(0, 0, 10, 10);
    rc.OffsetRect(5, -5);
    EXPECT_EQ(CRect(5, -5, 15, 5), rc);
    rc.InflateRect(1, 2);
    EXPECT_EQ(CRect(4, -7, 16, 7), rc);
    rc.DeflateRect(1, 2);
    RECT plain;
    ::SetRect(&plain, 1, 1, 1, 1);
    ::CopyRect(&plain, rc); // operator LPCRECT
    EXPECT_EQ(CRect(5, -5, 15, 5), CRect(plain));
    EXPECT_EQ(CPoint(10, 0), rc.CenterPoint());
}

} // namespace
