// Caption bar geometry: placement on each edge, button cells, the "moved" rule, the part
// of the bar a layout repaints, and the fill that leaves the button strip free.
#include "skin/CaptionBar.h"
#include "skin/CaptionBarLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Rc {
    int l, t, r, b;
};

RECT ToRect(Rc rc) {
    RECT r;
    r.left = rc.l;
    r.top = rc.t;
    r.right = rc.r;
    r.bottom = rc.b;
    return r;
}

std::string Str(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

::testing::AssertionResult SameRect(const RECT& actual, Rc expected) {
    const RECT e = ToRect(expected);
    if (actual.left == e.left && actual.top == e.top && actual.right == e.right &&
        actual.bottom == e.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << Str(e) << ", got " << Str(actual);
}

// A cell in the bar's client coordinates moved into the dialog's.
RECT InDialog(RECT cell, const RECT& bar) {
    cell.left += bar.left;
    cell.right += bar.left;
    cell.top += bar.top;
    cell.bottom += bar.top;
    return cell;
}

// Placement and the five cells in the dialog's client coordinates; cell k is cell 0
// stepped by k times (dx, dy).
struct PlacementCase {
    const char* name;
    UINT nStyle;
    bool bSizable;
    int W, H;
    Rc bar;
    Rc cell0;
    int dx, dy;
};

const PlacementCase kPlacements[] = {
    {"top", CBS_TOP, false, 300, 200, {1, 1, 299, 19}, {282, 2, 298, 18}, -16, 0},
    {"top sizable", CBS_TOP, true, 300, 200, {5, 5, 294, 23}, {277, 6, 293, 22}, -16, 0},
    {"bottom", CBS_BOTTOM, false, 300, 200, {1, 181, 299, 199}, {282, 182, 298, 198}, -16, 0},
    {"bottom sizable",
     CBS_BOTTOM,
     true,
     300,
     200,
     {5, 177, 294, 195},
     {277, 178, 293, 194},
     -16,
     0},
    {"left", CBS_LEFT, false, 300, 200, {1, 1, 19, 199}, {2, 2, 18, 18}, 0, 16},
    {"left sizable", CBS_LEFT, true, 300, 200, {5, 5, 23, 195}, {6, 6, 22, 22}, 0, 16},
    {"right", CBS_RIGHT, false, 300, 200, {281, 1, 299, 199}, {282, 2, 298, 18}, 0, 16},
    {"right sizable", CBS_RIGHT, true, 300, 200, {277, 5, 295, 195}, {278, 6, 294, 22}, 0, 16},
    // An odd size, so a margin taken from the wrong dimension shows.
    {"bottom sizable 413x157",
     CBS_BOTTOM,
     true,
     413,
     157,
     {5, 134, 407, 152},
     {390, 135, 406, 151},
     -16,
     0},
    {"right 413x157", CBS_RIGHT, false, 413, 157, {394, 1, 412, 156}, {395, 2, 411, 18}, 0, 16},
    // More than one edge bit: the first of top, bottom, left, right wins.
    {"top+bottom",
     CBS_TOP | CBS_BOTTOM,
     true,
     300,
     200,
     {5, 5, 294, 23},
     {277, 6, 293, 22},
     -16,
     0},
    {"bottom+left",
     CBS_BOTTOM | CBS_LEFT,
     false,
     300,
     200,
     {1, 181, 299, 199},
     {282, 182, 298, 198},
     -16,
     0},
    {"left+right", CBS_LEFT | CBS_RIGHT, true, 300, 200, {5, 5, 23, 195}, {6, 6, 22, 22}, 0, 16},
    // No edge bit: the whole client area, cells down the left, as wide as the bar less 2.
    {"no edge", CBS_CLOSEBOX, false, 300, 200, {0, 0, 300, 200}, {1, 1, 299, 17}, 0, 16},
    {"no edge sizable", 0, true, 300, 200, {0, 0, 300, 200}, {1, 1, 299, 17}, 0, 16},
};

TEST(CaptionBarLayout, PlacementAndCellsOnEveryEdge) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        const RECT bar = CaptionBarRect(c.nStyle, c.bSizable, c.W, c.H);
        EXPECT_TRUE(SameRect(bar, c.bar));
        for (int k = 0; k < 5; k++) {
            SCOPED_TRACE("cell " + std::to_string(k));
            const RECT cell = InDialog(CaptionButtonCell(c.nStyle, bar.right - bar.left, k), bar);
            EXPECT_TRUE(SameRect(cell, {c.cell0.l + k * c.dx, c.cell0.t + k * c.dy,
                                        c.cell0.r + k * c.dx, c.cell0.b + k * c.dy}));
        }
    }
}

