// What the caption bar paints, what a layout repaints, and recolouring.
#include "kit/caption_bar_fixture.h"

using namespace caption_bar_test;

namespace {

// ---- what a layout repaints ---------------------------------------------------------------------

// The dialog's size is changed, the dialog painted over with a marker, and the bar laid
// out: what the layout repainted before returning is what no longer shows the marker.
struct RepaintCase {
    const char* name;
    UINT nStyle;
    bool bSizable;
    int W0, H0, W1, H1;
    std::vector<RECT> repainted; // dialog client coordinates
};

const COLORREF kMarker = RGB(255, 0, 255);

TEST_F(CaptionBarTest, LayoutRepaintsWhatMovedOrWasUncovered) {
    const RepaintCase cases[] = {
        {"top widened 300 to 340",
         0x09F,
         true,
         300,
         200,
         340,
         200,
         // The strip from the old fill end to the new one and the five moved buttons.
         // Moving a button with repaint also uncovers its old cell in the bar, and the
         // bar's redraw paints its whole update region: the old cells go too (Wine shows
         // a child moved with MoveWindow(TRUE) invalidating its old place in the parent,
         // painted by the parent's next RDW_UPDATENOW).
         // The bar's last column, which a changed bar always repaints.
         {{214, 5, 254, 23},
          {333, 5, 334, 23},
          {213, 6, 293, 22},
          {317, 6, 333, 22},
          {301, 6, 317, 22},
          {285, 6, 301, 22},
          {269, 6, 285, 22},
          {253, 6, 269, 22}}},
        {"top unchanged", 0x09F, true, 300, 200, 300, 200, {}},
        {"top narrowed",
         0x09F,
         true,
         300,
         200,
         260,
         200,
         {{253, 5, 254, 23},
          {237, 6, 253, 22},
          {221, 6, 237, 22},
          {205, 6, 221, 22},
          {189, 6, 205, 22},
          {173, 6, 189, 22}}},
        {"bottom unchanged redraws its buttons",
         0x117,
         true,
         300,
         200,
         300,
         200,
         {{277, 178, 293, 194}, {261, 178, 277, 194}, {245, 178, 261, 194}, {229, 178, 245, 194}}},
        {"left taller: its new bottom only",
         CBS_LEFT | kAllButtons,
         false,
         300,
         200,
         300,
         260,
         {{1, 199, 19, 259}}},
        {"right moved sideways: all of it",
         CBS_RIGHT | CBS_CLOSEBOX | CBS_MAXIMIZEBOX,
         false,
         300,
         200,
         340,
         200,
         {{321, 1, 339, 199}}},
    };
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.nStyle, c.bSizable, c.W0, c.H0);
        Then([&] { Resize(c.W1, c.H1, false); });
        Then([&] {
            HDC hdc = ::GetDC(Dialog());
            RECT rcAll = {0, 0, c.W1, c.H1};
            HBRUSH hMarker = ::CreateSolidBrush(kMarker);
            ::FillRect(hdc, &rcAll, hMarker);
            ::DeleteObject(hMarker);
            ::ReleaseDC(Dialog(), hdc);

            Bar()->RecalcLayout(TRUE);

            int nWrong = 0;
            for (int y = 0; y < c.H1; y++) {
                for (int x = 0; x < c.W1; x++) {
                    bool bExpected = false;
                    for (const RECT& r : c.repainted)
                        bExpected |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                    const bool bRepainted = Pixel(x, y) != Px(kMarker);
                    if (bExpected != bRepainted && nWrong++ < 5)
                        ADD_FAILURE() << "pixel (" << x << ", " << y << "): expected "
                                      << (bExpected ? "repainted" : "marker") << ", got "
                                      << ColourStr(Pixel(x, y));
                }
            }
            EXPECT_EQ(0, nWrong) << "pixels repainted where they should not be, or not";
        });
        Run();
        dlg.reset();
    }
}

// ---- painting and recolouring ----------------------------------------------------------

