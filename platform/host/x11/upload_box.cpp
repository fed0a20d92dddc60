#include "upload_box.h"

#include <algorithm>

namespace emu::x11 {

bool upload_box(const Surface& surface, bool everything, int win_w, int win_h, RECT& box) {
    int l = 0, t = 0, r = surface.width, b = surface.height;
    if (!everything) {
        l = std::max(l, surface.dirty_left);
        t = std::max(t, surface.dirty_top);
        r = std::min(r, surface.dirty_right);
        b = std::min(b, surface.dirty_bottom);
    }
    r = std::min(r, win_w);
    b = std::min(b, win_h);
    if (r <= l || b <= t) return false;
    box = RECT{l, t, r, b};
    return true;
}

} // namespace emu::x11