// The 300 x 200 sizable dialog with a five-button top bar, widened to 340.
TEST(CaptionBarLayout, WidenedTopBarRepaintsFromOldToNewFillEnd) {
    const UINT nStyle = CBS_TOP | 0x1F;
    const RECT rcOld = CaptionBarRect(nStyle, true, 300, 200);
    const RECT rcNew = CaptionBarRect(nStyle, true, 340, 200);
    EXPECT_TRUE(SameRect(rcOld, {5, 5, 294, 23}));
    EXPECT_TRUE(SameRect(rcNew, {5, 5, 334, 23}));

    const Rc buttons[5] = {{277, 6, 293, 22},
                           {261, 6, 277, 22},
                           {245, 6, 261, 22},
                           {229, 6, 245, 22},
                           {213, 6, 229, 22}};
    for (int k = 0; k < 5; k++) {
        const RECT cell = InDialog(CaptionButtonCell(nStyle, rcOld.right - rcOld.left, k), rcOld);
        EXPECT_TRUE(SameRect(cell, buttons[k])) << "button " << k;
    }
    EXPECT_EQ(209, CaptionBarFillRect(nStyle, 289, 18, 5).right);

    EXPECT_TRUE(CaptionButtonsMoved(nStyle, rcOld, rcNew));
    RECT rcDirty;
    ASSERT_TRUE(CaptionBarUncovered(nStyle, rcOld, rcNew, 5, &rcDirty));
    EXPECT_TRUE(SameRect(rcDirty, {209, 0, 249, 18}));
}

// Old and new bar rectangles in the dialog's client coordinates.
struct ChangeCase {
    const char* name;
    UINT nStyle;
    Rc rcOld, rcNew;
    int nButtons;
    bool bMoved;
    bool bDirty;
    Rc dirty;
};

