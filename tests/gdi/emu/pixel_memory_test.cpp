// Pixel blocks: the large ones are mapped on their own and trimmed to huge-page bounds,
// which must leave every byte asked for usable and the start on a huge-page boundary; a
// freed block goes to the next allocation it fits, within bounds. The pixel buffer on
// top keeps its pixels as it grows.
#include "emu/common/pixel_buffer.h"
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

TEST(PixelMemory, AFreedBlockGoesToTheNextAllocationItFitsAndNoFurther) {
    constexpr size_t kMB = size_t(1) << 20;
    // A window's block, freed, comes back for a window of about its size...
    void* first = emu::allocate_pixels(kMB);
    const size_t kept_before = emu::kept_pixel_bytes();
    emu::free_pixels(first, kMB);
    EXPECT_EQ(kept_before + kMB, emu::kept_pixel_bytes());
    void* second = emu::allocate_pixels(kMB - 5000);
    EXPECT_EQ(first, second);
    EXPECT_EQ(kept_before, emu::kept_pixel_bytes());
    std::memset(second, 1, kMB - 5000);
    // ... but not for one less than half its size.
    emu::free_pixels(second, kMB - 5000);
    void* small = emu::allocate_pixels(kMB / 4);
    EXPECT_NE(second, small);
    emu::free_pixels(small, kMB / 4);

    // A few blocks at most, and no more than 16 MB: the oldest go back to the system.
    void* blocks[6];
    for (void*& b : blocks)
        b = emu::allocate_pixels(6 * kMB);
    for (void* b : blocks)
        emu::free_pixels(b, 6 * kMB);
    EXPECT_LE(emu::kept_pixel_bytes(), 16 * kMB);
    EXPECT_GE(emu::kept_pixel_bytes(), 12 * kMB);
    // A block larger than that is never kept.
    const size_t kept = emu::kept_pixel_bytes();
    void* huge = emu::allocate_pixels(40 * kMB);
    emu::free_pixels(huge, 40 * kMB);
    EXPECT_EQ(kept, emu::kept_pixel_bytes());
}

TEST(PixelBuffer, GrowingKeepsThePixelsAndTakesHalfAsMuchRoomAgain) {
    emu::PixelBuffer pixels(100, 7);
    pixels[99] = 8;
    pixels.resize(101);
    EXPECT_EQ(150u, pixels.capacity());
    EXPECT_EQ(7u, pixels[0]);
    EXPECT_EQ(8u, pixels[99]);
    pixels.reserve(200000); // mapped rather than from the heap
    EXPECT_EQ(8u, pixels[99]);
    pixels.resize(200000);
    const emu::PixelBuffer copy = pixels;
    EXPECT_EQ(200000u, copy.size());
    EXPECT_EQ(8u, copy[99]);
    emu::PixelBuffer moved = std::move(pixels);
    EXPECT_EQ(8u, moved[99]);
    EXPECT_TRUE(pixels.empty());
    moved.assign(3, 9);
    EXPECT_EQ(3u, moved.size());
    EXPECT_EQ(9u, moved[2]);
}

} // namespace
