// Copying a rectangle of an emulated surface into a window's framebuffer.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/common/surface.h"

#include <SDL.h>

namespace emu::sdl {

// The part of `surface` drawn since it was last presented, clipped to a framebuffer of
// fb_w x fb_h; `everything` asks for the whole surface (after a resize or an expose).
// Returns false when there is nothing to upload.
bool upload_box(const Surface& surface, bool everything, int fb_w, int fb_h, SDL_Rect& box);

// Copies `box` of `surface` into the same place of `framebuffer`, converting when the
// framebuffer's pixel format is not 0x00RRGGBB. Returns false when the framebuffer could
// not be locked (nothing was copied).
bool upload_rect(const Surface& surface, SDL_Surface* framebuffer, const SDL_Rect& box);

} // namespace emu::sdl
