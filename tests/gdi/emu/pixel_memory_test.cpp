// Pixel blocks: the large ones are mapped on their own and trimmed to huge-page bounds,
// which must leave every byte asked for usable and the start on a huge-page boundary.
#include "emu/common/pixel_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

TEST(PixelMemory, EveryByteOfABlockIsUsableAndLargeBlocksStartOnAHugePage) {
    constexpr size_t kHuge = size_t(2) << 20;
    const size_t sizes[] = {
        64,        kHuge - 4,        kHuge,
        kHuge + 4, 3 * kHuge + 4096, 1920 * 1200 * 4}; // a 1920 x 1200 screen's worth
    for (size_t bytes : sizes) {
        SCOPED_TRACE(bytes);
        auto* p = static_cast<uint8_t*>(emu::allocate_pixels(bytes));
        ASSERT_NE(nullptr, p);
        if (bytes >= kHuge) {
            EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % kHuge);
        }
        std::memset(p, 0xA5, bytes);
        EXPECT_EQ(0xA5, p[0]);
        EXPECT_EQ(0xA5, p[bytes - 1]);
        emu::free_pixels(p, bytes);
    }
}

} // namespace
