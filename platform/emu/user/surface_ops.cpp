// Backing surfaces of top-level windows: resizing keeps pixels at the client origin,
// and moving a child carries its pixels along.
#include "emu/gdi_internal.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cstring>

namespace emu::user {

void resize_surface(Window& w) {
    if (!w.surface || (w.style & WS_MINIMIZE)) return;
    Surface& s = *w.surface;
    const int width = std::max(w.width(), 0), height = std::max(w.height(), 0);
    if (s.width == width && s.height == height) return;
    Surface fresh(width, height);
    const int cw = std::min(width, s.width), ch = std::min(height, s.height);
    for (int y = 0; y < ch; ++y)
        std::memcpy(fresh.row(y), s.row(y), size_t(cw) * 4);
    // In place, so device contexts still open on it keep a valid target.
    s.width = width, s.height = height;
    s.pixels.swap(fresh.pixels);
    s.mark_dirty(0, 0, width, height);
    const Region bounds(RECT{0, 0, width, height});
    for (auto& entry : state().open_dcs) {
        Window* owner = find(entry.second);
        if (!owner || top_level_of(owner->handle) != w.handle) continue;
        Region clip = visible_region(*owner);
        clip.intersect(bounds);
        gdi::set_surface_dc_clip(entry.first, surface_origin(*owner), clip);
    }
}

void copy_surface_bits(Window& top, const Region& dest, int dx, int dy) {
    if (!top.surface) return;
    Surface& s = *top.surface;
    Region area = dest;
    area.intersect(RECT{0, 0, s.width, s.height});
    area.intersect(RECT{dx, dy, s.width + dx, s.height + dy});
    // Rows are copied from a snapshot, so overlapping source and destination are safe.
    const std::vector<uint32_t> before = s.pixels;
    for (const RECT& r : area.rects()) {
        for (int y = r.top; y < r.bottom; ++y) {
            const uint32_t* from = before.data() + size_t(y - dy) * s.width + (r.left - dx);
            std::memcpy(s.row(y) + r.left, from, size_t(r.right - r.left) * 4);
        }
        s.mark_dirty(r.left, r.top, r.right, r.bottom);
    }
}

} // namespace emu::user
