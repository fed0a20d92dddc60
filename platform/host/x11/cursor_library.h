// libxcb-cursor, which reads the desktop's cursor theme, loaded when the program first
// changes the pointer's shape: after its first picture, not before.
#pragma once

#include <xcb/xcb_cursor.h>

#include <string>

namespace emu::x11 {

// The functions of libxcb-cursor the host calls.
struct CursorApi {
    decltype(&xcb_cursor_context_new) context_new;
    decltype(&xcb_cursor_load_cursor) load_cursor;
    decltype(&xcb_cursor_context_free) context_free;
};

// libxcb-cursor loaded, or null when it cannot be (the user is told once, on standard
// error).
const CursorApi* cursor_library();
// Loads the library `soname` as libxcb-cursor: for tests of a library that is missing or
// is another one. False with the reason in `error`.
bool load_cursor_library(const char* soname, CursorApi& api, std::string& error);

} // namespace emu::x11
