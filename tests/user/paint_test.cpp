// Update regions and paint order (cases observed under Wine with
// tests/probes/user_paint.cpp; the platform tests run under Wine too).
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

// Observed under Wine: what a child paints leaves the update region of every ancestor
// without WS_CLIPCHILDREN, which would otherwise paint over it later; invalidating or
// erasing the child does not. A child moved onto its parent's pending update takes its
// pixels along and gets no update region from it; what it uncovers is erased only when
// the parent paints.
TEST_F(Paint, ChildPaintValidatesAncestorsThatDrawOverIt) {
    const RECT all = {-1, -1, -1, -1};
    struct Case {
        const char* what;
        DWORD bar_style;
        UINT flags;
        RECT child_part; // `all`: the whole child
        bool bar_keeps, top_keeps;
    } cases[] = {
        {"painted whole", 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW, all, false, false},
        {"painted in part, beside the pending strips",
         0,
         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW,
         {0, 0, 8, 16},
         true,
         true},
        {"painted in part, over the pending strips",
         0,
         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW,
         {8, 0, 16, 16},
         false,
         false},
        {"parent clips its children", WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW,
         all, true, false},
        {"invalidated and erased, not painted", 0, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW, all,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
        HWND bar = rec.Create("bar", WS_CHILD | WS_VISIBLE | c.bar_style, 5, 5, 150, 18, top);
        HWND button = rec.Create("button", WS_CHILD | WS_VISIBLE, 40, 1, 16, 16, bar);
        Pump();
        // Strips of the bar and of the top window pending where the button comes to lie.
        const RECT bar_strip = {56, 1, 59, 17}, top_strip = {60, 8, 63, 20};
        RedrawWindow(bar, &bar_strip, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
        RedrawWindow(top, &top_strip, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
        rec.Clear();
        MoveWindow(button, 43, 1, 16, 16, TRUE);
        EXPECT_FALSE(GetUpdateRect(button, nullptr, FALSE)) << "the move left the button invalid";
        EXPECT_TRUE(SameSequence({}, rec.Lines({WM_ERASEBKGND}))) << "erased before painting";
        EXPECT_TRUE(RectIs(Update(bar), 40, 1, 59, 17)) << "its old place and the strip";
        const bool whole = c.child_part.left < 0;
        RedrawWindow(button, whole ? nullptr : &c.child_part, nullptr, c.flags);
        const RECT old_place = {40, 1, 43, 17};
        ValidateRect(bar, &old_place);
        EXPECT_EQ(c.bar_keeps, GetUpdateRect(bar, nullptr, FALSE) != FALSE);
        EXPECT_EQ(c.top_keeps, GetUpdateRect(top, nullptr, FALSE) != FALSE);
        if (c.bar_keeps) {
            EXPECT_TRUE(RectIs(Update(bar), 56, 1, 59, 17));
        }
        if (c.top_keeps) {
            EXPECT_TRUE(RectIs(Update(top), 60, 8, 63, 20));
        }
        DestroyWindow(top);
    }
}

TEST_F(Paint, GrowingTopLevelInvalidatesTheNewStripsOnly) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    Pump();
    MoveWindow(top, 0, 0, 120, 100, TRUE);
    EXPECT_TRUE(RectIs(Update(top), 100, 0, 120, 100));
}

} // namespace
