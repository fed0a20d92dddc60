// The clipboard's state, for a fresh window system.
#pragma once

namespace emu::user {

// Empties and closes the clipboard and frees its data.
void reset_clipboard();

} // namespace emu::user
