#include "upload_box.h"

#include <algorithm>

namespace emu::x11 {

DirtyBoxes upload_boxes(const Surface& surface, const DirtyBoxes& lost, int win_w, int win_h) {
    DirtyBoxes send = surface.dirty;
    send.add(lost);
    send.clip(Box{0, 0, std::min(surface.width, win_w), std::min(surface.height, win_h)});
    return send;
}

} // namespace emu::x11
