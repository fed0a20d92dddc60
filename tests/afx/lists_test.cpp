// CListBox, CComboBox and CScrollBar: created in the framework's manner, their members
// reach the controls, and nothing outlives the windows (the fixture counts).
#include "afx_fixture.h"

namespace {

class Lists : public AfxTest {};

TEST_F(Lists, ListBoxMembersReachTheControl) {
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_EXTENDEDSEL,
                            CRect(10, 10, 150, 110), &parent, 7));
    EXPECT_EQ(list.AddString("pear"), 0);
    EXPECT_EQ(list.AddString("Apple"), 0);
    EXPECT_EQ(list.InsertString(-1, "zebra"), 2);
    CString text;
    list.GetText(1, text);
    EXPECT_STREQ(text, "pear");
    EXPECT_EQ(list.FindStringExact(-1, "APPLE"), 0);
    EXPECT_EQ(list.SetSel(2), 0);
    EXPECT_EQ(list.SetSel(0), 0);
    int items[4] = {};
    EXPECT_EQ(list.GetSelCount(), 2);
    EXPECT_EQ(list.GetSelItems(4, items), 2);
    EXPECT_EQ(items[1], 2);
    list.SetItemData(1, 99);
    EXPECT_EQ(list.GetItemData(1), DWORD_PTR(99));
    BOOL outside = FALSE;
    EXPECT_EQ(list.ItemFromPoint(CPoint(5, list.GetItemHeight(0) + 1), outside), 1u);
    EXPECT_FALSE(outside);
    EXPECT_EQ(list.DeleteString(0), 2);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(Lists, ComboBoxMembersReachTheControl) {
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT,
                             CRect(10, 10, 150, 200), &parent, 8));
    combo.AddString("two");
    combo.AddString("one");
    EXPECT_EQ(combo.SelectString(-1, "t"), 1);
    CString text;
    combo.GetLBText(combo.GetCurSel(), text);
    EXPECT_STREQ(text, "two");
    combo.ShowDropDown();
    EXPECT_TRUE(combo.GetDroppedState());
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
}

TEST_F(Lists, ScrollBarMembersReachTheControl) {
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 150, 27), &parent, 9));
    bar.SetScrollRange(0, 50);
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_PAGE;
    info.nPage = 11;
    bar.SetScrollInfo(&info);
    EXPECT_EQ(bar.GetScrollLimit(), 40);
    bar.SetScrollPos(45);
    EXPECT_EQ(bar.GetScrollPos(), 40);
    int lo = -1, hi = -1;
    bar.GetScrollRange(&lo, &hi);
    EXPECT_EQ(hi, 50);
}

} // namespace
