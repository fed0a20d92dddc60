// The few boxes a surface keeps of what it drew since the host last showed it: no drawn
// pixel may go missing, the list stays short, and an L-shaped area (a corner resize)
// stays two strips rather than becoming the window.
#include "emu/common/dirty_boxes.h"
#include "support/box_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using emu::Box;
using emu::DirtyBoxes;

bool covered(const DirtyBoxes& d, int x, int y) {
    return std::any_of(d.begin(), d.end(), [&](const Box& b) {
        return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
    });
}

using box_text::sorted;
using box_text::text;

TEST(DirtyBoxes, JoinsOnlyBoxesThatOverlapMuchOrLieFlush) {
    struct Case {
        const char* what;
        std::vector<Box> added;
        std::vector<Box> boxes; // sorted by top, then left
    };
    const Case cases[] = {
        {"a corner resize's L stays two strips",
         {{598, 0, 602, 300}, {0, 298, 602, 302}},
         {{598, 0, 602, 300}, {0, 298, 602, 302}}},
        {"a box inside another adds nothing", {{0, 0, 10, 10}, {2, 2, 5, 5}}, {{0, 0, 10, 10}}},
        {"flush side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"overlapping much", {{0, 0, 10, 10}, {2, 1, 12, 10}}, {{0, 0, 12, 10}}},
        {"apart", {{0, 0, 10, 10}, {30, 0, 40, 10}}, {{0, 0, 10, 10}, {30, 0, 40, 10}}},
        {"a join that reaches a third box takes it too",
         {{0, 0, 10, 10}, {20, 0, 30, 10}, {10, 0, 20, 10}},
         {{0, 0, 30, 10}}},
        {"empty boxes are nothing", {{5, 5, 5, 9}, {3, 4, 8, 4}}, {}},
        {"a full list joins the new box where that grows least",
         {{0, 0, 1, 1},
          {100, 0, 101, 1},
          {200, 0, 201, 1},
          {300, 0, 301, 1},
          {400, 0, 401, 1},
          {500, 0, 501, 1},
          {0, 3, 1, 4}},
         {{0, 0, 1, 4},
          {100, 0, 101, 1},
          {200, 0, 201, 1},
          {300, 0, 301, 1},
          {400, 0, 401, 1},
          {500, 0, 501, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirtyBoxes d;
        for (const Box& b : c.added)
            d.add(b);
        const std::vector<Box> got = sorted(d);
        EXPECT_EQ(text(got), text(c.boxes));
    }
}

TEST(DirtyBoxes, NoDrawnPixelGoesMissingAndTheListStaysShort) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        constexpr int kSize = 48;
        std::vector<char> drawn(kSize * kSize, 0);
        DirtyBoxes d;
        const int adds = 1 + int(random() % 12);
        for (int i = 0; i < adds; ++i) {
            const int l = int(random() % kSize), t = int(random() % kSize);
            const Box b{l, t, l + 1 + int(random() % (kSize - l)),
                        t + 1 + int(random() % (kSize - t))};
            d.add(b);
            for (int y = b.top; y < b.bottom; ++y)
                for (int x = b.left; x < b.right; ++x)
                    drawn[y * kSize + x] = 1;
        }
        ASSERT_LE(d.size(), DirtyBoxes::kMaxBoxes);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (drawn[y * kSize + x]) {
                    ASSERT_TRUE(covered(d, x, y)) << x << "," << y;
                }
            }
    }
}

TEST(DirtyBoxes, ClipCutsEveryBoxAndDropsThoseLeftEmpty) {
    DirtyBoxes d;
    d.add(Box{0, 0, 10, 10});
    d.add(Box{50, 50, 60, 60});
    d.add(Box{5, 30, 40, 35});
    d.clip(Box{0, 0, 20, 40});
    EXPECT_EQ(text(sorted(d)), text({{0, 0, 10, 10}, {5, 30, 20, 35}}));
    const Box all = d.bounds();
    EXPECT_EQ(text({all}), text({{0, 0, 20, 35}}));
    d.clear();
    EXPECT_TRUE(d.empty());
    EXPECT_TRUE(d.bounds().empty());
}

} // namespace
