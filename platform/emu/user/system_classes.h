// The predefined control classes, each registered by its own file; classes.cpp calls
// these once when the window system starts.
#pragma once

namespace emu::user {

void register_static_class();
void register_button_class();

} // namespace emu::user
