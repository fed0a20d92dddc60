// The window tree as JSON, for scripts and tests that check state rather than pixels:
// screen, work area, pointer, cursor shape, capture and every window in z-order (top
// first), children nested, rectangles in screen coordinates, handles as numbers.
#pragma once

#include "host/headless/headless_host.h"

#include <string>

namespace headless {

// "IDC_ARROW" for 32512 and so on; nullptr for 0 or an id that is not a standard cursor.
const char* standard_cursor_name(int id);

std::string window_tree_json(const HeadlessHost& host);

// Returns false with a readable reason when the file cannot be written; replaces `path`
// only with a complete file, as write_png does.
bool write_window_tree(const std::string& path, const HeadlessHost& host, std::string* error);

} // namespace headless
