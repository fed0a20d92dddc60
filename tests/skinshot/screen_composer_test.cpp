#include "host/headless/screen_composer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace headless {
namespace {

constexpr uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kBg = 0x123456;

// Names the first pixel that differs from the expectation.
void expect_pixels(const emu::Surface& screen, uint32_t (*expected)(int x, int y)) {
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.at(x, y) != expected(x, y)) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": expected " << std::hex
                              << expected(x, y) << ", got " << screen.at(x, y);
                return;
            }
}

TEST(Compose, LaterLayersCoverEarlierOnesAndTheRestIsBackground) {
    const emu::Surface bottom(6, 4, kRed), top(5, 5, kBlue);
    emu::Surface screen(12, 10, 0xdeadbe);
    compose(screen, kBg, {{&bottom, {1, 1, 7, 5}}, {&top, {4, 3, 9, 8}}});
    expect_pixels(screen, [](int x, int y) -> uint32_t {
        if (x >= 4 && x < 9 && y >= 3 && y < 8) return kBlue;
        if (x >= 1 && x < 7 && y >= 1 && y < 5) return kRed;
        return kBg;
    });
    // The other order puts red over the overlap.
    compose(screen, kBg, {{&top, {4, 3, 9, 8}}, {&bottom, {1, 1, 7, 5}}});
    EXPECT_EQ(screen.at(5, 4), kRed);
    EXPECT_EQ(screen.at(7, 4), kBlue);
}

TEST(Compose, ClipsToTheScreenOnEverySide) {
    emu::Surface src(4, 4);
    for (int i = 0; i < 16; ++i)
        src.pixels[size_t(i)] = uint32_t(i + 1);
    emu::Surface screen(3, 3);
    // Hanging over the top-left corner: only the source's bottom-right 2 x 2 shows.
    compose(screen, kBg, {{&src, {-2, -2, 2, 2}}});
    EXPECT_EQ(screen.at(0, 0), 11u);
    EXPECT_EQ(screen.at(1, 1), 16u);
    EXPECT_EQ(screen.at(2, 2), kBg);
    // Over the bottom-right corner: the source's top-left pixel at (2, 2).
    compose(screen, kBg, {{&src, {2, 2, 6, 6}}});
    EXPECT_EQ(screen.at(2, 2), 1u);
    EXPECT_EQ(screen.at(1, 2), kBg);
    // Wholly off the screen.
    compose(screen, kBg, {{&src, {3, 0, 7, 4}}, {&src, {-4, 0, 0, 4}}});
    EXPECT_EQ(std::count(screen.pixels.begin(), screen.pixels.end(), kBg), 9);
}

TEST(Compose, ShowsOnlyWhereTheWindowRectAndTheSurfaceOverlap) {
    const emu::Surface src(4, 4, kRed);
    emu::Surface screen(8, 8);
    // A window rect smaller than its surface (a resize not yet repainted) and one larger.
    compose(screen, kBg, {{&src, {0, 0, 2, 3}}, {&src, {4, 4, 8, 8}}});
    EXPECT_EQ(screen.at(1, 2), kRed);
    EXPECT_EQ(screen.at(2, 2), kBg);
    EXPECT_EQ(screen.at(1, 3), kBg);
    EXPECT_EQ(screen.at(7, 7), kRed);
    const emu::Surface small(2, 2, kBlue);
    compose(screen, kBg, {{&small, {0, 0, 4, 4}}});
    EXPECT_EQ(screen.at(1, 1), kBlue);
    EXPECT_EQ(screen.at(2, 1), kBg);
    EXPECT_EQ(screen.at(1, 2), kBg);
}

} // namespace
} // namespace headless
