// The system colours and their brushes, kept by the GDI side (gdi/system_colors.cpp) so
// that a brush handle of COLOR_x + 1 works in every GDI call.
#include "emu/gdi_internal.h"

DWORD GetSysColor(int index) {
    return emu::gdi::system_color(index);
}

HBRUSH GetSysColorBrush(int index) {
    return emu::gdi::system_color_brush(index);
}
