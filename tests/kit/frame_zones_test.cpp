// The frame geometry shared by the dialog's painting and mouse handling: zones, pointer
// shapes, drag steps, minimum sizes and repaint strips, checked without any window.
#include "skin/FrameZones.h"
#include "skin/CaptionBar.h"
#include "kit/frame_shape_expect.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const int kW = 300, kH = 200;

struct ZoneCase {
    int x, y;
    int nSizeDir;
};

TEST(FrameZones, BoundariesOfA300By200Dialog) {
    const int T = SIZE_TOP, B = SIZE_BOTTOM, L = SIZE_LEFT, R = SIZE_RIGHT;
    const ZoneCase cases[] = {
        // depth of the bands: top and left 7, bottom and right 6
        {150, 6, T},
        {150, 7, 0},
        {150, 194, B},
        {150, 193, 0},
        {294, 100, R},
        {293, 100, 0},
        {6, 100, L},
        {7, 100, 0},
        // corner parts of the top and bottom bands: 20 on the left, 19 on the right
        {19, 0, T | L},
        {20, 0, T},
        {280, 0, T},
        {281, 0, T | R},
        {19, 199, B | L},
        {20, 199, B},
        {280, 199, B},
        {281, 199, B | R},
        // corner parts of the left and right bands: 20 at both ends
        {0, 19, T | L},
        {0, 20, L},
        {0, 179, L},
        {0, 180, B | L},
        {299, 19, T | R},
        {299, 20, R},
        {299, 179, R},
        {299, 180, B | R},
        // where the side bands continue into the top and bottom bands' rows
        {6, 7, T | L},
        {294, 7, T | R},
        {294, 193, B | R},
        {6, 193, B | L},
        // corners themselves
        {0, 0, T | L},
        {299, 0, T | R},
        {0, 199, B | L},
        {299, 199, B | R},
        {150, 100, 0},
    };
    for (const ZoneCase& c : cases) {
        FRAMEZONE zone = FrameZoneAt(c.x, c.y, kW, kH);
        EXPECT_EQ(c.nSizeDir, FrameZoneSizeDir(zone)) << "at (" << c.x << ", " << c.y << ")";
    }
}

using kit_test::ShapeForDirection;

TEST(FrameZones, PointerShapeAgreesWithPressDirectionAtEveryPixel) {
    int nMismatches = 0;
    for (int y = 0; y < kH; y++) {
        for (int x = 0; x < kW; x++) {
            FRAMEZONE zone = FrameZoneAt(x, y, kW, kH);
            int nDir = FrameZoneSizeDir(zone);
            int nShape = FrameZoneCursorId(zone);
            if (nShape != ShapeForDirection(nDir) && nMismatches++ < 5)
                ADD_FAILURE() << "at (" << x << ", " << y << ") direction " << nDir << " but shape "
                              << nShape;
        }
    }
    EXPECT_EQ(0, nMismatches);
}

TEST(FrameZones, MinimumSizeFollowsTheCaptionEdge) {
    const struct {
        UINT nStyle;
        int cx, cy;
    } cases[] = {
        {CBS_TOP | 0x1f, 100, 28},
        {CBS_BOTTOM, 100, 28},
        {CBS_LEFT, 28, 100},
        {CBS_RIGHT, 28, 100},
        {CBS_LEFT | CBS_BOTTOM, 100, 28},
        {0, 28, 100},
    };
    for (const auto& c : cases) {
        SIZE size = FrameMinSize(c.nStyle);
        EXPECT_EQ(c.cx, size.cx) << "style " << c.nStyle;
        EXPECT_EQ(c.cy, size.cy) << "style " << c.nStyle;
    }
}

std::string Str(const RECT& rc) {
    char buf[80];
    snprintf(buf, sizeof buf, "(%d, %d, %d, %d)", (int)rc.left, (int)rc.top, (int)rc.right,
             (int)rc.bottom);
    return buf;
}

// A press at client point `press` of the 300 x 200 window at (100, 100) chooses the
// direction and grab offsets as OnLButtonDown does; the pointer then moves to `to`
// (client coordinates of the unmoved window). One step, then the size clamp.
RECT DragOnce(POINT press, POINT to, SIZE minSize) {
    RECT rcWindow = {100, 100, 100 + kW, 100 + kH};
    int nDir = FrameZoneSizeDir(FrameZoneAt(press.x, press.y, kW, kH));
    POINT grab = press;
    if (nDir & SIZE_RIGHT) grab.x = kW - press.x;
    if (nDir & SIZE_BOTTOM) grab.y = kH - press.y;
    RECT rc = FrameDragRect(rcWindow, kW, kH, nDir, grab, to, minSize);
    // The clamp works in the client coordinates of the unmoved window.
    RECT rcClient = {rc.left - 100, rc.top - 100, rc.right - 100, rc.bottom - 100};
    rcClient = FrameClampSize(rcClient, minSize);
    RECT rcScreen = {rcClient.left + 100, rcClient.top + 100, rcClient.right + 100,
                     rcClient.bottom + 100};
    return rcScreen;
}

