// The COMBOBOX control and the pop-up list it drops.
#pragma once

#include "emu/win32.h"

namespace emu::user {

void register_combo_box_class();
// The pop-up list was clicked on an item (ok) or outside itself (not ok).
void combo_list_done(HWND combo, bool ok);

} // namespace emu::user
