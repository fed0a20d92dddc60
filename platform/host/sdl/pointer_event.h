// Pointer input in screen coordinates, read from the display server's own events.
#pragma once

#include <SDL.h>

namespace emu::sdl {

struct PointerEvent {
    enum Kind { none, move, press, release };
    Kind kind = none;
    int x = 0, y = 0; // screen coordinates
    int button = 0;   // 1 left, 2 middle, 3 right
};

// On X11 every server event also reaches us (as an SDL_SYSWMEVENT) with the pointer's root
// coordinates as they were when the server generated it. SDL's own mouse events are
// relative to a window that we may have moved since (a caption drag moves the window on
// every motion), so adding the window's position to them makes the drag jitter. Returns
// false when the video driver is not X11; callers then use SDL's mouse events.
bool use_server_pointer_events();
void end_server_pointer_events(); // before SDL's video subsystem ends

// The pointer event carried by an SDL_SYSWMEVENT, or kind none.
PointerEvent server_pointer_event(const SDL_Event& event);

} // namespace emu::sdl
