// What only the emulation has: the pixel and glyph counters, the dirty boxes a
// primitive leaves for the host, the window system moving a DC's origin and clip, ending a
// DC twice, and the stand-ins for fonts every Windows has installed.
#include "gdi/gdi_canvas.h"

#include "emu/gdi_internal.h"

#include <algorithm>

using namespace gdi_test;

namespace {

struct SurfaceDc {
    emu::Surface surface;
    HDC dc;
    SurfaceDc(int w, int h, POINT origin, const emu::Region& clip) : surface(w, h, kWhite) {
        dc = emu::gdi::create_surface_dc(&surface, origin, clip);
    }
    ~SurfaceDc() { emu::gdi::destroy_surface_dc(dc); }
    ::testing::AssertionResult matches(const std::vector<std::string>& rows) const {
        return matches_picture(surface.width, surface.height, surface.pixels.data(), rows,
                               default_legend());
    }
};

TEST(SurfaceDc, ClippedFillCountsAndMarksOnlyWhatItWrote) {
    emu::Region clip(RECT{1, 1, 4, 3});
    clip.unite(RECT{6, 2, 9, 5});
    SurfaceDc canvas(10, 6, POINT{2, 1}, clip);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const uint64_t before = emu::gdi::pixels_written();
    RECT everything{-5, -5, 20, 20};
    FillRect(canvas.dc, &everything, red);
    EXPECT_TRUE(canvas.matches(
        {"..........", ".RRR......", ".RRR..RRR.", "......RRR.", "......RRR.", ".........."}));
    EXPECT_EQ(emu::gdi::pixels_written() - before, 6u + 9u); // the two clipped spans' area
    // The two spans apart: the host sends them, not the box around both.
    std::vector<emu::Box> dirty(canvas.surface.dirty.begin(), canvas.surface.dirty.end());
    std::sort(dirty.begin(), dirty.end(),
              [](const emu::Box& a, const emu::Box& b) { return a.left < b.left; });
    ASSERT_EQ(dirty.size(), 2u);
    EXPECT_TRUE(dirty[0].left == 1 && dirty[0].top == 1 && dirty[0].right == 4 &&
                dirty[0].bottom == 3);
    EXPECT_TRUE(dirty[1].left == 6 && dirty[1].top == 2 && dirty[1].right == 9 &&
                dirty[1].bottom == 5);
    DeleteObject(red);
}

TEST(SurfaceDc, SetSurfaceDcClipMovesOriginAndClip) {
    SurfaceDc canvas(8, 4, POINT{0, 0}, emu::Region(RECT{0, 0, 8, 4}));
    emu::gdi::set_surface_dc_clip(canvas.dc, POINT{4, 0}, emu::Region(RECT{4, 0, 6, 4}));
    SetPixel(canvas.dc, 0, 0, RGB(255, 0, 0));
    EXPECT_EQ(SetPixel(canvas.dc, 2, 0, RGB(255, 0, 0)), CLR_INVALID);
    EXPECT_TRUE(canvas.matches({"....R...", "........", "........", "........"}));
}

TEST(SurfaceDc, EndingTwiceIsHarmless) {
    emu::Surface surface(2, 2, kWhite);
    HDC ended = emu::gdi::create_surface_dc(&surface, POINT{0, 0}, emu::Region(RECT{0, 0, 2, 2}));
    const size_t dcs = emu::gdi::live_dcs();
    emu::gdi::destroy_surface_dc(ended);
    EXPECT_EQ(emu::gdi::live_dcs(), dcs - 1);
    emu::gdi::destroy_surface_dc(ended);
    EXPECT_EQ(emu::gdi::live_dcs(), dcs - 1);
    EXPECT_EQ(GetObjectType(ended), 0u);
}

// The kit creates its font for every paint: the second paint rasterises nothing.
TEST(SurfaceDc, GlyphsAreRasterisedOnce) {
    Canvas canvas(100, 20);
    auto paint = [&] {
        HFONT font = CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS, "MS Sans Serif");
        HGDIOBJ old = SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, TRANSPARENT);
        TextOutA(canvas.dc, 2, 2, "Cache me", 8);
        SelectObject(canvas.dc, old);
        DeleteObject(font);
    };
    paint();
    const uint64_t after_first = emu::gdi::glyphs_rasterised();
    const std::vector<uint32_t> first(canvas.pixels(),
                                      canvas.pixels() + canvas.width() * canvas.height());
    paint();
    EXPECT_EQ(emu::gdi::glyphs_rasterised(), after_first);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), canvas.pixels()));

    HFONT other = CreateFontA(15, 8, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, PROOF_QUALITY, FF_SWISS,
                              "MS Sans Serif");
    SelectObject(canvas.dc, other);
    TextOutA(canvas.dc, 2, 2, "e", 1);
    EXPECT_EQ(emu::gdi::glyphs_rasterised(), after_first + 1); // a new size is new glyphs
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(other);
}

// The kit asks for Fixedsys by name with FF_SWISS; Windows has it installed, so it is fixed
// pitch whatever the family (Wine lacks it and gives a proportional face).
TEST(EmulatedFonts, FixedsysByNameIsFixedPitch) {
    Canvas canvas(4, 4);
    HFONT font = CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                             FF_SWISS, "Fixedsys");
    SelectObject(canvas.dc, font);
    SIZE narrow{}, wide{};
    GetTextExtentPoint32A(canvas.dc, "iiii", 4, &narrow);
    GetTextExtentPoint32A(canvas.dc, "WWWW", 4, &wide);
    EXPECT_EQ(narrow.cx, wide.cx);
    EXPECT_EQ(narrow.cx, 4 * 8);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

} // namespace
