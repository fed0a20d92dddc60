// The key names of the script language's `key` command (listed in script_parser.h).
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
