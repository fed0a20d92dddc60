// The caption origin and placement rules shared by the flat and caption buttons' painting.
#include "skin/ButtonGeometry.h"

#include <gtest/gtest.h>

namespace {

struct OriginCase {
    int cx, cy, nChars;
    LONG x0, y0;
};

TEST(ButtonGeometry, FlatTextOriginEstimatesAndFallsBackTo12) {
    const OriginCase cases[] = {
        {420, 25, 28, 90, 4}, // "Create Random Colored Window"
        {120, 30, 16, 12, 7}, // "Change Dlg Color": 60 - 64 - 8 < 0
        {100, 30, 10, 2, 7},  // 50 - 40 - 8 = 2
        {100, 30, 11, 12, 7}, // 50 - 44 - 8 = -2
        {16, 16, 0, 0, 0},    // exactly 0 is not negative
        {18, 16, 1, 12, 0},   // 9 - 4 - 8 = -3
        {61, 17, 0, 22, 0},   // halves round toward zero: 30 - 8, 8 - 8
        {145, 40, 14, 8, 12}, // "Change Caption": 72 - 56 - 8
    };
    for (const OriginCase& c : cases) {
        POINT pt = FlatButtonTextOrigin(c.cx, c.cy, c.nChars);
        EXPECT_EQ(c.x0, pt.x) << c.cx << "x" << c.cy << ", " << c.nChars << " characters";
        EXPECT_EQ(c.y0, pt.y) << c.cx << "x" << c.cy << ", " << c.nChars << " characters";
    }
}

struct PosCase {
    bool bSunken, bStillText;
    LONG dxShadow, dxMain;
};

TEST(ButtonGeometry, CaptionCopiesMoveWhenSunkenUnlessStill) {
    const PosCase cases[] = {
        {false, false, 1, 0},
        {true, false, 2, 1},
        {false, true, 1, 0},
        {true, true, 2, 0},
    };
    const POINT origins[] = {{90, 4}, CaptionButtonTextOrigin()};
    for (const POINT& o : origins) {
        for (const PosCase& c : cases) {
            BUTTONCAPTIONPOS pos = ButtonCaptionPos(o, c.bSunken, c.bStillText);
            SCOPED_TRACE(testing::Message() << "origin " << o.x << "," << o.y << " sunken "
                                            << c.bSunken << " still " << c.bStillText);
            EXPECT_EQ(o.x + c.dxShadow, pos.ptShadow.x);
            EXPECT_EQ(o.y + c.dxShadow, pos.ptShadow.y);
            EXPECT_EQ(o.x + c.dxMain, pos.ptMain.x);
            EXPECT_EQ(o.y + c.dxMain, pos.ptMain.y);
        }
    }
    EXPECT_EQ(2, CaptionButtonTextOrigin().x);
    EXPECT_EQ(1, CaptionButtonTextOrigin().y);
}

} // namespace
