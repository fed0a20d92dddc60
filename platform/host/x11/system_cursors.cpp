#include "system_cursors.h"

#include "cursor_library.h"

namespace emu::x11 {

const std::vector<const char*>& cursor_names_for(int id) {
    // Names of the freedesktop cursor themes, then the older ones the X cursor font has.
    static const std::map<int, std::vector<const char*>> names = {
        {32512, {"default", "left_ptr"}},
        {32513, {"text", "xterm"}},
        {32514, {"wait", "watch"}},
        {32515, {"crosshair"}},
        {32642, {"nwse-resize", "size_fdiag", "bottom_right_corner"}},
        {32643, {"nesw-resize", "size_bdiag", "bottom_left_corner"}},
        {32644, {"ew-resize", "sb_h_double_arrow"}},
        {32645, {"ns-resize", "sb_v_double_arrow"}},
        {32646, {"move", "fleur"}},
        {32648, {"not-allowed", "crossed_circle"}},
        {32649, {"pointer", "hand2"}},
    };
    auto it = names.find(id);
    return it != names.end() ? it->second : names.at(32512);
}

SystemCursors::~SystemCursors() {
    for (auto& [id, cursor] : made_)
        if (cursor != XCB_CURSOR_NONE) xcb_free_cursor(conn_, cursor);
    if (context_) load_()->context_free(context_); // made through it
}

xcb_cursor_t SystemCursors::cursor_for(int id) {
    auto found = made_.find(id);
    if (found != made_.end()) return found->second;
    xcb_cursor_t cursor = XCB_CURSOR_NONE;
    if (id == 0) {
        cursor = invisible();
    } else if (const CursorApi* theme = load_()) {
        if (!context_ && theme->context_new(conn_, screen_, &context_) < 0) context_ = nullptr;
        for (const char* name : cursor_names_for(id)) {
            if (!context_) break;
            cursor = theme->load_cursor(context_, name);
            if (cursor != XCB_CURSOR_NONE) break;
        }
    }
    made_[id] = cursor;
    return cursor;
}

xcb_cursor_t SystemCursors::invisible() {
    const xcb_pixmap_t empty = xcb_generate_id(conn_);
    xcb_create_pixmap(conn_, 1, empty, screen_->root, 1, 1);
    // A new pixmap's contents are undefined: clear the mask.
    const xcb_gcontext_t gc = xcb_generate_id(conn_);
    const uint32_t zero = 0;
    xcb_create_gc(conn_, gc, empty, XCB_GC_FOREGROUND, &zero);
    const xcb_rectangle_t all{0, 0, 1, 1};
    xcb_poly_fill_rectangle(conn_, empty, gc, 1, &all);
    xcb_free_gc(conn_, gc);
    const xcb_cursor_t cursor = xcb_generate_id(conn_);
    // A one-pixel cursor whose mask shows nothing.
    xcb_create_cursor(conn_, cursor, empty, empty, 0, 0, 0, 0, 0, 0, 0, 0);
    xcb_free_pixmap(conn_, empty);
    return cursor;
}

} // namespace emu::x11
