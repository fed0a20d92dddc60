#include "upload_box.h"

#include <algorithm>

namespace emu::x11 {

bool upload_box(const Surface& surface, const RECT& lost, int win_w, int win_h, RECT& box) {
    RECT want{surface.dirty_left, surface.dirty_top, surface.dirty_right, surface.dirty_bottom};
    if (want.right <= want.left || want.bottom <= want.top) want = RECT{};
    if (lost.right > lost.left && lost.bottom > lost.top) {
        if (want.right <= want.left) {
            want = lost;
        } else {
            want.left = std::min(want.left, lost.left);
            want.top = std::min(want.top, lost.top);
            want.right = std::max(want.right, lost.right);
            want.bottom = std::max(want.bottom, lost.bottom);
        }
    }
    const int l = std::max(0, int(want.left)), t = std::max(0, int(want.top));
    const int r = std::min({surface.width, win_w, int(want.right)});
    const int b = std::min({surface.height, win_h, int(want.bottom)});
    if (r <= l || b <= t) return false;
    box = RECT{l, t, r, b};
    return true;
}

} // namespace emu::x11
