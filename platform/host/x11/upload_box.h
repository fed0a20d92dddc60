// Which parts of an emulated surface a present must send to the real window.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/common/dirty_boxes.h"
#include "emu/common/surface.h"

namespace emu::x11 {

// What `surface` drew since it was last presented, joined with `lost` (what the server
// lost of the window: exposed, or never received), cut to both the surface and a window
// of win_w x win_h. Empty when there is nothing to send.
DirtyBoxes upload_boxes(const Surface& surface, const DirtyBoxes& lost, int win_w, int win_h);

} // namespace emu::x11
