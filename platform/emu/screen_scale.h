// The scale at which the host shows top-level windows (1 unless the desktop asks for
// more). Programs never see it: their coordinates, sizes and messages stay 96-dpi.
#pragma once

#include "emu/common/device_scale.h"

namespace emu {

// Top-level windows created from now on get surfaces at this scale; a host sets it once,
// before the program makes its first window.
void set_screen_scale(DeviceScale scale);
const DeviceScale& screen_scale();

} // namespace emu
