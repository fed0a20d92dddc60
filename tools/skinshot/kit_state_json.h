// The state a window's object keeps of its own (CWnd::ReportState), as the "kit" object of
// its entry in a window-tree dump. Windows without an object, or whose object tells
// nothing, get no "kit" key.
#pragma once

#include "tools/skinshot/json_writer.h"
#include "winapi.h"

namespace headless {

void write_kit_state(JsonWriter& json, HWND hwnd);

} // namespace headless