TEST_F(CaptionBarTest, HorizontalBarShowsTheCaptionAndAVerticalOneNone) {
    for (UINT nEdge : {UINT(CBS_TOP), UINT(CBS_LEFT)}) {
        SCOPED_TRACE(nEdge == CBS_TOP ? "top" : "left");
        // The vertical bar has no buttons: its text, if any, would land on its fill.
        const UINT nButtons = nEdge == CBS_TOP ? CBS_CLOSEBOX | CBS_PINBOX : 0;
        Open(nEdge | nButtons, false, 300, 200, true, "WWWWWWWWWWWW");
        // The caption changes after creation too: a vertical bar still shows none.
        Then([&] { dlg->SetCaption("MMMMMMMMMMMMMMMM"); });
        Then([&] {
            const SKINSCHEME& s = SkinGetScheme(0);
            const RECT bar = InDialog(Bar()->m_hWnd);
            const int w = bar.right - bar.left;
            const int h = bar.bottom - bar.top;
            // Fill region of the bar, in dialog coordinates.
            const RECT fill =
                nEdge == CBS_TOP
                    ? RECT{bar.left + 1, bar.top + 1, bar.left + w - 32, bar.bottom - 1}
                    : RECT{bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1};
            int nLight = 0, nBlack = 0, nOther = 0;
            for (int y = fill.top; y < fill.bottom; y++)
                for (int x = fill.left; x < fill.right; x++) {
                    const uint32_t p = Pixel(x, y);
                    if (p == Px(s.light))
                        nLight++;
                    else if (p == 0)
                        nBlack++;
                    else if (p != Px(s.darkShadow))
                        nOther++;
                }
            if (nEdge == CBS_TOP) {
                EXPECT_GT(nLight, 20) << "the caption's light copy";
                EXPECT_GT(nBlack, 20) << "the caption's black copy";
            } else {
                EXPECT_EQ(0, nLight + nBlack + nOther) << "a vertical bar shows no text";
            }
            // The frames: shadow along the top and left, light along the bottom and right.
            const struct {
                int x, y;
                COLORREF c;
            } frame[] = {{0, 0, s.shadow},        {w - 1, 0, s.shadow}, {0, h - 1, s.shadow},
                         {w - 1, h - 1, s.light}, {w - 1, 1, s.light},  {1, h - 1, s.light}};
            for (const auto& f : frame)
                EXPECT_EQ(ColourStr(Px(f.c)), ColourStr(Pixel(bar.left + f.x, bar.top + f.y)))
                    << "bar pixel (" << f.x << ", " << f.y << ")";
        });
        Run();
        dlg.reset();
    }
}

TEST_F(CaptionBarTest, SetSchemeRecoloursBarAndButtonsModuloSix) {
    Open(0x09F, false);
    Then([&] { Bar()->SetScheme(7); });
    Then([&] {
        const SKINSCHEME& s = SkinGetScheme(1);
        const RECT bar = InDialog(Bar()->m_hWnd);
        EXPECT_EQ(ColourStr(Px(s.darkShadow)), ColourStr(Pixel(bar.left + 150, bar.top + 9)))
            << "bar fill";
        EXPECT_EQ(ColourStr(Px(s.shadow)), ColourStr(Pixel(bar.left, bar.top))) << "bar frame";
        for (UINT nID = ID_CAPTION_CLOSE; nID <= ID_CAPTION_TOPMOST; nID++) {
            const RECT rc = InDialog(ButtonWnd(nID));
            EXPECT_EQ(ColourStr(Px(s.face)), ColourStr(Pixel(rc.left + 14, rc.top + 8)))
                << "face of button " << nID;
        }
    });
    Run();
}

TEST_F(CaptionBarTest, SetButtonSchemeRecoloursOneExistingButtonOnly) {
    Open(0x117, false); // no top-most toggle
    std::vector<uint32_t> before;
    Then([&] { before = emu::window_surface(Dialog())->packed(); });
    Then([&] {
        Bar()->SetButtonScheme(1030, 2);
        Bar()->SetButtonScheme(1024, 2);
        Bar()->SetButtonScheme(ID_CAPTION_TOPMOST, 2); // not on this bar
    });
    Then([&] {
        EXPECT_TRUE(before == emu::window_surface(Dialog())->packed()) << "something repainted";
        Bar()->SetButtonScheme(ID_CAPTION_MINIMIZE, 2);
    });
    Then([&] {
        const uint32_t face2 = Px(SkinGetScheme(2).face);
        const uint32_t face0 = Px(SkinGetScheme(0).face);
        for (UINT nID = ID_CAPTION_CLOSE; nID <= ID_CAPTION_PIN; nID++) {
            const RECT rc = InDialog(ButtonWnd(nID));
            EXPECT_EQ(ColourStr(nID == ID_CAPTION_MINIMIZE ? face2 : face0),
                      ColourStr(Pixel(rc.left + 14, rc.top + 8)))
                << "face of button " << nID;
        }
        const RECT bar = InDialog(Bar()->m_hWnd);
        EXPECT_EQ(ColourStr(Px(SkinGetScheme(0).darkShadow)),
                  ColourStr(Pixel(bar.left + 150, bar.top + 9)))
            << "the bar keeps its scheme";
    });
    Run();
}

} // namespace
