// DrawEdge against pictures taken from Wine. Letters name system colours, looked up at run
// time (Wine's scheme differs from the emulation's): '.' untouched, F face, L light,
// H highlight, S shadow, D dark shadow, W window, K window frame.
#include "gdi_canvas.h"

using namespace gdi_test;

namespace {

constexpr uint32_t kUntouched = 0x010203;

uint32_t sys(int index) {
    const COLORREF c = GetSysColor(index);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

std::map<char, uint32_t> roles() {
    return {{'.', kUntouched},           {'F', sys(COLOR_3DFACE)},     {'L', sys(COLOR_3DLIGHT)},
            {'H', sys(COLOR_3DHILIGHT)}, {'S', sys(COLOR_3DSHADOW)},   {'D', sys(COLOR_3DDKSHADOW)},
            {'W', sys(COLOR_WINDOW)},    {'K', sys(COLOR_WINDOWFRAME)}};
}

struct EdgeCase {
    const char* name;
    UINT edge, flags;
    std::vector<std::string> picture;
};

const EdgeCase kEdges[] = {
    {"raised outer",
     BDR_RAISEDOUTER,
     BF_RECT,
     {"LLLLLLLD", "L......D", "L......D", "L......D", "L......D", "DDDDDDDD"}},
    {"sunken outer",
     BDR_SUNKENOUTER,
     BF_RECT,
     {"SSSSSSSH", "S......H", "S......H", "S......H", "S......H", "HHHHHHHH"}},
    {"raised inner",
     BDR_RAISEDINNER,
     BF_RECT,
     {"HHHHHHHS", "H......S", "H......S", "H......S", "H......S", "SSSSSSSS"}},
    {"sunken inner",
     BDR_SUNKENINNER,
     BF_RECT,
     {"DDDDDDDL", "D......L", "D......L", "D......L", "D......L", "LLLLLLLL"}},
    {"raised",
     EDGE_RAISED,
     BF_RECT,
     {"LLLLLLLD", "LHHHHHSD", "LH....SD", "LH....SD", "LSSSSSSD", "DDDDDDDD"}},
    {"sunken",
     EDGE_SUNKEN,
     BF_RECT,
     {"SSSSSSSH", "SDDDDDLH", "SD....LH", "SD....LH", "SLLLLLLH", "HHHHHHHH"}},
    {"etched",
     EDGE_ETCHED,
     BF_RECT,
     {"SSSSSSSH", "SHHHHHSH", "SH....SH", "SH....SH", "SSSSSSSH", "HHHHHHHH"}},
    {"bump",
     EDGE_BUMP,
     BF_RECT,
     {"LLLLLLLD", "LDDDDDLD", "LD....LD", "LD....LD", "LLLLLLLD", "DDDDDDDD"}},
    {"raised middle",
     EDGE_RAISED,
     BF_RECT | BF_MIDDLE,
     {"LLLLLLLD", "LHHHHHSD", "LHFFFFSD", "LHFFFFSD", "LSSSSSSD", "DDDDDDDD"}},
    {"raised soft",
     EDGE_RAISED,
     BF_RECT | BF_SOFT,
     {"HHHHHHHD", "HLLLLLSD", "HL....SD", "HL....SD", "HSSSSSSD", "DDDDDDDD"}},
    {"sunken soft",
     EDGE_SUNKEN,
     BF_RECT | BF_SOFT,
     {"DDDDDDDH", "DSSSSSLH", "DS....LH", "DS....LH", "DLLLLLLH", "HHHHHHHH"}},
    {"etched soft",
     EDGE_ETCHED,
     BF_RECT | BF_SOFT,
     {"DDDDDDDH", "DLLLLLSH", "DL....SH", "DL....SH", "DSSSSSSH", "HHHHHHHH"}},
    {"flat middle",
     EDGE_SUNKEN,
     BF_RECT | BF_FLAT | BF_MIDDLE,
     {"SSSSSSSS", "SFFFFFFS", "SFFFFFFS", "SFFFFFFS", "SFFFFFFS", "SSSSSSSS"}},
    {"flat inner only",
     BDR_SUNKENINNER,
     BF_RECT | BF_FLAT | BF_MIDDLE,
     {"FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF"}},
    {"mono",
     EDGE_RAISED,
     BF_RECT | BF_MONO,
     {"KKKKKKKK", "KWWWWWWK", "KW....WK", "KW....WK", "KWWWWWWK", "KKKKKKKK"}},
    {"left",
     EDGE_RAISED,
     BF_LEFT,
     {"LH......", "LH......", "LH......", "LH......", "LH......", "LH......"}},
    {"top and right",
     EDGE_SUNKEN,
     BF_TOP | BF_RIGHT,
     {"SSSSSSSH", "DDDDDDLH", "......LH", "......LH", "......LH", "......LH"}},
    {"left and bottom: the bottom wins the corner",
     EDGE_RAISED,
     BF_LEFT | BF_BOTTOM,
     {"LH......", "LH......", "LH......", "LH......", "LSSSSSSS", "DDDDDDDD"}},
};

TEST(DrawEdge, MatchesWine) {
    for (const EdgeCase& c : kEdges) {
        SCOPED_TRACE(c.name);
        Canvas canvas(8, 6);
        canvas.clear(kUntouched);
        RECT r{0, 0, 8, 6};
        EXPECT_TRUE(DrawEdge(canvas.dc, &r, c.edge, c.flags));
        EXPECT_TRUE(matches_picture(canvas, c.picture, roles()));
        EXPECT_EQ(8, r.right) << "left alone without BF_ADJUST";
    }
}

// Rectangles too small for their borders: each line is a FillRect, inverted ones too.
TEST(DrawEdge, TinyRectanglesAsWine) {
    Canvas canvas(3, 3);
    canvas.clear(kUntouched);
    RECT r{0, 0, 3, 3};
    DrawEdge(canvas.dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    EXPECT_TRUE(matches_picture(canvas, {"LLD", "LSD", "DDF"}, roles()));
    canvas.clear(kUntouched);
    r = RECT{0, 0, 1, 1};
    DrawEdge(canvas.dc, &r, EDGE_SUNKEN, BF_RECT);
    EXPECT_TRUE(matches_picture(canvas, {"H..", ".D.", "..."}, roles()));
}

TEST(DrawEdge, AdjustShrinksByTheBordersDrawn) {
    Canvas canvas(24, 18);
    const struct {
        UINT edge, flags;
        RECT after;
    } cases[] = {
        {EDGE_RAISED, BF_RECT | BF_ADJUST, {4, 5, 18, 13}},
        {BDR_RAISEDINNER, BF_RECT | BF_ADJUST, {3, 4, 19, 14}},
        {EDGE_RAISED, BF_TOPLEFT | BF_ADJUST, {4, 5, 20, 15}},
        {EDGE_RAISED, BF_RECT | BF_ADJUST | BF_FLAT, {4, 5, 18, 13}},
    };
    for (const auto& c : cases) {
        RECT r{2, 3, 20, 15};
        EXPECT_TRUE(DrawEdge(canvas.dc, &r, c.edge, c.flags));
        EXPECT_EQ(c.after.left, r.left);
        EXPECT_EQ(c.after.top, r.top);
        EXPECT_EQ(c.after.right, r.right);
        EXPECT_EQ(c.after.bottom, r.bottom);
    }
}

} // namespace
