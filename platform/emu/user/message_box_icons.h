// The message box's four icons, drawn with GDI from shapes (no platform artwork): a red
// disc with a white cross (MB_ICONHAND), a blue disc with a question mark
// (MB_ICONQUESTION), a yellow triangle with an exclamation mark (MB_ICONEXCLAMATION) and a
// blue disc with an "i" (MB_ICONASTERISK).
#pragma once

#include "emu/win32.h"

namespace emu::user {

// `icon`: the MB_ICON* bits of a message box's type; draws in the 32 x 32 square at (x, y).
void draw_message_box_icon(HDC dc, int x, int y, UINT icon);

} // namespace emu::user