TEST(FrameZones, DragFromEveryEdgeAndCorner) {
    const SIZE horz = {100, 28};
    const struct {
        const char* name;
        POINT press, to;
        RECT expected;
    } cases[] = {
        {"top", {150, 3}, {150, 13}, {100, 110, 400, 300}},
        {"top outwards", {150, 3}, {150, -20}, {100, 77, 400, 300}},
        {"bottom", {150, 197}, {150, 220}, {100, 100, 400, 323}},
        {"left", {3, 100}, {-7, 100}, {90, 100, 400, 300}},
        {"right", {297, 100}, {310, 100}, {100, 100, 413, 300}},
        {"top-left", {2, 2}, {12, 22}, {110, 120, 400, 300}},
        {"top-right", {290, 4}, {250, 14}, {100, 110, 360, 300}},
        {"bottom-left", {4, 190}, {-6, 170}, {90, 100, 400, 280}},
        {"bottom-right", {298, 198}, {330, 240}, {100, 100, 432, 342}},
        {"interior press moves nothing", {150, 100}, {10, 10}, {100, 100, 400, 300}},
    };
    for (const auto& c : cases) {
        RECT rc = DragOnce(c.press, c.to, horz);
        EXPECT_EQ(Str(c.expected), Str(rc)) << c.name;
    }
}

TEST(FrameZones, DragStopsAtTheMinimumSize) {
    const struct {
        const char* name;
        SIZE minSize;
        POINT press, to;
        RECT expected;
    } cases[] = {
        // top edge dragged down past the minimum: minH above the bottom edge
        {"top, horizontal bar", {100, 28}, {150, 3}, {150, 190}, {100, 272, 400, 300}},
        {"top, vertical bar", {28, 100}, {150, 3}, {150, 190}, {100, 200, 400, 300}},
        // bottom edge dragged up past it: minH below the top edge
        {"bottom, horizontal bar", {100, 28}, {150, 197}, {150, 10}, {100, 100, 400, 128}},
        {"bottom, vertical bar", {28, 100}, {150, 197}, {150, 10}, {100, 100, 400, 200}},
        {"left, horizontal bar", {100, 28}, {3, 100}, {290, 100}, {300, 100, 400, 300}},
        {"left, vertical bar", {28, 100}, {3, 100}, {290, 100}, {372, 100, 400, 300}},
        {"right, horizontal bar", {100, 28}, {297, 100}, {-50, 100}, {100, 100, 200, 300}},
        {"right, vertical bar", {28, 100}, {297, 100}, {-50, 100}, {100, 100, 128, 300}},
        {"bottom-right, vertical bar", {28, 100}, {298, 198}, {0, 0}, {100, 100, 128, 200}},
        // exactly at the minimum the top rule still holds the edge there
        {"top to exactly minH", {100, 28}, {150, 3}, {150, 175}, {100, 272, 400, 300}},
        {"top one short of minH", {100, 28}, {150, 3}, {150, 174}, {100, 271, 400, 300}},
    };
    for (const auto& c : cases) {
        RECT rc = DragOnce(c.press, c.to, c.minSize);
        EXPECT_EQ(Str(c.expected), Str(rc)) << c.name;
    }
}

std::string Strips(int ow, int oh, int nw, int nh, UINT nStyle) {
    RECT strips[FRAME_MAX_STRIPS];
    int n = GetFrameRepaintStrips(ow, oh, nw, nh, nStyle, strips);
    std::string s;
    for (int i = 0; i < n; i++)
        s += Str(strips[i]);
    return s;
}

TEST(FrameZones, RepaintStripsCoverOldAndNewFrameLines) {
    // grew from 300 x 200 to 340 x 230
    EXPECT_EQ("(0, 194, 340, 230)(0, 178, 5, 230)(334, 178, 340, 230)"
              "(294, 0, 340, 230)(278, 0, 340, 5)(278, 224, 340, 230)",
              Strips(300, 200, 340, 230, CBS_TOP));
    // shrank to 260 x 150: the strips start at the new frame lines
    EXPECT_EQ("(0, 144, 260, 150)(0, 128, 5, 150)(254, 128, 260, 150)"
              "(254, 0, 260, 150)(238, 0, 260, 5)(238, 144, 260, 150)",
              Strips(300, 200, 260, 150, CBS_TOP));
    // a bottom bar's old place 21 pixels above the bottom strip
    EXPECT_EQ("(0, 194, 300, 230)(0, 173, 300, 209)(0, 178, 5, 230)(294, 178, 300, 230)",
              Strips(300, 200, 300, 230, CBS_BOTTOM));
    // a right bar's old place 21 pixels left of the right strip
    EXPECT_EQ("(254, 0, 260, 200)(233, 0, 239, 200)(238, 0, 260, 5)(238, 194, 260, 200)",
              Strips(300, 200, 260, 200, CBS_RIGHT));
    // a left bar adds nothing; an unchanged size repaints nothing
    EXPECT_EQ("(294, 0, 340, 200)(278, 0, 340, 5)(278, 194, 340, 200)",
              Strips(300, 200, 340, 200, CBS_LEFT));
    EXPECT_EQ("", Strips(300, 200, 300, 200, CBS_BOTTOM | CBS_RIGHT));
}

} // namespace
