// A 32-bit pixel surface: the backing store of one top-level window, or of a screen.
#pragma once

#include "emu/common/device_scale.h"
#include "emu/common/dirty_boxes.h"
#include "emu/common/pixel_buffer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace emu {

// Pixels are 0x00RRGGBB (note: COLORREF is 0x00BBGGRR).
struct Surface {
    // Device pixels: the program's pixels times `scale`.
    int width = 0;
    int height = 0;
    // Rows lie `stride` pixels apart (at least `width`): a window's surface keeps its
    // capacity when it is resized, so `pixels` may hold more than width x height.
    int stride = 0;
    PixelBuffer pixels;
    // What was drawn since the host last presented. Drawing primitives add to it.
    DirtyBoxes dirty;
    // Drawing maps the program's coordinates to this surface's pixels by it.
    DeviceScale scale;

    Surface() = default;
    Surface(int w, int h, uint32_t fill = 0)
        : width(w), height(h), stride(w), pixels(size_t(w) * h, fill) {}
    uint32_t* row(int y) { return pixels.data() + size_t(y) * stride; }
    const uint32_t* row(int y) const { return pixels.data() + size_t(y) * stride; }
    uint32_t at(int x, int y) const { return row(y)[x]; }
    // The width x height pixels, rows end to end.
    std::vector<uint32_t> packed() const {
        std::vector<uint32_t> out;
        out.reserve(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            out.insert(out.end(), row(y), row(y) + width);
        return out;
    }
    // The size in the program's pixels.
    int logical_width() const { return scale.length_to_logical(width); }
    int logical_height() const { return scale.length_to_logical(height); }
    void mark_dirty(int l, int t, int r, int b) { dirty.add(l, t, r, b); }
    void clear_dirty() { dirty.clear(); }
};

inline uint32_t pixel_from_colorref(uint32_t c) {
    return ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff);
}
inline uint32_t colorref_from_pixel(uint32_t p) {
    return ((p & 0xff) << 16) | (p & 0xff00) | ((p >> 16) & 0xff);
}

} // namespace emu
