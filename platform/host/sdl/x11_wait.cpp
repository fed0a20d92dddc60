#include "x11_wait.h"

#include <SDL_syswm.h>

#include <cerrno>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <poll.h>
#endif

namespace emu::sdl {

bool wait_for_x11_input(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    if (XEventsQueued(display, QueuedAfterFlush) > 0) return true;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (poll(&connection, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
#else
    (void)window;
    return false;
#endif
}

} // namespace emu::sdl
