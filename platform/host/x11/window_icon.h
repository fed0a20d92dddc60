// The icon a desktop shows for the program's windows (task bars, window lists, Alt+Tab),
// drawn here in the kit's colours: a small skinned dialog, its caption bar and close box.
#pragma once

#include <cstdint>
#include <vector>

namespace emu::x11 {

// _NET_WM_ICON's value: for each size (16, 32 and 48 pixels), its width, its height and
// its pixels row by row as 0xAARRGGBB.
std::vector<uint32_t> window_icon();

} // namespace emu::x11
