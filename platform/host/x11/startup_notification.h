// The end of the launch feedback a desktop shows while a program starts (the
// freedesktop.org startup notification): the launcher puts an id in DESKTOP_STARTUP_ID,
// and once the first window is on the screen the program says "remove" for it.
#pragma once

#include "x_connection.h"

#include <string>

namespace emu::x11 {

// The message for `id`: remove: ID="..." with quotes and backslashes escaped.
std::string startup_remove_message(const std::string& id);

// When DESKTOP_STARTUP_ID is set: sends the remove message to the root window and unsets
// the variable, so that programs started from this one do not end a launch that is not
// theirs. Returns whether a message went out.
bool complete_startup(const XConnection& x);

} // namespace emu::x11