const ChangeCase kChanges[] = {
    {"top unchanged", CBS_TOP, {5, 5, 294, 23}, {5, 5, 294, 23}, 5, false, false, {}},
    {"top narrower", CBS_TOP, {5, 5, 294, 23}, {5, 5, 250, 23}, 5, true, false, {}},
    {"top wider, no buttons",
     CBS_TOP,
     {1, 1, 99, 19},
     {1, 1, 149, 19},
     0,
     true,
     true,
     {98, 0, 148, 18}},
    // A bottom bar redraws its buttons at every layout with redraw.
    {"bottom unchanged", CBS_BOTTOM, {5, 177, 294, 195}, {5, 177, 294, 195}, 4, true, false, {}},
    {"bottom moved down",
     CBS_BOTTOM,
     {5, 177, 294, 195},
     {5, 217, 294, 235},
     4,
     true,
     true,
     {0, 0, 225, 18}},
    {"bottom moved down and wider",
     CBS_BOTTOM,
     {5, 177, 294, 195},
     {5, 217, 334, 235},
     4,
     true,
     true,
     {0, 0, 265, 18}},
    {"bottom wider only",
     CBS_BOTTOM,
     {5, 177, 294, 195},
     {5, 177, 334, 195},
     4,
     true,
     true,
     {225, 0, 265, 18}},
    {"bottom shorter dialog moves it up",
     CBS_BOTTOM,
     {1, 181, 299, 199},
     {1, 101, 299, 119},
     2,
     true,
     true,
     {0, 0, 266, 18}},
    // A left bar never counts its buttons moved; it repaints only its new bottom part.
    {"left taller", CBS_LEFT, {5, 5, 23, 195}, {5, 5, 23, 255}, 3, false, true, {0, 190, 18, 250}},
    {"left shorter", CBS_LEFT, {5, 5, 23, 195}, {5, 5, 23, 150}, 3, false, false, {}},
    {"right moved sideways",
     CBS_RIGHT,
     {277, 5, 295, 195},
     {317, 5, 335, 195},
     5,
     true,
     true,
     {0, 0, 18, 190}},
    {"right taller only",
     CBS_RIGHT,
     {277, 5, 295, 195},
     {277, 5, 295, 215},
     5,
     false,
     true,
     {0, 190, 18, 210}},
    {"right unchanged", CBS_RIGHT, {277, 5, 295, 195}, {277, 5, 295, 195}, 5, false, false, {}},
    // Both top and bottom: lies on top, yet counts its buttons moved every time.
    {"top+bottom unchanged",
     CBS_TOP | CBS_BOTTOM,
     {5, 5, 294, 23},
     {5, 5, 294, 23},
     5,
     true,
     false,
     {}},
    {"no edge taller", 0, {0, 0, 300, 200}, {0, 0, 300, 260}, 1, false, true, {0, 200, 300, 260}},
};

TEST(CaptionBarLayout, MovedRuleAndUncoveredPart) {
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        const RECT rcOld = ToRect(c.rcOld);
        const RECT rcNew = ToRect(c.rcNew);
        EXPECT_EQ(c.bMoved, CaptionButtonsMoved(c.nStyle, rcOld, rcNew));
        RECT rcDirty = {-99, -99, -99, -99};
        const bool bDirty = CaptionBarUncovered(c.nStyle, rcOld, rcNew, c.nButtons, &rcDirty);
        EXPECT_EQ(c.bDirty, bDirty);
        if (c.bDirty && bDirty) {
            EXPECT_TRUE(SameRect(rcDirty, c.dirty));
        }
    }
}

TEST(CaptionBarLayout, FillLeavesTheButtonStripFree) {
    // Horizontal: ends 16n before the right end; without buttons it reaches the right
    // edge and covers the light line there (all but its bottom pixel).
    EXPECT_TRUE(SameRect(CaptionBarFillRect(CBS_TOP, 289, 18, 5), {1, 1, 209, 17}));
    EXPECT_TRUE(SameRect(CaptionBarFillRect(CBS_BOTTOM, 100, 18, 0), {1, 1, 100, 17}));
    // Vertical: starts 16n below the top.
    EXPECT_TRUE(SameRect(CaptionBarFillRect(CBS_LEFT, 18, 190, 5), {1, 81, 17, 189}));
    EXPECT_TRUE(SameRect(CaptionBarFillRect(CBS_RIGHT, 18, 190, 2), {1, 33, 17, 189}));
    // A bar too short for its buttons leaves nothing to fill.
    const RECT rcEmpty = CaptionBarFillRect(CBS_LEFT, 18, 60, 5);
    EXPECT_GE(rcEmpty.top, rcEmpty.bottom);
}

TEST(CaptionBarLayout, OnlyTopAndBottomAreHorizontal) {
    EXPECT_TRUE(CaptionBarIsHorizontal(CBS_TOP));
    EXPECT_TRUE(CaptionBarIsHorizontal(CBS_BOTTOM | CBS_LEFT));
    EXPECT_FALSE(CaptionBarIsHorizontal(CBS_LEFT));
    EXPECT_FALSE(CaptionBarIsHorizontal(CBS_RIGHT));
    EXPECT_FALSE(CaptionBarIsHorizontal(0x1F));
}

} // namespace
