// Backing surfaces of top-level windows: resizing keeps pixels at the client origin,
// and moving a child carries its pixels along.
#include "emu/common/pixel_memory.h"
#include "emu/gdi_internal.h"
#include "emu/host.h"
#include "emu/screen_scale.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cstring>

namespace emu::user {

namespace {

// A surface that outgrows its room takes half as much again, so a frame drag beyond the
// screen reallocates (and touches fresh memory) only now and then, not on every step.
int with_room(int needed, int had) {
    return std::max(needed, had + had / 2);
}

void clear(Surface& s, int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // memset: a plain loop here runs once a pixel in instrumented builds.
    const size_t width = size_t(right - left);
    if (width == size_t(s.stride)) {
        const size_t bytes = width * size_t(bottom - top) * 4;
        populate_pixels(s.row(top), bytes);
        std::memset(s.row(top), 0, bytes);
    } else
        for (int y = top; y < bottom; ++y)
            std::memset(s.row(y) + left, 0, width * 4);
    gdi::count_cleared(uint64_t(right - left) * uint64_t(bottom - top));
    gdi::observe_write(s, RECT{left, top, right, bottom}, gdi::WriteKind::cleared);
}

// Gives the surface room for width x height, keeping the pixels of every row that stays
// at its place.
void make_room(Surface& s, int width, int height) {
    const int kept_rows = std::min(height, s.height), kept_cols = std::min(width, s.width);
    if (width > s.stride) {
        const int stride = with_room(width, s.stride);
        PixelBuffer wider;
        wider.reserve(size_t(stride) * with_room(height, s.height));
        wider.resize(size_t(stride) * height);
        for (int y = 0; y < kept_rows; ++y)
            std::memcpy(wider.data() + size_t(y) * stride, s.row(y), size_t(kept_cols) * 4);
        s.pixels.swap(wider);
        s.stride = stride;
        return;
    }
    const size_t needed = size_t(s.stride) * height;
    if (needed > s.pixels.size()) {
        if (needed > s.pixels.capacity())
            s.pixels.reserve(size_t(s.stride) * with_room(height, s.height));
        s.pixels.resize(needed);
    }
}

} // namespace

std::unique_ptr<Surface> make_window_surface(int width, int height) {
    // As large as the window: a window that grows later takes half as much room again
    // each time it outgrows its surface (make_room), so a resize moves its pixels only now
    // and then, and a window that never grows holds no memory for a larger one.
    auto s = std::make_unique<Surface>();
    s->scale = screen_scale();
    s->width = s->scale.to_device(std::max(width, 0));
    s->height = s->scale.to_device(std::max(height, 0));
    s->stride = s->width;
    s->pixels.resize(size_t(s->stride) * s->height);
    clear(*s, 0, 0, s->width, s->height);
    return s;
}

void resize_surface(Window& w, bool clear_exposed) {
    if (!w.surface || (w.style & WS_MINIMIZE)) return;
    Surface& s = *w.surface;
    const int logical_width = std::max(w.width(), 0), logical_height = std::max(w.height(), 0);
    const int width = s.scale.to_device(logical_width), height = s.scale.to_device(logical_height);
    if (s.width == width && s.height == height) return;
    // In place, so device contexts still open on it keep a valid target.
    make_room(s, width, height);
    // What comes into view starts black, as on a fresh surface, unless it is about to be
    // erased anyway; the pixels that stay where they were are not news to the host.
    const RECT right{s.width, 0, width, std::min(height, s.height)};
    const RECT below{0, s.height, width, height};
    for (const RECT& r : {right, below}) {
        if (clear_exposed) clear(s, r.left, r.top, r.right, r.bottom);
        s.mark_dirty(r.left, r.top, r.right, r.bottom);
    }
    s.width = width, s.height = height;
    const Region bounds(RECT{0, 0, logical_width, logical_height});
    for (auto& entry : state().open_dcs) {
        Window* owner = find(entry.second);
        if (!owner || top_level_of(owner->handle) != w.handle) continue;
        Region clip = visible_region(*owner);
        clip.intersect(bounds);
        gdi::set_surface_dc_clip(entry.first, surface_origin(*owner), clip);
    }
}

bool carries_exactly(const Window& top) {
    return !top.surface || top.surface->scale.whole() != 0;
}

void copy_surface_bits(Window& top, const Region& dest, int dx, int dy) {
    if (!top.surface) return;
    Surface& s = *top.surface;
    Region area = dest;
    if (!s.scale.unit()) {
        // Whole factors only (carries_exactly): each logical pixel is a square of device
        // pixels, so the region and the offset map exactly.
        area = Region();
        for (const RECT& r : dest.rects())
            area.unite(s.scale.to_device(r));
        dx = s.scale.to_device(dx), dy = s.scale.to_device(dy);
    }
    area.intersect(RECT{0, 0, s.width, s.height});
    area.intersect(RECT{dx, dy, s.width + dx, s.height + dy});
    if (area.empty()) return;
    // Only the moved pixels: their source box is copied aside first, so overlapping
    // source and destination are safe.
    RECT from = area.bounds();
    OffsetRect(&from, -dx, -dy);
    const size_t box_width = size_t(from.right - from.left);
    static std::vector<uint32_t> aside; // keeps its capacity from one move to the next
    aside.resize(box_width * size_t(from.bottom - from.top));
    for (int y = from.top; y < from.bottom; ++y)
        std::memcpy(aside.data() + size_t(y - from.top) * box_width, s.row(y) + from.left,
                    box_width * 4);
    uint64_t carried = 0;
    for (const RECT& r : area.rects()) {
        const size_t n = size_t(r.right - r.left);
        for (int y = r.top; y < r.bottom; ++y) {
            const uint32_t* src =
                aside.data() + size_t(y - dy - from.top) * box_width + (r.left - dx - from.left);
            std::memcpy(s.row(y) + r.left, src, n * 4);
        }
        carried += n * size_t(r.bottom - r.top);
        s.mark_dirty(r.left, r.top, r.right, r.bottom);
        gdi::observe_write(s, r, gdi::WriteKind::carried);
    }
    gdi::count_carried(carried);
}

} // namespace emu::user
