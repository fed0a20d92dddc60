// The desktop's own pointer shapes, from its cursor theme, for the standard Windows
// cursor ids.
#pragma once

#include "cursor_library.h"

#include <xcb/xcb.h>

#include <map>
#include <vector>

namespace emu::x11 {

// Theme names for a standard cursor id (32512 ...), most specific first; the arrow's for
// ids the desktop has no shape for.
const std::vector<const char*>& cursor_names_for(int id);

class SystemCursors {
public:
    // `load` gives libxcb-cursor when a theme's cursor is first asked for; without it
    // (null) every standard id gets no cursor of its own, the desktop's default shape.
    SystemCursors(xcb_connection_t* conn, xcb_screen_t* screen,
                  const CursorApi* (*load)() = &cursor_library)
        : conn_(conn), screen_(screen), load_(load) {}
    SystemCursors(const SystemCursors&) = delete;
    SystemCursors& operator=(const SystemCursors&) = delete;
    ~SystemCursors();

    // The cursor to show for a standard id; 0 is the invisible pointer. Loaded from the
    // theme on first use.
    xcb_cursor_t cursor_for(int id);

private:
    xcb_cursor_t invisible();

    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
    const CursorApi* (*load_)();
    xcb_cursor_context_t* context_ = nullptr;
    std::map<int, xcb_cursor_t> made_;
};

} // namespace emu::x11
