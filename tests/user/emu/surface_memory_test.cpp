// What moving and resizing cost on a window surface: a moved child carries exactly its own
// pixels, and a resized window keeps its memory while it fits and shows black where it grew.
#include "user/paint_fixture.h"

#include "emu/common/surface.h"
#include "emu/gdi_internal.h"
#include "emu/host.h"

using namespace user_test;

namespace {

uint32_t Pixel(HWND top, int x, int y) {
    return emu::window_surface(top)->at(x, y);
}

// A pixel of its own for every point of a w x h area.
COLORREF PatternAt(int x, int y) {
    return RGB(x * 9, y * 13, 7);
}

uint32_t SurfacePixel(COLORREF c) {
    return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

TEST_F(Paint, AMovedChildCarriesExactlyItsOwnPixels) {
    constexpr int kW = 24, kH = 16, kX = 40, kY = 30;
    const struct {
        const char* name;
        int dx, dy;
    } moves[] = {
        {"right, overlapping", 3, 0}, {"left, overlapping", -3, 0}, {"down, overlapping", 0, 2},
        {"up, overlapping", 0, -2},   {"diagonal", 5, 4},           {"far", 60, 30},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 140, 90);
        HWND c = rec.Create("c", WS_CHILD | WS_VISIBLE, kX, kY, kW, kH, top);
        colours[top] = kRed;
        Pump();
        HDC dc = GetDC(c);
        for (int y = 0; y < kH; y++)
            for (int x = 0; x < kW; x++)
                SetPixel(dc, x, y, PatternAt(x, y));
        ReleaseDC(c, dc);

        const emu::gdi::PixelWrites before = emu::gdi::pixel_writes();
        SetWindowPos(c, nullptr, kX + m.dx, kY + m.dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        const emu::gdi::PixelWrites after = emu::gdi::pixel_writes();
        EXPECT_EQ(uint64_t(kW * kH), after.carried - before.carried);
        int nBad = 0;
        for (int y = 0; y < kH; y++)
            for (int x = 0; x < kW; x++) {
                const uint32_t want = SurfacePixel(PatternAt(x, y));
                const uint32_t got = Pixel(top, kX + m.dx + x, kY + m.dy + y);
                if (got != want && nBad++ < 4)
                    ADD_FAILURE() << "child pixel (" << x << ", " << y << ") " << std::hex << got
                                  << " instead of " << want;
            }
        EXPECT_EQ(0, nBad);
        DestroyWindow(top);
    }
}

TEST_F(Paint, ResizingMovesTheSurfaceMemoryOnlyNowAndThenAndShowsBlackWhereItGrew) {
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    colours[top] = kRed;
    Pump();
    // Without redrawing, nothing paints the new parts: they show what a fresh surface holds.
    MoveWindow(top, 0, 0, 300, 150, FALSE);
    EXPECT_EQ(0xFF0000u, Pixel(top, 199, 99));
    EXPECT_EQ(0u, Pixel(top, 200, 0));
    EXPECT_EQ(0u, Pixel(top, 0, 100));
    const uint32_t* first_row = emu::window_surface(top)->row(0);
    // Shrunk and grown again: the red that went out of view does not come back, and the
    // pixels stay in the memory they had.
    MoveWindow(top, 0, 0, 100, 50, FALSE);
    MoveWindow(top, 0, 0, 300, 150, FALSE);
    EXPECT_EQ(0xFF0000u, Pixel(top, 99, 49));
    EXPECT_EQ(0u, Pixel(top, 150, 20));
    EXPECT_EQ(0u, Pixel(top, 20, 60));
    EXPECT_EQ(first_row, emu::window_surface(top)->row(0))
        << "resizing within the surface's room moved the pixels to new memory";
    // Grown a pixel at a time to four times the size: the room grows by half again each
    // time the window outgrows it, so the pixels move only a few times, and stay.
    int moves = 0;
    const uint32_t* row = first_row;
    for (int w = 301; w <= 1200; ++w) {
        MoveWindow(top, 0, 0, w, w / 2, FALSE);
        if (emu::window_surface(top)->row(0) != row)
            ++moves, row = emu::window_surface(top)->row(0);
    }
    EXPECT_GE(moves, 1);
    EXPECT_LE(moves, 8);
    EXPECT_EQ(0xFF0000u, Pixel(top, 99, 49));
    EXPECT_EQ(0u, Pixel(top, 1199, 599));
    // Beyond the screen too, keeping what was drawn.
    MoveWindow(top, 0, 0, 3000, 2000, FALSE);
    EXPECT_EQ(0xFF0000u, Pixel(top, 99, 49));
    EXPECT_EQ(0u, Pixel(top, 2999, 1999));
    DestroyWindow(top);
}

} // namespace
