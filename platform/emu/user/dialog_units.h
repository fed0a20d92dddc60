// Dialog units: the base units of the system font, or of the font a template names.
#pragma once

#include "emu/win32.h"

#include <string>

namespace emu::user {

// Base units of the system font (GetDialogBaseUnits): 8 x 16 unless a host has set
// others (set_system_dialog_units).
constexpr SIZE kDefaultSystemDialogUnits{8, 16};
SIZE system_dialog_units();

// The base units of a template's font of `points` points: the average width of the
// letters and the font's height, measured at 96 DPI. The system units when no such font
// can be made.
SIZE dialog_units_of_font(WORD points, const std::string& face);

// Dialog units to pixels: x and widths count quarters of the base width, y and heights
// eighths of the base height.
RECT dialog_to_pixels(SIZE units, RECT r);

} // namespace emu::user
