// The LISTBOX control.
#pragma once

namespace emu::user {

void register_list_box_class();

} // namespace emu::user
