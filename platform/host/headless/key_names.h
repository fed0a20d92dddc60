// Key names of the script language's `key` command, as xdotool spells them (matched
// without regard to case): modifiers joined to a key with '+', "alt+F4", "shift+a".
//
//   keys       Escape (Esc), Return (Enter), Tab, space, BackSpace, Delete, Insert, Home,
//              End, Page_Up (Prior), Page_Down (Next), Left, Right, Up, Down, F1 .. F12,
//              a .. z, 0 .. 9
//   modifiers  alt, ctrl (control), shift; alone, a modifier is a key too ("key alt")
#pragma once

#include "emu/win32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

// The virtual-key codes of a chord, modifiers first and the key last; or an error reason.
struct KeyChord {
    std::vector<UINT> keys;
    std::string error;
};
KeyChord parse_key_chord(std::string_view text);

} // namespace headless
