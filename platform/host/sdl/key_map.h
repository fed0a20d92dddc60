// SDL's key codes as Windows virtual-key codes, for the keys the emulation knows: letters,
// digits, Escape, Return, Tab, space, Backspace, the editing and arrow keys, F1 .. F12
// and the modifiers (left and right apart). 0 for any other key.
#pragma once

#include "emu/win32.h"

#include <SDL.h>

namespace emu::sdl {

UINT virtual_key_of(SDL_Keycode key);

} // namespace emu::sdl
