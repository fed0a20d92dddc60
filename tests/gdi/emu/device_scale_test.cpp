// The mapping between the program's pixels and device pixels: every program pixel is a
// non-empty block of device pixels, the blocks tile the device line with no gap or
// overlap, and each device pixel maps back to the block it belongs to.
#include "emu/common/device_scale.h"
#include "emu/common/surface.h"
#include "emu/gdi_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using emu::DeviceScale;

TEST(DeviceScale, ProgramPixelsTileTheDeviceAndMapBack) {
    for (double factor : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(factor);
        const DeviceScale scale(factor);
        for (int x = -40; x < 400; ++x) {
            const int from = scale.to_device(x), to = scale.to_device(x + 1);
            ASSERT_GE(to - from, int(std::floor(factor))) << "program pixel " << x;
            ASSERT_LE(to - from, int(std::ceil(factor))) << "program pixel " << x;
            for (int d = from; d < to; ++d)
                ASSERT_EQ(x, scale.to_logical(d)) << "device pixel " << d;
            ASSERT_EQ(x, scale.length_to_logical(scale.to_device(x))) << "length " << x;
        }
    }
}

TEST(DeviceScale, WholeFactorsAreExactAndOddValuesAreClamped) {
    EXPECT_EQ(2, DeviceScale(2.0).whole());
    EXPECT_EQ(0, DeviceScale(1.5).whole());
    EXPECT_TRUE(DeviceScale(1.0).unit());
    EXPECT_EQ(-6, DeviceScale(3.0).to_device(-2));
    EXPECT_EQ(-1, DeviceScale(2.0).to_logical(-1));
    const struct {
        double given, taken;
    } cases[] = {{0.5, 1.0},
                 {-3, 1.0},
                 {100, 8.0},
                 {std::nan(""), 1.0},
                 {std::numeric_limits<double>::infinity(), 1.0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.taken, DeviceScale(c.given).factor()) << c.given;
}

TEST(DeviceScale, AWorkAreaShrinksToWholeProgramPixelsInsideIt) {
    // A 25-pixel panel at the top of a 2048 x 1536 screen at scale 2: the program's work
    // area starts below it, not a device pixel under it.
    const RECT area = DeviceScale(2.0).rect_inside_to_logical(RECT{0, 25, 2048, 1536});
    EXPECT_EQ(13, area.top);
    EXPECT_EQ(1024, area.right);
    EXPECT_EQ(768, area.bottom);
    for (double factor : {1.25, 1.5, 1.75}) {
        const DeviceScale scale(factor);
        const RECT device{3, 25, 1001, 767};
        const RECT r = scale.rect_inside_to_logical(device);
        EXPECT_GE(scale.to_device(r.left), device.left) << factor;
        EXPECT_LT(scale.to_device(r.left - 1), device.left) << factor;
        EXPECT_LE(scale.to_device(r.bottom), device.bottom) << factor;
        EXPECT_GT(scale.to_device(r.bottom + 1), device.bottom) << factor;
    }
}

// The primitives on a surface at scale 2: each program pixel a 2 x 2 square, reads of a
// pixel give its square's colour, and the clip is the program's.
TEST(DeviceScale, PrimitivesDrawWholeBlocksOnAScaledSurface) {
    emu::Surface s;
    s.scale = DeviceScale(2.0);
    s.width = s.stride = 20, s.height = 20;
    s.pixels.assign(400, 0x808080);
    HDC dc = emu::gdi::create_surface_dc(&s, POINT{1, 1}, emu::Region(RECT{0, 0, 10, 8}));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{0, 0, 3, 2};
    FillRect(dc, &r, red);
    SetPixel(dc, 5, 5, RGB(0, 0, 255));
    MoveToEx(dc, 0, 4, nullptr);
    LineTo(dc, 3, 7);                   // a diagonal
    SetPixel(dc, 8, 8, RGB(0, 255, 0)); // outside the clip
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 5, 5));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const int lx = x / 2 - 1, ly = y / 2 - 1; // the DC's origin is (1, 1)
            uint32_t want = 0x808080;
            if (lx >= 0 && lx < 3 && ly >= 0 && ly < 2) want = 0xFF0000;
            if (lx == 5 && ly == 5) want = 0x0000FF;
            if (lx >= 0 && lx < 3 && ly == 4 + lx) want = 0x000000;
            ASSERT_EQ(want, s.at(x, y)) << "device pixel " << x << "," << y;
        }
    }
    EXPECT_FALSE(s.dirty.empty());
    DeleteObject(red);
    emu::gdi::destroy_surface_dc(dc);
}

} // namespace
