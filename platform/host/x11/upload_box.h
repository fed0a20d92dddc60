// Which part of an emulated surface a present must send to the real window.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/common/surface.h"
#include "emu/win32.h"

namespace emu::x11 {

// The part of `surface` drawn since it was last presented, joined with `lost` (what the
// server lost of the window: exposed or never received), clipped to both the surface and
// a window of win_w x win_h. Returns false when there is nothing to send.
bool upload_box(const Surface& surface, const RECT& lost, int win_w, int win_h, RECT& box);

} // namespace emu::x11
