#include "window_icon.h"

namespace emu::x11 {

namespace {

constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kFace = kOpaque | 0x8F7F60;   // 143, 127, 96
constexpr uint32_t kLight = kOpaque | 0xB0A88F;  // 176, 168, 143
constexpr uint32_t kShadow = kOpaque | 0x60502F; //  96,  80,  47
constexpr uint32_t kDark = kOpaque | 0x402F0F;   //  64,  47,  15
constexpr uint32_t kRed = kOpaque | 0xD07F7F;    // 208, 127, 127

uint32_t pixel_at(int x, int y, int size) {
    const int last = size - 1;
    if (x == last || y == last) return kShadow; // the raised border
    if (x == 0 || y == 0) return kLight;
    const int bar = size / 4; // the caption bar under the top border
    if (y <= bar) {
        const int box = bar - 2; // the close box, inside the bar at its right end
        const int box_left = last - 2 - box;
        if (y >= 2 && y < 2 + box && x >= box_left && x < box_left + box) return kRed;
        return kDark;
    }
    return kFace;
}

} // namespace

std::vector<uint32_t> window_icon() {
    std::vector<uint32_t> icon;
    for (int size : {16, 32, 48}) {
        icon.push_back(uint32_t(size));
        icon.push_back(uint32_t(size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                icon.push_back(pixel_at(x, y, size));
    }
    return icon;
}

} // namespace emu::x11
