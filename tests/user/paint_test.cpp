// Update regions and paint order (cases observed under Wine with
// tests/probes/user_paint.cpp).
#include "user/paint_fixture.h"

using namespace user_test;

namespace {

TEST_F(Paint, ParentBeforeChildrenInZOrder) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    HWND a = rec.Create("a", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top);
    rec.Create("g", WS_CHILD | WS_VISIBLE, 5, 5, 10, 10, a);
    rec.Create("b", WS_CHILD | WS_VISIBLE, 60, 60, 100, 100, top);
    Pump();
    rec.Clear();
    InvalidateRect(top, nullptr, TRUE); // no WS_CLIPCHILDREN: the children too
    Pump();
    EXPECT_TRUE(SameSequence({"top WM_PAINT", "top WM_ERASEBKGND", "a WM_PAINT", "a WM_ERASEBKGND",
                              "g WM_PAINT", "g WM_ERASEBKGND", "b WM_PAINT", "b WM_ERASEBKGND"},
                             rec.Lines()));
}

TEST_F(Paint, InvalidationNeverReachesTheParentAndUpdateNowPaintsBeforeReturning) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND a = rec.Create("a", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top);
    Pump();
    InvalidateRect(a, nullptr, TRUE);
    EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    EXPECT_TRUE(RectIs(Update(a), 0, 0, 100, 100));

    struct Case {
        const char* what;
        UINT flags;
        std::vector<std::string> painted;
        bool child_left_invalid;
    };
    // Observed under Wine: RDW_UPDATENOW paints the children only with RDW_ALLCHILDREN.
    const Case cases[] = {
        {"UPDATENOW", RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW, {"top WM_PAINT"}, true},
        {"UPDATENOW|ALLCHILDREN",
         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN,
         {"top WM_PAINT", "a WM_PAINT"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pump();
        rec.Clear();
        RedrawWindow(top, nullptr, nullptr, c.flags);
        EXPECT_TRUE(SameSequence(c.painted, rec.Lines({WM_PAINT})));
        EXPECT_EQ(c.child_left_invalid, GetUpdateRect(a, nullptr, FALSE) != FALSE);
    }
    Pump();
    rec.Clear();
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(top);
    EXPECT_TRUE(SameSequence({"top WM_PAINT", "a WM_PAINT"}, rec.Lines({WM_PAINT})));
}

TEST_F(Paint, GrowingTopLevelInvalidatesTheNewStripsOnly) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    Pump();
    MoveWindow(top, 0, 0, 120, 100, TRUE);
    EXPECT_TRUE(RectIs(Update(top), 100, 0, 120, 100));
}

} // namespace
